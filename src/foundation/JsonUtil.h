#pragma once

#include <string_view>
#include <vector>

#include "foundation/DescManager.h"
#include "modes/AiMatchData.h"
#include "modes/classic/ClassicSoloData.h"
#include "modes/course/GameCourseData.h"
#include "modes/rush/RushData.h"
#include "shooting/GameLevData.h"
#include "shooting/SpecicalTargetData.h"

/// The readers of the level, mode and description tables. Each gives new records in table order, or throws
/// `ContentError`.
namespace game::JsonUtil {

/// Training, mission and prize levels.
std::vector<GameLevData> parseMissionDatas(std::string_view path, std::string_view dataKey);
std::vector<GameLevData> parseChallengeDatas(std::string_view path, std::string_view dataKey);
std::vector<ClassicSoloData> parseClassicSoloDatas();
std::vector<DentargAiData> ParseClassicAiMatchADatas();
std::vector<RushData> parseRushSoloDatas();
std::vector<DentargAiData> ParseRushAiMatchADatas();
std::vector<GameCourseData> parseCourseDatas();
/// The layouts of balloons, of gifts or, for any other type, of bottles.
std::vector<SpecicalTargetData> ParseSpecicalTargetDatas(TargetType type);
std::vector<DsecPrimitive> ParseGameDescDatas();

/// Refuses a value of these tables that the game cannot use (an id out of order, a count or level out of
/// bounds, a row of another table that is not there), throwing `ContentError` that names the file and the
/// row.
void CheckLevelTables();

}  // namespace game::JsonUtil
