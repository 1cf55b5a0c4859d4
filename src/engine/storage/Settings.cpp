#include "engine/storage/Settings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/SettingsFile.h"

namespace engine::Settings {
namespace {

constexpr const char* kFileName = "settings.db";

struct State {
    SettingsFile::Values values;
    SettingsFile::Keys changed;  // Written or deleted since the last successful commit.
    std::optional<SettingsFile> file;
    std::filesystem::path movedAside;
    bool isFailing = false;
} state;

template <class T>
const T* Find(std::string_view key) {
    const auto found = state.values.find(key);
    return found != state.values.end() ? std::get_if<T>(&found->second) : nullptr;
}

void Load(const std::filesystem::path& path) {
    SettingsFile file(path);
    state.values = file.Read();
    state.file = std::move(file);
}

void LoadOrBeginAnew(const std::filesystem::path& path) {
    try {
        Load(path);
    } catch (const SettingsFile::Error& error) {
        if (!error.isDamage) throw;
        state.movedAside = SettingsFile::MoveAside(path);
        Log::Error("The saved game cannot be read ({}). It is kept as {}, and a new one begins.",
                   error.what(), state.movedAside.string());
        Load(path);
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
        std::filesystem::create_directories(folder);
        LoadOrBeginAnew(folder / kFileName);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open the saved game in {}: {}", folder.string(), error.what());
        state.isFailing = true;
    }
    return !state.isFailing;
}

void Close() {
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
    // Changes that failed are tried again by the frame's commit, and only that can end their failure.
    if (state.file && (state.changed.empty() || !state.isFailing)) Touch();
    return !state.isFailing;
}

}  // namespace engine::Settings
