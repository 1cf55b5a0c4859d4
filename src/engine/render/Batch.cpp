/*
 * Gathers quadrilaterals as triangles and draws them in runs, one draw call for each run of equal
 * texture and scissor. Add appends six vertices to content_ and one record to quads_, and the two
 * must stay in step, because HideCovered finds the vertices of a record by its index. The Submit
 * that takes no content lets HideCovered rewrite what was gathered, draws it through the other
 * Submit and then empties both. Content that came from Take goes straight to drawing, with nothing
 * hidden.
 */
#include "engine/render/Batch.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

// gl::Program compiles this text twice; its prelude turns `varying` into `out` or `in` and
// declares `pixel` for the fragment stage.
constexpr std::string_view kShader = R"(
varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform mat4 toClipSpace;

void main() {
    uv = inUv;
    tint = inColor;
    gl_Position = toClipSpace * vec4(inPosition, 1);
}
#else
uniform sampler2D picture;

void main() {
    pixel = texture(picture, uv) * tint;
}
#endif
)";

// Both edges are rounded and the size is their difference, so clips that share an edge neither
// overlap nor leave a gap. From 10.4 to 20.6 gives corner 10 and size 11.
std::optional<glm::ivec4> ScissorOf(const std::optional<Rect>& clip) {
    if (!clip) return std::nullopt;
    const Pixels corner(clip->min + 0.5f);
    return glm::ivec4(corner, Pixels(clip->max + 0.5f) - corner);
}

}  // namespace

Texel Batch::Tint(Color color, bool additive) {
    // Alpha is clamped before it multiplies the colour, so that one above 1 cannot brighten it.
    Vec4 tint = glm::clamp(Premultiplied(color.WithAlpha(Clamp01(color.a))), 0.0f, 1.0f);
    if (additive) tint.w = 0;
    // The half makes the truncating conversion round to the nearest step: 0.5 becomes 128.
    return tint * 255.0f + 0.5f;
}

Batch::Batch() : program_(kShader) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// Takes the box round the corners, then asks that each corner of the box be exactly one of them.
// (0, 0), (4, 0), (4, 3), (0, 2) fails, because its box has a corner at (0, 3).
std::optional<Rect> Batch::AreaOf(const std::array<Vertex, 4>& corners) {
    Rect area{Vec2(corners[0].position), Vec2(corners[0].position)};
    for (const Vertex& corner : corners) {
        if (corner.position.z != 0) return std::nullopt;
        area = {glm::min(area.min, Vec2(corner.position)), glm::max(area.max, Vec2(corner.position))};
    }
    if (area.IsEmpty()) return std::nullopt;
    for (const Vec2& point : CornersOf(area)) {
        if (std::ranges::none_of(corners,
                                 [&](const Vertex& corner) { return Vec2(corner.position) == point; }))
            return std::nullopt;
    }
    return area;
}

namespace {

/// The pixels that drawing a rectangle may reach: every one that it touches.
Rect PixelsTouched(const Rect& area) {
    return {glm::floor(area.min), glm::ceil(area.max)};
}

/// The pixels that drawing a rectangle is sure to reach, whatever the rule for a middle on its edge: those
/// whose middles lie inside it.
Rect PixelsFilled(const Rect& area) {
    // From 10.5 to 19.5 gives 11 to 19, without pixels 10 and 19, whose middles lie on the edge.
    return {glm::floor(area.min + 0.5f), glm::ceil(area.max - 0.5f)};
}

/// What is left of a rectangle around another: at most four rectangles.
void Cut(const Rect& piece, const Rect& hole, std::vector<Rect>& left) {
    const Rect overlap = piece.Intersection(hole);
    if (overlap.IsEmpty()) return left.push_back(piece);
    // The first two strips take the full width and the other two only the hole's height, so no
    // pixel is drawn twice, which blending would show. A hole from 4 to 6 both ways in a square of
    // 10 leaves 40 + 40 + 8 + 8 pixels.
    if (piece.min.y < overlap.min.y) left.push_back({piece.min, {piece.max.x, overlap.min.y}});
    if (overlap.max.y < piece.max.y) left.push_back({{piece.min.x, overlap.max.y}, piece.max});
    if (piece.min.x < overlap.min.x)
        left.push_back({{piece.min.x, overlap.min.y}, {overlap.min.x, overlap.max.y}});
    if (overlap.max.x < piece.max.x)
        left.push_back({{overlap.max.x, overlap.min.y}, {piece.max.x, overlap.max.y}});
}

Rect RectOf(const glm::ivec4& scissor) {
    return {Vec2(scissor.x, scissor.y), Vec2(scissor.x + scissor.z, scissor.y + scissor.w)};
}

glm::ivec4 ScissorAround(const Rect& pixels) {
    const Pixels corner(pixels.min);
    return glm::ivec4(corner, Pixels(pixels.max) - corner);
}

}  // namespace

