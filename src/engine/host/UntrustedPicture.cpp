/*
 * Turns the bytes of a PNG or JPEG file into RGBA pixels. The size is first read from the raw
 * header, which also selects the decoder; only a picture within the limit reaches SDL_image.
 * Refusals and decoding failures leave as `std::runtime_error`.
 */
#include "engine/host/UntrustedPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct Header {
    uint32_t width;
    uint32_t height;
    SDL_Surface* (*decode)(SDL_RWops*);
};

// Reads at most four bytes, the first being the highest: 01 02 gives 258. `offset` must not lie
// past the end of `file`, or `substr` throws.
uint32_t BigEndian(std::string_view file, size_t offset, size_t length) {
    uint32_t number = 0;
    for (const unsigned char byte : file.substr(offset, length)) number = number << 8 | byte;
    return number;
}

std::optional<Header> ReadPngHeader(std::string_view file) {
    // Signature, chunk length 13 and chunk name make 16 bytes, so the width is at 16 and the
    // height at 20. The `sv` suffix keeps the zero bytes, at which a C string would end.
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    if (!file.starts_with(kStart) || file.size() < kStart.size() + 8) return std::nullopt;
    return Header{BigEndian(file, kStart.size(), 4), BigEndian(file, kStart.size() + 4, 4), IMG_LoadPNG_RW};
}

/// Walks the segments (0xff, a marker, a 16-bit length) up to the frame header, which holds the size.
std::optional<Header> ReadJpegHeader(std::string_view file) {
    if (!file.starts_with("\xff\xd8")) return std::nullopt;
    // The length counts its own two bytes but not the marker, hence the extra 2: a segment at 2
    // with length 16 leads to 20. Even a length of zero moves on, so the loop ends. The 9 bytes
    // reach to the end of a frame's width.
    for (size_t at = 2; at + 9 <= file.size() && file[at] == '\xff'; at += 2 + BigEndian(file, at + 2, 2)) {
        const uint32_t marker = BigEndian(file, at + 1, 1);
        const bool isFrame = marker >= 0xc0 && marker <= 0xc2;
        if (isFrame) return Header{BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2), IMG_LoadJPG_RW};
        // Skipping anything else could lead past a frame header that the decoder would use.
        const bool isTableOrNote = marker == 0xc4 || marker == 0xdb || (marker >= 0xdd && marker <= 0xfe);
        if (!isTableOrNote) break;
    }
    return std::nullopt;
}

Surface DecodeToRgba(std::string_view file, const Header& header) {
    // The library sets up each codec on first use, without a lock of its own.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // The stream reads `file` in place, without a copy, and the decoders leave closing it to the
    // caller.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface decoded(header.decode(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    return {decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
            SDL_FreeSurface};
}

}  // namespace

Picture DecodeUntrustedPicture(std::string_view file, int maxSide) {
    std::optional<Header> header = ReadPngHeader(file);
    if (!header) header = ReadJpegHeader(file);
    if (!header) throw std::runtime_error("not a PNG or JPEG picture");
    // Compared unsigned, so a PNG width above the range of `int` cannot turn negative and slip
    // through.
    if (std::max(header->width, header->height) > static_cast<uint32_t>(maxSide)) {
        throw std::runtime_error(fmt::format("the picture is {} x {} pixels, more than {} a side",
                                             header->width, header->height, maxSide));
    }

    const Surface surface = DecodeToRgba(file, *header);
    if (!surface) throw std::runtime_error(fmt::format("the picture is damaged: {}", SDL_GetError()));
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // Copies the pixels, since the surface is freed on return. At four bytes a pixel the rows
    // follow each other without gaps.
    return {surface->w, surface->h, {pixels, pixels + surface->pitch * surface->h}};
}

}  // namespace engine
