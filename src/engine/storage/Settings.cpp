#include "engine/storage/Settings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SettingsFile.h"

namespace engine::Settings {
namespace {

constexpr const char* kFileName = "settings.db";
/// A failed open waits for the disk to sync what it undid, which would slow every frame while the disk is
/// full. So the frame's commit tries again only about once a second; a check that must know now tries at
/// once.
constexpr int kCommitsBetweenOpens = 60;

struct State {
    SettingsFile::Values values;
    SettingsFile::Keys changed;  // Written or deleted since the last successful commit.
    std::optional<SettingsFile> file;
    // The folder of a store that could not be opened, while each commit tries again to open it.
    std::filesystem::path unopened;
    int commitsUntilOpen = 0;
    std::filesystem::path movedAside;
    bool isFailing = false;
} state;

template <class T>
const T* Find(std::string_view key) {
    const auto found = state.values.find(key);
    return found != state.values.end() ? std::get_if<T>(&found->second) : nullptr;
}

struct Opened {
    SettingsFile file;
    SettingsFile::Values values;
};

Opened Load(const std::filesystem::path& path) {
    SettingsFile file(path);
    SettingsFile::Values values = file.Read();
    return {std::move(file), std::move(values)};
}

/// The store in `folder`, or a new one in place of a damaged one, which is moved aside.
Opened OpenIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / kFileName;
    try {
        return Load(path);
    } catch (const SettingsFile::Error& error) {
        if (!error.isDamage) throw;
        state.movedAside = SettingsFile::MoveAside(path);
        Log::Error("The saved game cannot be read ({}). It is kept as {}, and a new one begins.",
                   error.what(), state.movedAside.string());
        return Load(path);
    }
}

/// Until the store opens, the settings in memory are all that has been played since the start, on top of
/// nothing: there was no store, or a damaged one was moved aside. So they are all stored at its first commit.
void OpenLate() {
    if (state.file || state.unopened.empty()) return;
    try {
        Opened opened = OpenIn(state.unopened);
        if (!opened.values.empty()) {
            // Only another game, running meanwhile, can have saved there; storing this one over it would lose
            // that one.
            Log::Error("Another game has saved in {} meanwhile, and this one is not saved over it",
                       state.unopened.string());
            state.unopened.clear();
            return;
        }
        state.file = std::move(opened.file);
        state.unopened.clear();
        for (const auto& [key, value] : state.values) state.changed.insert(key);
    } catch (const SettingsFile::Error& error) {
        if (!error.isHeld) return;
        Log::Error("Another game has opened the saved game in {} meanwhile: {}", state.unopened.string(),
                   error.what());
        state.unopened.clear();
    } catch (const std::runtime_error&) {
        // Still out of room, most likely; the next commit tries again.
    }
}

void NoteFailure(const SettingsFile::Error& error) {
    // Every frame tries again; the log hears of the first failure only.
    if (!std::exchange(state.isFailing, true)) Log::Error("Cannot save the game: {}", error.what());
}

void NoteSuccess() {
    if (std::exchange(state.isFailing, false)) Log::Info("The game is being saved again.");
}

void Touch() {
    try {
        state.file->Touch();
        if (state.changed.empty()) NoteSuccess();
    } catch (const SettingsFile::Error& error) {
        NoteFailure(error);
    }
}

}  // namespace

bool Open(const std::filesystem::path& folder) {
    Close();
    try {
        Opened opened = OpenIn(folder);
        state.values = std::move(opened.values);
        state.file = std::move(opened.file);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open the saved game in {}: {}", folder.string(), error.what());
        state.isFailing = true;
        // Another game's store is left to it; any other cause, a full disk say, may pass.
        const auto* fault = dynamic_cast<const SettingsFile::Error*>(&error);
        if (!fault || !fault->isHeld) state.unopened = folder;
    }
    return !state.isFailing;
}

bool IsOpenPending() {
    return !state.unopened.empty();
}

void Close() {
    OpenLate();
    Commit();
    state = {};
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Value> Get(std::string_view key) {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return std::nullopt;
    return found->second;
}

bool Has(std::string_view key) {
    return state.values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Set(std::string_view key, Value value) {
    const auto found = state.values.find(key);
    if (found != state.values.end() && found->second == value) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changed.emplace(key);
}

void Delete(std::string_view key) {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return;
    state.changed.emplace(key);
    state.values.erase(found);
}

void DeleteAll() {
    for (const auto& [key, value] : state.values) state.changed.insert(key);
    state.values.clear();
}

const std::filesystem::path& MovedAside() {
    return state.movedAside;
}

bool Save() {
    return !state.isFailing;
}

bool Commit() {
    if (--state.commitsUntilOpen <= 0) {
        state.commitsUntilOpen = kCommitsBetweenOpens;
        OpenLate();
    }
    if (!state.file) return !state.isFailing;
    if (state.changed.empty()) {
        // A failure with nothing left to store is over once the disk takes a write again.
        if (state.isFailing) Touch();
        return !state.isFailing;
    }
    try {
        state.file->Write(state.values, state.changed);
        state.changed.clear();
        NoteSuccess();
    } catch (const SettingsFile::Error& error) {
        NoteFailure(error);
    }
    return !state.isFailing;
}

bool TryWrite() {
    OpenLate();
    // Changes that failed are tried again by the frame's commit, and only that can end their failure.
    if (state.file && (state.changed.empty() || !state.isFailing)) Touch();
    return !state.isFailing;
}

}  // namespace engine::Settings
