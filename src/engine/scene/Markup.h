#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The first stage of loading: XML with its styles, includes, repeats and parameters worked out.
namespace engine::Markup {

struct Place {
    /// The file's path; it lives as long as the process.
    std::string_view file;
    int line = 0;

    /// Throws a `ContentError` that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;
};

struct Attribute {
    std::string name, value;
    Place place;
};

struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Place place;
};

/// The root element of the file at that resource path. Throws `ContentError`.
Element Load(const std::string& path);

}  // namespace engine::Markup
