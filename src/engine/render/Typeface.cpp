/*
 * Measures and draws text through SDL_ttf from a font file held in memory. One unhinted face at a
 * fixed large size does the measuring, and its results are divided by that size; hinted faces at
 * the sizes asked for do the drawing. Of keeps one typeface per font until the program ends, and
 * the references it gives stay valid.
 */
#include "engine/render/Typeface.h"

#include <SDL_ttf.h>

#include <bit>

#include "engine/host/Files.h"
#include "engine/scene/Values.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 512;
/// The library takes whole points only. At nine dots an inch, a point is an eighth of a pixel.
constexpr int kDotsPerInch = 9;
constexpr int kPointsPerPixel = 72 / kDotsPerInch;
/// Sizes kept open at once for drawing.
constexpr size_t kMostSizes = 8;

// Expects well-formed UTF-8. The leading ones of a byte tell its kind: for C3 A9, C3 has two and
// starts a letter with the bits 3, A9 has one and adds six bits, which gives 3 << 6 | 0x29 = 0xE9.
std::u32string Decode(std::string_view utf8) {
    std::u32string letters;
    for (const unsigned char byte : utf8) {
        const int mark = std::countl_one(byte);
        const char32_t bits = byte & (0x7f >> mark);
        if (mark == 1 && !letters.empty()) {
            letters.back() = letters.back() << 6 | bits;
        } else {
            letters.push_back(bits);
        }
    }
    return letters;
}

int TopOf(TTF_Font* face, char32_t letter) {
    int top = 0;
    TTF_GlyphMetrics32(face, letter, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

}  // namespace

Typeface& Typeface::Of(Font font) {
    static std::map<Font, Typeface> faces;
    if (const auto open = faces.find(font); open != faces.end()) return open->second;
    const std::string path = fmt::format("fonts/{}.ttf", Words(NamesOf(font))[static_cast<int>(font)]);
    return faces.try_emplace(font, path).first->second;
}

// The order in which the members are declared matters: Open reads `file_`, and the cap height is
// taken from `measuring_`. A missing file becomes an empty one, on which Open throws.
Typeface::Typeface(const std::string& path)
    : path_(path),
      file_(Files::Read(path).value_or("")),
      measuring_(Open(path, TTF_HINTING_NONE)),
      capHeight_(static_cast<float>(TopOf(measuring_.get(), 'H')) / kMeasuringSize) {}

Typeface::Face Typeface::Open(const std::string& path, int hinting) const {
    if (!TTF_WasInit()) TTF_Init();
    // The stream reads straight from `file_` without a copy, so that must stay unchanged while a
    // face is open. SDL_TRUE lets the face close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
    Face face(TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize), TTF_CloseFont);
    if (!face) throw ContentError(fmt::format("the font \"{}\" is missing or damaged", path));
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

float Typeface::Width(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

TTF_Font* Typeface::DrawingFace(int points) {
    if (const auto open = drawing_.find(points); open != drawing_.end()) return open->second.get();
    // This closes every drawing face, so a pointer from an earlier call may be dead after the next
    // one.
    if (drawing_.size() == kMostSizes) drawing_.clear();
    Face face = Open(path_, TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontSizeDPI(face.get(), points, kDotsPerInch, kDotsPerInch);
    return drawing_.emplace(points, std::move(face)).first->second.get();
}

Typeface::Line Typeface::Draw(const std::string& line, float pixelSize) {
    // Rounds down to an eighth of a pixel: 13.3 becomes 106 points, which is 13.25 pixels.
    const int points = static_cast<int>(std::max(pixelSize, 1.0f) * kPointsPerPixel);
    TTF_Font* face = DrawingFace(points);

    // The palette indices of a shaded rendering are its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Shaded(face, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};
    Line drawn{Coverage({surface->w, surface->h}), TTF_FontAscent(face)};
    // The rows of a surface may be padded up to its pitch, so they are copied one at a time.
    for (int y = 0; y < surface->h; ++y) {
        std::copy_n(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, surface->w,
                    &drawn.shape.At(0, y));
    }
    // A letter taller than the font's ascent pushes the whole line down.
    for (const char32_t letter : Decode(line)) drawn.ascent = std::max(drawn.ascent, TopOf(face, letter));
    return drawn;
}

}  // namespace engine
