/*
 * Checks the life of objects and components, replies from the Android side, routines, timed calls,
 * tweens and scene loads by running frames of fixed length. Small components append words to one
 * shared list from their callbacks, handlers and routines, and a test takes the list to compare
 * both content and order. Taking empties the list, so each comparison covers just what happened
 * since the last one. Many tests depend on the exact frame in which something happens.
 */
#include <gmock/gmock.h>

#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/host/Android.h"
#include "support/Harness.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;
using test::Spawn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> events;
std::vector<std::string> TakeEvents() {
    return std::exchange(events, {});
}

/// Notes its callbacks as "name event".
struct Witness : Component {
    // When set, this object is shown in the middle of the updates, which is how a test makes a
    // component appear while the others are being updated.
    Ref<Object> showsOnUpdate;

    void Note(std::string event) { events.push_back(object().name + " " + event); }
    void OnCreated() override { Note("created"); }
    void OnShown() override { Note("shown"); }
    void OnStart() override { Note("start"); }
    void OnAfterFrame() override { Note("after"); }
    void OnHidden() override { Note("hidden"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnUpdate() override {
        Note("update");
        if (showsOnUpdate) showsOnUpdate->Show();
    }
};
COMPONENT(Witness, Component) {
    FIELDS(showsOnUpdate);
    HANDLERS(Note);
}

/// Notes the length of each reply that it has read. One that says "again" asks for the rest at once first.
struct Reader : Component {
    // Asking for the rest from inside a handler tests re-entry: the length is noted after the
    // request, so the order of the notes tells whether a later reply was read before this one
    // ended.
    void Read(std::string text) {
        if (text == "again") App::ReadAllReplies();
        events.push_back(std::to_string(text.size()));
    }
};
COMPONENT(Reader, Component) {
    HANDLERS(Read);
}

void PostRead(size_t length) {
    Android::PostReply("bridge", "Read", std::string(length, 'a'));
}

/// The lengths of the replies that each of `frames` frames read.
std::vector<std::vector<std::string>> ReadByFrame(int frames) {
    std::vector<std::vector<std::string>> read;
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames();
        read.push_back(TakeEvents());
    }
    return read;
}

struct Actor : Component {
    virtual void Ring() { events.push_back("base"); }

    // Repeats by starting a fresh routine at the end of each period; a period of 0 ticks once a
    // frame. The name is taken by value because the routine's frame must own it across the wait.
    Routine Tick(float period, std::string name) {
        co_await Seconds{period};
        events.push_back(name);
        Run(Tick(period, name));
    }

    // Awaiting another routine resumes this one when that one has ended, in the same frame.
    Routine Nest() {
        events.push_back("outer");
        co_await Vanish([] {});
        events.push_back("back");
    }

    // Runs `how` between two waits. Whatever it does to the owner, the running step is finished,
    // and the last line shows whether the routine survived to the next one.
    Routine Vanish(std::function<void()> how) {
        co_await NextFrame{};
        how();
        events.push_back("rest of the step");
        co_await NextFrame{};
        events.push_back("next step");
    }
};
COMPONENT(Actor, Component) {
    HANDLERS(Ring);
}

// Overrides a method whose handler is declared on the base, to show that a call by name reaches
// the override.
struct Understudy : Actor {
    void Ring() override { events.push_back("override"); }
};
COMPONENT(Understudy, Actor) {}

TEST(World, CallbacksComeInOrderAndWaitWhileHidden) {
    const Ref<Object> a = Spawn(R"(<object name="a"><Witness/>
        <object name="b"><Witness/></object> <object name="c" active="false"><Witness/></object></object>)");
    // The inactive object is not even created in its components' eyes: it reports nothing until
    // shown.
    EXPECT_THAT(TakeEvents(), ElementsAre("a created", "a shown", "b created", "b shown"));
    RunFrames();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("a start", "b start", "a update", "b update", "a after", "b after"));

    EXPECT_FALSE(Object::FindActive("c"));
    const Ref<Object> b = a->Find("b");
    // Destroying takes effect at the frame's end, so the object is still there to hear that its
    // parent was hidden. Hidden objects get no update, hence none in the list below.
    b->Destroy();
    EXPECT_EQ(a->Find("c")->SiblingIndex(), 1) << "a destroyed object keeps its place until the frame ends";
    a->Hide();
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("a hidden", "b hidden", "b destroyed"));
    // The old reference must stay empty and not lead to a new object that took the same place.
    Object::Create("reuses the slot");
    EXPECT_FALSE(b);
}

TEST(World, AComponentShownDuringTheUpdatesWaitsForTheNextFrame) {
    const Ref<Object> root = Spawn(
        R"(<object name="a"><Witness showsOnUpdate="b"/><object name="b"><Witness/></object></object>)");
    // This frame gets both starts out of the way, so the list below holds none.
    RunFrames();
    root->Find("b")->Hide();
    TakeEvents();
    RunFrames();
    // The object shown in mid-update misses that round of updates but is in time for the callbacks
    // after the frame.
    EXPECT_THAT(TakeEvents(), ElementsAre("a update", "b shown", "a after", "b after"));
}

TEST(World, ReparentingKeepsTheChosenPlacement) {
    const Ref<Object> parent = Spawn(R"(<object pos="1 2 3" rot="0 90 0" scale="2"/>)");
    const Ref<Object> kept = Spawn(R"(<object pos="0 0 1"/>)");
    const Ref<Object> carried = kept->Clone();
    kept->SetParent(parent, Keep::world);
    carried->SetParent(parent, Keep::local);
    EXPECT_LT(glm::distance(kept->Position(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_LT(glm::distance(kept->Forward() * kept->WorldScale(), kForward), 1e-5f);
    // The local offset (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) by the quarter turn,
    // and added to (1, 2, 3).
    EXPECT_LT(glm::distance(carried->Position(), Vec3(3, 2, 3)), 1e-5f);
}

/// Not declared, so no file names it and no copy can be made of it.
struct Undeclared : Component {};

TEST(World, ACopyThatCannotBeMadeLeavesNothingBehind) {
    const Ref<Object> original = Spawn(R"(<object name="original"><object name="inner"/></object>)");
    original->Find("inner")->Add<Undeclared>();
    // The failure comes from an inner object, when part of the copy may already exist; the root
    // count below shows that none of it stays.
    EXPECT_THROW(original->Clone(), std::logic_error);
    EXPECT_EQ(World::Roots().size(), 1u);
}

TEST(World, RepliesReachAHiddenObjectByName) {
    Spawn(R"(<object name="bridge" active="false"><Witness/></object>)");
    // A name that no handler answers to must not keep the next reply from arriving.
    Android::PostReply("bridge", "NoSuchHandler", "");
    Android::PostReply("bridge", "Note", "hello");
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("bridge hello"));
}

TEST(World, AReplyTooLongToReadIsRefusedWithOneLine) {
    Spawn(R"(<object name="bridge" active="false"><Witness/></object>)");
    const std::string longest(Android::kMaxReplyBytes, 'a');
    Android::PostReply("bridge", "Note", longest + "a");
    Android::PostReply("bridge", "Note", longest);
    // The capture begins after posting, so the refusal must be logged when the frame reads the
    // replies.
    const test::LogCapture log;
    RunFrames(2);  // The longest has a frame of its own.
    const std::vector<std::string> delivered = TakeEvents();
    ASSERT_EQ(delivered.size(), 1u);  // Each is long: not printed whole.
    EXPECT_EQ(delivered[0], "bridge " + longest);
    // One byte over the limit of 262144, which is 256 kilobytes.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("refused the reply bridge.Note of 262145 bytes")));
}

TEST(World, RepliesThatComeTogetherAreReadInTheirOrderAsManyAsOneLongestReplyInAFrame) {
    Spawn(R"(<object name="bridge" active="false"><Reader/></object>)");
    constexpr size_t kLongest = Android::kMaxReplyBytes, kKilobyte = 1024;
    // Each short reply costs a kilobyte, so the first two fill the frame exactly.
    for (const size_t length : {kLongest - kKilobyte, size_t{0}, 2 * kKilobyte, kLongest}) PostRead(length);
    // The loop includes its upper bound and posts 257, one more than the 256 that fit into a frame
    // at a kilobyte each.
    for (size_t reply = 0; reply <= kLongest / kKilobyte; ++reply) PostRead(1);
    const std::vector<std::string> shorts(kLongest / kKilobyte, "1");
    EXPECT_THAT(ReadByFrame(1), ElementsAre(ElementsAre(std::to_string(kLongest - kKilobyte), "0")));
    PostRead(5);  // After those that wait.
    // The 2048 bytes go alone because the longest reply behind them no longer fits and nothing may
    // overtake it. The longest then fills a frame, 256 short ones the next, and the one left over
    // shares its frame with the 5 posted last.
    EXPECT_THAT(ReadByFrame(5), ElementsAre(ElementsAre("2048"), ElementsAre(std::to_string(kLongest)),
                                            testing::ContainerEq(shorts), ElementsAre("1", "5"), IsEmpty()));
}

TEST(World, WaitingRepliesAreReadAtOnceWhenAskedWhenThePlayerTapsOrWhenTheGameGoesAway) {
    Spawn(R"(<object name="bridge" active="false"><Reader/></object>)");
    // The longest reply uses up the frame, which leaves two waiting: "again", whose length is the
    // 5 seen below, and the single letter.
    const auto postAndReadOne = [] {
        PostRead(Android::kMaxReplyBytes);
        Android::PostReply("bridge", "Read", "again");
        PostRead(1);
        EXPECT_EQ(ReadByFrame(1)[0].size(), 1u);
    };
    postAndReadOne();
    // A method that takes a reply ends before the next is read.
    App::ReadAllReplies();
    EXPECT_THAT(TakeEvents(), ElementsAre("5", "1"));

    // In the background, the game may be ended without a word; a purchase's answer must not be lost with it.
    postAndReadOne();
    // Both waiting replies are read within this call, with no frame run.
    App::Suspend();
    EXPECT_THAT(TakeEvents(), ElementsAre("5", "1"));
    App::SetFocus(true);
    // A tap may ask anew, or close what waits for an answer: it comes after every answer that came before.
    for (int reply = 0; reply < 4; ++reply) PostRead(Android::kMaxReplyBytes);
    EXPECT_EQ(ReadByFrame(1)[0].size(), 1u);
    Input::PostDown(0, {1, 1});
    EXPECT_EQ(ReadByFrame(1)[0].size(), 1u) << "a finger that comes down taps nothing yet";
    Input::PostUp(0);
    EXPECT_EQ(ReadByFrame(1)[0].size(), 2u);
    postAndReadOne();
    // Shutting down also reads what waits, while the reader still exists.
    App::Shutdown();
    EXPECT_THAT(TakeEvents(), ElementsAre("5", "1"));
}

TEST(Scenes, RepliesWaitingForTheirTurnAreReadBeforeTheirSceneGoes) {
    test::WriteResource("scenes/index.xml",
                        R"(<scenes><scene name="First"/><scene name="Second"/></scenes>)");
    test::WriteResource("scenes/First.xml", R"(<scene><object name="bridge"><Reader/></object></scene>)");
    test::WriteResource("scenes/Second.xml", R"(<scene><object name="second"/></scene>)");
    Scenes::Change("First");
    RunFrames();
    PostRead(Android::kMaxReplyBytes);
    PostRead(1);
    Scenes::Change("Second");
    const test::LogCapture log;
    // Both are read in the frame of the change, although the first alone fills the usual share.
    // Left for later, the second would find its object gone; the empty log shows that none was
    // dropped with a message.
    EXPECT_THAT(ReadByFrame(2),
                ElementsAre(ElementsAre(std::to_string(Android::kMaxReplyBytes), "1"), IsEmpty()));
    EXPECT_THAT(log.lines, IsEmpty());
}

// The routine's owner is a child, and the routine itself destroys or hides the parent. Showing it
// again at once must not revive the routine: the step finishes and the next never comes.
TEST(Routines, EndForGoodWhenTheirOwnerGoesEvenFromInside) {
    for (const bool destroys : {false, true}) {
        const Ref<Object> parent = Object::Create("parent");
        const Ref<Actor> actor = Object::Create("child", parent)->Add<Actor>();
        actor->Run(actor->Vanish([&] {
            if (destroys) return parent->Destroy();
            parent->Hide();
            parent->Show();
        }));
        RunFrames(5);
        EXPECT_THAT(TakeEvents(), ElementsAre("rest of the step"));
    }
}

TEST(Routines, RunAtOnceNestAndFollowTheTimeScale) {
    const Ref<Actor> actor = Object::Create("actor")->Add<Actor>();
    actor->Run(actor->Nest());
    // No frame has run yet: a routine goes as far as its first wait inside the call that starts
    // it.
    EXPECT_THAT(TakeEvents(), ElementsAre("outer"));
    RunFrames(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("rest of the step", "next step", "back"));

    // At half speed, half a second of game time takes a full second, or 60 frames: nothing after
    // 59, and the tick with the sixtieth.
    Clock::SetTimeScale(0.5f);
    actor->Run(actor->Tick(0.5f, "timed"));
    RunFrames(59);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    actor->Run(actor->Tick(0, "frame"));
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("frame", "timed"));

    actor->object().Hide();
    // On a hidden owner a routine does not even begin, or "outer" would be noted.
    actor->Run(actor->Nest());
    RunFrames(2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST(Routines, FollowingADeadReferenceIsLoggedAndEndsOnlyThatRoutine) {
    const test::LogCapture log;
    const Ref<Actor> actor = Object::Create("actor")->Add<Actor>();
    // The empty reference is followed inside a routine, so the error has to be caught by whatever
    // runs it. The second routine ticks in both frames, unharmed.
    actor->Run(actor->Vanish([] { Ref<Object>()->Show(); }));
    actor->Run(actor->Tick(0, "frame"));
    RunFrames(2);
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("Actor on actor: followed a reference to an absent Object")));
    EXPECT_THAT(TakeEvents(), ElementsAre("frame", "frame"));
}

TEST(TimedCalls, StackDispatchVirtuallyFireWhileHiddenAndCanBeCancelled) {
    const Ref<Actor> actor = Object::Create("actor")->Add<Understudy>();
    // Calls of the same name add up and do not replace each other. Two are due before the cancel
    // and one after it.
    for (const float delay : {0.1f, 0.1f, 1.0f}) actor->CallLater("Ring", delay);
    actor->object().Hide();
    RunSeconds(0.5f);
    actor->CancelCalls("Ring");
    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("override", "override"));
}

