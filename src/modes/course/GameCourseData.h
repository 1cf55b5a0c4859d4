/*
 * Plain records for the course table, in which a course owns its steps.
 */
#pragma once

#include <string>
#include <vector>

namespace game {

enum class CourseIndex { shooting = 1, wind, move };

struct CourseStep {
    int step = 0;
    std::string desc;
};

struct GameCourseData {
    int id = 0;
    std::vector<CourseStep> steps;
};

}  // namespace game
