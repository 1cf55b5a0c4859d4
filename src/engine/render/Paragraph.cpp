#include "engine/render/Paragraph.h"

#include "engine/core/Strings.h"
#include "engine/render/Typeface.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f;
/// How far accents, tails and slants may reach out of a line, as a fraction of the font's size.
const Vec2 kOverhang{0.08f, 0.2f};
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrapped = 0.3f;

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

Paragraph::Paragraph(std::string_view text, const Format& format) : format_(format) {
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
