/*
 * Turns scene numbers and sound events into clip paths and hands them to Audio while the matching
 * switch is on. A scene number leads through kMusicOfScene to a position in kMusic, and PlayMusic
 * remembers that position in curClipIndex so that ChangeMusicEnable can resume the piece. An event
 * leads through CuePath to PlaySound. All state is static and shared by every caller, and
 * InitSoundInfo fills it from the stored settings before the first piece starts.
 */
#include "foundation/MusicManager.h"

#include "engine/host/Audio.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"

namespace game {
namespace {

// The order matters, because kMusicOfScene and curClipIndex hold positions in this list. Scene 4,
// for example, maps to position 3, "sound/summer".
constexpr std::array kMusic{"sound/UiGMG", "sound/forest", "sound/sportground", "sound/summer",
                            "sound/winter"};
/// Positions in `kMusic`, by scene number.
constexpr std::array kMusicOfScene{0, 1, 2, 1, 3, 3, 4};
// Limits only what is preloaded, not the points that may be passed for playing.
constexpr int kHighestScoreCall = 10;
/// The pieces are mastered about as loud as a menu's tap. At half the mixer's volume, 6 dB down, the music is
/// a bed beneath every cue, the shot's above all, instead of beside them.
constexpr float kMusicVolume = 0.5f;

std::string ClipName(SoundEvent type, int condData) {
    using enum SoundEvent;
    // There is no default, so a compiler can warn about an event left out. `back` leaves the
    // switch and gets its name from the last line, as would a value outside the enum. Only
    // getArrowPoints uses condData: 7 gives "point7_male".
    switch (type) {
        case getArrowPoints: return fmt::format("point{}_male", condData);
        case clickBtn: return "botton";
        case classicMatchFinish: return "findfinish";
        case classicMatching: return "findopponent";
        case classicMatchBegin: return "findingbegin";
        case borderFlyIn: return "jump-back";
        case borderFlyOut: return "jump-to";
        case reward: return "reward";
        case finishAndWin: return "piglevelwin";
        case finish: return "finish";
        case finishAndLose: return "lose";
        case compeleteOnmeMission: return "win_1";
        case compeleteAllMissions: return "completetask";
        case winTrainCup: return "cupwin";
        case classicCupAppear: return "cupappear";
        case classicCupCollect: return "cupcollect";
        case classicWin: return "you_win_male";
        case classicLose: return "you_lose_male";
        case collectACoin: return "Coin";
        case goNextSence: return "bottonA";
        case backNextSence: return "bottonB";
        case sliderItem: return "Slide";
        case ready: return "ready";
        case go: return "go";
        case arrowShot: return "Arrow Shot";
        case arrowShotPerf: return "Arrow Shot2";
        case clickPanel: return "click_1";
        case clickItem: return "click_2";
        case sale: return "sale";
        case speedUp: return "moveQuickly";
        case niceShoot: return "niceshoot";
        case missTarget: return "shootmiss";
        case failfinish: return "failfinish";
        case applause: return "applause";
        case huanhu: return "huanhu";
        case heartbeat: return "heartbeat";
        case cutdown: return "cutdown";
        case unlock: return "unlock";
        case excting: return "excting";
        case hitBalloon: return "hitBallon";
        case hitError: return "hitError";
        case hitBoli: return "hitBoli";
        case changegift: return "changegift";
        case hitGround: return "hitGround";
        case back: break;
    }
    return "back";
}

std::string CuePath(SoundEvent type, int condData) {
    // Preloading and playing both build their paths here, so a cue is played under the same path
    // it was preloaded with.
    return "sound/" + ClipName(type, condData);
}

/// Decoding a cue when it is first played would hold up a frame in the middle of a shot.
void PreloadCues() {
    // Relies on `back` being the first event, `hitGround` the last, and the values between having
    // no gaps. An event added after `hitGround` is not preloaded unless this bound moves too.
    for (int cue = static_cast<int>(SoundEvent::back); cue <= static_cast<int>(SoundEvent::hitGround);
         ++cue) {
        const auto type = static_cast<SoundEvent>(cue);
        const int variants = type == SoundEvent::getArrowPoints ? kHighestScoreCall : 1;
        // Variants count from 1, so the calls "point1_male" to "point10_male" are loaded, and each
        // other event once.
        for (int variant = 1; variant <= variants; ++variant) Audio::PreloadEffect(CuePath(type, variant));
    }
}

}  // namespace

void MusicManager::InitSoundInfo() {
    // The switches must be read before PlayBGM below, since PlayMusic tests isMusicEnable.
    isSoundEnable = Stored::Flag("isSoundEnable", true);
    isMusicEnable = Stored::Flag("isMusicEnable", true);
    PreloadCues();
    Audio::SetMusicVolume(kMusicVolume);
    // Needed when the music is off: PlayMusic then returns without choosing a piece, and switching
    // the music on later starts this one.
    curClipIndex = 0;
    PlayBGM(0);
}

void MusicManager::PlayBGM(int senceid) {
    // A number outside the table, below 0 or above 6, changes nothing, and the current piece plays
    // on.
    if (const int* index = ItemAt(kMusicOfScene, senceid)) PlayMusic(*index);
}

void MusicManager::PlayMusic(int index) {
    // Returning before curClipIndex is set means that a piece asked for while the music is off is
    // not remembered.
    if (!isMusicEnable) return;
    Audio::PlayMusic(kMusic.at(index));
    curClipIndex = index;
}

void MusicManager::StopMusic() {
    Audio::StopMusic();
}

void MusicManager::PlayMenuMusic() {
    StopMusic();
    PlayBGM(0);
}

void MusicManager::PlaySound(std::string_view soundPath) {
    if (isSoundEnable) Audio::PlayEffect(soundPath);
}

void MusicManager::PlaySoundWithEvent(SoundEvent type, int condData) {
    PlaySound(CuePath(type, condData));
}

Routine MusicManager::PlaySoundWithEvent(float delay, SoundEvent type, int condData) {
    // The switch is tested after the wait, so turning the sound off during the delay silences this
    // cue too.
    co_await Seconds{delay};
    PlaySoundWithEvent(type, condData);
}

void MusicManager::StopSound() {
    Audio::StopEffects();
}

void MusicManager::ChangeSoundEnable() {
    Stored::Set("isSoundEnable", isSoundEnable, !isSoundEnable);
    // Reads the field after Set, so it acts on the new state: switching off also cuts the effects
    // already playing.
    if (!isSoundEnable) StopSound();
}

void MusicManager::ChangeMusicEnable() {
    Stored::Set("isMusicEnable", isMusicEnable, !isMusicEnable);
    if (isMusicEnable) {
        // Works only because isMusicEnable is on by now, as PlayMusic would otherwise return at
        // once.
        PlayMusic(curClipIndex);
    } else {
        StopMusic();
    }
}

}  // namespace game
