#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

/// What the pixels of a sprite are made from.
struct Sprite::Source {
    Source();
    virtual ~Source() = default;

    /// The number of pixels worth making in order to show it at `shown`.
    virtual Pixels PixelsFor(Vec2 shown) const = 0;
    /// Logs a damaged file and gives a transparent bitmap for it.
    Bitmap Rasterize(Pixels pixels) const;

    /// Never given to another source, so it can key a cache that outlives this one.
    const uint64_t id;
    std::string path;
    Vec2 size{0};

private:
    virtual Bitmap Make(Pixels pixels) const = 0;
};

}  // namespace engine
