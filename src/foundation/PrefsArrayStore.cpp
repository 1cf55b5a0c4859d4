/*
 * Stores lists as joined text and splits them again on reading. The public functions choose only
 * the separator and the conversion of one item, while Write and Read do the rest for every item
 * type.
 */
#include "foundation/PrefsArrayStore.h"

#include "engine/storage/Settings.h"
#include "foundation/Game.h"

namespace game::PrefsArrayStore {
namespace {

constexpr char kNumberSeparator = '|';
constexpr char kTextSeparator = '\n';

template <class T, class Print>
bool Write(std::string_view key, char separator, const std::vector<T>& items, Print print) {
    // An empty list has to leave here, since pop_back below needs at least one character.
    if (items.empty()) {
        Settings::Delete(key);
        return true;
    }
    std::string text;
    // Each item is followed by a separator and the last one is then removed: 3 and 5 become
    // "3|5|", then "3|5".
    for (const T& item : items) (text += print(item)) += separator;
    text.pop_back();
    Settings::SetString(key, text);
    return Settings::Save();
}

template <class T, class Parse>
std::vector<T> Read(std::string_view key, char separator, Parse parse) {
    std::vector<T> items;
    const auto stored = Settings::Get(key);
    // A value stored under the key with another type than text also reads as an empty list.
    if (const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr) {
        for (std::string_view piece : Split(*text, separator)) items.emplace_back(parse(piece));
    }
    return items;
}

}  // namespace

bool SetIntList(std::string_view key, const std::vector<int>& intList) {
    return Write(key, kNumberSeparator, intList, [](int item) { return ToText(item); });
}

std::vector<int> GetIntList(std::string_view key) {
    // An unreadable piece becomes 0 instead of being dropped, so the later items keep their
    // positions: "3|x|5" reads as 3, 0, 5.
    return Read<int>(key, kNumberSeparator, [](auto piece) { return ParseInt(piece).value_or(0); });
}

bool SetFloatList(std::string_view key, const std::vector<float>& floatList) {
    return Write(key, kNumberSeparator, floatList, [](float item) { return ToText(item); });
}

std::vector<float> GetFloatList(std::string_view key) {
    return Read<float>(key, kNumberSeparator, [](auto piece) { return ParseFloat(piece).value_or(0); });
}

bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& stringArray) {
    return Write(key, separator, stringArray, std::identity{});
}

bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
    return SetStringArray(key, kTextSeparator, stringArray);
}

std::vector<std::string> GetStringArray(std::string_view key) {
    // Splits at line breaks only, so it matches the SetStringArray that takes no separator.
    return Read<std::string>(key, kTextSeparator, std::identity{});
}

}  // namespace game::PrefsArrayStore
