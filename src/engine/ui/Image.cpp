#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

Rect Centered(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
}

/// Lays an image's sprite on its box, piece by piece, and leaves out what is not filled.
struct Layer {
    Painter& painter;
    const Placement& placement;
    Brush brush;
    Rect filled;

    /// Stretches `part` of the sprite, given in fractions of it, over `area`.
    void Piece(const Rect& area, const Rect& part = kWhole) const {
        const Rect kept = area.Intersection(filled);
        if (kept.IsEmpty()) return;
        const auto partAt = [&](Vec2 point) { return PointIn(part, (point - area.min) / area.Size()); };
        painter.Fill(brush, placement, kept, {partAt(kept.min), partAt(kept.max)});
    }

    void Tiles(const Rect& area, Vec2 tile) const {
        for (float top = area.max.y; top > area.min.y; top -= tile.y) {
            for (float left = area.min.x; left < area.max.x; left += tile.x) {
                Piece({{left, top - tile.y}, {left + tile.x, top}});
            }
        }
    }

    /// The borders are fractions of the sprite, and `texel` is how large one of its pixels is drawn.
    void NineSlices(const Rect& area, Vec2 lowBorder, Vec2 highBorder, Vec2 texel) const {
        const Vec2 pixels = brush.patch.size;
        const Vec2 low = glm::round(lowBorder * pixels), high = glm::round(highBorder * pixels);
        // In a box too small for them, the borders give way.
        texel = glm::min(texel, area.Size() / glm::max(low + high, 1.0f));
        const Vec2 cuts[] = {area.min, area.min + low * texel, area.max - high * texel, area.max};
        // The middle keeps half a pixel clear of the borders, whose colours would be smeared across it.
        const Vec2 from[] = {Vec2(0), low + 0.5f, pixels - high};
        const Vec2 to[] = {low, pixels - high - 0.5f, pixels};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Piece({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {Vec2(from[x].x, from[y].y) / pixels, Vec2(to[x].x, to[y].y) / pixels});
            }
        }
    }

    /// The share `turn` of a full turn, clockwise from the top.
    void Sector(const Rect& area, float turn) const {
        const auto onRim = [](float at) {
            const Vec2 direction(std::sin(at * 2 * kPi), std::cos(at * 2 * kPi));
            return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        };
        for (float start = 0; start < turn; start += 0.25f) {
            const Corners parts = {Vec2(0.5f), onRim(start), onRim(std::min(start + 0.125f, turn)),
                                   onRim(std::min(start + 0.25f, turn))};
            Corners points;
            std::ranges::transform(parts, points.begin(), [&](Vec2 part) { return PointIn(area, part); });
            painter.Fill(brush, placement, points, parts);
        }
    }
};

bool IsSliced(const Image& image) {
    return image.slice.left + image.slice.top + image.slice.right + image.slice.bottom > 0;
}

/// How large one whole copy of the sprite is drawn, in the object's units.
Vec2 SpanOf(const Image& image, Vec2 box) {
    const Vec2 own = image.ShownSprite().Size();
    if (IsSliced(image) || image.fit == Image::Fit::tile) return own * image.sliceScale;
    if (image.fit == Image::Fit::stretch) return box;
    const Vec2 ratio = box / own;
    return own * (image.fit == Image::Fit::contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
}

Rect FilledPart(const Image& image, Rect area) {
    if (image.fillMode == Image::FillMode::horizontal) area.max.x = Lerp(area.min.x, area.max.x, image.fill);
    if (image.fillMode == Image::FillMode::vertical) area.max.y = Lerp(area.min.y, area.max.y, image.fill);
    return area;
}

}  // namespace

COMPONENT(Image, Graphic) {
    FIELDS(sprite, overrideSprite, slice, sliceScale, fit, fill, fillMode, additive);
}

void Image::Paint(Painter& painter, const Mat4& world) {
    const Color tint = color * disguise.tint;
    const Placement placement(world);
    Rect box = object().LocalRect();
    if (tint.a <= 0 || fill <= 0 || box.IsEmpty()) return;

    const Sprite& shown = ShownSprite();
    const Vec2 span = shown ? SpanOf(*this, box.Size()) : Vec2(1);
    if (span.x <= 0 || span.y <= 0) return;
    if (!painter.Shows(placement, box)) {
        // Made at the size at which it will come to rest in the window.
        if (painter.IsNearlyShown(placement, box))
            painter.GetAtlas().Prepare(shown, span * placement.Scale());
        return;
    }
    const Vec2 pixels = resolution_.Follow(span * placement.Scale(), span * Canvas::Scale());
    const Brush brush{painter.GetAtlas().Get(shown, pixels), tint, additive};

    Rect picture = Centered(box.Center(), span);
    Vec2 texel = span / brush.patch.size;
    if (resolution_.IsAtRest()) {
        box = placement.SnapEdges(box);
        picture = placement.SnapPicture(picture);
        texel = picture.Size() / brush.patch.size;
    }

    const bool fillsBox = !shown || IsSliced(*this) || fit == Fit::tile || fit == Fit::cover;
    const Rect area = fillsBox ? box : picture;
    const Layer layer{painter, placement, brush, FilledPart(*this, area)};
    if (fillMode == FillMode::radial && fill < 1) {
        layer.Sector(area, fill);
    } else if (!shown) {
        layer.Piece(area);
    } else if (IsSliced(*this)) {
        layer.NineSlices(area, Vec2(slice.left, slice.bottom) / shown.Size(),
                         Vec2(slice.right, slice.top) / shown.Size(), texel);
    } else if (fit == Fit::tile) {
        layer.Tiles(area, picture.Size());
    } else {
        layer.Piece(picture);
    }
}

}  // namespace engine
