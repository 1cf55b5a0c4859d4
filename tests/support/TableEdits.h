#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/Json.h"

/// Edits of the shipped tables, as an author would make them.
namespace test {

using Step = std::variant<std::string_view, int>;
using Edit = std::function<engine::Json(const engine::Json&)>;

engine::Json Parsed(std::string_view text);

/// `node` with the value at `path` replaced. An index one past the end of an array appends a copy of the
/// last element, so changed.
engine::Json With(const engine::Json& node, std::span<const Step> path, const engine::Json& value);

/// `node` without the key that ends `path`.
engine::Json Without(const engine::Json& node, std::span<const Step> path);

Edit Set(std::vector<Step> path, std::string_view json);
/// Without the key that ends `path`.
Edit Remove(std::vector<Step> path);
Edit Both(Edit first, Edit second);
/// That many copies of the first row.
Edit Rows(std::string_view rowsKey, int count);
/// Only the first rows.
Edit First(std::string_view rowsKey, int count);

/// Every edit, in order.
Edit All(std::vector<Edit> edits);
/// Pairs of a key and its JSON.
using Values = std::vector<std::pair<std::string_view, std::string_view>>;
/// The values set in row `row` of `rowsKey`.
Edit SetRow(std::string_view rowsKey, int row, Values values);
/// The values set in every row of `rowsKey`.
Edit SetEveryRow(std::string_view rowsKey, Values values);
/// `count` copies of element `from` of the array at `path`, their `idKey` counting up from `firstId`.
Edit Copies(std::vector<Step> path, int from, int count, std::string_view idKey, int firstId);

/// The shipped table at `path` (without its extension), so edited.
std::string Edited(std::string_view path, const Edit& edit);
/// Lays the table at `path`, as it now reads, so edited over the shipped one for the rest of the test.
void LayEdited(std::string_view path, const Edit& edit);

}  // namespace test
