/*
 * Fills the save with one kind of rubbish per test instance, then lets Monkey play and requires at
 * least three canvases in what it returns.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/Saves.h"

namespace test {
namespace {

/// Every key holds the same rubbish.
class DamagedSave : public testing::TestWithParam<size_t> {};

TEST_P(DamagedSave, StillLetsTheWholeGameBePlayed) {
    Driver game;
    Saves::FillWith(Saves::Rubbish()[GetParam()]);
    EXPECT_GE(Monkey(game).Play(400).canvases.size(), 3);
}

std::string RubbishName(const testing::TestParamInfo<size_t>& rubbish) {
    // The index picks the word, so kKinds must keep the order of the value's alternatives; the
    // appended number keeps names unique.
    constexpr const char* kKinds[] = {"int", "float", "text"};
    return fmt::format("{}{}", kKinds[Saves::Rubbish()[rubbish.param].index()], rubbish.param);
}

INSTANTIATE_TEST_SUITE_P(Rubbish, DamagedSave, testing::Range<size_t>(0, Saves::Rubbish().size()),
                         RubbishName);

}  // namespace
}  // namespace test
