/*
 * Turns pictures into premultiplied bitmaps, shrinks bitmaps by averaging, and widens coverage
 * shapes. Both ToBitmap and DecodeBitmap end in Premultiply, which lets Shrink average the four
 * channels alike without transparent pixels lending their colour. Spread works on coverage alone
 * and stamps discs along the shape's edge.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include "engine/scene/Template.h"

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap Premultiply(const void* rgba, Pixels size) {
    Bitmap bitmap(size);
    const auto* in = static_cast<const uint8_t*>(rgba);
    for (Texel& texel : bitmap.cells) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division gives 100.
        const auto scaled = [&](int channel) { return (in[channel] * in[3] + 127) / 255; };
        texel = Texel(scaled(0), scaled(1), scaled(2), in[3]);
        in += 4;
    }
    return bitmap;
}

/// Shrinks the rows to `width` and lays them down as columns, so that doing it twice shrinks both ways.
Bitmap ShrinkRowsToColumns(const Bitmap& from, int width) {
    Bitmap to({from.size.y, width});
    const float step = static_cast<float>(from.size.x) / width;
    for (int y = 0; y < from.size.y; ++y) {
        for (int x = 0; x < width; ++x) {
            const float begin = x * step, end = std::min<float>(begin + step, from.size.x);
            Vec4 sum(0);
            for (int i = static_cast<int>(begin); i < end; ++i) {
                // Each pixel weighs as much as the part of it that lies in the span. From 3 pixels
                // to 2 the step is 1.5, so the first result takes pixel 0 whole and half of pixel
                // 1.
                sum += Vec4(from.At(i, y)) * (std::min<float>(i + 1, end) - std::max<float>(i, begin));
            }
            to.At(y, x) = Texel(sum / (end - begin) + 0.5f);
        }
    }
    return to;
}

// Reads all four neighbours, so the pixel must not lie on the grid's border.
bool IsOnEdge(const Coverage& shape, int x, int y) {
    const int least =
        std::min({shape.At(x - 1, y), shape.At(x + 1, y), shape.At(x, y - 1), shape.At(x, y + 1)});
    return shape.At(x, y) > 0 && least < 128;
}

}  // namespace

Bitmap ToBitmap(const Picture& picture) {
    return Premultiply(picture.rgba.data(), {picture.width, picture.height});
}

Bitmap DecodeBitmap(std::string_view file, Pixels size) {
    // Left to its first use, the codec would be set up without a lock.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG);
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // SDL_TRUE has the loader close the stream, whether or not it succeeds.
    const SdlSurface decoded(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    if (!decoded) throw ContentError(SDL_GetError());
    const SdlSurface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                          SDL_FreeSurface);
    if (!rgba) throw ContentError(SDL_GetError());
    // Premultiply reads as many pixels as `size` says, so a smaller surface must be refused first.
    if (Pixels(rgba->w, rgba->h) != size) throw ContentError("it is not of the size that it declares");
    return Premultiply(rgba->pixels, size);
}

Bitmap Shrink(const Bitmap& bitmap, Pixels size) {
    // From 8 by 6 to 4 by 3, the first pass gives 6 by 4 and the second 4 by 3, the right way
    // round again.
    return size == bitmap.size ? bitmap : ShrinkRowsToColumns(ShrinkRowsToColumns(bitmap, size.x), size.y);
}

Coverage Spread(const Coverage& shape, float radius) {
    // Stamps a disc on each pixel of the edge. The more of that pixel is covered, the larger its disc.
    const int reach = static_cast<int>(std::ceil(radius));
    if (reach <= 0) return shape;
    Grid<int> disc(Pixels(2 * reach + 1));
    for (int y = 0; y < disc.size.y; ++y) {
        for (int x = 0; x < disc.size.x; ++x) {
            // Values may exceed 255 or be negative until a pixel's coverage is added. For radius 2
            // the centre is 510, two pixels away is 0 and the corner is -211, which a full pixel
            // raises to 44.
            disc.At(x, y) = static_cast<int>(255 * (radius - glm::length(Vec2(x - reach, y - reach))));
        }
    }

    Coverage spread = shape;
    const auto stamp = [&](Pixels corner, int covered) {
        for (int y = 0; y < disc.size.y; ++y) {
            uint8_t* row = &spread.At(corner.x, corner.y + y);
            // The lower bound is what is already there, so overlapping discs never reduce it.
            for (int x = 0; x < disc.size.x; ++x)
                row[x] = std::clamp<int>(disc.At(x, y) + covered, row[x], 255);
        }
    };
    // Staying `reach` away from the border keeps the whole disc inside the grid.
    for (int y = reach; y < shape.size.y - reach; ++y) {
        for (int x = reach; x < shape.size.x - reach; ++x) {
            if (IsOnEdge(shape, x, y)) {
                stamp(Pixels(x, y) - reach, shape.At(x, y));
            } else if (shape.At(x, y) > 0) {
                spread.At(x, y) = 255;
            }
        }
    }
    return spread;
}

}  // namespace engine
