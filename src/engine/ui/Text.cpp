#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/render/Paragraph.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Letters larger than this many pixels are made smaller and magnified, and so is a longer paragraph.
constexpr float kLargestLetters = 256;
constexpr float kLongestParagraph = 1800;

}  // namespace

COMPONENT(Text, Graphic) {
    FIELDS(text, font, fontSize, align, outline, outlineColor, shadow, lineSpacing, wrap, hug);
}

struct Text::Shaped {
    std::string text;
    Paragraph::Format format;
    Paragraph paragraph{text, format};
    uint64_t key = KeyOf(text, format.font, format.fontSize, format.lineSpacing, format.outline, format.wrap,
                         format.box.x, format.box.y);
};

Text::Text() = default;
Text::~Text() = default;

const Text::Shaped& Text::Shape() {
    const Paragraph::Format format{font, fontSize, lineSpacing, outline, wrap, object().Size()};
    if (!shaped_ || shaped_->text != text || shaped_->format != format) {
        shaped_ = std::make_unique<Shaped>(text, format);
    }
    return *shaped_;
}

Vec2 Text::PreferredSize() {
    return Shape().paragraph.NaturalSize();
}

float Text::ShownFontSize() {
    const Vec3 scale = glm::abs(object().WorldScale());
    return fontSize * Shape().paragraph.Shrink() * std::min(scale.x, scale.y) / Canvas::Scale();
}

void Text::Paint(Painter& painter, const Mat4& world) {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    const Shaped& shaped = Shape();
    const Placement placement(world);
    const Rect box = object().LocalRect();
    const Vec2 size = shaped.paragraph.Size();
    const Vec2 center = box.min + (box.Size() - size) * align.point + size / 2.0f;
    const Vec2 reach = size / 2.0f + fontSize;
    const Rect reached{center - reach, center + reach};
    const bool isShown = painter.Shows(placement, reached);
    if (!isShown && !painter.IsNearlyShown(placement, reached)) return;

    // Letters made ahead are made at the size at which they will come to rest in the window.
    const Vec2 wanted =
        isShown ? resolution_.Follow(placement.Scale(), Vec2(Canvas::Scale())) : placement.Scale();
    // Rounded, because the scale of a turning object wavers in its last digits.
    const float density =
        std::min({std::ceil(std::max(wanted.x, wanted.y) * 4096 - 0.5f) / 4096, kLargestLetters / fontSize,
                  kLongestParagraph / std::max(size.x, size.y)});
    if (density <= 0) return;

    // Plain letters are made white and tinted. Backed ones are made in their colours, and so fade as a whole.
    const bool isBacked = outline > 0 || shadow > 0;
    const Paragraph::Ink ink{isBacked ? color.WithAlpha(1) : Color{}, outlineColor, shadow, align.point.x};
    const Color tint = isBacked ? Color{}.WithAlpha(color.a) : color;
    const uint64_t key = KeyOf(shaped.key, density, ink.fill, ink.outline, shadow, ink.align);
    const auto draw = [&] { return shaped.paragraph.Draw(density, ink); };
    if (!isShown) return painter.GetAtlas().Prepare(key, draw);
    const Patch patch = painter.GetAtlas().Get(key, draw);

    const Vec2 half = patch.size / density / 2.0f;
    Rect area{center - half, center + half};
    if (resolution_.IsAtRest()) area = placement.SnapPicture(area);
    painter.Fill({patch, tint}, placement, area);
}

}  // namespace engine
