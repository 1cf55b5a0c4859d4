/*
 * Reads the JSON tables and turns a bad one into a ContentError that names the file and what is
 * wrong with it. Load checks only the shape of a table: that it is there, parses and has rows that
 * are objects. Checks on values go through Row, which carries the path and the steps from the root
 * to the element being checked. When a check fails, Fail asks Lacks to follow those steps through
 * the file again, so that the message can tell a missing key from a bad value.
 */
#include "foundation/ConfTable.h"

#include "economy/EconomyTables.h"
#include "engine/host/Files.h"
#include "foundation/JsonUtil.h"

namespace game::ConfTable {
namespace {

/// Every table, with the key of its rows.
constexpr std::pair<std::string_view, std::string_view> kTables[] = {
    {"Conf/TrainLevData", "trainLevData"},
    {"Conf/MissionsData", "missionData"},
    {"Conf/PrizeLevData", "prizeLevData"},
    {"Conf/ChallengeData", "challengeDatas"},
    {"Conf/ClassicSoloData", "classicSoloDatas"},
    {"Conf/ClassicAiMatchA", "ClassicAiMatchData"},
    {"Conf/RushData", "RushDataDatas"},
    {"Conf/RushAiMatchA", "RushAiMatchData"},
    {"Conf/GameCourse", "CourseDatas"},
    {"Conf/BallonData", "ballonDatas"},
    {"Conf/GiftTargetData", "giftTargetDatas"},
    {"Conf/BottleTargetData", "bottleTargetDatas"},
    {"Conf/EquipPropertyConf", "propTypeDatas"},
    {"Conf/EquipConf", "EquipDatas"},
    {"Conf/EquipConf", "newPlayerEquips"},
    {"Conf/RechargeConf", "RechargeDatas"},
    {"Conf/StrengthConf", "StrengthDatas"},
    {"Conf/GiftData", "GiftDatas"},
    {"Conf/DailyTask", "DailyDatas"},
    {"Conf/SignInData", "SignInDatas"},
    {"Conf/achievement", "AchievementDatas"},
    {"Conf/ChestData", "ChestDatas"},
    {"Conf/GameDesc", "DescDatas"},
};

}  // namespace

Json Load(std::string_view path, std::string_view rowsKey) {
    const std::string file = fmt::format("{}.json", path);
    // Builds the error without throwing it, so that the throw stays visible at each check.
    const auto broken = [&](std::string_view why) { return ContentError(fmt::format("{}: {}", file, why)); };

    const auto text = Files::Read(file);
    if (!text) throw broken("the table is missing");
    std::string error;
    auto root = Json::Parse(*text, &error);
    if (!root) throw broken(error);
    // A missing rowsKey gives no elements, so it is reported as a table without rows.
    const auto rows = (*root)[rowsKey].Elements();
    if (rows.empty()) throw broken(fmt::format("there are no rows in \"{}\"", rowsKey));
    if (!std::ranges::all_of(rows, &Json::IsObject)) throw broken("a row is not an object");
    return std::move(*root);
}

// The loaded roots are dropped, as only the throw matters. The shape of every table is checked
// before any values are, and the first failure ends the run.
void CheckAll() {
    for (const auto& [path, rowsKey] : kTables) Load(path, rowsKey);
    JsonUtil::CheckLevelTables();
    JsonUtil::CheckEconomyTables();
}

// The new row's index is the position within the part, so Id on it counts in that array. Position
// 1 of array "a" in row 5 is shown as: row 5, "a" 2.
Row Row::Part(std::string_view arrayKey, size_t index) const {
    Steps steps = steps_;
    steps.emplace_back(arrayKey, index);
    return {path_, fmt::format("{}, \"{}\" {}", place_, arrayKey, index + 1), index, std::move(steps)};
}

void Row::Fail(std::string_view key, std::string_view why) const {
    // The text in why follows both "it" and the quoted key, so it must start with a verb, as in:
    // "x" is missing, so it is 0, not from 1 to 5.
    if (Lacks(key))
        throw ContentError(fmt::format("{}.json, {}: \"{}\" is missing, so it {}", path_, place_, key, why));
    throw ContentError(fmt::format("{}.json, {}: \"{}\" {}", path_, place_, key, why));
}

bool Row::Lacks(std::string_view key) const {
    // The first entry with this path wins. For Conf/EquipConf, listed twice, an empty step key
    // therefore means EquipDatas.
    const auto table =
        std::ranges::find(kTables, path_, &std::pair<std::string_view, std::string_view>::first);
    const auto text = Files::Read(fmt::format("{}.json", path_));
    if (table == std::end(kTables) || !text) return false;
    const auto root = Json::Parse(*text);
    if (!root) return false;
    // Steps of ("", 4) and ("a", 1) lead from the root to the fifth row and then to the second
    // element of its array "a".
    const Json* element = &*root;
    for (const auto& [arrayKey, index] : steps_)
        element = &(*element)[arrayKey.empty() ? table->second : arrayKey][static_cast<int>(index)];
    return element->IsObject() && !element->Has(key);
}

void Row::Id(std::string_view key, int id, int firstId) const {
    // Widened to 64 bits so that the sum cannot overflow an int. With firstId 1, the row at index
    // 4 must have id 5.
    const int64_t expected = firstId + static_cast<int64_t>(index_);
    if (id != expected)
        Fail(key, fmt::format("is {} where {} is due, for the ids count up by one", id, expected));
}

void Row::RowOf(std::string_view key, int id, std::string_view path, size_t rows, int firstId) const {
    // With 10 rows from firstId 1, id 10 gives 9 and passes, while 0 gives -1 and 11 gives 10, and
    // both fail.
    if (int64_t{id} - firstId >= 0 && int64_t{id} - firstId < static_cast<int64_t>(rows)) return;
    Fail(key, fmt::format("is {}, which is no row of {}.json (its ids run from {} to {})", id, path, firstId,
                          int64_t{firstId} + static_cast<int64_t>(rows) - 1));
}

void MostRows(std::string_view path, size_t rows, size_t most) {
    if (rows <= most) return;
    throw ContentError(
        fmt::format("{}.json: it has {} rows, and the game takes at most {}", path, rows, most));
}

int IntOr(const Json& value, int fallback) {
    return value.Exists() ? value.AsInt() : fallback;
}

float FloatOr(const Json& value, float fallback) {
    return value.Exists() ? value.AsFloat() : fallback;
}

bool Flag(const Json& value) {
    return value.AsInt() != 0;
}

std::vector<int> Ints(const Json& array) {
    return ReadEach(array, &Json::AsInt);
}

Vec3 Vector(const Json& value) {
    return {value["x"].AsFloat(), value["y"].AsFloat(), value["z"].AsFloat()};
}

}  // namespace game::ConfTable
