#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"

struct _TTF_Font;

namespace engine {

/// Measures and draws single lines of UTF-8 text, with kerning. Measures are fractions of the font's size.
class Typeface {
public:
    struct Line {
        Coverage shape;
        /// The number of rows above the baseline.
        int ascent = 0;
    };

    /// Throws `ContentError` if its file is missing.
    static Typeface& Of(Font font);
    explicit Typeface(const std::string& path);

    float CapHeight() const { return capHeight_; }
    float Width(const std::string& line) const;
    Line Draw(const std::string& line, float pixelSize);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    Face Open(const std::string& path, int hinting) const;
    /// A face at that size in points. Each keeps the letters that it has drawn, which a change of size
    /// would forget, so that a list whose rows have texts of a few sizes draws each letter once.
    _TTF_Font* DrawingFace(int points);

    std::string path_;
    std::string file_;
    /// Stays at one large size, so that a layout is the same in every window.
    Face measuring_;
    std::map<int, Face> drawing_;
    float capHeight_ = 0;
};

}  // namespace engine
