#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/scene/Values.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Resolution.h"

namespace engine {

/// UTF-8 text in a box. What does not fit is drawn smaller; an axis without a size has no limit.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    std::string text;
    Font font = Font::bold;
    float fontSize = 28;
    Alignment align;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far a copy in the outline's colour drops below the text.
    float shadow = 0;
    float lineSpacing = 1;
    bool wrap = false;
    /// In a layout, the box's width follows the text.
    bool hug = false;

    /// The size that the text takes unshrunk, in the object's units. Needs no window.
    Vec2 PreferredSize();
    /// The height of its letters as drawn, shrunk to fit, in its canvas's design units.
    float ShownFontSize();

    void Paint(Painter& painter, const Mat4& world) override;

private:
    struct Shaped;
    const Shaped& Shape();

    std::unique_ptr<Shaped> shaped_;
    Resolution resolution_;
};

}  // namespace engine
