#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Picture.h"

namespace engine {

/// Draws the world and the canvases as they stand, at `Screen::Size()`. It changes nothing in the game, so
/// frames may go undrawn. A `Window` must be open for as long as it lives.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        size_t atlasBytes = 0;

        void CountDraw(int triangleCount) {
            ++drawCalls;
            triangles += triangleCount;
        }
    };

    Renderer();
    ~Renderer();

    void Draw();
    /// The least a frame can be: the screen cleared and one small patch drawn on it. Timed beside the real
    /// frames, it tells what the machine gives at the moment. `isCovered` stretches the patch over the whole
    /// screen, a frame that also fills every pixel once.
    void DrawFloor(bool isCovered = false);
    /// Waits until the last `Draw` is really done, for timing it.
    void Finish();
    /// What the last `Draw` drew. It must not have been presented yet.
    Picture Capture();
    /// The figures of the last `Draw`.
    const Stats& GetStats() const { return stats_; }

private:
    struct Parts;

    Stats stats_;
    std::unique_ptr<Parts> parts_;
};

/// Throws `std::runtime_error` if the file cannot be written.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine
