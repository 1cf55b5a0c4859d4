// Faulty values in the shipped tables, as a careless author would write them: each is refused at load with a
// message that names the file, the row and the key.

#include <gmock/gmock.h>

#include "engine/host/Files.h"
#include "foundation/ConfTable.h"
#include "support/Harness.h"
#include "support/TableEdits.h"

namespace game {
namespace {

using testing::HasSubstr;

using test::Both;
using test::Edit;
using test::First;
using test::Parsed;
using test::Remove;
using test::Rows;
using test::Set;
using test::Step;
using test::Without;

// One broken value and the complaint it must bring. The table is named without its extension, and
// the edit turns the parsed table into the broken one.
struct Fault {
    std::string_view table;
    Edit edit;
    /// In the message, after the file's name.
    std::string_view where;
};

/// Lays the shipped table so edited over it, and puts it back after.
void ExpectRefused(std::string_view table, const Edit& edit, const std::string& message) {
    const std::string file = fmt::format("{}.json", table);
    const std::string shipped = Files::Read(file).value();
    test::WriteResource(file, edit(Parsed(shipped)).Dump());
    // CheckAll goes over the tables together, so the message may name another table than the one
    // edited. HasSubstr lets a case give only a part of the message. This is an EXPECT and not an
    // ASSERT, because a failed case must still reach the write below.
    EXPECT_THAT([] { ConfTable::CheckAll(); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)))
        << message;
    // The next case takes what it reads from this file for the shipped text. Left broken, the
    // table would carry one fault into the next case, and the check could stop at the older one.
    test::WriteResource(file, shipped);
}

// Joins file and place with a comma, as complaints about a row are worded: Conf/EquipConf and row
// 1: "price" become Conf/EquipConf.json, row 1: "price".
void ExpectRefused(const Fault& fault) {
    ExpectRefused(fault.table, fault.edit, fmt::format("{}.json, {}", fault.table, fault.where));
}

// The ground for the other tests: only while the untouched tables pass can a refusal be laid to an
// edit.
TEST(TableRules, TheShippedTablesKeepToThem) {
    EXPECT_NO_THROW(ConfTable::CheckAll());
}

// An id must equal its row's number, so a gap, a repeat and a value far off are refused alike.
// Paths into the Json count from 0 and messages from 1: index 4 is row 5, where an id of 6 is
// refused because 5 is due.
TEST(TableRules, RefuseIdsOutOfOrder) {
    // Row 3 of EquipConf with the id 2 and row 6 of GiftData with 5 repeat the id of the row
    // before. Writing an id as a quoted string does not spare it.
    const Fault faults[] = {
        {"Conf/TrainLevData", Set({"trainLevData", 4, "id"}, "6"), "row 5: \"id\" is 6 where 5 is due"},
        {"Conf/MissionsData", Set({"missionData", 0, "id"}, "1"), "row 1: \"id\""},
        {"Conf/ChallengeData", Set({"challengeDatas", 3, "id"}, "\"2147483647\""), "row 4: \"id\""},
        {"Conf/EquipConf", Set({"EquipDatas", 2, "id"}, "2"), "row 3: \"id\""},
        {"Conf/GiftTargetData", Set({"giftTargetDatas", 16, "id"}, "-2147483648"), "row 17: \"id\""},
        {"Conf/GiftData", Set({"GiftDatas", 5, "id"}, "5"), "row 6: \"id\""},
        {"Conf/DailyTask", Set({"DailyDatas", 0, "id"}, "0"), "row 1: \"id\""},
    };
    for (const Fault& fault : faults) ExpectRefused(fault);
}

// A reference must lie within what it points to. The place in the message grows with the nesting:
// index 0 of Propetys in the first item becomes row 1, "Propetys" 1. For the award lists it adds
// the position within awtype, so index 2 of awardId is reported at "awtype" 3.
TEST(TableRules, RefuseReferencesPastTheirTables) {
    const Fault faults[] = {
        // An arena card names a range that does not exist.
        {"Conf/ClassicSoloData", Set({"classicSoloDatas", 5, "scene"}, "7"),
         "row 6: \"scene\" is 7, not from 1 to 6"},
        {"Conf/RushData", Set({"RushDataDatas", 5, "scene"}, "9"), "row 6: \"scene\""},
        {"Conf/TrainLevData", Set({"trainLevData", 0, "chestid"}, "25"),
         "row 1: \"chestid\" is 25, which is no row"},
        {"Conf/PrizeLevData", Set({"prizeLevData", 2, "specId"}, "18"), "row 3: \"specId\""},
        {"Conf/MissionsData",
         Both(Set({"missionData", 0, "bridleMoveType"}, "9"), Set({"missionData", 0, "specId"}, "0")),
         "row 1: \"specId\""},
        {"Conf/RushData", Set({"RushDataDatas", 5, "threshold"}, "0"),
         "row 6: \"threshold\" is 0, which is no row"},
        {"Conf/ClassicSoloData", Set({"classicSoloDatas", 1, "bridleMoveType"}, "10"),
         "row 2: \"bridleMoveType\""},
        {"Conf/EquipConf", Set({"EquipDatas", 0, "equipType"}, "5"), "row 1: \"equipType\""},
        {"Conf/EquipConf", Set({"EquipDatas", 0, "Propetys", 0, "type"}, "9"),
         "row 1, \"Propetys\" 1: \"type\""},
        {"Conf/EquipConf", Set({"EquipDatas", 0, "Propetys", 0, "Effectlev"}, "25"),
         "row 1, \"Propetys\" 1: \"Effectlev\""},
        {"Conf/EquipConf", Set({"EquipDatas", 0, "unlockCond"}, "12"), "row 1: \"unlockCond\""},
        {"Conf/EquipConf", Set({"newPlayerEquips", 1, "id"}, "1"),
         "\"newPlayerEquips\" 2: \"id\" is an item of another type"},
        {"Conf/EquipConf", Set({"newPlayerEquips", 0, "id"}, "0"), "\"newPlayerEquips\" 1: \"id\""},
        {"Conf/GiftData", Set({"GiftDatas", 2, "awardDatas", 0, "awardId", 2}, "73"),
         "row 3, \"awardDatas\" 1, \"awtype\" 3: \"awardId\""},
        {"Conf/DailyTask", Set({"DailyDatas", 0, "task"}, "8"), "row 1: \"task\""},
        {"Conf/achievement", Set({"AchievementDatas", 0, "achiev"}, "0"), "row 1: \"achiev\""},
        {"Conf/BallonData", Set({"ballonDatas", 0, "childArray"}, "4"), "row 1: \"childArray\""},
        {"Conf/GiftTargetData", Set({"giftTargetDatas", 0, "scale"}, "[1]"), "row 1: \"scale\""},
    };
    for (const Fault& fault : faults) ExpectRefused(fault);
}

// A list with a single entry can be refused as well as an empty one. The complaint is about the
// list itself, so the key follows a colon, as in row 1: "levData"; a fault inside an entry reads
// row 1, "levData" 1 and then the entry's key.
TEST(TableRules, RefuseEmptyListsThatTheGameDrawsFrom) {
    const Fault faults[] = {
        {"Conf/ClassicAiMatchA", Set({"ClassicAiMatchData", 2, "levData"}, "[]"), "row 3: \"levData\""},
        {"Conf/RushAiMatchA", Set({"RushAiMatchData", 0, "levData"}, "[{\"level\": 1}]"),
         "row 1: \"levData\""},
        {"Conf/ClassicSoloData", Set({"classicSoloDatas", 0, "roundDatas"}, "[]"), "row 1: \"roundDatas\""},
        {"Conf/TrainLevData", Set({"trainLevData", 0, "targetData"}, "[]"), "row 1: \"targetData\""},
        {"Conf/GiftData", Set({"GiftDatas", 0, "levData"}, "[]"), "row 1: \"levData\""},
        {"Conf/GiftData", Set({"GiftDatas", 2, "awardDatas"}, "[]"), "row 3: \"awardDatas\""},
        {"Conf/EquipConf", Set({"EquipDatas", 19, "Propetys"}, R"([{"type": 1, "Effectlev": 1}])"),
         "row 20: \"Propetys\""},
    };
    for (const Fault& fault : faults) ExpectRefused(fault);
}

// Several cases lie just outside a limit and so pin it: 10000 against 1 to 9999, 1.01 against at
// most 1, 25.01 and -140 against -139 to 25. Whoever moves such a limit has to change the range
// spelled out in the message here.
TEST(TableRules, RefuseValuesBeyondWhatTheGameCountsAndConverts) {
    // For a list, the number in the message is its length: one goal gives 1, and a fourth set at
    // index 3 gives 4. A minScore raised to 9 is reported under maxScore, the key held against it.
    // The limits of effectData depend on the property's row: -1 to 1000 in row 4, -139 to 25 in
    // row 8. The added level is given the id 121 to meet the rule on ids, so that its distance is
    // what the message names.
    const Fault faults[] = {
        // Levels: rewards, counts and distances that become whole numbers or divide.
        {"Conf/TrainLevData", Set({"trainLevData", 0, "reward"}, "2147483647"), "row 1: \"reward\""},
        {"Conf/MissionsData", Set({"missionData", 3, "reward"}, "-50"), "row 4: \"reward\""},
        {"Conf/TrainLevData", Set({"trainLevData", 0, "arrowCount"}, "0"), "row 1: \"arrowCount\""},
        {"Conf/TrainLevData", Set({"trainLevData", 0, "distBridle"}, "1e30"), "row 1: \"distBridle\""},
        // A level added after the last.
        {"Conf/TrainLevData",
         Both(Set({"trainLevData", 120, "id"}, "121"), Set({"trainLevData", 120, "distBridle"}, "101")),
         "row 121: \"distBridle\" is 101, not from 5 to 100"},
        {"Conf/TrainLevData", Set({"trainLevData", 0, "maxWind"}, "-1"), "row 1: \"maxWind\""},
        {"Conf/TrainLevData", Set({"trainLevData", 0, "bridleCout"}, "100000"), "row 1: \"bridleCout\""},
        {"Conf/ChallengeData", Set({"challengeDatas", 0, "degreeOfDifficulty"}, "3e38"),
         "row 1: \"degreeOfDifficulty\""},
        {"Conf/MissionsData", Set({"missionData", 3, "arrowCount"}, "10000"),
         "row 4: \"arrowCount\" is 10000, not from 1 to 9999"},
        // The training HUD shows three goals, and measures its bar against the last.
        {"Conf/TrainLevData", Set({"trainLevData", 4, "targetData"}, R"([{"type": 0, "passData": 5}])"),
         "row 5: \"targetData\" is 1, not from 3 to 3"},
        {"Conf/TrainLevData", Set({"trainLevData", 0, "targetData", 2, "passData"}, "0"),
         "row 1, \"targetData\" 3: \"passData\""},
        {"Conf/TrainLevData", Set({"trainLevData", 0, "targetData", 3}, R"({"type": 0, "passData": 30})"),
         "row 1: \"targetData\" is 4, not from 3 to 3"},
        {"Conf/TrainLevData",
         Both(Set({"trainLevData", 0, "bridleCout"}, "2"),
              Both(Set({"trainLevData", 0, "bridleDistAdd"}, "5"),
                   Set({"trainLevData", 0, "bridleDistLife"}, "-1"))),
         "row 1: \"bridleDistLife\" is -1, not from 0"},
        {"Conf/ClassicSoloData", Set({"classicSoloDatas", 0, "roundDatas", 1, "distBridle"}, "-3"),
         "row 1, \"roundDatas\" 2: \"distBridle\""},
        {"Conf/RushData", Set({"RushDataDatas", 0, "maxOnline"}, "1"), "row 1: \"maxOnline\""},
        // Rivals: a share that is divided by, scores that bound a draw.
        {"Conf/ClassicAiMatchA", Set({"ClassicAiMatchData", 0, "levData", 0, "reWinRate"}, "0"),
         "row 1, \"levData\" 1: \"reWinRate\""},
        {"Conf/RushAiMatchA", Set({"RushAiMatchData", 2, "levData", 3, "reWinRate"}, "1.01"),
         "row 3, \"levData\" 4: \"reWinRate\" is 1.01, not above 0 and at most 1"},
        {"Conf/ClassicAiMatchA", Set({"ClassicAiMatchData", 0, "levData", 0, "minScore"}, "9"),
         "row 1, \"levData\" 1: \"maxScore\""},
        {"Conf/RushAiMatchA", Set({"RushAiMatchData", 0, "levData", 0, "minShootInterval"}, "0"),
         "row 1, \"levData\" 1: \"minShootInterval\""},
        // The economy: prices and amounts that are added to a purse.
        {"Conf/EquipConf", Set({"EquipDatas", 0, "price"}, "-1"), "row 1: \"price\""},
        {"Conf/StrengthConf", Set({"StrengthDatas", 0, "price"}, "3e9"), "row 1: \"price\""},
        {"Conf/RechargeConf", Set({"RechargeDatas", 0, "coins"}, "-100"), "row 1: \"coins\""},
        // Bonuses that multiply the gold and experience won.
        {"Conf/EquipPropertyConf", Set({"propTypeDatas", 3, "levelDatas", 0, "effectData"}, "-1.01"),
         "row 4, \"levelDatas\" 1: \"effectData\" is -1.01, not from -1 to 1000"},
        {"Conf/EquipPropertyConf", Set({"propTypeDatas", 5, "levelDatas", 12, "effectData"}, "-1000"),
         "row 6, \"levelDatas\" 13: \"effectData\""},
        // A zoom that narrows the aiming view past the zoom prop's, or widens it to a half turn.
        {"Conf/EquipPropertyConf", Set({"propTypeDatas", 7, "levelDatas", 12, "effectData"}, "25.01"),
         "row 8, \"levelDatas\" 13: \"effectData\" is 25.01, not from -139 to 25"},
        {"Conf/EquipPropertyConf", Set({"propTypeDatas", 7, "levelDatas", 0, "effectData"}, "-140"),
         "row 8, \"levelDatas\" 1: \"effectData\" is -140, not from -139 to 25"},
        {"Conf/ChestData", Set({"ChestDatas", 0, "award", 1}, "-5"), "row 1, \"awtype\" 2: \"award\""},
        {"Conf/DailyTask", Set({"DailyDatas", 0, "passdata"}, "0"), "row 1: \"passdata\""},
        {"Conf/SignInData", Set({"SignInDatas", 2, "award"}, "2147483647"), "row 3: \"award\""},
        {"Conf/BottleTargetData", Set({"bottleTargetDatas", 0, "rowCount"}, "1000"), "row 1: \"rowCount\""},
        {"Conf/ClassicSoloData", Set({"classicSoloDatas", 0, "roundDatas", 2, "arrowCount"}, "10000"),
         "row 1, \"roundDatas\" 3: \"arrowCount\" is 10000, not from 1 to 9999"},
        // A race longer than the mission clock counts to a frame.
        {"Conf/MissionsData",
         Set({"missionData", 0, "targetData", 0}, R"({"type": 6, "condData": 100001, "passData": 1})"),
         "row 1, \"targetData\" 1: \"condData\" is 100001"},
    };
    for (const Fault& fault : faults) ExpectRefused(fault);
}

// A missing number reads as 0 and a missing list as one of length 0. Where 0 is out of range the
// message says that the key is missing, which tells a forgotten key from a wrong value.
TEST(TableRules, SayThatAKeyWithoutADefaultIsMissing) {
    // The last case writes the 0 that the first gets by leaving the key out. Its text,
    // "arrowCount" is 0, does not occur in "arrowCount" is missing, so it is 0, so neither wording
    // can pass for the other.
    const Fault faults[] = {
        {"Conf/TrainLevData", Remove({"trainLevData", 0, "arrowCount"}),
         "row 1: \"arrowCount\" is missing, so it is 0, not from 1 to 9999"},
        {"Conf/TrainLevData", Remove({"trainLevData", 4, "targetData", 2, "passData"}),
         "row 5, \"targetData\" 3: \"passData\" is missing, so it is 0"},
        {"Conf/TrainLevData", Remove({"trainLevData", 0, "targetData"}),
         "row 1: \"targetData\" is missing, so it is 0, not from 3 to 3"},
        {"Conf/DailyTask", Remove({"DailyDatas", 0, "passdata"}),
         "row 1: \"passdata\" is missing, so it is 0"},
        // Written, but as 0: no word of missing.
        {"Conf/TrainLevData", Set({"trainLevData", 0, "arrowCount"}, "0"), "row 1: \"arrowCount\" is 0, not"},
    };
    for (const Fault& fault : faults) ExpectRefused(fault);
}

TEST(TableRules, TakeTheDefaultOfAMissingKeyThatHasOne) {
    const std::string file = "Conf/TrainLevData.json";
    const std::string shipped = Files::Read(file).value();
    Json table = Parsed(shipped);
    // Each pass removes a key from the result of the pass before, so the file written below lacks
    // all six in row 10 at once.
    for (const std::string_view key : {"scene", "chestid", "awardType", "bridleCout", "obstacle", "specId"})
        table = Without(table, std::vector<Step>{"trainLevData", 9, key});
    test::WriteResource(file, table.Dump());
    EXPECT_NO_THROW(ConfTable::CheckAll());
    test::WriteResource(file, shipped);
}

// The lists awtype, award and awardId belong together entry by entry, which is why the -1 at index
// 3 of award is reported at "awtype" 4.
TEST(TableRules, RefuseAwardsPaidForNothingOrNeverPaid) {
    // In row 6 two awards are 0 and the third, of type 3, is 5, yet the pack counts as giving no
    // item, gold or diamonds. The text wanted for row 3 ends at "no item", so it would also match
    // that longer wording.
    const Fault faults[] = {
        // A pack that holds nothing, and a currency pack that gives none.
        {"Conf/GiftData", Set({"GiftDatas", 3, "awardDatas", 0, "award", 3}, "-1"),
         "row 4, \"awardDatas\" 1, \"awtype\" 4: \"award\""},
        {"Conf/GiftData", Set({"GiftDatas", 2, "awardDatas", 0, "awtype"}, "[3, 5, 5, 0, 9]"),
         "row 3, \"awardDatas\" 1: \"awtype\" gives no item"},
        {"Conf/GiftData",
         Set({"GiftDatas", 5, "awardDatas"},
             R"([{"awtype": [2, 1, 3], "award": [0, 0, 5], "awardId": [7, 7, 7]}])"),
         "row 6, \"awardDatas\" 1: \"awtype\" gives no item and no gold or diamonds"},
        {"Conf/RechargeConf", Set({"RechargeDatas", 5, "coins"}, "0"), "row 6: \"coins\" is 0, not from 1"},
    };
    for (const Fault& fault : faults) ExpectRefused(fault);
}

// The StrengthConf case shows that 51 rows are already too many; 20'000 rows show that a limit
// exists, not where it lies.
TEST(TableRules, RefuseMoreRowsThanAScreenCanList) {
    const Fault faults[] = {
        {"Conf/RechargeConf", Rows("RechargeDatas", 20'000)},
        {"Conf/EquipConf", Rows("EquipDatas", 20'000)},
        {"Conf/StrengthConf", Rows("StrengthDatas", 51)},
        {"Conf/TrainLevData", Rows("trainLevData", 20'000)},
    };
    // A complaint about the whole table names no row and follows the file's name after a colon, so
    // the text is built here and not by the overload for a Fault, which puts a comma. It stops
    // before the count.
    for (const Fault& fault : faults)
        ExpectRefused(fault.table, fault.edit, fmt::format("{}.json: it has", fault.table));
}

// Here the table as a whole falls short. The message is written out in full, because the file it
// names can differ from the file edited.
TEST(TableRules, RefuseTablesThatLeaveAKindOfRowWanting) {
    ExpectRefused("Conf/ClassicAiMatchA", First("ClassicAiMatchData", 2),
                  "Conf/ClassicAiMatchA.json: it has rivals for 2 arenas");
    ExpectRefused("Conf/DailyTask",
                  Set({"DailyDatas"}, R"([{"id": 1, "task": 7, "passdata": 1, "desc": "1"}])"),
                  "Conf/DailyTask.json: its tasks are of 1 kinds");
    // A property without levels, or too few, for the items that have it.
    ExpectRefused("Conf/EquipPropertyConf", Set({"propTypeDatas", 0, "levelDatas"}, "[]"),
                  "Conf/EquipConf.json, row 1, \"Propetys\" 1: \"Effectlev\" is 1, not from 0 to 0");
    // With one property left, the first entry of item 1 still finds its type and the second does
    // not, so the fault shows in EquipConf though EquipPropertyConf was edited. In the case
    // before, the property had lost its levels, and their number is the highest Effectlev allowed:
    // 1 against 0 to 0.
    ExpectRefused("Conf/EquipPropertyConf", First("propTypeDatas", 1),
                  "Conf/EquipConf.json, row 1, \"Propetys\" 2: \"type\"");
}

}  // namespace
}  // namespace game
