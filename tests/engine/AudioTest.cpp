/*
 * Runs the audio host with SDL's dummy driver or with a driver that does not exist, and checks
 * which clips play, which reach the listener and which are logged as errors.
 */
#include "engine/host/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/Harness.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public testing::Test {
protected:
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it has to be removed before the fixture
        // is destroyed.
        Audio::Close();
        Audio::SetListener({});
    }

    bool OpenWithDriver(const char* driver) {
        // SDL reads the variable when audio is opened, so it must be set before Open.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::SetListener([this](std::string_view path) { heard.emplace_back(path); });
        return Audio::Open();
    }

    std::vector<std::string> heard;
    test::LogCapture log;
};

TEST_F(AudioTest, EffectsOverlapAndStopTogetherUnderTheMusic) {
    ASSERT_TRUE(OpenWithDriver("dummy"));
    Audio::PlayMusic("sound/forest");
    Audio::PlayMusic("sound/winter");
    // Three plays of one clip count as three effects: a new play does not cut off the one before
    // it.
    for (int i = 0; i < 3; ++i) Audio::PlayEffect("sound/applause");
    EXPECT_EQ(Audio::PlayingEffectCount(), 3);

    Audio::StopEffects();
    EXPECT_EQ(Audio::PlayingEffectCount(), 0);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(AudioTest, ADamagedClipIsNamedInTheLog) {
    test::WriteResource("sound/torn.ogg", "OggS and then nothing of use");
    ASSERT_TRUE(OpenWithDriver("dummy"));
    Audio::PlayEffect("sound/torn");
    Audio::PlayMusic("sound/torn");
    EXPECT_FALSE(Audio::IsMusicPlaying());
    // Each of the two calls logs the clip's name once, and a damaged music clip does not count as
    // playing.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("sound/torn"), HasSubstr("sound/torn")));
}

TEST_F(AudioTest, WithoutADeviceClipsPlayInSilenceAndAMissingOneIsStillAnError) {
    ASSERT_FALSE(OpenWithDriver("no-such-driver"));
    Audio::PlayMusic("sound/forest");
    Audio::PlayEffect("sound/Arrow Shot");
    Audio::PlayEffect("sound/absent");
    // Pausing and stopping must also work with no device open, without an error of their own.
    Audio::SetPaused(true);
    Audio::StopEffects();
    // The two existing clips are reported to the listener even in silence, while the absent one
    // appears only in the log.
    EXPECT_THAT(heard, ElementsAre("sound/forest", "sound/Arrow Shot"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("sound/absent")));
}

}  // namespace
}  // namespace engine
