#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A JSON value that never fails to be read. Scalars are read from their text, so `"7"` and `7` are alike.
/// A missing member or element is an empty node, the same as null, which reads as 0, false or "".
class Json {
public:
    Json() = default;
    Json(std::string text) : Json(Kind::string, std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(bool value) : Json(Kind::literal, value ? "true" : "false") {}
    Json(int value) : Json(Kind::literal, std::to_string(value)) {}
    /// Written with at most 7 digits; null if it is not finite.
    Json(float value);

    static Json Array(std::vector<Json> elements = {});
    static Json Object(std::vector<std::pair<std::string, Json>> members = {});

    /// Nothing if `text` is not JSON; `error`, when given, then says where and why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact JSON text, with members in the order they were added.
    std::string Dump() const;

    bool Exists() const { return kind_ != Kind::null; }
    bool IsArray() const { return kind_ == Kind::array; }
    bool IsObject() const { return kind_ == Kind::object; }
    /// Whether it is written in quotes.
    bool IsString() const { return kind_ == Kind::string; }

    /// A whole decimal number; anything else, "12.5" included, is 0.
    int AsInt() const;
    /// A decimal number; anything else is 0.
    float AsFloat() const;
    /// False for an empty text and for "false" in any letter case. Anything else, 0 included, is true.
    bool AsBool() const;
    /// The text of a scalar; empty for an array or an object.
    const std::string& AsString() const { return text_; }

    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    /// The elements of an array; none for anything else.
    std::span<const Json> Elements() const;
    /// The member names of an object; none for anything else.
    std::span<const std::string> Keys() const { return keys_; }

    /// Appends to an array.
    void Add(Json element);
    /// Adds a member to an object, or replaces the one of that name. Takes constant time, however many it
    /// has.
    void Set(std::string key, Json value);

private:
    /// A literal is a number, true or false: a scalar written without quotes.
    enum class Kind { null, literal, string, array, object };
    class Builder;

    Json(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
    void DumpTo(std::string& out) const;
    /// The position of the member of that name, or -1.
    ptrdiff_t Find(std::string_view key) const;
    /// The same, for a key whose hash is known, where there is a hash table.
    ptrdiff_t Find(std::string_view key, size_t hash) const;
    /// Enters the member added last, of that hash, into the hash table, once there are enough to need one.
    void IndexLast(size_t hash);

    Kind kind_ = Kind::null;
    std::string text_;
    std::vector<Json> children_;
    std::vector<std::string> keys_;  // Of an object: one for each child.
    // Of a large object: a hash table of positions in keys_, each one more than the position, 0 for a free
    // slot. A reply may have thousands of members, and searching them all for each new one would take
    // seconds. Its keys are hashed under a key drawn afresh by each run, so that no reply can choose
    // member names that share a slot.
    std::vector<uint32_t> slots_;
};

}  // namespace engine
