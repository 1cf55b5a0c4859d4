#pragma once

#include <vector>

#include "modes/course/GameCourseData.h"

namespace game {

/// The table of courses and a stored flag for each. The tutorial itself is scripted and reads neither.
class GameCourseDataManager {
public:
    static constexpr int courseCount = 3;
    /// Of the tutorial's one target, in metres.
    static constexpr float kDistance = 10;
    static inline std::vector<GameCourseData> gameCourseDataList;
    static inline std::vector<int> mapsetCourse;

    static void InitGameCourseData();
    static void LoadLoacalMapsetCourse();
};

}  // namespace game
