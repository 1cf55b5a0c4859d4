#pragma once

#include <string_view>
#include <vector>

/// Sets of flags, 32 to a word, stored as a list under `bitmapName`. A flag outside the set reads false and
/// cannot be set.
namespace game::BitMapManager {

/// Makes an all-clear set for `totalCount` flags, and stores nothing.
void ResetBitMap(int totalCount, std::vector<int>& bitmap, std::string_view bitmapName = {});
/// Loads as much of the stored set as fits `totalCount` flags, and stores the result.
void LoadLoacalBitmap(int totalCount, std::vector<int>& bitmap, std::string_view bitmapName);
void SaveLoacalBitmap(const std::vector<int>& bitmap, std::string_view bitmapName);

bool GetBitmap(const std::vector<int>& bitmap, int id);
/// Stores the set at once.
void SetBitmap(std::vector<int>& bitmap, int id, bool isFinish, std::string_view bitmapName);
int GetCompleteCount(const std::vector<int>& bitmap);

}  // namespace game::BitMapManager