void Batch::Add(GLuint texture, const std::array<Vertex, 4>& corners, bool isOpaque) {
    const std::optional<Rect> area = AreaOf(corners);
    const std::optional<glm::ivec4> scissor = ScissorOf(clip_);
    std::optional<Rect> cover;
    if (isOpaque && area) {
        // What the scissor lets through, which is whole pixels.
        cover = scissor ? area->Intersection(RectOf(*scissor)) : *area;
    }
    quads_.push_back({area, cover && !cover->IsEmpty() ? cover : std::nullopt, scissor});
    std::vector<Content::Run>& runs = content_.runs;
    // Only the last run may grow, since joining an earlier one would change the drawing order.
    if (runs.empty() || runs.back().texture != texture || runs.back().scissor != scissor) {
        runs.push_back({texture, scissor});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) content_.vertices.push_back(corners[corner]);
    runs.back().count += 6;
}

void Batch::Submit(const Mat4& toClipSpace, Renderer::Stats& stats) {
    if (hidesCovered) HideCovered();
    Submit(content_, toClipSpace, stats);
    content_.vertices.clear();
    content_.runs.clear();
    quads_.clear();
}

void Batch::HideCovered() {
    if (std::ranges::none_of(quads_, [](const Quad& quad) { return quad.cover.has_value(); })) return;
    // A rectangle is cut only round a hole that spares more than another draw costs, a pop-up's say, and into
    // no more pieces than this, each a draw of its own.
    constexpr float kLeastHole = 256 * 256;
    constexpr size_t kMostPieces = 8;
    constexpr size_t kMostCovers = 48;

    // From the top down, the pixels in which each quadrilateral is still drawn; none for one that stays
    // whole. A piece is the whole drawn within a scissor, so that every pixel left looks as it did.
    std::vector<std::optional<std::vector<Rect>>> kept(quads_.size());
    std::vector<Rect> covers;
    // `covers` holds only what is drawn later than quad i, because its own cover joins the list
    // after it has been examined.
    for (size_t i = quads_.size(); i-- > 0;) {
        const Quad& quad = quads_[i];
        if (quad.area) {
            Rect whole = PixelsTouched(*quad.area);
            if (quad.scissor) whole = whole.Intersection(RectOf(*quad.scissor));
            std::vector<Rect> pieces{whole};
            for (const Rect& cover : covers) {
                const Rect overlap = cover.Intersection(*quad.area);
                // This compares exact areas, not pixels, and ignores the quadrilateral's own
                // scissor; one that is covered only within its scissor is left to the cutting
                // below.
                if (overlap.min == quad.area->min && overlap.max == quad.area->max) {
                    pieces.clear();  // Every pixel that it reaches, the cover reaches too.
                    break;
                }
                const Rect hole = PixelsFilled(cover).Intersection(whole);
                // A hole of 300 by 200 is skipped, one of 256 by 256 is cut.
                if (hole.IsEmpty() || hole.Size().x * hole.Size().y < kLeastHole) continue;
                std::vector<Rect> left;
                for (const Rect& piece : pieces) Cut(piece, hole, left);
                // With too many pieces this cover is passed over and the earlier pieces stand.
                // `left` may also be empty, when several covers together hide everything.
                if (left.size() <= kMostPieces) pieces = std::move(left);
            }
            // An uncut quadrilateral stays null and keeps its own scissor, so it can still share a
            // run with its neighbours. An empty list means that it is dropped.
            if (pieces.size() != 1 || pieces.front().min != whole.min || pieces.front().max != whole.max)
                kept[i] = std::move(pieces);
        }
        // Past the limit, lower covers are ignored, which costs some drawing but leaves the
        // picture the same.
        if (quad.cover && covers.size() < kMostCovers) covers.push_back(*quad.cover);
    }

    Content content;
    const auto add = [&](GLuint texture, std::optional<glm::ivec4> scissor, size_t quad) {
        if (content.runs.empty() || content.runs.back().texture != texture ||
            content.runs.back().scissor != scissor) {
            content.runs.push_back({texture, scissor});
        }
        // Each piece repeats all six vertices; the scissor alone does the cutting, so texture
        // coordinates need no change.
        const auto from = content_.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 6);
        content.vertices.insert(content.vertices.end(), from, from + 6);
        content.runs.back().count += 6;
    };
    size_t quad = 0;
    for (const Content::Run& run : content_.runs) {
        for (int vertex = 0; vertex < run.count; vertex += 6, ++quad) {
            if (!kept[quad]) {
                add(run.texture, run.scissor, quad);
            } else {
                for (const Rect& piece : *kept[quad]) add(run.texture, ScissorAround(piece), quad);
            }
        }
    }
    // From here quads_ no longer matches content_, so both must be cleared before anything more is
    // added.
    content_ = std::move(content);
}

void Batch::Submit(const Content& content, const Mat4& toClipSpace, Renderer::Stats& stats) {
    if (content.runs.empty()) return;
    program_.Use();
    program_.Set("toClipSpace", toClipSpace);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, content.vertices.size() * sizeof(Vertex), content.vertices.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Corners may go round either way, so culling would lose some quadrilaterals.
    glDisable(GL_CULL_FACE);

    int first = 0;
    for (const Content::Run& run : content.runs) {
        gl::SetEnabled(GL_SCISSOR_TEST, run.scissor.has_value());
        if (run.scissor) glScissor(run.scissor->x, run.scissor->y, run.scissor->z, run.scissor->w);
        // `picture` is never set here and keeps its initial value of 0, so texture unit 0 must be
        // the active one.
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, first, run.count);
        stats.CountDraw(run.count / 3);
        first += run.count;
    }
    // Left on, the last run's scissor would also limit later drawing and clearing.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