TEST(Tweens, AStepReadsItsStartWhenItBeginsAndCallbacksFireOnce) {
    const Ref<Actor> actor = Object::Create("actor")->Add<Actor>();
    Object& object = actor->object();
    // The move and the joined scale start together at 0, the wait fills second 1 to 2, then comes
    // the call, and the last move runs from 2 to 3.
    const Tween tween = Tween::Sequence()
                            .Append(Tween::LocalMoveX(object, 10, 1))
                            .Join(Tween::Scale(object, 3, 0.5f))
                            .Wait(1)
                            .Call(actor, [] { events.push_back("call"); })
                            .Append(Tween::LocalMoveX(object, 0, 1).With(Ease::linear))
                            .Then(actor, [] { events.push_back("end"); });
    // Hiding the target does not pause the sequence.
    object.Hide();
    RunSeconds(0.5f);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    EXPECT_NEAR(object.LocalPosition().x, 7.5f, 1e-3f) << "out-quad by default";
    EXPECT_NEAR(object.LocalScale().x, 3, 1e-3f);
    RunSeconds(1);
    // This falls in the wait, at 1.5 seconds. The last move must start from this 20, so that
    // halfway, at 2.5, it stands at 10; a start read when the sequence was built would give
    // another value.
    object.SetLocalX(20);
    RunSeconds(1);
    EXPECT_NEAR(object.LocalPosition().x, 10, 1e-2f);
    EXPECT_FALSE(tween.HasEnded());
    RunSeconds(1);
    EXPECT_EQ(object.LocalPosition().x, 0);
    EXPECT_TRUE(tween.HasEnded());
    EXPECT_THAT(TakeEvents(), ElementsAre("call", "end"));
}

