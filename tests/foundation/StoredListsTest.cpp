/*
 * Pins the text in which lists of numbers, strings and flags are stored, since saves are read back
 * in the same form. Numbers are joined by "|" and strings by line breaks, and flag sets are stored
 * as a list of 32-bit words. A range sort from PublicFunction is checked as well.
 */
#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "foundation/BitMapManager.h"
#include "foundation/Game.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StoredLists, KeepTheirTextForm) {
    PrefsArrayStore::SetIntList("ints", {3, -1, 20});
    PrefsArrayStore::SetFloatList("floats", {0.5f, 2});
    PrefsArrayStore::SetStringArray("texts", {"", "a", ""});
    EXPECT_EQ(Settings::GetString("ints"), "3|-1|20");
    EXPECT_EQ(Settings::GetString("floats"), "0.5|2");
    EXPECT_EQ(Settings::GetString("texts"), "\na\n");
    EXPECT_THAT(PrefsArrayStore::GetIntList("ints"), ElementsAre(3, -1, 20));
    EXPECT_THAT(PrefsArrayStore::GetFloatList("floats"), ElementsAre(0.5f, 2));
    EXPECT_THAT(PrefsArrayStore::GetStringArray("texts"), ElementsAre("", "a", ""));
}

TEST(StoredLists, AnEmptyListDeletesItsKeyAndRubbishReadsZero) {
    Settings::SetString("list", "7|seven||1.5");
    // A word, an empty place and a fraction each read as 0 but keep their position, so later
    // entries do not shift.
    EXPECT_THAT(PrefsArrayStore::GetIntList("list"), ElementsAre(7, 0, 0, 0));
    EXPECT_TRUE(PrefsArrayStore::SetIntList("list", {}));
    EXPECT_FALSE(Settings::Has("list"));
    EXPECT_THAT(PrefsArrayStore::GetIntList("list"), IsEmpty());
}

TEST(FlagSets, SpanWordsAndKeepWhatFitsASmallerTable) {
    std::vector<int> flags;
    // The number is the highest id, not a count: ids 0 to 32 need two words.
    BitMapManager::LoadLoacalBitmap(32, flags, "flags");
    // Id 31 is the sign bit of the first word, hence -2147483648, and id 32 is the lowest bit of
    // the second, hence 1. Ids 64 and -1 lie outside and are ignored.
    for (int id : {0, 31, 32, 64, -1}) BitMapManager::SetBitmap(flags, id, true, "flags");
    BitMapManager::SetBitmap(flags, 0, false, "flags");
    EXPECT_EQ(Settings::GetString("flags"), "-2147483648|1");
    EXPECT_EQ(BitMapManager::GetCompleteCount(flags), 2);

    // With 31 as the highest id one word is enough; the second is dropped from memory and from the
    // store.
    BitMapManager::LoadLoacalBitmap(31, flags, "flags");
    EXPECT_TRUE(BitMapManager::GetBitmap(flags, 31));
    EXPECT_FALSE(BitMapManager::GetBitmap(flags, 32));
    EXPECT_EQ(Settings::GetString("flags"), "-2147483648");
}

TEST(PublicFunction, SortsOnlyTheRangeAskedFor) {
    std::vector list{9, 5, 1, 4, 1, 0};
    // The start lies after the end, so nothing moves. The next call includes both its ends and
    // sorts 5, 1, 4, 1 only.
    PublicFunction::QSortListInt(list, 3, 2);
    PublicFunction::QSortListInt(list, 1, 4);
    EXPECT_THAT(list, ElementsAre(9, 1, 1, 4, 5, 0));
}

}  // namespace
}  // namespace game
