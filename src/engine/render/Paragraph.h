#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"

namespace engine {

/// A text broken into lines and fitted into a box. Each line is as high as the font's size, with its
/// capitals in the middle.
class Paragraph {
public:
    struct Format {
        Font font = Font::bold;
        float fontSize = 0;
        float lineSpacing = 1;
        float outline = 0;
        bool wrap = false;
        /// An axis without a size has no limit.
        Vec2 box{0};

        bool operator==(const Format&) const = default;
    };
    struct Ink {
        Color fill, outline;
        float shadow = 0;
        /// From 0, flush left, to 1, flush right.
        float align = 0;
    };

    Paragraph(std::string_view text, const Format& format);

    /// What it would take if it were not shrunk to fit, and what it takes.
    Vec2 NaturalSize() const { return naturalSize_; }
    Vec2 Size() const { return size_ * shrink_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    /// The part of the font's size at which it is drawn.
    float Shrink() const { return shrink_; }

    /// A picture at `density` pixels to the unit, with the paragraph in its very middle and room all round.
    Bitmap Draw(float density, const Ink& ink) const;

private:
    void BreakLines(std::string_view text);
    template <class Measure>
    void KeepCompany(const Measure& widthOf);
    float ShrinkNeeded() const;
    float LineAdvance() const;
    Coverage DrawLetters(float density, Pixels margin, float align) const;

    Format format_;
    std::vector<std::string> lines_;
    Vec2 naturalSize_{0};
    /// Of the lines as they are broken now, before shrinking.
    Vec2 size_{0};
    float shrink_ = 1;
};

}  // namespace engine