TEST(Tweens, LoopsReplayUntilStoppedByTargetOrByItsDeath) {
    const Ref<Actor> actor = Object::Create("actor")->Add<Actor>();
    const Ref<Object> pulsing = Object::Create("pulsing");
    const Ref<Object> dying = Object::Create("dying");
    const Tween pulse = Tween::Sequence()
                            .Append(Tween::LocalMoveX(pulsing, 4, 1).With(Ease::linear))
                            .Call(actor, [] { events.push_back("lap"); })
                            .Loops(Tween::kForever)
                            .Unscaled();
    Tween::LocalMoveY(pulsing, 4, 1).With(Ease::linear).Loops(2, Tween::Loop::yoyo).Unscaled();
    const Tween orphan = Tween::Scale(dying, 2, 1).Unscaled().Then(actor, [] { events.push_back("orphan"); });
    dying->Destroy();
    // Unscaled tweens must run on while the game's own time stands still.
    Clock::SetTimeScale(0);
    RunSeconds(1.25f);
    // A quarter into the second lap: x has started again from 0 and reached 1, while the yoyo is
    // on its way back from 4 and at 3.
    EXPECT_LT(glm::distance(pulsing->LocalPosition(), Vec3(1, 3, 0)), 1e-2f);
    RunSeconds(1);
    Tween::StopAll(pulsing);
    RunSeconds(1.5f);
    // The yoyo ended at 0 after two seconds. The endless one was stopped at 2.25 and stays where
    // it was, neither finished nor put back.
    EXPECT_LT(glm::distance(pulsing->LocalPosition(), Vec3(1, 0, 0)), 1e-2f);
    EXPECT_TRUE(pulse.HasEnded() && orphan.HasEnded());
    // Laps ended at seconds 1 and 2. The tween of the destroyed object ended without calling back.
    EXPECT_THAT(TakeEvents(), ElementsAre("lap", "lap"));
}

