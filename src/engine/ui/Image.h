#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Resolution.h"

namespace engine {

/// A sprite in a box, or a plain rectangle when it has none.
class Image : public Graphic {
public:
    enum class Fit { stretch, contain, cover, tile };
    enum class FillMode { horizontal, vertical, radial };

    Image() { blocks = true; }

    Sprite sprite;
    /// Shown in place of `sprite` while it is set.
    Sprite overrideSprite;
    /// The border that keeps its size when the sprite is stretched, and how large that is drawn.
    Edges slice;
    float sliceScale = 1;
    Fit fit = Fit::stretch;
    /// How much is drawn: from the left, from the bottom, or clockwise from the top.
    float fill = 1;
    FillMode fillMode = FillMode::horizontal;
    bool additive = false;

    /// What a disabled button lays over the image's own look.
    struct Disguise {
        Sprite sprite;
        Color tint;
    } disguise;

    const Sprite& ShownSprite() const {
        return disguise.sprite ? disguise.sprite : overrideSprite ? overrideSprite : sprite;
    }
    /// Gives the box the sprite's own size.
    void FitToSprite() { object().SetSize(ShownSprite().Size()); }

    void Paint(Painter& painter, const Mat4& world) override;

private:
    Resolution resolution_;
};

constexpr std::string_view NamesOf(Image::Fit) {
    return "stretch contain cover tile";
}
constexpr std::string_view NamesOf(Image::FillMode) {
    return "horizontal vertical radial";
}

}  // namespace engine
