/*
 * Reads XML resources into `Element` trees and works out their includes, styles, repeats and
 * parameters. `Source` parses a file on first use and keeps the tree for good, which lets styles,
 * scopes and places point into it. `ExpandFile` binds parameters and hands over to `Expand`, which
 * expands the children, lays styles over the element and, for an include, goes on with the other
 * file. A `Scope` carries the variables, the file whose local styles apply and the content waiting
 * for a slot. `Palette` looks colours up in the same shared sheet that supplies the styles.
 */
#include "engine/scene/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/host/Files.h"
#include "engine/scene/Values.h"

namespace engine::Markup {
namespace {

// Bounds style chains, sheet includes and nested expansion, so that a cycle ends in a
// `ContentError` and not in a stack overflow.
constexpr int kDeepestNesting = 100;

template <class Value>
using Table = std::map<std::string, Value, std::less<>>;
using Attributes = std::vector<Attribute>;
using Elements = std::vector<Element>;

// Files, as they are written

Element Convert(pugi::xml_node node, std::string_view file, const std::vector<size_t>& lineEnds) {
    const auto line =
        std::ranges::lower_bound(lineEnds, static_cast<size_t>(node.offset_debug())) - lineEnds.begin();
    Element element{node.name(), {}, {}, {file, static_cast<int>(line) + 1}};
    // By default pugixml drops comments and blank text, so what fails here is real text or CDATA.
    if (node.type() != pugi::node_element) element.place.Fail("stray text");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value(), element.place});
    }
    for (const pugi::xml_node child : node.children())
        element.children.push_back(Convert(child, file, lineEnds));
    return element;
}

Element Parse(std::string_view file, const std::string& text) {
    std::vector<size_t> lineEnds;
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineEnds.push_back(at);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line =
            std::ranges::lower_bound(lineEnds, static_cast<size_t>(result.offset)) - lineEnds.begin();
        Place{file, static_cast<int>(line) + 1}.Fail(result.description());
    }
    return Convert(document.document_element(), file, lineEnds);
}

/// Null when there is no such file.
const Element* Source(const std::string& path) {
    static Table<Element> sources;
    // The entry is made first, since every `Place` points into its key.
    auto& [file, root] = *sources.try_emplace(path + ".xml").first;
    // An empty name marks an entry that has no tree yet. A missing file or a failed parse leaves
    // it so, and the next call tries again.
    if (root.name.empty()) {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) return nullptr;
        root = Parse(file, *text);
    }
    return &root;
}

const Attribute* Find(const Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string ValueOf(const Attributes& attributes, std::string_view name) {
    const Attribute* attribute = Find(attributes, name);
    return attribute ? attribute->value : "";
}

std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

// The weaker value is removed, not left beside the new one, since `Find` and `Take` stop at the
// first match.
void Override(Attributes& attributes, const Attributes& stronger) {
    for (const Attribute& attribute : stronger) {
        Take(attributes, attribute.name);
        attributes.push_back(attribute);
    }
}

const Element& Included(const std::string& path, const Place& place) {
    const Element* root = Source(path);
    if (!root) place.Fail(fmt::format("no file \"{}\" to include", path));
    return *root;
}

// The shared palette and styles

struct Style {
    const Element* definition;
    /// The root of its file, which holds the styles local to it.
    const Element* file;
};

struct Sheet {
    Table<std::string> colors;
    Table<Style> styles;

    void Add(const Element& file, int depth = 0) {
        for (const Element& entry : file.children) {
            const std::string name = ValueOf(entry.attributes, "name");
            // Past the depth limit an include falls through to the failure below, which ends files
            // that include each other.
            if (entry.name == "include" && depth < kDeepestNesting) {
                Add(Included(ValueOf(entry.attributes, "src"), entry.place), depth + 1);
            } else if (entry.name != "color" && entry.name != "style") {
                entry.place.Fail("expected a color, a style or an include");
            } else if (entry.name == "color"
                           ? !colors.emplace(name, ValueOf(entry.attributes, "value")).second
                           : !styles.emplace(name, Style{&entry, &file}).second) {
                entry.place.Fail(fmt::format("a second {} \"{}\"", entry.name, name));
            }
        }
    }
};

const Sheet& SharedSheet() {
    // Built on first use. Without a styles file the sheet is empty; if building throws, the next
    // call builds it again.
    static const Sheet shared = [] {
        Sheet sheet;
        if (const Element* root = Source("styles")) sheet.Add(*root);
        return sheet;
    }();
    return shared;
}

// Expansion

/// What an element sees of its surroundings.
struct Scope {
    const Element* file;
    Table<std::string> variables;
    /// What the include or the styled element has as children; the first `<slot/>` takes them.
    Elements* slot = nullptr;
    // Grows by one with each include or style entered, not with ordinary nesting of elements.
    int depth = 0;
};

// With w as 40, "${w}px" becomes "40px", while "$wpx" would ask for a parameter named wpx.
// Inserted values are not scanned again in the same pass.
std::string Substitute(const Attribute& attribute, const Table<std::string>& variables) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    std::string result;
    std::string_view rest = attribute.value;
    for (size_t sign; (sign = rest.find('$')) != rest.npos;) {
        result += rest.substr(0, sign);
        rest.remove_prefix(sign + 1);
        const bool isBraced = rest.starts_with('{');
        if (!isBraced && (rest.empty() || !std::isalpha(static_cast<unsigned char>(rest[0])))) {
            result += '$';  // A price, say.
            continue;
        }
        rest.remove_prefix(isBraced);
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, isNamePart));
        if (isBraced && !rest.substr(name.size()).starts_with('}'))
            attribute.place.Fail(fmt::format("\"${{{}\" is not closed", name));
        const auto variable = variables.find(name);
        if (variable == variables.end()) attribute.place.Fail(fmt::format("no parameter ${}", name));
        result += variable->second;
        rest.remove_prefix(name.size() + isBraced);
    }
    return result += rest;
}