TEST(Tweens, ASequenceMayEndInAnEndlessLoop) {
    const Ref<Object> badge = Object::Create("badge");
    Tween::Sequence()
        .Append(Tween::LocalMoveX(badge, 4, 1))
        .Append(Tween::LocalMoveY(badge, 4, 1).With(Ease::linear).Loops(Tween::kForever));
    RunSeconds(3.5f);
    // The first step takes one second, and 2.5 laps of the second leave y half way to 4. The loop
    // repeats its own step and not the whole sequence.
    EXPECT_LT(glm::distance(badge->LocalPosition(), Vec3(4, 2, 0)), 1e-2f);
}

TEST(Tweens, TwoHalfTurnsMakeAFullOne) {
    const Ref<Object> coin = Object::Create("coin");
    Tween::Sequence()
        .Append(Tween::Rotate(coin, {0, 0, -180}, 1).With(Ease::linear))
        .Append(Tween::Rotate(coin, {0, 0, -360}, 1).With(Ease::linear));
    RunSeconds(0.5f);
    EXPECT_NEAR(coin->EulerAngles().z, 270, 0.1f);
    RunSeconds(1);
    // Half way from -180 to -360 is -270, which reads as 90. If the start were read back as 180,
    // the coin would be at -90, or 270, here.
    EXPECT_NEAR(coin->EulerAngles().z, 90, 0.1f);
}

TEST(Scenes, AHeldLoadWaitsAndAChangeAtOnceDiscardsIt) {
    test::WriteResource("scenes/index.xml", R"(<scenes><scene name="Second"/></scenes>)");
    test::WriteResource("scenes/First.xml", R"(<scene><object name="first"><Witness/></object></scene>)");
    test::WriteResource("scenes/Second.xml", R"(<scene><object name="second"/></scene>)");
    const Ref<Object> passing = Object::Create("passing");
    const Ref<Object> lasting = Object::Create("lasting");
    lasting->MakePersistent();

    const SceneLoad discarded = Scenes::LoadInBackground("First");
    discarded.Hold();
    RunFrames(3);
    // The odd case shows that scene names are matched without regard to it; the name reported
    // below is the one in the index.
    Scenes::Change("sEcOnD");
    EXPECT_TRUE(passing) << "until the frame ends";
    RunFrames();
    // The change has discarded this load, so letting it go on must do nothing: the scene stays,
    // and the witness inside the first one is never created.
    discarded.Activate();
    RunFrames(3);
    EXPECT_EQ(Scenes::Current(), "Second");
    EXPECT_FALSE(discarded.IsDone() || passing);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    const SceneLoad load = Scenes::LoadInBackground("First");
    // The load finishes in this frame, which therefore reports that there is nothing to draw. The
    // persistent object has outlived both changes.
    EXPECT_FALSE(App::Frame(test::kFrame)) << "a scene that has not started is not drawn";
    EXPECT_TRUE(load.IsDone() && lasting);
}

}  // namespace
}  // namespace engine
