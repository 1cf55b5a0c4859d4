/*
 * Plays sound through SDL_mixer: one streamed piece of music, and effects that are decoded once
 * and kept by path. Without a device the same paths run with null streams and chunks, so missing
 * files are still reported and the listener still hears of clips. `Open` and `Close` both drop
 * what was loaded, since it belongs to one state of the device.
 */
#include "engine/host/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/host/Files.h"

namespace engine::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;  // 23 ms: a twang still lands with its arrow.
constexpr int kVoices = 24;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Effect = std::unique_ptr<Mix_Chunk, Free>;  // Null in silence.

/// Music is decoded as it plays, so its file stays in memory beside it.
struct Music {
    std::string file;
    // Declared after `file` so that it is destroyed first, while the bytes it reads still exist.
    std::unique_ptr<Mix_Music, Free> stream;  // Null in silence.
};

bool isOpen = false;
float musicVolume = 1;
std::optional<Music> music;
// Silent effects are kept too, as null. `std::less<>` lets a `string_view` be looked up without
// building a string.
std::map<std::string, Effect, std::less<>> effects;
Listener listener;

std::optional<std::string> ReadClip(std::string_view path) {
    auto file = Files::Read(std::string(path) + ".ogg");
    if (!file) Log::Error("The sound {}.ogg is missing", path);
    return file;
}

// Copies nothing: `file` must outlive the stream made over it.
SDL_RWops* StreamOver(const std::string& file) {
    return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

void ReportUnplayable(std::string_view path) {
    Log::Error("The sound {}.ogg cannot be played: {}", path, Mix_GetError());
}

// Null means that the file is missing, which is not remembered, so the next request tries again. A
// pointer to a null `Effect` means silence or a failed decoding; that is kept, and reported only
// once. Map entries do not move, so the pointer holds until `Close`.
const Effect* LoadEffect(std::string_view path) {
    if (const auto found = effects.find(path); found != effects.end()) return &found->second;
    const auto file = ReadClip(path);
    if (!file) return nullptr;

    Effect effect(isOpen ? Mix_LoadWAV_RW(StreamOver(*file), SDL_TRUE) : nullptr);
    if (isOpen && !effect) ReportUnplayable(path);
    return &effects.emplace(path, std::move(effect)).first->second;
}

/// A free voice, or else the one that has sounded longest and will be missed least.
int ChooseVoice() {
    const int voice = Mix_GroupAvailable(kAllVoices);
    return voice >= 0 ? voice : Mix_GroupOldest(kAllVoices);
}

void ApplyMusicVolume() {
    // A volume of 0.5 becomes 64 of the mixer's 128. Without a device the value just waits for
    // `Open` to apply it.
    if (isOpen) Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume * MIX_MAX_VOLUME)));
}

}  // namespace

bool Open() {
    // Clears the null effects kept during silence, which would otherwise stay mute on the new
    // device.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) == 0;
        // Balances the successful initialisation above, as `Close` does nothing to SDL while
        // `isOpen` is false.
        if (!isOpen) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (isOpen) {
        Mix_AllocateChannels(kVoices);
        ApplyMusicVolume();
    } else {
        Log::Warning("Playing without sound: {}", SDL_GetError());
    }
    return isOpen;
}

void Close() {
    // Music and chunks must be freed while the mixer is still open, so they go before it closes.
    music.reset();
    effects.clear();
    if (!isOpen) return;
    isOpen = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SetPaused(bool paused) {
    if (!isOpen) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(kAllVoices);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(kAllVoices);
    }
}

void PlayMusic(std::string_view path) {
    // Comes before the file is read, so a missing clip leaves silence and not the previous piece.
    StopMusic();
    auto file = ReadClip(path);
    if (!file) return;

    music = Music{std::move(*file), nullptr};
    if (isOpen) {
        // Made only once the bytes are in their final place in `music`; moving a string can change
        // the address of its data.
        music->stream.reset(Mix_LoadMUS_RW(StreamOver(music->file), SDL_TRUE));
        if (!music->stream || Mix_PlayMusic(music->stream.get(), kForever) != 0) {
            ReportUnplayable(path);
            return StopMusic();
        }
    }
    if (listener) listener(path);
}

void StopMusic() {
    // Freeing the stream also halts it in the mixer.
    music.reset();
}

void SetMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

float MusicVolume() {
    return musicVolume;
}

bool IsMusicPlaying() {
    // Without a device, a piece counts as playing from `PlayMusic` until it is stopped.
    return isOpen ? Mix_PlayingMusic() != 0 : music.has_value();
}

void PlayEffect(std::string_view path) {
    const Effect* effect = LoadEffect(path);
    if (!effect) return;
    // A null effect takes no voice, but the listener below is told all the same.
    if (*effect) Mix_PlayChannel(ChooseVoice(), effect->get(), 0);
    if (listener) listener(path);
}

void PreloadEffect(std::string_view path) {
    LoadEffect(path);
}

void StopEffects() {
    if (isOpen) Mix_HaltChannel(kAllVoices);
}

int PlayingEffectCount() {
    return isOpen ? Mix_Playing(kAllVoices) : 0;
}

void SetListener(Listener newListener) {
    listener = std::move(newListener);
}

}  // namespace engine::Audio
