#pragma once

#include <deque>
#include <future>
#include <limits>
#include <list>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A picture within a texture. It is good until the end of the frame.
struct Patch {
    GLuint texture = 0;
    /// The texture coordinates of its bottom left and its top right corner.
    Vec2 from{0}, to{1};
    /// In pixels.
    Vec2 size{1};
    /// In fractions of it from its bottom left, a part that is wholly opaque, whatever filtering reads there;
    /// empty until its pixels are known.
    Rect opaque{};

    Vec2 At(Vec2 fraction) const { return from + (to - from) * fraction; }
};

/// A key for the atlas, from everything that decides how a picture looks.
template <class... Values>
uint64_t KeyOf(const Values&... values) {
    uint64_t key = 0;
    const auto mix = [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, Color>) {
            key ^= KeyOf(value.r, value.g, value.b, value.a);
        } else {
            key ^= std::hash<T>{}(value);
        }
        key = (key + 1) * 0x9e3779b97f4a7c15;
        key ^= key >> 32;
    };
    (mix(values), ...);
    return key;
}

/// Packs pictures into shared textures as they are asked for. Beyond its budget it forgets the texture that
/// has gone unused for longest, and at it fills that texture anew rather than make another; what was on it is
/// made again when it is next wanted.
///
/// What is about to be shown, such as the rows of a list just outside its window, can be made ahead, a little
/// in each frame, so that the frame that first shows it need not wait for it. It is kept aside until then,
/// and only then placed, so that every picture lies where it would have lain and is drawn just the same.
class Atlas {
public:
    /// `make` gives the `Bitmap`, and is called only if the atlas does not hold it nor has made it ahead.
    template <class Make>
    Patch Get(uint64_t key, Make make) {
        if (const std::optional<Patch> known = Find(key)) return *known;
        std::optional<Bitmap> early = TakeEarly(key);
        const Bitmap bitmap = early ? *std::move(early) : make();
        const Entry& entry = Add(key, bitmap.size);
        entry.Fill(bitmap);
        return entry.patch;
    }
    /// Makes it ahead of its showing, on this thread, while this frame's allowance for such pictures lasts.
    template <class Make>
    void Prepare(uint64_t key, Make make) {
        if (aheadPixels_ <= 0 || IsKnown(key)) return;
        Bitmap bitmap = make();
        const int pixels = bitmap.size.x * bitmap.size.y;
        aheadPixels_ -= pixels;
        std::promise<Made> made;
        made.set_value({std::move(bitmap), {}});
        KeepEarly({key, Sprite(), made.get_future(), pixels});
    }
    /// The sprite, made for showing it over that many pixels; plain white for an absent one. New sprites are
    /// made side by side on other threads, and are not there until `Complete`.
    Patch Get(const Sprite& sprite, Vec2 pixels);
    /// Starts making the sprite on another thread ahead of its showing, unless enough others are being made
    /// so already.
    void Prepare(const Sprite& sprite, Vec2 pixels);
    void Complete();
    /// How many pixels `Complete` would wait for.
    int PendingPixels() const;

    void BeginFrame(size_t budgetBytes);
    /// Makes the next shared texture before it is needed, if the budget has room for it. Making one takes a
    /// software driver milliseconds, which this thread can spend while the frame is being rasterised.
    void MakeSpare();
    size_t Bytes() const;

private:
    /// A row of pictures of about one height, filled from the left.
    struct Shelf {
        Pixels next;
        int height;
    };
    struct Page {
        Pixels size;
        gl::Texture texture = gl::MakeTexture(size);
        std::vector<Shelf> shelves;
        uint64_t lastUsed = 0;

        std::optional<Pixels> Reserve(Pixels room);
    };
    struct Entry {
        Page* page;
        Pixels corner;
        Patch patch;

        void Fill(const Bitmap& bitmap) const;
    };
    struct Made {
        Bitmap bitmap;
        Rect opaque;
    };
    struct Order {
        uint64_t key;
        Entry entry;
        Sprite sprite;
        std::future<Made> made;
    };
    /// Made, or being made, ahead of its showing, and not yet placed.
    struct Early {
        uint64_t key;
        Sprite sprite;
        std::future<Made> made;
        int pixels;
    };

    /// On a thread of its own; the order or early keeps the sprite, and so its source.
    static std::future<Made> MakeSprite(const Sprite::Source& source, Pixels size);
    std::optional<Patch> Find(uint64_t key);
    bool IsKnown(uint64_t key) const;
    void KeepEarly(Early early);
    std::optional<Bitmap> TakeEarly(uint64_t key);
    const Entry& Add(uint64_t key, Pixels size);
    std::pair<Page*, Pixels> Reserve(Pixels room);
    /// Forgets what is on the page.
    void Clear(const Page& page);

    std::list<Page> pages_;
    /// Holds nothing yet, and is not searched for room until it is needed.
    std::list<Page> spare_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Order> orders_;
    /// The oldest first.
    std::deque<Early> early_;
    uint64_t frame_ = 0;
    size_t budgetBytes_ = std::numeric_limits<size_t>::max();
    /// Left for this frame of the pixels that may be made ahead on this thread.
    int aheadPixels_ = 0;
};

}  // namespace engine
