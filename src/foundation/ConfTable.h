#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/Json.h"
#include "foundation/Game.h"

/// What the readers of the tables under "Conf/" share. A table is one JSON object whose array `rowsKey` holds
/// the rows. The readers themselves make up the namespace `JsonUtil`.
namespace game::ConfTable {

/// The table's root object. Throws `ContentError`, naming the file, if it is missing, not JSON or has no
/// rows.
Json Load(std::string_view path, std::string_view rowsKey);
/// Tries every table of the game, so that a broken one is found before anything is stored.
void CheckAll();

/// `read(element)` for each element; none if `array` is missing.
template <class Read>
auto ReadEach(const Json& array, Read read) {
    std::vector<std::decay_t<std::invoke_result_t<Read, const Json&>>> records;
    records.reserve(array.Elements().size());
    for (const Json& element : array.Elements()) records.push_back(std::invoke(read, element));
    return records;
}

/// `read(row)` for each row of a table.
template <class Read>
auto ReadRows(std::string_view path, std::string_view rowsKey, Read read) {
    return ReadEach(Load(path, rowsKey)[rowsKey], read);
}

/// `fallback` stands in for a missing value only.
int IntOr(const Json& value, int fallback);
float FloatOr(const Json& value, float fallback);
/// A whole number other than 0.
bool Flag(const Json& value);
std::vector<int> Ints(const Json& array);
/// An object with "x", "y" and "z".
Vec3 Vector(const Json& value);

template <class E>
E Enum(const Json& value) {
    return static_cast<E>(value.AsInt());
}

}  // namespace game::ConfTable
