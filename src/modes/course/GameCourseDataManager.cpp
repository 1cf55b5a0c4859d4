/*
 * Loads the course table and then the stored flag of each course.
 */
#include "modes/course/GameCourseDataManager.h"

#include "foundation/BitMapManager.h"
#include "foundation/JsonUtil.h"

namespace game {

void GameCourseDataManager::InitGameCourseData() {
    gameCourseDataList = JsonUtil::parseCourseDatas();
    LoadLoacalMapsetCourse();
}

void GameCourseDataManager::LoadLoacalMapsetCourse() {
    // The number of flags comes from the parsed list, so that must be filled first.
    BitMapManager::LoadLoacalBitmap(static_cast<int>(gameCourseDataList.size()), mapsetCourse,
                                    "mapsetCourse");
}

}  // namespace game
