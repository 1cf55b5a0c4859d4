#include "engine/render/Paragraph.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/render/Typeface.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f;
/// How far accents, tails and slants may reach out of a line, as a fraction of the font's size.
const Vec2 kOverhang{0.08f, 0.2f};
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrapped = 0.3f;

// A text from outside the game, a price or a player's name, may be as long as it likes, and only so much of
// it can be seen in a box. These say how much: at most as many letters as fit, each of them as narrow as
// letters come, shrunk no smaller than letters that can still be read, half the height of the game's least,
// or half their own size.
constexpr float kLeastLetters = 10;
constexpr float kNarrowestLetter = 0.2f;
/// Along an axis that has no size: lines, and letters in a line.
constexpr double kMostLines = 200, kMostLetters = 1000;
/// Ends a text that has been cut short.
constexpr std::string_view kMore = "...";

/// How many steps of `step` fit in `length`, and one more; `unbounded` where there is no length.
size_t StepsIn(float length, float step, double unbounded) {
    if (length <= 0) return static_cast<size_t>(unbounded);
    return static_cast<size_t>(std::min(static_cast<double>(length) / std::max(step, 1e-6f), 1e6)) + 1;
}

/// The least part of its size to which a text may shrink before it is cut short.
float LeastShrink(const Paragraph::Format& format) {
    return format.fontSize > 0 ? std::min(kLeastLetters / format.fontSize, 0.5f) : 1;
}

bool StartsLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

/// Ends a line that has been cut short with `kMore`, where it still fits its box at the least legible size.
void EndCut(std::string& line, const Paragraph::Format& format) {
    std::vector<size_t> ends;
    for (size_t i = 0; i < line.size(); ++i) {
        if (StartsLetter(line[i])) ends.push_back(i);
    }
    const Typeface& face = Typeface::Of(format.font);
    const float room = format.box.x / LeastShrink(format) - 2 * format.outline;
    const auto fits = [&](size_t bytes) {
        return face.Width(line.substr(0, bytes) + std::string(kMore)) * format.fontSize <= room;
    };
    const auto last = std::ranges::partition_point(ends, fits);
    line.resize(last == ends.begin() ? 0 : *(last - 1));
    line += kMore;
}

/// The part of `text` that its box can show, each line cut short where no more of it could be seen, so that
/// laying it out costs no more than that.
std::string Showable(std::string_view text, const Paragraph::Format& format) {
    const float least = format.fontSize * LeastShrink(format);
    const size_t mostLines = StepsIn(format.box.y, least * kLineHeight * format.lineSpacing, kMostLines);
    const size_t mostLetters = StepsIn(format.box.x, least * kNarrowestLetter, kMostLetters);
    std::string shown;
    size_t lines = 1, letters = 0, lineStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            if (++lines > mostLines) return shown += kMore;
            letters = 0;
            lineStart = shown.size() + 1;
        } else if (StartsLetter(text[i]) && ++letters > mostLetters) {
            // A wrapped text goes on to the next line; a line of its own ends here.
            if (format.wrap && ++lines <= mostLines) {
                letters = 1;
            } else if (format.wrap) {
                return shown += kMore;
            } else {
                std::string line = shown.substr(lineStart);
                shown.resize(lineStart);
                if (format.box.x > 0) {
                    EndCut(line, format);
                } else {
                    line += kMore;
                }
                shown += line;
                i = std::min(text.find('\n', i), text.size()) - 1;
                continue;
            }
        }
        shown += text[i];
    }
    return shown;
}

void Overlay(Coverage& onto, const Coverage& shape, Pixels corner) {
    const Pixels first = glm::max(-corner, 0), last = glm::min(shape.size, onto.size - corner);
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            uint8_t& covered = onto.At(corner.x + x, corner.y + y);
            covered = std::max(covered, shape.At(x, y));
        }
    }
}

}  // namespace

Paragraph::Paragraph(std::string_view given, const Format& format) : format_(format) {
    const std::string text = Showable(given, format);
    BreakLines(text);
    naturalSize_ = size_;
    // Smaller letters break differently, so a wrapped text has to feel its way down.
    while (format.wrap && ShrinkNeeded() < shrink_ && shrink_ > kSmallestWrapped) {
        shrink_ *= kShrinkStep;
        BreakLines(text);
    }
    shrink_ = std::min(shrink_, ShrinkNeeded());
}

