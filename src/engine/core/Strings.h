#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers print and parse the same in every locale.
namespace engine {

/// The short form, with at most seven digits: "5", "2.5".
std::string ToText(float value);
std::string ToText(int value);

/// Nothing unless the whole text, spaces around it aside, is one number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace engine
