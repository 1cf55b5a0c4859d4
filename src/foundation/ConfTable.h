#pragma once

#include <string>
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
/// Tries every table of the game, and then the values in them, so that a broken one is found before anything
/// is stored.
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

/// One row of a table whose values are being checked. Each check that fails throws `ContentError`, naming the
/// file, the row (counted from 1) and the key, and saying so when the key is missing from the row.
class Row {
public:
    Row(std::string_view path, size_t index)
        : Row(path, fmt::format("row {}", index + 1), index, {{"", index}}) {}

    /// An element of an array beside the rows.
    static Row InArray(std::string_view path, std::string_view arrayKey, size_t index) {
        return {path, fmt::format("\"{}\" {}", arrayKey, index + 1), index, {{arrayKey, index}}};
    }
    /// An element of one of this row's arrays.
    Row Part(std::string_view arrayKey, size_t index) const;

    [[noreturn]] void Fail(std::string_view key, std::string_view why) const;
    void Expect(bool isSound, std::string_view key, std::string_view why) const {
        if (!isSound) Fail(key, why);
    }
    /// Also refuses a float that is not a number.
    template <class T>
    void Within(std::string_view key, T value, T lowest, T highest) const {
        if (!(value >= lowest && value <= highest))
            Fail(key, fmt::format("is {}, not from {} to {}", value, lowest, highest));
    }
    /// The ids of a table, or of an array in a row, count up by one from `firstId`.
    void Id(std::string_view key, int id, int firstId) const;
    /// `id` names a row of the table at `path`, which has `rows` rows counted from `firstId`.
    void RowOf(std::string_view key, int id, std::string_view path, size_t rows, int firstId = 1) const;

private:
    /// Where the checked element lies in the table: arrays and positions from the root, where an empty key
    /// stands for the table's rows.
    using Steps = std::vector<std::pair<std::string_view, size_t>>;

    Row(std::string_view path, std::string place, size_t index, Steps steps)
        : path_(path), place_(std::move(place)), index_(index), steps_(std::move(steps)) {}

    /// Whether the element is an object that lacks `key`, read anew from the file: a missing key reads as 0
    /// or as its default, which would otherwise be reported as though it had been written.
    bool Lacks(std::string_view key) const;

    std::string_view path_;
    std::string place_;
    size_t index_;
    Steps steps_;
};

/// Refuses a table with more rows than the game can use or show.
void MostRows(std::string_view path, size_t rows, size_t most);

/// Calls `check(row, record)` for each record of the table at `path`, after refusing more than `most` rows.
template <class Records, class Check>
void CheckRows(std::string_view path, const Records& records, size_t most, Check check) {
    MostRows(path, std::size(records), most);
    for (size_t i = 0; i < std::size(records); ++i) check(Row(path, i), records[i]);
}

}  // namespace game::ConfTable
