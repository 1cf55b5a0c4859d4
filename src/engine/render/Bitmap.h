#pragma once

#include <glm/gtc/type_precision.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

using Pixels = glm::ivec2;
/// Red, green and blue, each already multiplied by the alpha that follows them.
using Texel = glm::u8vec4;

/// A rectangle of values, in rows from the top.
template <class T>
struct Grid {
    Grid() = default;
    explicit Grid(Pixels extent, T value = T{}) : size(extent), cells(extent.x * extent.y, value) {}

    T& At(int x, int y) { return cells[y * size.x + x]; }
    const T& At(int x, int y) const { return cells[y * size.x + x]; }

    Pixels size{0};
    std::vector<T> cells;
};

using Bitmap = Grid<Texel>;
/// How much of each pixel a shape covers, from 0 to 255.
using Coverage = Grid<uint8_t>;

/// `size` rounded up, within what a texture can hold: 2048 on any device, less the atlas's borders.
inline Pixels WholePixels(Vec2 size) {
    return Pixels(glm::clamp(glm::ceil(size - 0.01f), 1.0f, 2046.0f));
}

inline Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}
inline Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Bitmap ToBitmap(const Picture& picture);
/// Decodes a shipped PNG or SVG file of that size, on any thread. Throws `ContentError`.
Bitmap DecodeBitmap(std::string_view file, Pixels size);
/// Each new pixel is the mean of those that it covers. `size` is no larger than the bitmap's.
Bitmap Shrink(const Bitmap& bitmap, Pixels size);
/// Spreads a shape by `radius` pixels all round, which rounds its corners. Its margin must be that wide.
Coverage Spread(const Coverage& shape, float radius);

}  // namespace engine
