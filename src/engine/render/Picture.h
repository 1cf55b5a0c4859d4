#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Decoded pixels: rows from the top, four bytes each, alpha not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace engine
