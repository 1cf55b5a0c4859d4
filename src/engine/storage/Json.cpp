#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Strings.h"
#include "engine/storage/SipHash.h"

namespace engine {
namespace {

/// Copying, writing and freeing a tree all recurse, so outside text must not choose its depth.
constexpr size_t kMaxDepth = 64;
/// Below this many members a search is quicker than hashing.
constexpr size_t kIndexedFrom = 16;

/// A reply chooses its own member names. Were their slots foreseeable, names made to share one would turn
/// each look-up into a search of them all, and hold a frame for seconds. So they are hashed under a key of
/// this run's own, drawn at random and never shown: the members keep their order, and nothing tells where
/// they are held.
const HashKey& RunKey() {
    static const HashKey key = [] {
        try {
            std::random_device device;
            const auto draw = [&] { return uint64_t{device()} << 32 | device(); };
            return HashKey{draw(), draw()};
        } catch (const std::exception&) {
            // No source of randomness: the clock is still not known to whoever wrote the reply.
            const auto now =
                static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
            return HashKey{now, reinterpret_cast<uintptr_t>(&now)};
        }
    }();
    return key;
}

size_t Hash(std::string_view key) {
    return SipHash(key, RunKey());
}

/// Puts a member's position into the first free slot from its key's hash on.
void Place(std::vector<uint32_t>& slots, size_t hash, size_t position) {
    const size_t mask = slots.size() - 1;
    size_t slot = hash & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = static_cast<uint32_t>(position + 1);
}

const Json& Missing() {
    static const Json missing;
    return missing;
}

std::string Quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

/// Builds the tree from the parser's events, which, unlike the parser's own tree, keep a number's text.
class Json::Builder final : public nlohmann::json::json_sax_t {
public:
    Json root;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put({Kind::literal, std::to_string(value)}); }
    bool number_unsigned(uint64_t value) override { return Put({Kind::literal, std::to_string(value)}); }
    bool number_float(double, const std::string& text) override { return Put({Kind::literal, text}); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Begin(Array()); }
    bool end_array() override { return End(); }
    bool start_object(size_t) override { return Begin(Object()); }
    bool end_object() override { return End(); }

    bool key(std::string& name) override {
        open_.back().nextKey = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& exception) override {
        const std::string_view message = exception.what();
        error = message.substr(message.find(' ') + 1);  // Without the leading "[json.exception...]".
        return false;
    }

private:
    struct Container {
        Json node;
        std::string nextKey;
    };

    bool Begin(Json node) {
        if (open_.size() == kMaxDepth) {
            error = fmt::format("nested more than {} deep", kMaxDepth);
            return false;
        }
        open_.push_back({std::move(node), {}});
        return true;
    }

    bool End() {
        Json node = std::move(open_.back().node);
        open_.pop_back();
        return Put(std::move(node));
    }

    bool Put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (Container& parent = open_.back(); parent.node.IsObject()) {
            parent.node.Set(std::move(parent.nextKey), std::move(value));
        } else {
            parent.node.Add(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

Json::Json(float value) {
    if (std::isfinite(value)) *this = {Kind::literal, ToText(value)};
}

Json Json::Array(std::vector<Json> elements) {
    Json array(Kind::array, {});
    array.children_ = std::move(elements);
    return array;
}

Json Json::Object(std::vector<std::pair<std::string, Json>> members) {
    Json object(Kind::object, {});
    for (auto& [key, value] : members) object.Set(std::move(key), std::move(value));
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.root);
    if (error) *error = std::move(builder.error);
    return std::nullopt;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    switch (kind_) {
        case Kind::null: out += "null"; break;
        case Kind::literal: out += text_; break;
        case Kind::string: out += Quote(text_); break;
        case Kind::array:
        case Kind::object:
            out += IsObject() ? '{' : '[';
            for (size_t i = 0; i < children_.size(); ++i) {
                if (i > 0) out += ',';
                if (IsObject()) out += Quote(keys_[i]) + ':';
                children_[i].DumpTo(out);
            }
            out += IsObject() ? '}' : ']';
            break;
    }
}

int Json::AsInt() const {
    return ParseInt(text_).value_or(0);
}

float Json::AsFloat() const {
    return ParseFloat(text_).value_or(0);
}

bool Json::AsBool() const {
    return !text_.empty() && ToLower(text_) != "false";
}

const Json& Json::operator[](std::string_view key) const {
    const ptrdiff_t found = Find(key);
    return found >= 0 ? children_[found] : Missing();
}

ptrdiff_t Json::Find(std::string_view key) const {
    return Find(key, slots_.empty() ? 0 : Hash(key));
}

ptrdiff_t Json::Find(std::string_view key, size_t hash) const {
    if (slots_.empty()) {
        const auto found = std::ranges::find(keys_, key);
        return found != keys_.end() ? found - keys_.begin() : -1;
    }
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        if (slots_[slot] == 0) return -1;
        if (keys_[slots_[slot] - 1] == key) return slots_[slot] - 1;
    }
}

void Json::IndexLast(size_t hash) {
    if (keys_.size() < kIndexedFrom) return;
    if (keys_.size() * 2 <= slots_.size()) {
        Place(slots_, hash, keys_.size() - 1);
        return;
    }
    // Kept at most half full, so that a probe soon meets a free slot.
    slots_.assign(std::bit_ceil(keys_.size() * 4), 0);
    for (size_t position = 0; position < keys_.size(); ++position)
        Place(slots_, Hash(keys_[position]), position);
}

const Json& Json::operator[](int index) const {
    return index >= 0 && index < std::ssize(Elements()) ? children_[index] : Missing();
}

std::span<const Json> Json::Elements() const {
    if (!IsArray()) return {};
    return children_;
}

void Json::Add(Json element) {
    assert(IsArray());
    children_.push_back(std::move(element));
}

void Json::Set(std::string key, Json value) {
    assert(IsObject());
    const size_t hash = slots_.empty() ? 0 : Hash(key);
    if (const ptrdiff_t found = Find(key, hash); found >= 0) {
        children_[found] = std::move(value);
        return;
    }
    keys_.push_back(std::move(key));
    children_.push_back(std::move(value));
    IndexLast(hash);
}

}  // namespace engine
