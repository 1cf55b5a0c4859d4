#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

namespace game {

/// The item at a position counted from 0; null outside the list.
template <class List>
auto* ItemAt(List& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// The row of a table whose ids count from 1; null outside the table.
template <class List>
auto* RowById(List& table, int id) {
    return ItemAt(table, int64_t{id} - 1);
}

/// The position of the first `value`; -1 if absent.
template <class List, class T>
int IndexOf(const List& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return IndexOf(list, value) >= 0;
}

/// A sum that stops at the limits of an int.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

/// A float cut towards 0 to a whole number that stops at the limits of an int; 0 for what is not a number.
constexpr int SaturatingInt(float value) {
    using Limits = std::numeric_limits<int>;
    constexpr float kBeyondHighest = 2147483648.0f;  // 2^31, the first float past the highest int
    if (!(value == value)) return 0;
    if (value >= kBeyondHighest) return Limits::max();
    if (value <= -kBeyondHighest) return Limits::min();
    return static_cast<int>(value);
}

namespace PublicFunction {

/// Sorts the items from `left` to `right`, both included, in rising order.
inline void QSortListInt(std::vector<int>& list, int left, int right) {
    if (left < right) std::sort(list.begin() + left, list.begin() + right + 1);
}

/// Degrees to radians.
constexpr float GetArcValue(float angle) {
    return angle * 3.1415927f / 180;
}

}  // namespace PublicFunction
}  // namespace game
