/*
 * Draws one camera's view with OpenGL from a scene gathered beforehand. Gather picks what may be
 * visible and sorts it into solid, see-through and shadow-casting items and a batch of effects;
 * Draw then submits these in a fixed order, with the depth buffer written by the solid ones alone.
 * Items hold pointers to parts and materials, so these must stay in place until the scene is
 * drawn. Programs for surfaces are built when first needed and then kept.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/render/Cord.h"
#include "engine/render/EffectPainter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "engine/render/WorldShaders.h"

namespace engine {
namespace {

/// Shadows lie this far above the ground, to clear the lines that are painted on it.
constexpr float kShadowLift = 0.03f;

/// A stage is lit from over the camera's left shoulder, in white.
Light LightFor(const Viewpoint& view) {
    // The last of the lights shown counts, and without one the defaults of Light do.
    if (!view.IsStaged()) return Lighting::Shown().empty() ? Light{} : *Lighting::Shown().back();
    return {.sun = 0.45f * view.right - 0.6f * view.up + 0.66f * view.forward,
            .sunColor = {0.52f, 0.51f, 0.49f},
            .ambientSky = {0.74f, 0.75f, 0.77f},
            .ambientGround = {0.52f, 0.52f, 0.53f}};
}

/// The haze at a distance is the distance times x, plus y.
Vec2 HazeRamp(const Light& light) {
    // Haze from 50 to 150 gives (0.01, -0.5), which makes 0.5 at a distance of 100. An end that is
    // not beyond the start means no haze, and avoids a division by zero.
    const float depth = light.hazeEnd - light.hazeStart;
    return depth > 0 ? Vec2(1, -light.hazeStart) / depth : Vec2(0);
}

/// Slides every point along the sun's rays to the ground.
Mat4 OntoGround(Vec3 sun) {
    // How far a point moves for each unit of its height: rays along (1, -2, 0) shift a point at
    // height 4 by 2 in x. The lower limit on the divisor keeps the shadows of a level or rising
    // sun from running off to infinity.
    const Vec3 slide = sun / std::max(-sun.y, 0.1f * glm::length(sun));
    Mat4 flatten(1);
    flatten[1] = {slide.x, 0, slide.z, 0};
    flatten[3].y = kShadowLift;
    return flatten;
}

void SetLight(const gl::Program& program, const Viewpoint& view, const Light& light) {
    program.Set("eye", view.eye);
    program.Set("skyward", view.IsStaged() ? view.up : kUp);
    // The light holds the way its rays travel, so it is turned round here.
    program.Set("toSun", -Normalized(light.sun));
    program.Set("sunColor", light.sunColor);
    program.Set("ambientSky", light.ambientSky);
    program.Set("ambientGround", light.ambientGround);
    program.Set("hazeRamp", HazeRamp(light));
    program.Set("hazeColor", light.haze);
}

/// Which cells of the part may be in view, empty when all may; none when the part is wholly out of view.
std::optional<std::vector<bool>> CellsInView(const Viewpoint& view, const ModelStore::Part& part,
                                             const Mat4& placed) {
    // The whole part is tested first, which spares the tests of its cells when it is out of view.
    if (!view.MayShow(part.bounds, placed)) return std::nullopt;
    if (part.cells.empty()) return std::vector<bool>();
    std::vector<bool> inView = view.MayShow(part.cells, placed);
    if (std::ranges::none_of(inView, std::identity{})) return std::nullopt;
    if (std::ranges::all_of(inView, std::identity{})) inView.clear();
    return inView;
}

template <class Effect>
void PaintAll(EffectPainter& painter) {
    for (const Effect* effect : Effect::Shown()) {
        if (painter.GetView().Sees(effect->object())) effect->Paint(painter);
    }
}

}  // namespace

WorldRenderer::WorldRenderer(Atlas& atlas, Renderer::Stats& stats)
    : atlas_(atlas), stats_(stats), sky_(shaders::kSky), shadow_(shaders::kShadow) {}

void WorldRenderer::Draw(const Viewpoint& view, const Scene& scene) {
    BeginSolids();
    DrawSurfaces(view, scene, scene.solid, true);

    // What follows is still hidden by solid things but no longer writes depth, so see-through
    // surfaces and effects do not cut pieces out of each other. BeginSolids turns the writing on
    // again.
    glDepthMask(GL_FALSE);
    // Drawn before blending is switched on. A stage has no sky and keeps the transparent clear
    // color behind its objects.
    if (!view.IsStaged()) DrawSky(view, scene);
    glEnable(GL_BLEND);
    DrawShadows(view, scene);
    DrawSurfaces(view, scene, scene.seeThrough, false);
    DrawEffects(view, scene);
}

std::optional<Rect> WorldRenderer::Reach(const Viewpoint& view, const Scene& scene) {
    // Starts inside out, in clip coordinates from -1 to 1, and stays so if the scene is empty: min
    // is then greater than max.
    Rect reach{Vec2(1), Vec2(-1)};
    const auto add = [&](Vec4 clip) {
        // A point beside or behind the eye has no place on the picture, and dividing by its w
        // would flip it or throw it far off. One such point makes the whole reach unknown.
        if (clip.w <= 1e-4f) return false;
        const Vec2 onPicture = Vec2(clip) / clip.w;
        reach = {glm::min(reach.min, onPicture), glm::max(reach.max, onPicture)};
        return true;
    };
    // Effect vertices are already in the view's space, while the boxes below need their item's
    // matrix first.
    for (const Batch::Vertex& vertex : scene.effects.vertices) {
        if (!add(view.toClipSpace * Vec4(vertex.position, 1))) return std::nullopt;
    }
    for (const std::vector<Item>* items : {&scene.solid, &scene.seeThrough}) {
        for (const Item& item : *items) {
            const Mat4 toClip = view.toClipSpace * item.placed;
            const Bounds& bounds = item.part->bounds;
            // The three bits choose a side on each axis: corner 5, binary 101, is max x, min y,
            // max z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x,
                                 corner & 2 ? bounds.max.y : bounds.min.y,
                                 corner & 4 ? bounds.max.z : bounds.min.z);
                if (!add(toClip * Vec4(point, 1))) return std::nullopt;
            }
        }
    }
    return reach;
}

// Sends one triangle and one effect quad down the paths that Draw uses. The surface program for a
// plain material is thus built here and not in the middle of a later frame.
void WorldRenderer::Rehearse() {
    Surface triangle;
    triangle.vertices = {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}};
    triangle.indices = {0, 1, 2};
    const ModelStore::Part part(triangle);
    BeginSolids();
    const gl::Program& program = ProgramFor(part.material);
    program.Use();
    program.Set("toClipSpace", Mat4(1));
    DrawPart({&part, &part.material, Mat4(1)});

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    const Patch white = atlas_.Get(Sprite(), Vec2(1));
    const auto corner = [&](float x, float y) { return Batch::Vertex{{x, y, 0}, white.from, Texel(255)}; };
    effects_.Add(white.texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    effects_.Submit(Mat4(1), stats_);
}

void WorldRenderer::BeginSolids() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Has to come before glClear, which leaves the depth buffer alone while depth writes are off,
    // as Draw leaves them.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

WorldRenderer::Scene WorldRenderer::Gather(const Viewpoint& view) {
    Scene pass{LightFor(view)};
    const Mat4 ontoGround = OntoGround(pass.light.sun);
    for (const MeshRenderer* renderer : MeshRenderer::Shown()) {
        if (!renderer->mesh || renderer->color.a <= 0 || !view.Sees(renderer->object())) continue;
        const Mat4 placed = view.Place(renderer->object());
        // A scale of zero on some axis has no inverse, and both the eye below and the normals in
        // DrawSurfaces need one.
        if (glm::determinant(glm::mat3(placed)) == 0) continue;

        for (const ModelStore::Part& part : models_.PartsOf(*renderer->mesh)) {
            const Material& material = renderer->material ? *renderer->material : part.material;
            // Measured to the middle of the part's box, so a part is sorted as a whole.
            const float distance = glm::distance(view.eye, Vec3(placed * Vec4(part.bounds.Center(), 1)));
            Item item{&part, &material, placed, material.color * renderer->color, renderer->queue, distance};
            if (std::optional<std::vector<bool>> inView = CellsInView(view, part, placed)) {
                item.inView = std::move(*inView);
                // The eye is passed on in the part's own units. A double-sided material shows its
                // back faces too, so it gets none.
                if (!part.cells.empty() && !material.doubleSided) {
                    item.eye = Vec3(glm::inverse(placed) * Vec4(view.eye, 1));
                }
                (material.transparent || renderer->color.a < 1 ? pass.seeThrough : pass.solid)
                    .push_back(item);
            }
            // Tested apart from the part itself, with its box flattened onto the ground, since
            // something out of view can still cast a shadow into the picture. The lists above hold
            // copies, so the item can be changed and moved from here.
            if (renderer->shadow && !view.IsStaged()) {
                if (std::optional<std::vector<bool>> inView = CellsInView(view, part, ontoGround * placed)) {
                    // A shadow falls from every face.
                    item.inView = std::move(*inView);
                    item.eye.reset();
                    pass.casters.push_back(std::move(item));
                }
            }
        }
    }
    // Solid things go from near to far, so that what they hide is never shaded.
    std::ranges::stable_sort(pass.solid, {},
                             [](const Item& item) { return std::pair(item.queue, item.distance); });
    // From far to near, so that nearer things are blended over farther ones. The queue plays no
    // part here.
    std::ranges::stable_sort(pass.seeThrough, std::greater{}, &Item::distance);
    // The painters fill the shared batch, and Take moves the result into the scene, which thereby
    // carries its own effects until it is drawn.
    EffectPainter painter(view, atlas_, effects_);
    PaintAll<Cord>(painter);
    PaintAll<Trail>(painter);
    PaintAll<Particles>(painter);
    pass.effects = effects_.Take();
    return pass;
}

void WorldRenderer::DrawSurfaces(const Viewpoint& view, const Scene& scene, const std::vector<Item>& items,
                                 bool areSolid) {
    const gl::Program* inUse = nullptr;
    for (const Item& item : items) {
        const Material& material = *item.material;
        const gl::Program& program = ProgramFor(material);
        // ProgramFor returns the same object for the same kind of material, so comparing addresses
        // is enough. The light is set again only when the program changes, and once at the start
        // of each list.
        if (std::exchange(inUse, &program) != &program) {
            program.Use();
            program.Set("leastAlpha", areSolid ? 1.0f : 0.0f);
            SetLight(program, view, scene.light);
        }
        program.Set("toClipSpace", view.toClipSpace * item.placed);
        program.Set("tint", item.tint);
        if (!material.unlit) {
            program.Set("placed", item.placed);
            // The inverse transpose keeps normals upright on a surface that is scaled unevenly: a
            // scale of (2, 1, 1) multiplies them by (0.5, 1, 1).
            program.Set("normalsPlaced", Mat4(glm::transpose(glm::inverse(glm::mat3(item.placed)))));
            program.Set("gloss", material.gloss);
            program.Set("metal", material.metal);
            program.Set("doubleSided", material.doubleSided ? 1.0f : 0.0f);
        }
        if (material.texture) glBindTexture(GL_TEXTURE_2D, models_.TextureOf(material.texture));
        DrawPart(item);
    }
}

void WorldRenderer::DrawSky(const Viewpoint& view, const Scene& scene) {
    sky_.Use();
    sky_.Set("forward", view.forward);
    // Scaled by the slope, so that forward plus or minus right and up points at the corners of the
    // picture.
    sky_.Set("right", view.right * view.slope.x);
    sky_.Set("up", view.up * view.slope.y);
    sky_.Set("skyTop", scene.light.skyTop);
    sky_.Set("skyHorizon", scene.light.skyHorizon);
    glDisable(GL_CULL_FACE);
    // The triangle has no vertex data, but a core profile still wants a vertex array bound for a
    // draw.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats_.CountDraw(1);
}

void WorldRenderer::DrawShadows(const Viewpoint& view, const Scene& scene) {
    if (scene.casters.empty()) return;
    shadow_.Use();
    shadow_.Set("shadowColor", Premultiplied(scene.light.shadowColor));
    shadow_.Set("hazeRamp", HazeRamp(scene.light));
    // The stencil lets each pixel be darkened only once, however many shadows fall on it.
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while its stencil is 0, and drawing on it makes that 1, so the next shadow
    // fails there. This counts on the stencil having been cleared in BeginSolids.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // The items keep their upright matrices, so the flattening that Gather used for its test is
    // applied again here.
    const Mat4 groundToClipSpace = view.toClipSpace * OntoGround(scene.light.sun);
    for (const Item& item : scene.casters) {
        shadow_.Set("toClipSpace", groundToClipSpace * item.placed);
        shadow_.Set("placed", item.placed);
        DrawPart(item);
    }
    glDisable(GL_STENCIL_TEST);
}

void WorldRenderer::DrawEffects(const Viewpoint& view, const Scene& scene) {
    // The atlas has to be completed before the batch that draws from it is submitted.
    atlas_.Complete();
    effects_.Submit(scene.effects, view.toClipSpace, stats_);
}

void WorldRenderer::DrawPart(const Item& item) {
    // A mirroring scale such as (-1, 1, 1) has a negative determinant and reverses the winding of
    // every triangle. Without the switch, culling would remove the front faces and leave the back
    // ones.
    const bool isMirrored = glm::determinant(glm::mat3(item.placed)) < 0;
    glFrontFace(isMirrored ? GL_CW : GL_CCW);
    gl::SetEnabled(GL_CULL_FACE, !item.material->doubleSided);
    glBindVertexArray(item.part->layout);
    // The count covers only what is to be shown of the part, and the triangles in the statistics
    // follow from it.
    const int indexCount = item.part->Show(item.inView, item.eye);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    stats_.CountDraw(indexCount / 3);
}

// There are four variants, lit or not and textured or not, each compiled with its own defines on
// first use. The reference stays valid as long as the renderer, which DrawSurfaces relies on.
const gl::Program& WorldRenderer::ProgramFor(const Material& material) {
    const bool isLit = !material.unlit, isTextured = static_cast<bool>(material.texture);
    std::optional<gl::Program>& program = surface_[isLit][isTextured];
    if (!program) {
        program.emplace(shaders::kSurface, fmt::format("{}\n{}", isLit ? "#define LIT" : "",
                                                       isTextured ? "#define TEXTURED" : ""));
    }
    return *program;
}

}  // namespace engine
