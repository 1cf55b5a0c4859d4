/*
 * Turns the JSON tables into vectors of records, one record for each row. Small row readers build
 * on one another, as a level extends a round and a rush rival extends a rival, and the public
 * functions pair a path and a rows key with the reader that fits. The readers convert values and
 * fill in defaults but do not check ranges; CheckLevelTables calls these same functions and judges
 * what they return.
 */
#include "foundation/JsonUtil.h"

#include "foundation/ConfTable.h"

namespace game::JsonUtil {
namespace {

using namespace ConfTable;

/// Reads records whose analytics name is the table's, followed by their id + `idOffset`.
template <class Read>
auto ReadNamedRows(std::string_view path, std::string_view rowsKey, int idOffset, Read read) {
    const Json table = Load(path, rowsKey);
    auto records = ReadEach(table[rowsKey], read);
    // The sum is made in 64 bits because an id has not been range-checked yet, and the largest int
    // plus 1 would overflow. With a table name of "m" and an offset of 1, id 0 becomes "m1".
    for (auto& record : records)
        record.umengID = fmt::format("{}{}", table["umengID"].AsString(), int64_t{record.id} + idOffset);
    return records;
}

GameTargetData ReadGoal(const Json& row) {
    return {.type = Enum<GameTargetType>(row["type"]),
            .condData = row["condData"].AsInt(),
            .passData = row["passData"].AsInt(),
            .isNecessary = Flag(row["isNecessary"])};
}

/// What levels and challenge rounds share.
GameLevData ReadRound(const Json& row, int defaultScene) {
    // Whatever is not assigned below, such as the goals or the chest, keeps the default of
    // GameLevData; ReadLevel fills those in afterwards, while a challenge round stays with them.
    GameLevData level;
    level.id = row["id"].AsInt();
    level.reward = row["reward"].AsInt();
    level.arrowCount = row["arrowCount"].AsInt();
    level.degreeOfDifficulty = row["degreeOfDifficulty"].AsFloat();
    level.minWind = row["minWind"].AsFloat();
    level.maxWind = row["maxWind"].AsFloat();
    level.distBridle = row["distBridle"].AsFloat();
    level.isOverAdvance = row["isOverAdvance"].AsBool();
    level.scene = IntOr(row["scene"], defaultScene);
    level.bridleMoveType = Enum<TargetType>(row["bridleMoveType"]);
    // Range and cycle matter only to a target that moves, so the type has to be read first.
    // CheckMovement in the table rules skips the same two types.
    if (level.bridleMoveType != TargetType::stationary && level.bridleMoveType != TargetType::olympics) {
        level.bridleMoveRange = row["bridleMoveRange"].AsFloat();
        level.bridleMoveCycle = row["bridleMoveCycle"].AsFloat();
    }
    return level;
}

GameLevData ReadLevel(const Json& row) {
    GameLevData level = ReadRound(row, 1);
    if (row.Has("awardType")) level.awardType = Enum<AwardType>(row["awardType"]);
    level.obstacle = row["obstacle"].AsInt();
    level.specId = row["specId"].AsInt();
    // Any value of 0 or less means no chest, so a row without the key gets none.
    level.chestid = IntOr(row["chestid"], -1);
    level.gameTargetList = ReadEach(row["targetData"], ReadGoal);
    // The key is spelled "bridleCout" in the level tables, unlike "bridleCount" in the arenas, and
    // has to match the data. Without it the three fields keep their defaults.
    if (row.Has("bridleCout")) {
        level.bridleCount = row["bridleCout"].AsInt();
        // A row that gives a count but no step gets 10 metres and a life of 1, and its own
        // "bridleDistLife" is then not looked at. Three targets starting at 20 metres stand at 20,
        // 30 and 40.
        level.bridleDistAdd = FloatOr(row["bridleDistAdd"], 10);
        level.bridleDistLife = row.Has("bridleDistAdd") ? row["bridleDistLife"].AsInt() : 1;
    }
    return level;
}

// Shared by the classic and rush tables. Designated initialisers must follow the order in which
// ArenaData declares its fields. The analytics name is absent here because ReadNamedRows adds it
// afterwards.
ArenaData ReadArena(const Json& row) {
    return {.id = row["id"].AsInt(),
            .fee = row["fee"].AsInt(),
            .reward = row["reward"].AsInt(),
            .scene = IntOr(row["scene"], 1),
            .threshold = row["threshold"].AsInt(),
            .bridleMoveType = Enum<TargetType>(row["bridleMoveType"]),
            .bridleMoveRange = row["bridleMoveRange"].AsFloat(),
            .bridleMoveCycle = row["bridleMoveCycle"].AsFloat(),
            .self = IntOr(row["self"], 1),
            .mapPath = row["mapPath"].AsString(),
            .partiOffset = Vector(row["partiOffset"]),
            .minOnline = row["minOnline"].AsInt(),
            .maxOnline = row["maxOnline"].AsInt(),
            .exp = row["exp"].AsInt(),
            .bridleCount = row["bridleCount"].AsInt(),
            .degreeOfDifficulty = row["degreeOfDifficulty"].AsFloat(),
            .integration = row["integration"].AsInt()};
}

ClassicRoundData ReadSet(const Json& row) {
    return {.minWind = row["minWind"].AsFloat(),
            .maxWind = row["maxWind"].AsFloat(),
            .distBridle = row["distBridle"].AsFloat(),
            .arrowCount = row["arrowCount"].AsInt(),
            .diffcult = row["diffcult"].AsFloat()};
}

// The id comes from the "level" key; the table rules take rivals by their place in the list, not
// by this id.
GameAiMatch ReadRival(const Json& row) {
    return {.id = row["level"].AsInt(),
            .minScore = row["minScore"].AsFloat(),
            .maxScore = row["maxScore"].AsFloat(),
            .minEvaluate = row["minEvaluate"].AsInt(),
            .reWinRate = row["reWinRate"].AsFloat()};
}

GameAiMatch ReadRushRival(const Json& row) {
    GameAiMatch rival = ReadRival(row);
    // These are divisors, so a missing one must not read 0.
    rival.minShootInterval = FloatOr(row["minShootInterval"], rival.minShootInterval);
    rival.maxShootInterval = FloatOr(row["maxShootInterval"], rival.maxShootInterval);
    return rival;
}

// Both rival tables have the same outer shape, an id and a "levData" list, so only the reader of
// the inner rows is passed in.
std::vector<DentargAiData> ReadRivalTable(std::string_view path, std::string_view rowsKey,
                                          GameAiMatch (*readRival)(const Json&)) {
    return ReadRows(path, rowsKey, [&](const Json& row) {
        return DentargAiData{row["id"].AsInt(), ReadEach(row["levData"], readRival)};
    });
}

CourseStep ReadCourseStep(const Json& row) {
    return {row["step"].AsInt(), row["desc"].AsString()};
}

// Some keys differ from their fields: suppleSpeed is filled from "suppleInterval", so it is a
// wait, and a larger value refills more slowly. The change interval depends on the key "isChange"
// being present, not on its value: a row with "isChange" 0 still has its interval read.
SpecicalTargetData ReadLayout(const Json& row) {
    return {.id = row["id"].AsInt(),
            .rowCount = row["rowCount"].AsInt(),
            .moveType = Enum<SpecTargetMoveType>(row["moveType"]),
            .indicate = Enum<IndicateType>(row["indicate"]),
            .indicateInterval = row["indInterval"].AsFloat(),
            .moveRange = row["moveRange"].AsFloat(),
            .moveCycle = row["moveCycle"].AsFloat(),
            .color = Ints(row["color"]),
            .scale = Ints(row["scale"]),
            .isSupple = row["isSupple"].AsInt(),
            .suppleSpeed = row["suppleInterval"].AsFloat(),
            .childArray = IntOr(row["childArray"], 1),
            .arrayType = Enum<TargetArrayType>(row["arrayType"]),
            .isChange = row["isChange"].AsInt(),
            .changeInterval = row.Has("isChange") ? row["changeInterval"].AsFloat() : 0};
}

}  // namespace

std::vector<GameLevData> parseMissionDatas(std::string_view path, std::string_view dataKey) {
    // The suffix is the id plus 1, so the first mission, id 0, ends in 1, while the first training
    // level, id 1, ends in 2.
    return ReadNamedRows(path, dataKey, 1, ReadLevel);
}

std::vector<GameLevData> parseChallengeDatas(std::string_view path, std::string_view dataKey) {
    // Uses ReadRound alone with scene 2 as the default, where levels default to 1.
    return ReadNamedRows(path, dataKey, 1, [](const Json& row) { return ReadRound(row, 2); });
}

std::vector<ClassicSoloData> parseClassicSoloDatas() {
    // With an offset of 0 the suffix is the arena's id itself, as for the rush arenas.
    return ReadNamedRows("Conf/ClassicSoloData", "classicSoloDatas", 0, [](const Json& row) {
        return ClassicSoloData{ReadArena(row), ReadEach(row["roundDatas"], ReadSet)};
    });
}

std::vector<DentargAiData> ParseClassicAiMatchADatas() {
    return ReadRivalTable("Conf/ClassicAiMatchA", "ClassicAiMatchData", ReadRival);
}

std::vector<RushData> parseRushSoloDatas() {
    return ReadNamedRows("Conf/RushData", "RushDataDatas", 0, [](const Json& row) {
        // The three floats are matched by position, so swapping two of them would still compile
        // and mix up distance and wind.
        return RushData{ReadArena(row), row["distBridle"].AsFloat(), row["minWind"].AsFloat(),
                        row["maxWind"].AsFloat()};
    });
}

std::vector<DentargAiData> ParseRushAiMatchADatas() {
    return ReadRivalTable("Conf/RushAiMatchA", "RushAiMatchData", ReadRushRival);
}

std::vector<GameCourseData> parseCourseDatas() {
    return ReadRows("Conf/GameCourse", "CourseDatas", [](const Json& row) {
        return GameCourseData{row["id"].AsInt(), ReadEach(row["stepDatas"], ReadCourseStep)};
    });
}

std::vector<SpecicalTargetData> ParseSpecicalTargetDatas(TargetType type) {
    // Every type but the first two shares the bottle table. TableOf in the table rules makes the
    // same choice to name the file in its errors, so the two switches have to change together.
    switch (type) {
        case TargetType::baloon: return ReadRows("Conf/BallonData", "ballonDatas", ReadLayout);
        case TargetType::gift: return ReadRows("Conf/GiftTargetData", "giftTargetDatas", ReadLayout);
        default: return ReadRows("Conf/BottleTargetData", "bottleTargetDatas", ReadLayout);
    }
}

std::vector<DsecPrimitive> ParseGameDescDatas() {
    return ReadRows("Conf/GameDesc", "DescDatas", [](const Json& row) {
        return DsecPrimitive{row["id"].AsInt(), row["desc"].AsString()};
    });
}

}  // namespace game::JsonUtil