Attributes Substitute(Attributes attributes, const Table<std::string>& variables) {
    for (Attribute& attribute : attributes) attribute.value = Substitute(attribute, variables);
    return attributes;
}

/// Lays `given` over the attributes of a file's root or of a style, and moves its parameters into
/// `variables`.
Attributes Bind(Attributes own, Attributes given, std::string_view params, Table<std::string>& variables) {
    // A parameter's own attribute is its default: with w="10" in the file, a given w="20" makes
    // the variable 20, and without one it stays 10. Both are removed, so a parameter does not
    // reach the element as an attribute.
    for (const std::string_view param : Words(params)) {
        const std::string fallback = Take(own, param).value_or("");
        variables[std::string(param)] = Take(given, param).value_or(fallback);
    }
    // Only `own` is substituted; for `given` the caller has already done so, in its own scope.
    own = Substitute(std::move(own), variables);
    Override(own, given);
    return own;
}

void ExpandChildren(const Element& source, const Scope& scope, Elements& out);

/// Adds the named styles to `chain`, each after those that it builds on.
void CollectStyles(const std::string& names, const Element& file, const Place& place,
                   std::vector<Style>& chain, int depth = 0) {
    if (depth > kDeepestNesting) place.Fail("a style builds on itself");
    // A base goes into the chain before the style that names it, so later entries override earlier
    // ones. If b builds on a, asking for "b a" gives a, b, because a is skipped the second time.
    for (const std::string_view name : Words(names)) {
        const auto local = std::ranges::find_if(file.children, [&](const Element& entry) {
            return entry.name == "style" && ValueOf(entry.attributes, "name") == name;
        });
        const auto shared = SharedSheet().styles.find(name);
        if (local == file.children.end() && shared == SharedSheet().styles.end()) {
            place.Fail(fmt::format("no style \"{}\"", name));
        }
        const Style style = local != file.children.end() ? Style{&*local, &file} : shared->second;
        if (std::ranges::count(chain, style.definition, &Style::definition) > 0) continue;
        // The base names are looked up in the file that defines the style, not in the one that
        // uses it.
        CollectStyles(ValueOf(style.definition->attributes, "style"), *style.file, style.definition->place,
                      chain, depth + 1);
        chain.push_back(style);
    }
}

void ApplyStyles(Element& element, const Scope& scope) {
    std::vector<Style> chain;
    CollectStyles(Take(element.attributes, "style").value_or(""), *scope.file, element.place, chain);
    if (chain.empty()) return;

    Attributes styled;
    std::string params;
    for (const Style& style : chain) {
        Override(styled, style.definition->attributes);
        // Taken out each time, since the next style's list would otherwise replace this one.
        params += " " + Take(styled, "params").value_or("");
    }
    // These describe the definition itself and must not reach the element; its own name sits in
    // `element.attributes` and is kept.
    Take(styled, "name");
    Take(styled, "style");

    Elements own = std::exchange(element.children, {});
    // A style sees just its own parameters, none of the variables around the element that uses it.
    Scope inner{nullptr, {}, &own, scope.depth + 1};
    element.attributes = Bind(std::move(styled), std::move(element.attributes), params, inner.variables);
    for (const Style& style : chain) {
        inner.file = style.file;
        ExpandChildren(*style.definition, inner, element.children);
    }
    // Children that no slot took go last; a slot empties `own`, so none appears twice.
    std::ranges::move(own, std::back_inserter(element.children));
}

