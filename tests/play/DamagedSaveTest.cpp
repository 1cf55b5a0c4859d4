#include <gmock/gmock.h>

#include <climits>

#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "support/SourceTexts.h"

namespace {

using namespace engine;

/// Far more than the keys in use, so that a new key needs no entry here: every text of the code, as it stands
/// and completed by an index or a mode.
std::set<std::string> PossibleKeys() {
    std::set<std::string> keys;
    for (const test::SourceText& source : test::GameSourceTexts()) {
        const std::string& text = source.text;
        keys.insert({text, text + "0", text + "1"});
        for (auto mode : Words("Classic classic bestClassic avgClassic Rush rush bestRush avgRush"))
            keys.insert(std::string(mode) + text);
    }
    return keys;
}

const Settings::Value kRubbish[] = {INT_MIN,
                                    INT_MAX,
                                    -1,
                                    77,
                                    1e30f,
                                    "",
                                    "x",
                                    "-5|99999|0|2147483647|1|2|3|4|5|6",
                                    "1|1",
                                    "a\nb\nc\nd",
                                    "0001-01-01 00:00:00",
                                    "9999-12-31 23:59:59"};

/// Every key holds the same rubbish.
class DamagedSave : public testing::TestWithParam<int> {};

TEST_P(DamagedSave, StillLetsTheWholeGameBePlayed) {
    test::Driver game;
    for (const std::string& key : PossibleKeys()) Settings::Set(key, kRubbish[GetParam()]);
    Settings::SetInt("isPassCourse", 1);
    EXPECT_GE(test::Monkey(game).Play(400).size(), 3);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rubbish, DamagedSave, testing::Range<int>(0, std::size(kRubbish)));

}  // namespace
