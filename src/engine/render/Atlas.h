#pragma once

#include <future>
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
/// has gone unused for longest; what was on it is made again when it is next wanted.
class Atlas {
public:
    /// `make` gives the `Bitmap`, and is called only if the atlas does not hold it.
    template <class Make>
    Patch Get(uint64_t key, Make make) {
        if (const std::optional<Patch> known = Find(key)) return *known;
        const Bitmap bitmap = make();
        const Entry& entry = Add(key, bitmap.size);
        entry.Fill(bitmap);
        return entry.patch;
    }
    /// The sprite, made for showing it over that many pixels; plain white for an absent one. New sprites are
    /// made side by side on other threads, and are not there until `Complete`.
    Patch Get(const Sprite& sprite, Vec2 pixels);
    void Complete();
    /// How many pixels `Complete` would wait for.
    int PendingPixels() const;

    void BeginFrame(size_t budgetBytes);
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

    std::optional<Patch> Find(uint64_t key);
    const Entry& Add(uint64_t key, Pixels size);
    std::pair<Page*, Pixels> Reserve(Pixels room);

    std::list<Page> pages_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Order> orders_;
    uint64_t frame_ = 0;
};

}  // namespace engine