void Paragraph::BreakLines(std::string_view text) {
    const Typeface& face = Typeface::Of(format_.font);
    const auto widthOf = [&](const std::string& line) {
        return line.empty() ? 0 : face.Width(line) * format_.fontSize + 2 * format_.outline;
    };

    lines_.clear();
    for (const std::string_view given : Split(text, '\n')) {
        if (!format_.wrap || format_.box.x <= 0) {
            lines_.emplace_back(given);
            continue;
        }
        const size_t first = lines_.size();
        lines_.emplace_back();
        for (const std::string_view word : Words(given)) {
            std::string& line = lines_.back();
            std::string longer = line + (line.empty() ? "" : " ") + std::string(word);
            if (line.empty() || widthOf(longer) * shrink_ <= format_.box.x) {
                line = std::move(longer);
            } else {
                lines_.emplace_back(word);
            }
        }
        if (lines_.size() - first >= 2) KeepCompany(widthOf);
    }
    // A line that would have to shrink past reading is cut short where it can still be read.
    if (!format_.wrap && format_.box.x > 0) {
        for (std::string& line : lines_) {
            if (widthOf(line) * LeastShrink(format_) > format_.box.x + 0.01f) EndCut(line, format_);
        }
    }

    size_ = {0, format_.fontSize + LineAdvance() * (std::ssize(lines_) - 1)};
    for (const std::string& line : lines_) size_.x = std::max(size_.x, widthOf(line));
}

template <class Measure>
void Paragraph::KeepCompany(const Measure& widthOf) {
    // A last word alone on its line looks dropped: the line above lends it a word, where that fits.
    std::string& last = lines_.back();
    std::string& above = lines_[lines_.size() - 2];
    const size_t space = above.rfind(' ');
    if (last.find(' ') != std::string::npos || space == std::string::npos) return;
    std::string joined = above.substr(space + 1) + " " + last;
    if (widthOf(joined) * shrink_ > format_.box.x) return;
    last = std::move(joined);
    above.resize(space);
}

float Paragraph::ShrinkNeeded() const {
    float shrink = 1;
    for (const int axis : {0, 1}) {
        const float limit = format_.box[axis];
        if (limit > 0 && size_[axis] > limit + 0.01f) shrink = std::min(shrink, limit / size_[axis]);
    }
    return shrink;
}

float Paragraph::LineAdvance() const {
    return format_.fontSize * kLineHeight * format_.lineSpacing;
}

Coverage Paragraph::DrawLetters(float density, Pixels margin, float align) const {
    Typeface& face = Typeface::Of(format_.font);
    const float pixelSize = format_.fontSize * density;
    const float inset = format_.outline * density;
    const Pixels block(glm::round(size_ * density));

    Coverage letters(block + 2 * margin);
    float baseline = margin.y + pixelSize * (1 + face.CapHeight()) / 2;
    for (const std::string& line : lines_) {
        const Typeface::Line drawn = face.Draw(line, pixelSize);
        const float left = margin.x + inset + (block.x - 2 * inset - drawn.shape.size.x) * align;
        Overlay(letters, drawn.shape, Pixels(glm::round(Vec2(left, baseline - drawn.ascent))));
        baseline += LineAdvance() * density;
    }
    return letters;
}

Bitmap Paragraph::Draw(float density, const Ink& ink) const {
    density *= shrink_;
    const float outline = format_.outline * density;
    const int drop = static_cast<int>(std::ceil(std::max(ink.shadow * density - 0.25f, 0.0f)));
    const Pixels margin = Pixels(kOverhang * format_.fontSize * density + outline) + Pixels(2, 2 + drop);

    const Coverage letters = DrawLetters(density, margin, ink.align);
    Coverage backing(letters.size);
    if (outline > 0 || drop > 0) {
        const Coverage rim = Spread(letters, outline);
        // Dragged down, not just copied, so that no gap opens beneath a thin stroke.
        for (int y = outline > 0 ? 0 : 1; y <= drop; ++y) Overlay(backing, rim, {0, y});
    }

    Bitmap bitmap(letters.size);
    const Vec4 front = Premultiplied(ink.fill), back = Premultiplied(ink.outline);
    for (size_t i = 0; i < bitmap.cells.size(); ++i) {
        const float covered = letters.cells[i], backed = backing.cells[i];
        if (covered + backed > 0)
            bitmap.cells[i] = front * covered + back * (backed * (1 - covered / 255)) + 0.5f;
    }
    return bitmap;
}

}  // namespace engine
