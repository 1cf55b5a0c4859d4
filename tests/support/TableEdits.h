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

/// The shipped table at `path` (without its extension), so edited.
std::string Edited(std::string_view path, const Edit& edit);

}  // namespace test
