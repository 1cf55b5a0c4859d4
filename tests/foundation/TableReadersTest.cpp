/*
 * Writes small JSON tables and checks the records JsonUtil builds from them, above all the values
 * used when a field is absent or does not apply. The level rows are read by two parsers whose
 * defaults differ. The last test covers DescManager, which builds a sentence from numbered
 * phrases.
 */
#include <gmock/gmock.h>

#include "foundation/JsonUtil.h"
#include "support/Harness.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(TableReaders, LevelsTakeTheirDefaults) {
    test::WriteResource("Conf/Levels.json", R"({"umengID": "L", "rows": [
        {"id": 4, "bridleMoveType": 2, "bridleMoveRange": 3, "isOverAdvance": 0, "bridleDistAdd": 5,
         "targetData": [{"type": 2, "condData": "8", "passData": 3}, {"passData": 1.5, "isNecessary": 1}]},
        {"bridleMoveType": 1, "bridleMoveRange": 3, "bridleCout": 2, "bridleDistLife": 4, "awardType": 2},
        {"bridleCout": 3, "bridleDistAdd": 5, "bridleDistLife": 4, "scene": 6, "chestid": 2}]})");
    const auto levels = JsonUtil::parseMissionDatas("Conf/Levels", "rows");
    const auto targets = [&](int i) {
        return std::tuple(levels[i].bridleCount, levels[i].bridleDistAdd, levels[i].bridleDistLife,
                          levels[i].bridleMoveRange);
    };
    const auto rest = [&](int i) {
        return std::tuple(levels[i].umengID, levels[i].scene, levels[i].chestid, levels[i].awardType,
                          levels[i].isOverAdvance);
    };
    ASSERT_EQ(levels.size(), 3);
    // Row 0 names no count, so it has one target, and the distance step of 5 is dropped to 0. Its
    // range of 3 is dropped too, while row 1 keeps the same range with move type 1. With two
    // targets and no step given, row 1 gets a step of 10.
    EXPECT_THAT(targets(0), FieldsAre(1, 0, 0, 0));
    EXPECT_THAT(targets(1), FieldsAre(2, 10, 1, 3));
    EXPECT_THAT(targets(2), FieldsAre(3, 5, 4, 0));
    // The label is the prefix plus id + 1, so id 4 gives "L5" and a row without an id "L1".
    // isOverAdvance is true although the row says 0: having the field is what counts.
    EXPECT_THAT(rest(0), FieldsAre("L5", 1, -1, AwardType::gold, true));
    EXPECT_THAT(rest(1), FieldsAre("L1", 1, -1, AwardType::diamond, false));
    EXPECT_THAT(rest(2), FieldsAre("L1", 6, 2, AwardType::gold, false));
    // The text "8" is read as the number 8, while the fraction 1.5 is not taken as an integer and
    // gives 0.
    EXPECT_THAT(levels[0].gameTargetList, ElementsAre(FieldsAre(GameTargetType::MoreTanRings, 8, 3, false),
                                                      FieldsAre(GameTargetType::RequireSocre, 0, 0, true)));

    // The same rows read as challenges: the default scene is 2 instead of 1, and the targets are
    // left out.
    const GameLevData round = JsonUtil::parseChallengeDatas("Conf/Levels", "rows").front();
    EXPECT_EQ(round.scene, 2);
    EXPECT_TRUE(round.gameTargetList.empty());
}

TEST(TableReaders, TheLastIdOfAnIntStillNamesItsLevel) {
    test::WriteResource("Conf/Levels.json", R"({"umengID": "L", "rows": [{"id": 2147483647}]})");
    // id + 1 does not fit an int here, so the sum has to be made in a wider type to avoid
    // overflow.
    EXPECT_EQ(JsonUtil::parseMissionDatas("Conf/Levels", "rows").front().umengID, "L2147483648");
}

TEST(TableReaders, ArenasRivalsAndLayoutsTakeTheirDefaults) {
    test::WriteResource("Conf/RushData.json", R"({"umengID": "R", "RushDataDatas": [
        {"id": 4, "distBridle": 20, "minWind": 1, "maxWind": 2, "partiOffset": {"x": 1, "z": 3}}]})");
    const RushData arena = JsonUtil::parseRushSoloDatas().front();
    EXPECT_THAT(
        std::tuple(arena.umengID, arena.scene, arena.self, arena.distBridle, arena.minWind, arena.maxWind),
        FieldsAre("R4", 1, 1, 20, 1, 2));
    EXPECT_EQ(arena.partiOffset, Vec3(1, 0, 3));

    test::WriteResource("Conf/RushAiMatchA.json",
                        R"({"RushAiMatchData": [{"levData": [{"level": 7, "minShootInterval": 4}]}]})");
    const GameAiMatch rival = JsonUtil::ParseRushAiMatchADatas().front().matchData.at(0);
    // The rival's id comes from the "level" field, and the missing upper interval becomes 12.
    EXPECT_THAT(std::tuple(rival.id, rival.minShootInterval, rival.maxShootInterval), FieldsAre(7, 4, 12));

    test::WriteResource("Conf/BottleTargetData.json",
                        R"({"bottleTargetDatas": [{"changeInterval": 3, "color": [1, "2"]}]})");
    const SpecicalTargetData layout = JsonUtil::ParseSpecicalTargetDatas(TargetType::bottleMXN).front();
    // An interval given without rows or columns is not kept: 3 becomes 0. The colours accept a
    // number written as text.
    EXPECT_THAT(std::tuple(layout.rowCount, layout.childArray, layout.changeInterval), FieldsAre(0, 1, 0));
    EXPECT_THAT(layout.color, ElementsAre(1, 2));
}

TEST(Descriptions, AreJoinedFromPhrasesByPosition) {
    test::LogCapture log;
    DescManager::primitives = {{9, "Hit ring "}, {8, " times: "}};
    // Numbers pick phrases by place in the list, counting from 1, not by the keys 9 and 8. "pd"
    // takes the first argument and "cd" the second, so 10 appears before 7.
    EXPECT_EQ(DescManager::ParseDescString("1+cd+2+pd", 7, 10), "Hit ring 10 times: 7");
    for (const char* format : {"1+3", "0", "1+x", ""}) {
        EXPECT_EQ(DescManager::ParseDescString(format), "");
        // Emptying the log on each pass lets every bad format be matched with its own single
        // message.
        EXPECT_THAT(std::exchange(log.errors, {}),
                    ElementsAre(std::string("exec ParseDescString failed, format:") + format));
    }
}

}  // namespace
}  // namespace game
