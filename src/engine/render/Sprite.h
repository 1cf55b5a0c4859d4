#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "engine/scene/Values.h"

namespace engine {

/// A shared picture for the UI and for particles, or none. Its pixels are made when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// Over a whole picture, such as a download.
    explicit Sprite(std::shared_ptr<const Picture> picture);
    /// The SVG or PNG at that resource path; absent when there is none.
    static Sprite Load(std::string_view path);
    /// The folder, ending in "/", from which the sprite paths in scene files count.
    static void SetRoot(std::string folder);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Empty unless it came from a file.
    const std::string& Path() const;
    /// In design units.
    Vec2 Size() const;

    struct Source;
    Source* GetSource() const { return source_.get(); }

private:
    std::shared_ptr<Source> source_;
};

void Read(Sprite& value, std::string_view text);

}  // namespace engine
