#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The stored settings: integers, floats and texts under text keys. A write reads back at once and reaches
/// the disk with the rest of its frame, all or nothing. Until a store is opened they live in memory only.
namespace engine::Settings {

using Value = std::variant<int, float, std::string>;

/// Replaces the settings with those stored in `folder`, which is created if need be. A damaged store is moved
/// aside and a new one begun. False, with the reason logged, if nothing can be stored there now. A store that
/// another running game holds is left to it. Any other failure, a full disk or a read-only folder say, leaves
/// the settings as the store holds them, or empty if it cannot be read, in memory, and the store is opened
/// once it can be, by `TryWrite` or by the frame's commit, which tries about once a second. Its first commit
/// then stores them all, unless somebody else has saved there meanwhile.
bool Open(const std::filesystem::path& folder);
/// Whether the store could not be opened yet, and is still to be.
bool IsOpenPending();
/// Commits, closes the store and forgets every setting.
void Close();
/// Where the last `Open` kept a damaged store that it moved aside; empty if it found none.
const std::filesystem::path& MovedAside();

/// A missing key, or one of another type, reads as `fallback`. An integer also reads as a float. A stored
/// number too wide for its type can only be somebody else's, and reads as missing.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Value> Get(std::string_view key);
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Set(std::string_view key, Value value);
void Delete(std::string_view key);
void DeleteAll();

/// Whether writes are reaching the disk: false from a failed write until one succeeds. The writing itself
/// is left to `Commit`, so that a purchase made of several saves is never half stored.
bool Save();
/// `Save`, after a write: for a caller that must know whether the disk takes writes now, and not only whether
/// it took the last commit. While a failure lasts, that write stores what the frames before could not, as
/// they left it; otherwise it holds no setting. This frame's changes still wait for its commit, so that a
/// purchase made of several saves is never half stored.
bool TryWrite();
/// Stores every change since the last successful commit as one transaction; a failure keeps them for the
/// next. The frame loop calls this once a frame, on suspend and on quit.
bool Commit();

}  // namespace engine::Settings
