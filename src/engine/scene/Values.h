#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"

// How the value of a declared field is read from a file and carried into a copy. To allow a new type
// of field, add a `Read` overload beside that type: `Read(T&, text)` for a value that refers to no object,
// else `Read(T&, text, const ReadContext&)`. All throw `ContentError`.
namespace engine {

/// The surroundings of the field that is being read.
struct ReadContext {
    Object& owner;

    /// The object that `reference` names, looked for near `owner` first.
    Object& Resolve(std::string_view reference) const;
};

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);
[[noreturn]] void ThrowLacksComponent(const Object& object, const std::type_info& type);

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1); written "top-left" and the like.
struct Alignment {
    Vec2 point{0.5f};
};

void Read(bool& value, std::string_view text);
void Read(int& value, std::string_view text);
void Read(float& value, std::string_view text);
void Read(std::string& value, std::string_view text);
void Read(Vec2& value, std::string_view text);
void Read(Vec3& value, std::string_view text);
void Read(Edges& value, std::string_view text);
void Read(Color& value, std::string_view text);
void Read(Curve& value, std::string_view text);
void Read(Template& value, std::string_view text);
void Read(Alignment& value, std::string_view text);

/// The position of `text` among the space-separated `names`.
int ReadChoice(std::string_view text, std::string_view names);

/// An enumeration is written as its number, or by name when `NamesOf(E)` gives them in order ("a b c").
template <class E>
requires std::is_enum_v<E>
void Read(E& value, std::string_view text) {
    int number = 0;
    if constexpr (requires { NamesOf(value); }) {
        number = ReadChoice(text, NamesOf(value));
    } else {
        Read(number, text);
    }
    value = static_cast<E>(number);
}

/// Whoever reads any field hands over its surroundings, which a value that refers to no object ignores.
template <class T>
requires requires(T& value, std::string_view text) {
    Read(value, text);
}
void Read(T& value, std::string_view text, const ReadContext&) {
    Read(value, text);
}

void Read(Signal& value, std::string_view text, const ReadContext& context);
void Read(Ref<Object>& value, std::string_view text, const ReadContext& context);

template <class T>
void Read(Ref<T>& value, std::string_view text, const ReadContext& context) {
    const Object& object = context.Resolve(text);
    value = object.Get<T>();
    if (!value) ThrowLacksComponent(object, typeid(T));
}

/// Items are separated by spaces; vectors by "," and curves by "|".
template <class T>
void Read(std::vector<T>& values, std::string_view text, const ReadContext& context) {
    constexpr bool isVector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>;
    values.clear();
    for (std::string_view item : std::is_same_v<T, Curve> ? Split(text, '|')
                                 : isVector               ? Split(text, ',')
                                                          : Words(text)) {
        Read(values.emplace_back(), item, context);
    }
}

/// From each object and component of a subtree to its copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

template <class T>
void Remap(T&, const CopyMap&) {}
void Remap(Signal& signal, const CopyMap& copies);

template <class T>
void Remap(Ref<T>& reference, const CopyMap& copies) {
    const auto copy = copies.find(reference.Get());
    if (copy != copies.end()) reference = static_cast<T*>(copy->second);
}

template <class T>
void Remap(std::vector<T>& values, const CopyMap& copies) {
    for (T& value : values) Remap(value, copies);
}

}  // namespace engine
