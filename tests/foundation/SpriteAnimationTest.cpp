/*
 * Plays small numbered pictures through SpriteAnimation and writes down, as a string of digits,
 * which page shows after each fixed time step. Play builds and starts an animation and Watch
 * advances the frames, so one string captures order, looping and pauses. A separate test covers
 * the static batch list in SpriteFrameManager.
 */
#include "foundation/SpriteAnimation.h"

#include <gmock/gmock.h>

#include "support/Harness.h"

namespace game {
namespace {

class FlipBook : public testing::Test {
protected:
    void SetUp() override {
        // Page 3 is left out although four are asked for below: the gap is skipped without an
        // error, and the pages are 1, 2 and 4.
        for (int i : {1, 2, 4}) {
            test::WriteResource(fmt::format("book/page{}.svg", i), R"(<svg width="8" height="8"/>)");
        }
        frames = SpriteFrameManager::InitSpriteFrame("book/", "page", 4);
    }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static Ref<SpriteAnimation> Play(std::vector<Sprite> pages, bool loop, float interval) {
        const auto animation = test::Spawn("<image><SpriteAnimation/></image>")->Get<SpriteAnimation>();
        animation->InitSpriteFrame(std::move(pages), loop, 20, interval);
        animation->play();
        return animation;
    }

    /// The page that shows after each step; "-" while hidden.
    static std::string Watch(Ref<SpriteAnimation> animation, int steps) {
        std::string pages;
        for (int i = 0; i < steps; ++i) {
            test::RunFrames(1, 0.0625f);
            const Object& object = animation->object();
            // The sprite's path ends in the page number, so its last character names the page.
            pages += object.IsActive() ? object.Get<Image>()->sprite.Path().back() : '-';
        }
        return pages;
    }

    test::LogCapture log;
    std::vector<Sprite> frames;
};

TEST_F(FlipBook, PlaysOnceLoopsOrPausesBetweenPasses) {
    // Page 1 shows from play() on, so the first step already gives 2. Each step turns one page; a
    // single pass then stays on 4.
    EXPECT_EQ(Watch(Play(frames, false, 0), 5), "24444");
    EXPECT_EQ(Watch(Play(frames, true, 0), 5), "24124");
    // The 0.1 s pause takes two steps of 0.0625 s, hence two dashes before page 1 returns.
    EXPECT_EQ(Watch(Play(frames, true, 0.1f), 8), "24--124-");
}

TEST_F(FlipBook, StopCancelsTheNextPass) {
    const auto animation = Play(frames, true, 0.1f);
    // Three steps end at "24-", inside the pause, with the next pass already due.
    Watch(animation, 3);
    animation->stop();
    EXPECT_EQ(Watch(animation, 4), "----");
}

TEST_F(FlipBook, DoesNothingWithoutFrames) {
    const auto animation = Play({}, true, 0);
    test::RunSeconds(1);
    EXPECT_FALSE(animation->object().Get<Image>()->sprite);
}

TEST_F(FlipBook, ABatchForgetsWhatWasDestroyed) {
    for (int i = 0; i < 3; ++i) SpriteFrameManager::BatchAdd(Play(frames, true, 0));
    const auto& batch = SpriteFrameManager::batchSpriteFrame;
    batch[1]->object().Destroy();
    // Lets the destruction take effect before BatchStop walks the list.
    test::RunFrames();
    SpriteFrameManager::BatchStop();
    // Two entries remain, so the indices below are the survivors.
    ASSERT_EQ(batch.size(), 2);
    EXPECT_FALSE(batch[0]->isPlaying || batch[1]->isPlaying);
}

}  // namespace
}  // namespace game
