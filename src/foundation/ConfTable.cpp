#include "foundation/ConfTable.h"

#include "engine/host/Files.h"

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
    const auto broken = [&](std::string_view why) { return ContentError(fmt::format("{}: {}", file, why)); };

    const auto text = Files::Read(file);
    if (!text) throw broken("the table is missing");
    std::string error;
    auto root = Json::Parse(*text, &error);
    if (!root) throw broken(error);
    const auto rows = (*root)[rowsKey].Elements();
    if (rows.empty()) throw broken(fmt::format("there are no rows in \"{}\"", rowsKey));
    if (!std::ranges::all_of(rows, &Json::IsObject)) throw broken("a row is not an object");
    return std::move(*root);
}

void CheckAll() {
    for (const auto& [path, rowsKey] : kTables) Load(path, rowsKey);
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
