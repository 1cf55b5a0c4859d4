#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace engine {

/// The 128-bit key of a keyed hash: whoever does not know it cannot choose texts that collide.
struct HashKey {
    uint64_t k0 = 0, k1 = 0;
};

/// SipHash-2-4 of `text` under `key`: a hash that text from outside, however it was chosen, spreads evenly.
inline uint64_t SipHash(std::string_view text, const HashKey& key) {
    uint64_t v0 = key.k0 ^ 0x736f6d6570736575, v1 = key.k1 ^ 0x646f72616e646f6d;
    uint64_t v2 = key.k0 ^ 0x6c7967656e657261, v3 = key.k1 ^ 0x7465646279746573;
    const auto round = [&] {
        v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
        v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    };
    const auto absorb = [&](uint64_t block) {
        v3 ^= block;
        round();
        round();
        v0 ^= block;
    };
    // Little-endian words of eight bytes, then the rest with the length in the top byte.
    const auto load = [&](size_t from, size_t to) {
        uint64_t bytes = 0;
        for (size_t at = from; at < to; ++at)
            bytes |= static_cast<uint64_t>(static_cast<uint8_t>(text[at])) << (8 * (at - from));
        return bytes;
    };
    const size_t whole = text.size() & ~size_t{7};
    for (size_t at = 0; at < whole; at += 8) absorb(load(at, at + 8));
    absorb(load(whole, text.size()) | static_cast<uint64_t>(text.size()) << 56);
    v2 ^= 0xff;
    for (int i = 0; i < 4; ++i) round();
    return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace engine
