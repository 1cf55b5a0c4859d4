/*
 * Builds camera-facing quadrilaterals in world space and adds them to the batch. Ribbon makes one
 * for each pair of neighbouring knots, and Card makes one round a centre unless the view cannot
 * show it.
 */
#include "engine/render/EffectPainter.h"

namespace engine {

void EffectPainter::Ribbon(std::span<const Knot> knots, bool additive) {
    const Patch white = atlas_.Get(Sprite(), Vec2(1));
    const auto edgesAt = [&](size_t i) {
        const Knot& knot = knots[i];
        // The direction at an inner knot runs between its two neighbours, so the stretches on
        // either side meet in the same edge.
        const Vec3 along =
            knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Vec3 across = Normalized(glm::cross(Normalized(along), Normalized(view_.eye - knot.position)));
        // Below a pixel's width it would break up into dashes, so it grows fainter instead.
        const float width = std::max({knot.width, view_.PixelWidthAt(knot.position), 1e-6f});
        // A knot a quarter of a pixel wide is drawn one pixel wide at a quarter of its alpha.
        const Texel tint = Batch::Tint(knot.color.WithAlpha(knot.color.a * knot.width / width), additive);
        const Vec2 uv = white.At(Vec2(0.5f));
        return std::pair{Batch::Vertex{knot.position - across * width / 2.0f, uv, tint},
                         Batch::Vertex{knot.position + across * width / 2.0f, uv, tint}};
    };
    for (size_t i = 1; i < knots.size(); ++i) {
        const auto from = edgesAt(i - 1), to = edgesAt(i);
        batch_.Add(white.texture, {from.first, from.second, to.second, to.first});
    }
}

void EffectPainter::Card(const Brush& brush, Vec3 center, const Corners& corners) {
    // Only the first corner is measured, so the others must lie no farther from the centre.
    const float reach = glm::length(corners[0]);
    if (!view_.MayShow({center - reach, center + reach}, Mat4(1))) return;
    const Texel tint = Batch::Tint(brush.color, brush.additive);
    const Corners parts = CornersOf(kWhole);
    std::array<Batch::Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {center + view_.right * corners[i].x + view_.up * corners[i].y,
                       brush.patch.At(parts[i]), tint};
    }
    batch_.Add(brush.patch.texture, vertices);
}

}  // namespace engine
