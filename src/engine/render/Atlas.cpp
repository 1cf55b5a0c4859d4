#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteSource.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// A picture of more pixels than this gets a texture of its own.
constexpr int kLargestShared = kPageSide * kPageSide / 8;
constexpr size_t kMostOrders = 32;
/// Sprites made ahead at once, each on a thread of its own beside the rasteriser's.
constexpr int kMostMaking = 2;
/// Of texts made ahead on the game's thread in a frame, a few rows of a list.
constexpr int kAheadPixels = 12 * 1024;
/// Pictures kept made ahead, about two screenfuls, the oldest forgotten first.
constexpr int kMostEarlyPixels = 1 << 20;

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

/// A part of the picture about its middle in which every pixel is opaque, less one pixel all round for the
/// filtering; in fractions from the bottom left, and empty if there is none.
Rect OpaqueCore(const Bitmap& bitmap) {
    const auto isOpaque = [&](int x, int y) { return bitmap.At(x, y).w == 255; };
    // Filtering beyond the edges reads the edges again.
    if (std::ranges::all_of(bitmap.cells, [](const Texel& texel) { return texel.w == 255; })) {
        return {Vec2(0), Vec2(1)};
    }
    const Pixels middle = bitmap.size / 2;
    if (bitmap.size.x < 3 || bitmap.size.y < 3 || !isOpaque(middle.x, middle.y)) return {};
    // The opaque run across the middle, then the rows above and below that are opaque all along it.
    int left = middle.x, right = middle.x;
    while (left > 0 && isOpaque(left - 1, middle.y)) --left;
    while (right + 1 < bitmap.size.x && isOpaque(right + 1, middle.y)) ++right;
    const auto isRowOpaque = [&](int y) {
        for (int x = left; x <= right; ++x) {
            if (!isOpaque(x, y)) return false;
        }
        return true;
    };
    int top = middle.y, bottom = middle.y;
    while (top > 0 && isRowOpaque(top - 1)) --top;
    while (bottom + 1 < bitmap.size.y && isRowOpaque(bottom + 1)) ++bottom;
    // The bitmap's rows run from the top; a patch's fractions from the bottom.
    const Vec2 size(bitmap.size);
    const Rect core{Vec2(left + 1, bitmap.size.y - bottom) / size,
                    Vec2(right, bitmap.size.y - 1 - top) / size};
    return core.IsEmpty() ? Rect{} : core;
}

}  // namespace

Patch Atlas::Get(const Sprite& sprite, Vec2 pixels) {
    const Sprite::Source* source = sprite.GetSource();
    if (!source) {
        Patch white = Get(KeyOf(0), [] { return Bitmap(Pixels(1), Texel(255)); });
        white.opaque = {Vec2(0), Vec2(1)};
        return white;
    }
    const Pixels size = source->PixelsFor(pixels);
    const uint64_t key = KeyOf(source->id, size.x, size.y);
    if (const std::optional<Patch> known = Find(key)) return *known;

    if (orders_.size() == kMostOrders) Complete();
    // One made ahead is placed now, as it would have been had it been made now. Its own sprite goes with it,
    // since that is the source which it may still be made from.
    Sprite maker = sprite;
    std::future<Made> made;
    if (const auto early = std::ranges::find(early_, key, &Early::key); early != early_.end()) {
        maker = std::move(early->sprite);
        made = std::move(early->made);
        early_.erase(early);
    } else {
        made = MakeSprite(*source, size);
    }
    orders_.push_back({key, Add(key, size), std::move(maker), std::move(made)});
    return orders_.back().entry.patch;
}

void Atlas::Prepare(const Sprite& sprite, Vec2 pixels) {
    const Sprite::Source* source = sprite.GetSource();
    const auto isMaking = [](const Early& early) {
        return early.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    };
    if (!source || std::ranges::count_if(early_, isMaking) >= kMostMaking) return;
    const Pixels size = source->PixelsFor(pixels);
    const uint64_t key = KeyOf(source->id, size.x, size.y);
    if (IsKnown(key)) return;
    KeepEarly({key, sprite, MakeSprite(*source, size), size.x * size.y});
}

std::future<Atlas::Made> Atlas::MakeSprite(const Sprite::Source& source, Pixels size) {
    return std::async(std::launch::async, [&source, size] {
        Bitmap bitmap = source.Rasterize(size);
        const Rect opaque = OpaqueCore(bitmap);
        return Made{std::move(bitmap), opaque};
    });
}

bool Atlas::IsKnown(uint64_t key) const {
    return entries_.contains(key) || std::ranges::find(early_, key, &Early::key) != early_.end();
}

