/*
 * Builds changed copies of JSON tables out of small functions that can be chained. With and
 * Without do the work: they walk a path recursively, rebuild each node on the way and leave their
 * input as it was. The other edits wrap these two, and nothing is read or written until Edited or
 * LayEdited runs the edit on a table. Edits keep string views of their keys, so the text behind
 * those must outlive them; literals do.
 */
#include "support/TableEdits.h"

#include <fmt/format.h>

#include "engine/host/Files.h"
#include "support/Harness.h"

namespace test {

using engine::Json;

Json Parsed(std::string_view text) {
    return Json::Parse(text).value();
}

Json With(const Json& node, std::span<const Step> path, const Json& value) {
    // The end of the path: the value takes the place of the node, whatever that was.
    if (path.empty()) return value;
    const auto rest = path.subspan(1);
    if (node.IsArray()) {
        // The kind of step must fit the node, an index for an array and a key otherwise, or
        // std::get throws.
        const int at = std::get<int>(path[0]);
        const auto elements = node.Elements();
        Json copy = Json::Array();
        for (int i = 0; i < std::ssize(elements); ++i)
            copy.Add(i == at ? With(elements[i], rest, value) : elements[i]);
        // Appending starts from the last element, so the array must not be empty. An index further
        // out changes nothing.
        if (at == std::ssize(elements)) copy.Add(With(elements.back(), rest, value));
        return copy;
    }
    const auto key = std::get<std::string_view>(path[0]);
    Json copy = Json::Object();
    for (const std::string& name : node.Keys())
        copy.Set(name, name == key ? With(node[name], rest, value) : node[name]);
    // Missing levels are made on the way: the path a, b set to 1 in an empty object gives
    // {"a":{"b":1}}.
    if (!node.Has(key)) copy.Set(std::string(key), With({}, rest, value));
    return copy;
}

Edit Set(std::vector<Step> path, std::string_view json) {
    // The JSON is parsed once, when the edit is made, not each time it runs.
    return [path, value = Parsed(json)](const Json& table) { return With(table, path, value); };
}

Json Without(const Json& node, std::span<const Step> path) {
    // Array elements are only descended into, never removed, so a path must end in a key and not
    // in an index.
    if (node.IsArray()) {
        Json copy = Json::Array();
        for (int i = 0; const Json& element : node.Elements())
            copy.Add(i++ == std::get<int>(path[0]) ? Without(element, path.subspan(1)) : element);
        return copy;
    }
    const auto key = std::get<std::string_view>(path[0]);
    Json copy = Json::Object();
    for (const std::string& name : node.Keys()) {
        // A key that is not there matches nothing, and the copy equals the original.
        if (name != key)
            copy.Set(name, node[name]);
        else if (path.size() > 1)
            copy.Set(name, Without(node[name], path.subspan(1)));
    }
    return copy;
}

Edit Remove(std::vector<Step> path) {
    return [path](const Json& table) { return Without(table, path); };
}

Edit Both(Edit first, Edit second) {
    return [=](const Json& table) { return second(first(table)); };
}

Edit Rows(std::string_view rowsKey, int count) {
    return [=](const Json& table) {
        Json rows = Json::Array();
        // Every row is a copy of row 0; a count of 0 leaves an empty array.
        for (int i = 0; i < count; ++i) rows.Add(table[rowsKey][0]);
        return With(table, std::vector<Step>{rowsKey}, rows);
    };
}

Edit First(std::string_view rowsKey, int count) {
    return [=](const Json& table) {
        Json rows = Json::Array();
        for (int i = 0; i < count; ++i) rows.Add(table[rowsKey][i]);
        return With(table, std::vector<Step>{rowsKey}, rows);
    };
}

Edit All(std::vector<Edit> edits) {
    return [=](const Json& table) {
        Json edited = table;
        // Each edit sees the result of those before it; with no edits the table comes back
        // unchanged.
        for (const Edit& edit : edits) edited = edit(edited);
        return edited;
    };
}

Edit SetRow(std::string_view rowsKey, int row, Values values) {
    std::vector<Edit> edits;
    // `row` may be one past the end. With 3 rows and row 3, the first value appends a copy of row
    // 2, and the later values then find row 3 and change it.
    for (const auto& [key, json] : values) edits.push_back(Set({rowsKey, row, key}, json));
    return All(std::move(edits));
}

Edit SetEveryRow(std::string_view rowsKey, Values values) {
    return [=](const Json& table) {
        Json edited = table;
        for (int row = 0; row < std::ssize(table[rowsKey].Elements()); ++row)
            edited = SetRow(rowsKey, row, values)(edited);
        return edited;
    };
}

Edit Copies(std::vector<Step> path, int from, int count, std::string_view idKey, int firstId) {
    return [=](const Json& table) {
        Json source = table;
        for (const Step& step : path) {
            // The step is copied out first, so that `source` is not overwritten while a part of
            // itself is being read.
            Json inner = std::holds_alternative<int>(step) ? source.Elements()[std::get<int>(step)]
                                                           : source[std::get<std::string_view>(step)];
            source = std::move(inner);
        }
        // The new rows replace the whole array, the original elements included. A count of 3 from
        // id 100 gives the ids 100, 101 and 102.
        Json rows = Json::Array();
        for (int i = 0; i < count; ++i)
            rows.Add(With(source.Elements()[from], std::vector<Step>{idKey}, Json(firstId + i)));
        return With(table, path, rows);
    };
}

std::string Edited(std::string_view path, const Edit& edit) {
    return edit(Parsed(engine::Files::Read(fmt::format("{}.json", path)).value())).Dump();
}

void LayEdited(std::string_view path, const Edit& edit) {
    WriteResource(fmt::format("{}.json", path), Edited(path, edit));
}

}  // namespace test
