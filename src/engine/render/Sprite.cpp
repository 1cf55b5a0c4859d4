/*
 * Turns a resource path or a finished picture into a shared sprite, and makes bitmaps of the size
 * asked for from it. Load looks among the sprites already opened and otherwise builds a source,
 * which keeps the encoded file and reads only its measurements up front. Rasterize decodes again
 * on each call and changes nothing in the source, so bands of one drawing can be made side by
 * side. Scene files come in through Read, so SetRoot has to be called before relative paths are
 * read.
 */
#include "engine/render/Sprite.h"

#include <future>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/host/Files.h"
#include "engine/render/SpriteSource.h"

namespace engine {
namespace {

std::string spriteRoot;
// Raised before use, so the first id is 1 and no source has 0. It is a plain integer: sources must
// not be constructed on two threads at once.
uint64_t sourceCount = 0;

/// Such an element would measure itself by a band of the drawing, not by the whole.
bool IsSizedInPercent(pugi::xml_node element) {
    // A gradient without gradientUnits gives an empty text here and counts as measured by the
    // shape that it fills, which is SVG's default. Cutting the drawing does not alter that.
    const std::string_view name = element.name(), units = element.attribute("gradientUnits").value();
    if (name == "stop" || (name.ends_with("Gradient") && units != "userSpaceOnUse")) return false;
    return std::ranges::any_of(element.attributes(), [](pugi::xml_attribute attribute) {
        return std::string_view(attribute.value()).ends_with('%');
    });
}

class SvgSource : public Sprite::Source {
public:
    explicit SvgSource(std::string file) : file_(std::move(file)) {
        pugi::xml_document document;
        const pugi::xml_node root = Parse(document);
        size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
        if (size.x <= 0 || size.y <= 0) throw ContentError("it has no width and height");

        // Without a viewBox nothing is extracted below, and the view stays at 0, 0 and the full
        // size.
        viewSize_ = size;
        std::string box = root.attribute("viewBox").value();
        // A viewBox may have commas between its numbers, but the stream skips only white space.
        std::ranges::replace(box, ',', ' ');
        std::istringstream(box) >> viewCorner_.x >> viewCorner_.y >> viewSize_.x >> viewSize_.y;
        // The search covers what is below the root. The root's own width and height are replaced
        // for each band anyway.
        canBeCut_ = !root.find_node(IsSizedInPercent);
    }

    Pixels PixelsFor(Vec2 shown) const override { return WholePixels(shown); }

    /// A backdrop would hold up its frame, so it is drawn in bands, all at once.
    Bitmap Rasterize(Pixels pixels) const override {
        // For 1024 x 1024 this is max(64, 129) = 129 rows: seven bands of 129 and a last one of
        // 121. The + 1 keeps rounding from making a ninth. The width is a divisor and must not be
        // 0.
        const int bandHeight = std::max(kBandPixels / pixels.x, pixels.y / kMostBands + 1);
        if (bandHeight >= pixels.y || !canBeCut_) return RasterizeRows(pixels, 0, pixels.y);
        // A future from std::async waits in its destructor, so when one band throws, the others
        // still end before this call does and none goes on using the source.
        std::vector<std::future<Bitmap>> bands;
        for (int top = 0; top < pixels.y; top += bandHeight) {
            bands.push_back(std::async(std::launch::async, &SvgSource::RasterizeRows, this, pixels, top,
                                       std::min(bandHeight, pixels.y - top)));
        }
        Bitmap whole(pixels);
        auto next = whole.cells.begin();
        // Bands are taken from the top down, whichever is done first, since the cells are simply
        // appended. An error in a band is thrown again by get.
        for (std::future<Bitmap>& band : bands) next = std::ranges::copy(band.get().cells, next).out;
        return whole;
    }

private:
    static constexpr int kBandPixels = 256 * 256;
    static constexpr int kMostBands = 8;

    // The node returned lives in `document`, which the caller must keep for as long as it uses the
    // node.
    pugi::xml_node Parse(pugi::xml_document& document) const {
        const pugi::xml_parse_result result = document.load_buffer(file_.data(), file_.size());
        if (!result) throw ContentError(result.description());
        return document.document_element();
    }

