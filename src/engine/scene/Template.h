#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// A resource file is missing or wrong. The message names it, and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of objects described by a file (docs/file-format.md).
class Template {
public:
    Template() = default;
    /// `path` counts from "resources" and has no extension.
    explicit Template(std::string path) : path_(std::move(path)) {}

    /// A new copy named after the file plus "(Clone)", created and shown before this returns, with its
    /// authored local placement. Throws `ContentError`.
    Ref<Object> Instantiate(Ref<Object> parent = {}) const;
    /// The same, but its root keeps the name that the file gives it.
    Ref<Object> InstantiateAsAuthored(Ref<Object> parent = {}) const;

    /// There is such a file.
    explicit operator bool() const;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// A colour of the palette in "styles.xml", or "#rrggbb". Throws `ContentError`.
Color Palette(std::string_view name);

}  // namespace engine
