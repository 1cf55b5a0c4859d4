#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lists in the stored settings, each as one text: numbers joined by "|", texts by a separator. Storing an
/// empty list deletes its key, and a missing key reads as an empty list. A piece that is no number reads 0.
/// A write is false while the store refuses to save.
namespace game::PrefsArrayStore {

bool SetIntList(std::string_view key, const std::vector<int>& intList);
std::vector<int> GetIntList(std::string_view key);

bool SetFloatList(std::string_view key, const std::vector<float>& floatList);
std::vector<float> GetFloatList(std::string_view key);

/// Items are not escaped: one that holds the separator comes back as two.
bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& stringArray);
bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
std::vector<std::string> GetStringArray(std::string_view key);

// Arrays and lists are stored alike.
inline constexpr auto& SetIntArray = SetIntList;
inline constexpr auto& GetIntArray = GetIntList;

}  // namespace game::PrefsArrayStore
