/*
 * Records the path of each sound the engine starts and compares that list with what MusicManager
 * was asked to play. SetUp installs the listener before InitSoundInfo, because that call already
 * starts "sound/UiGMG", the first entry in the lists below. The switches are static state that is
 * also written to the store.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/host/Audio.h"
#include "foundation/MusicManager.h"
#include "support/Harness.h"

namespace game {
namespace {

using testing::ElementsAre;

class Music : public testing::Test {
protected:
    void SetUp() override {
        Audio::SetListener([this](std::string_view path) { heard.emplace_back(path); });
        MusicManager::InitSoundInfo();
    }
    // Every cue is preloaded, so a missing clip shows here.
    void TearDown() override { EXPECT_THAT(log.errors, ElementsAre()); }

    test::LogCapture log;
    std::vector<std::string> heard;
};

TEST_F(Music, FollowsTheSceneAndResumesWhatWasLastHeard) {
    for (int scene : {1, 3, 7, 5}) MusicManager::PlayBGM(scene);
    MusicManager::ChangeMusicEnable();
    MusicManager::PlayBGM(6);
    MusicManager::ChangeMusicEnable();
    EXPECT_THAT(heard,
                ElementsAre("sound/UiGMG", "sound/forest", "sound/forest", "sound/summer", "sound/summer"));
}

TEST_F(Music, SitsUnderTheCues) {
    // The clips of both are mastered to a close loudness; the mixer puts the music beneath.
    EXPECT_LE(20 * std::log10(Audio::MusicVolume()), -6.0f);
    // Zero volume would pass the line above, since log10(0) is minus infinity; -6 dB is a factor
    // of about 0.5.
    EXPECT_GT(Audio::MusicVolume(), 0.0f);
}

TEST_F(Music, TheSwitchSilencesWaitingCuesAndIsRemembered) {
    const auto owner = Object::Create("owner")->Add<Component>();
    owner->Run(MusicManager::PlaySoundWithEvent(0.5f, SoundEvent::getArrowPoints, 10));
    owner->Run(MusicManager::PlaySoundWithEvent(1.5f, SoundEvent::applause));
    // One second in, the 0.5 s cue has sounded and the 1.5 s one is still waiting when the switch
    // goes off.
    test::RunSeconds(1);
    MusicManager::ChangeSoundEnable();
    test::RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("sound/UiGMG", "sound/point10_male"));

    // Only the value in memory is turned back on, so the false after InitSoundInfo must come from
    // the store.
    MusicManager::isSoundEnable = true;
    MusicManager::InitSoundInfo();
    EXPECT_FALSE(MusicManager::isSoundEnable);
}

}  // namespace
}  // namespace game
