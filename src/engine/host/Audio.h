#pragma once

#include <functional>
#include <string_view>

/// One looping piece of music and any number of overlapping effects. A clip is named by its resource path,
/// without ".ogg". Until a device is open everything works, in silence; a missing clip is an error either
/// way.
namespace engine::Audio {

/// False, with a warning, if there is no audio device.
bool Open();
void Close();
/// Holds all sound where it is, while the application is suspended.
void SetPaused(bool paused);

/// Loops a clip from its start, in place of whatever music was playing.
void PlayMusic(std::string_view path);
void StopMusic();
bool IsMusicPlaying();
/// The music's share of full volume, 0 to 1, kept across devices and pieces; effects always play in full.
void SetMusicVolume(float volume);
float MusicVolume();

void PlayEffect(std::string_view path);
/// Decodes an effect now, so that its first playing does not hold up a frame.
void PreloadEffect(std::string_view path);
void StopEffects();
/// How many effects can be heard at this moment.
int PlayingEffectCount();

/// Hears the path of every clip that starts, music or effect, with or without a device.
using Listener = std::function<void(std::string_view path)>;
void SetListener(Listener listener);

}  // namespace engine::Audio