Element ExpandFile(const Element& root, Attributes given, Elements content, int depth);

/// `attributes` are those of `source`, already substituted; `content` is what an include hands in.
Element Expand(const Element& source, Attributes attributes, const Scope& scope,
               Elements* content = nullptr) {
    if (scope.depth > kDeepestNesting) source.place.Fail("a file or a style contains itself");
    Element element{source.name, std::move(attributes), {}, source.place};
    ExpandChildren(source, scope, element.children);
    if (content) std::ranges::move(*content, std::back_inserter(element.children));
    ApplyStyles(element, scope);
    if (element.name != "include") return element;

    // Styles are applied by now, so a style can supply `src`. The remaining attributes become the
    // file's parameters and overrides, and the children its slot content.
    const Element& root = Included(Take(element.attributes, "src").value_or(""), source.place);
    return ExpandFile(root, std::move(element.attributes), std::move(element.children), scope.depth + 1);
}

Element ExpandFile(const Element& root, Attributes given, Elements content, int depth) {
    // `content` serves twice: slots draw from it through the scope, and `Expand` appends the rest.
    Scope scope{&root, {}, &content, depth};
    Attributes own = root.attributes;
    const std::string params = Take(own, "params").value_or("");
    Attributes attributes = Bind(std::move(own), std::move(given), params, scope.variables);
    return Expand(root, std::move(attributes), scope, &content);
}

void ExpandRepeat(const Element& source, const Attributes& attributes, Scope scope, Elements& out) {
    const std::string each = ValueOf(attributes, "each");
    const std::vector<std::string_view> items = Words(each);
    // `each` wins over `count` when it names anything. A count of zero or less yields nothing.
    const std::optional<int> count = items.empty() ? ParseInt(ValueOf(attributes, "count")) : items.size();
    if (!count) source.place.Fail("a repeat needs \"count\" or \"each\"");
    for (int i = 0; i < *count; ++i) {
        // Counts from 1: each="red blue" runs with i 1 and item red, then i 2 and item blue.
        // `scope` is a copy, so neither variable outlives the repeat.
        scope.variables["i"] = ToText(i + 1);
        if (!items.empty()) scope.variables["item"] = items[i];
        ExpandChildren(source, scope, out);
    }
}

void ExpandChildren(const Element& source, const Scope& scope, Elements& out) {
    for (const Element& child : source.children) {
        if (child.name == "style") continue;
        Attributes attributes = Substitute(child.attributes, scope.variables);
        // Decided before the child is expanded, so a false condition can also stop a file from
        // including itself further. Without `if` the child is kept; an empty value, "0" or "false"
        // drops it.
        const std::string condition = Take(attributes, "if").value_or("true");
        if (condition.empty() || condition == "0" || condition == "false") continue;

        if (child.name == "repeat") {
            ExpandRepeat(child, attributes, scope, out);
        } else if (child.name != "slot") {
            out.push_back(Expand(child, std::move(attributes), scope));
        } else if (scope.slot) {
            std::ranges::move(*scope.slot, std::back_inserter(out));
            // Moving leaves hollow elements behind; clearing drops them, so a later slot or the
            // final append adds nothing.
            scope.slot->clear();
        }
    }
}

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // The parse has to reach the end, which rejects text such as "#12x456".
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr !=
        text.data() + text.size()) {
        return std::nullopt;
    }
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color::Bytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

}  // namespace

void Place::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file, line, problem));
}

Element Load(const std::string& path) {
    const Element* root = Source(path);
    if (!root) throw ContentError(fmt::format("{}.xml: no such file", path));
    return ExpandFile(*root, {}, {}, 0);
}

}  // namespace engine::Markup

namespace engine {

Color Palette(std::string_view name) {
    const std::vector<std::string_view> words = Words(name);
    if (words.empty() || words.size() > 2) ThrowBadValue(name, "a colour");
    const auto& colors = Markup::SharedSheet().colors;
    const auto named = colors.find(words[0]);
    // A palette entry has to be a hex colour itself; it cannot name another entry.
    const std::optional<Color> color = Markup::ParseHex(named == colors.end() ? words[0] : named->second);
    const std::optional<float> alpha = words.size() == 2 ? ParseFloat(words[1]) : 1.0f;
    if (!color || !alpha) ThrowBadValue(name, "a colour");
    // The second word scales the alpha already there: "#ff000080 0.5" gives about a quarter.
    return color->WithAlpha(color->a * *alpha);
}

}  // namespace engine