void Atlas::KeepEarly(Early early) {
    early_.push_back(std::move(early));
    // The oldest that are made go first; forgetting one still being made would wait for it.
    int pixels = 0;
    for (const Early& kept : early_) pixels += kept.pixels;
    for (auto kept = early_.begin(); pixels > kMostEarlyPixels && kept != early_.end();) {
        if (kept->made.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            pixels -= kept->pixels;
            kept = early_.erase(kept);
        } else {
            ++kept;
        }
    }
}

std::optional<Bitmap> Atlas::TakeEarly(uint64_t key) {
    const auto early = std::ranges::find(early_, key, &Early::key);
    if (early == early_.end()) return std::nullopt;
    Bitmap bitmap = early->made.get().bitmap;
    early_.erase(early);
    return bitmap;
}

void Atlas::Complete() {
    for (Order& order : std::exchange(orders_, {})) {
        try {
            const Made made = order.made.get();
            order.entry.Fill(made.bitmap);
            if (const auto entry = entries_.find(order.key); entry != entries_.end()) {
                entry->second.patch.opaque = made.opaque;
            }
        } catch (const ContentError& error) {
            Log::Error("The sprite \"{}\" is damaged: {}", order.sprite.Path(), error.what());
            order.entry.Fill(Bitmap(order.entry.patch.size));
        }
    }
}

int Atlas::PendingPixels() const {
    int pixels = 0;
    for (const Order& order : orders_) pixels += order.entry.patch.size.x * order.entry.patch.size.y;
    return pixels;
}

void Atlas::BeginFrame(size_t budgetBytes) {
    ++frame_;
    aheadPixels_ = kAheadPixels;
    budgetBytes_ = budgetBytes;
    if (Bytes() > budgetBytes) spare_.clear();
    while (Bytes() > budgetBytes) {
        const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastUsed);
        Clear(*stalest);
        pages_.erase(stalest);
    }
}

void Atlas::MakeSpare() {
    if (spare_.empty() && Bytes() + sizeof(Texel) * kPageSide * kPageSide <= budgetBytes_) {
        spare_.emplace_back(Pixels(kPageSide));
    }
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const std::list<Page>* list : {&pages_, &spare_}) {
        for (const Page& page : *list) bytes += sizeof(Texel) * page.size.x * page.size.y;
    }
    return bytes;
}

std::optional<Patch> Atlas::Find(uint64_t key) {
    const auto known = entries_.find(key);
    if (known == entries_.end()) return std::nullopt;
    known->second.page->lastUsed = frame_;
    return known->second.patch;
}

const Atlas::Entry& Atlas::Add(uint64_t key, Pixels size) {
    const auto [page, corner] = Reserve(size + 2);
    page->lastUsed = frame_;
    const Vec2 topLeft = Vec2(corner + 1) / Vec2(page->size);
    const Vec2 bottomRight = Vec2(corner + 1 + size) / Vec2(page->size);
    const Patch patch{page->texture, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}, size};
    return entries_[key] = {page, corner, patch};
}

void Atlas::Entry::Fill(const Bitmap& bitmap) const {
    const Bitmap bordered = WithBorder(bitmap);
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bordered.size.x, bordered.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bordered.cells.data());
}

std::pair<Atlas::Page*, Pixels> Atlas::Reserve(Pixels room) {
    const bool isShared = room.x * room.y <= kLargestShared && std::max(room.x, room.y) <= kPageSide;
    if (isShared) {
        // The newest first: what appears together then lies together, and is drawn in one batch.
        for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
            if (const auto corner = page->Reserve(room)) return {&*page, *corner};
        }
        if (!spare_.empty()) {
            pages_.splice(pages_.end(), spare_);
            return {&pages_.back(), *pages_.back().Reserve(room)};
        }
        // Making a texture takes a software driver milliseconds, and filling one anew nothing, so at the
        // budget the shared page that has gone unused for longest is taken, unless this frame draws from it.
        if (Bytes() + sizeof(Texel) * kPageSide * kPageSide > budgetBytes_) {
            auto stalest = pages_.end();
            for (auto page = pages_.begin(); page != pages_.end(); ++page) {
                const bool isFree = page->size == Pixels(kPageSide) && page->lastUsed < frame_;
                if (isFree && (stalest == pages_.end() || page->lastUsed < stalest->lastUsed)) stalest = page;
            }
            if (stalest != pages_.end()) {
                Clear(*stalest);
                stalest->shelves.clear();
                // As the newest, so that what comes next joins it.
                pages_.splice(pages_.end(), pages_, stalest);
                return {&*stalest, *stalest->Reserve(room)};
            }
        }
    }
    Page& page = pages_.emplace_back(isShared ? Pixels(kPageSide) : room);
    return {&page, *page.Reserve(room)};
}

void Atlas::Clear(const Page& page) {
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == &page; });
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
