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
    /// Safe on any thread. Throws `ContentError` for a damaged file.
    virtual Bitmap Rasterize(Pixels pixels) const = 0;

    /// Never given to another source, so it can key a cache that outlives this one.
    const uint64_t id;
    std::string path;
    Vec2 size{0};
};

}  // namespace engine