    /// The decoder can neither crop nor scale the two axes apart, so the drawing itself is told to.
    Bitmap RasterizeRows(Pixels whole, int top, int count) const {
        // Each call edits a document of its own, as other bands may be doing the same.
        pugi::xml_document document;
        pugi::xml_node root = Parse(document);
        const auto set = [&](const char* name, const std::string& value) {
            root.remove_attribute(name);
            root.append_attribute(name) = value.c_str();
        };
        // The height of one pixel row in the drawing's units. With a view 24 high and 96 rows it
        // is 0.25, so a band of 24 rows from row 48 shows 6 units, starting 12 below the corner.
        const float row = viewSize_.y / whole.y;
        set("viewBox", fmt::format("{:f} {:f} {:f} {:f}", viewCorner_.x, viewCorner_.y + top * row,
                                   viewSize_.x, count * row));
        set("width", ToText(whole.x));
        set("height", ToText(count));
        set("preserveAspectRatio", "none");
        std::ostringstream sized;
        root.print(sized, "", pugi::format_raw);
        return DecodeBitmap(sized.view(), {whole.x, count});
    }

    Vec2 viewCorner_{0}, viewSize_{0};
    bool canBeCut_ = false;
    std::string file_;
};

/// A source with pixels of its own: it can be shrunk, but gains nothing by being enlarged.
class RasterSource : public Sprite::Source {
public:
    // Each axis is capped by itself: a 100 x 100 picture shown at 200 x 50 gets 100 x 50.
    Pixels PixelsFor(Vec2 shown) const override { return WholePixels(glm::min(shown, size)); }
};

class PngSource : public RasterSource {
public:
    explicit PngSource(std::string file) : file_(std::move(file)) {
        constexpr size_t kWidthAt = 16, kHeightAt = 20;
        // The header up to the end of the height takes 24 bytes, and NumberAt relies on their
        // being there. Damage further on comes to light only in Rasterize.
        if (!file_.starts_with("\x89PNG") || file_.size() < kHeightAt + 4)
            throw ContentError("it is not a PNG");
        size = Vec2(NumberAt(kWidthAt), NumberAt(kHeightAt));
    }

    Bitmap Rasterize(Pixels pixels) const override { return Shrink(DecodeBitmap(file_, size), pixels); }

private:
    uint32_t NumberAt(size_t offset) const {
        uint32_t number = 0;
        // The most significant byte comes first: 00 00 01 2C gives 1 << 8 | 0x2C = 300. The bytes
        // must be unsigned, or one above 127 could overwrite the higher bits with its sign.
        for (const unsigned char byte : file_.substr(offset, 4)) number = number << 8 | byte;
        return number;
    }

    std::string file_;
};

class PictureSource : public RasterSource {
public:
    explicit PictureSource(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {
        size = Vec2(picture_->width, picture_->height);
    }

    Bitmap Rasterize(Pixels pixels) const override { return Shrink(ToBitmap(*picture_), pixels); }

private:
    std::shared_ptr<const Picture> picture_;
};

// The SVG wins if both files exist. A damaged one is logged and then treated as absent, with no
// second try at the PNG.
std::shared_ptr<Sprite::Source> OpenSource(const std::string& path) try {
    if (auto file = Files::Read(path + ".svg")) return std::make_shared<SvgSource>(std::move(*file));
    if (auto file = Files::Read(path + ".png")) return std::make_shared<PngSource>(std::move(*file));
    return nullptr;
} catch (const ContentError& error) {
    Log::Error("The sprite \"{}\" is damaged: {}", path, error.what());
    return nullptr;
}

}  // namespace

Sprite::Source::Source() : id(++sourceCount) {}

Sprite::Sprite(std::shared_ptr<const Picture> picture) {
    if (picture && !picture->rgba.empty()) source_ = std::make_shared<PictureSource>(std::move(picture));
}

// Sprites once found stay in the table until the program ends, so loading a path again gives an
// equal sprite. Failures are not remembered and are tried anew at each call.
Sprite Sprite::Load(std::string_view path) {
    static std::map<std::string, Sprite, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    Sprite sprite;
    sprite.source_ = OpenSource(std::string(path));
    if (!sprite) return sprite;
    sprite.source_->path = path;
    return loaded[sprite.Path()] = sprite;
}

void Sprite::SetRoot(std::string folder) {
    spriteRoot = std::move(folder);
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return source_ ? source_->path : none;
}

Vec2 Sprite::Size() const {
    return source_ ? source_->size : Vec2(0);
}

// With the root "ui/", "star" means "ui/star" and "/star" means "star". Empty text is a valid way
// to ask for no sprite; a path without one throws and leaves `value` absent.
void Read(Sprite& value, std::string_view text) {
    value = {};
    if (text.empty()) return;
    const std::string path =
        text.starts_with('/') ? std::string(text.substr(1)) : spriteRoot + std::string(text);
    value = Sprite::Load(path);
    if (!value) throw ContentError(fmt::format("there is no sprite \"{}\"", path));
}

}  // namespace engine
