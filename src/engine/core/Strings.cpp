/*
 * Converts numbers to and from text and cuts text into pieces without copying it. Both parsers go
 * through `ParseWhole`, which trims first and then insists on using up the whole text. The pieces
 * are views, valid only as long as the text they were cut from.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops at the p and gives nothing; so does empty text, which `from_chars` reports as
    // an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(float value) {
    // Negative zero equals 0 too, and would otherwise print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}
std::string ToText(int value) {
    return std::to_string(value);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    // `from_chars` also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // At the last word `find_first_of` gives `npos`, so `substr` takes all that is left.
        words.push_back(text.substr(0, text.find_first_of(kSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only ASCII letters change, so the bytes of longer UTF-8 characters stay whole.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

}  // namespace engine
