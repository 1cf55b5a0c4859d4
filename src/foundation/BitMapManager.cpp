/*
 * Packs flags into integers, flag id in bit id % 32 of word id / 32, and hands the whole list to
 * the array store after a load or a change. The caller owns the list; nothing is kept here between
 * calls.
 */
#include "foundation/BitMapManager.h"

#include <algorithm>
#include <bit>

#include "foundation/PrefsArrayStore.h"

namespace game::BitMapManager {
namespace {

constexpr int kWordBits = 32;

bool Holds(const std::vector<int>& bitmap, int id) {
    return id >= 0 && id / kWordBits < std::ssize(bitmap);
}

// Shifted as unsigned, so that bit 31 is reached without overflowing a signed int.
int Mask(int id) {
    return static_cast<int>(1u << (id % kWordBits));
}

}  // namespace

void ResetBitMap(int totalCount, std::vector<int>& bitmap, std::string_view) {
    // 40 flags take 2 words and 64 take 3, so even an id equal to the count has a place.
    bitmap.assign(totalCount / kWordBits + 1, 0);
}

void LoadLoacalBitmap(int totalCount, std::vector<int>& bitmap, std::string_view bitmapName) {
    ResetBitMap(totalCount, bitmap);
    const std::vector<int> stored = PrefsArrayStore::GetIntArray(bitmapName);
    // A shorter stored list leaves the remaining words clear. A longer one loses its tail, in the
    // store too after the save below.
    std::copy_n(stored.begin(), std::min(stored.size(), bitmap.size()), bitmap.begin());
    SaveLoacalBitmap(bitmap, bitmapName);
}

void SaveLoacalBitmap(const std::vector<int>& bitmap, std::string_view bitmapName) {
    PrefsArrayStore::SetIntArray(bitmapName, bitmap);
}

bool GetBitmap(const std::vector<int>& bitmap, int id) {
    return Holds(bitmap, id) && (bitmap[id / kWordBits] & Mask(id)) != 0;
}

void SetBitmap(std::vector<int>& bitmap, int id, bool isFinish, std::string_view bitmapName) {
    if (!Holds(bitmap, id)) return;
    int& word = bitmap[id / kWordBits];
    word = isFinish ? word | Mask(id) : word & ~Mask(id);
    SaveLoacalBitmap(bitmap, bitmapName);
}

// Counts whole words, so a flag set beyond the total in the last word counts too.
int GetCompleteCount(const std::vector<int>& bitmap) {
    int count = 0;
    for (int word : bitmap) count += std::popcount(static_cast<unsigned>(word));
    return count;
}

}  // namespace game::BitMapManager
