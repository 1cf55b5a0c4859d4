#include "engine/render/Atlas.h"

#include "engine/render/SpriteSource.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// A picture of more pixels than this gets a texture of its own.
constexpr int kLargestShared = kPageSide * kPageSide / 8;

/// Repeats the outermost pixels all round, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.size + 2);
    for (int y = 0; y < bordered.size.y; ++y) {
        const Texel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
        bordered.At(0, y) = row[0];
        std::copy_n(row, bitmap.size.x, &bordered.At(1, y));
        bordered.At(bitmap.size.x + 1, y) = row[bitmap.size.x - 1];
    }
    return bordered;
}

}  // namespace

Patch Atlas::Get(const Sprite& sprite, Vec2 pixels) {
    const Sprite::Source* source = sprite.GetSource();
    if (!source) return Get(KeyOf(0), [] { return Bitmap(Pixels(1), Texel(255)); });
    const Pixels size = source->PixelsFor(pixels);
    return Get(KeyOf(source->id, size.x, size.y), [&] { return source->Rasterize(size); });
}

void Atlas::BeginFrame(size_t budgetBytes) {
    ++frame_;
    while (Bytes() > budgetBytes) {
        const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastUsed);
        std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == &*stalest; });
        pages_.erase(stalest);
    }
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const Page& page : pages_) bytes += sizeof(Texel) * page.size.x * page.size.y;
    return bytes;
}

const Atlas::Entry& Atlas::Add(uint64_t key, const Bitmap& bitmap) {
    const Bitmap bordered = WithBorder(bitmap);
    const auto [page, corner] = Reserve(bordered.size);
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bordered.size.x, bordered.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bordered.cells.data());

    const Vec2 topLeft = Vec2(corner + 1) / Vec2(page->size);
    const Vec2 bottomRight = Vec2(corner + 1 + bitmap.size) / Vec2(page->size);
    const Patch patch{page->texture, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}, bitmap.size};
    return entries_[key] = {page, patch};
}

std::pair<Atlas::Page*, Pixels> Atlas::Reserve(Pixels room) {
    const bool isShared = room.x * room.y <= kLargestShared && std::max(room.x, room.y) <= kPageSide;
    if (isShared) {
        // The newest first: what appears together then lies together, and is drawn in one batch.
        for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
            if (const auto corner = page->Reserve(room)) return {&*page, *corner};
        }
    }
    Page& page = pages_.emplace_back(isShared ? Pixels(kPageSide) : room);
    return {&page, *page.Reserve(room)};
}

std::optional<Pixels> Atlas::Page::Reserve(Pixels room) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
        return room.y <= row.height && row.height <= room.y * 3 / 2 + 4 && row.next.x + room.x <= size.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (top + room.y > size.y || room.x > size.x) return std::nullopt;
        shelf = shelves.insert(shelf, {{0, top}, room.y});
    }
    return std::exchange(shelf->next, shelf->next + Pixels(room.x, 0));
}

}  // namespace engine
