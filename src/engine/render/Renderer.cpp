#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

/// Sprites and texts are made at the size shown, so the room that they need grows with the screen.
size_t AtlasBudget(Pixels screen) {
    constexpr size_t kLeast = 32 << 20, kScreenfuls = 10;
    return std::max(kLeast, kScreenfuls * sizeof(Texel) * screen.x * screen.y);
}

void BindScreen(Pixels size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

struct Renderer::Parts {
    Stats& stats;
    Atlas atlas;
    WorldRenderer world{atlas, stats};
    Painter painter{atlas, world, stats};
    Batch floor;

    /// A driver may compile its shaders only as they are first used: better now than as the first view pops
    /// up. A software driver makes its own for pictures whose sides are and are not powers of two.
    void Rehearse(Pixels screen) {
        for (const Pixels& size : {Pixels(1), Pixels(3)}) {
            RenderTarget view(size);
            world.Rehearse();
            view.Resolve();
        }
        BindScreen(screen);
        world.Rehearse();
    }
};

Renderer::Renderer() : parts_(std::make_unique<Parts>(stats_)) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    parts_->Rehearse(glm::max(Pixels(Screen::Size()), 1));
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    const Pixels size = glm::max(Pixels(Screen::Size()), 1);
    stats_ = {};
    parts_->atlas.BeginFrame(AtlasBudget(size));
    parts_->world.BeginFrame(Clock::UnscaledNow());
    parts_->painter.Gather();

    // The main view is drawn straight on the screen, with one sample a pixel. A software rasteriser takes
    // three times as long over a multisampled one, and on a phone's screen the stairs are hard to see.
    BindScreen(size);
    if (const Ref<Camera> camera = Camera::Main()) {
        parts_->world.Draw(Viewpoint(*camera, static_cast<float>(size.x) / size.y, size.y));
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    parts_->painter.Submit();
    // Started on the frame, the rasteriser leaves this thread free for a while.
    glFlush();
    parts_->atlas.MakeSpare();
    stats_.atlasBytes = parts_->atlas.Bytes();
}

void Renderer::DrawFloor(bool isCovered) {
    const Pixels size = glm::max(Pixels(Screen::Size()), 1);
    BindScreen(size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    const Patch white = parts_->atlas.Get(Sprite(), Vec2(1));
    parts_->atlas.Complete();
    const auto corner = [&](Vec2 at) { return Batch::Vertex{{at, 0}, white.from, Texel(255)}; };
    const Corners screen = CornersOf({Vec2(0), isCovered ? Screen::Size() : Vec2(8)});
    parts_->floor.Add(white.texture,
                      {corner(screen[0]), corner(screen[1]), corner(screen[2]), corner(screen[3])});
    Stats ignored;
    parts_->floor.Submit(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y), ignored);
}

void Renderer::Finish() {
    glFinish();
}

Picture Renderer::Capture() {
    const Pixels size(Screen::Size());
    Bitmap upsideDown(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.cells.data());

    Picture picture{size.x, size.y};
    picture.rgba.reserve(upsideDown.cells.size() * sizeof(Texel));
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const Texel texel = upsideDown.At(x, y);
            picture.rgba.insert(picture.rgba.end(), {texel.x, texel.y, texel.z, 255});
        }
    }
    return picture;
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
