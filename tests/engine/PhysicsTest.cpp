/*
 * Shoots arrows at colliders spawned from markup, runs frames, then checks where the arrows rest
 * and which objects were told of a contact. The components on the targets append their names to
 * one shared list in the order of the calls, and Catcher also halts the arrow at a solid collider.
 * The last test moves an object along a spline instead.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/physics/SplinePath.h"
#include "support/Harness.h"

namespace engine {
namespace {

using test::RunFrames;
using test::Spawn;
using testing::ElementsAre;

std::vector<std::string> struck;

/// Notes a contact, and stops the arrow unless it is a trigger.
struct Catcher : Component {
    // The name is noted before the trigger check, so triggers are listed too. A solid hit needs a
    // Body on the other object, which is used unchecked.
    void OnContact(const Contact& contact) override {
        struck.push_back(object().name);
        if (contact.isTrigger) return;
        contact.other.Get<Body>()->Sleep();
        contact.other.Get<Body>()->detectCollisions = false;
    }
};
COMPONENT(Catcher, Component) {}

/// A trigger that switches another collider off, and hides an object, as the arrow passes.
struct Spoiler : Component {
    Ref<Collider> switchedOff;
    Ref<Object> hidden;

    void OnContact(const Contact&) override {
        struck.push_back(object().name);
        switchedOff->SetEnabled(false);
        hidden->Hide();
    }
};
COMPONENT(Spoiler, Component) {
    FIELDS(switchedOff, hidden);
}

Ref<Object> Shoot(Vec3 from, Vec3 velocity) {
    // The capsule reaches 0.4 either way from its centre at z -0.4, so the arrow's position is its
    // tip.
    const Ref<Object> arrow = Spawn(
        R"(<object><Body/><Collider shape="capsule" radius="0.005" height="0.8" center="0 0 -0.4"/></object>)");
    arrow->SetPosition(from);
    arrow->Get<Body>()->AddVelocity(velocity);
    return arrow;
}

TEST(Physics, AFastArrowStopsAtAThinBoardAtAnyFrameRate) {
    Spawn(
        R"(<object pos="0 0 55"><Catcher/><Collider shape="disc" radius="0.6" height="0.02" center="0 0 0.01"/></object>)");
    for (const float rate : {10.0f, 30.0f, 60.0f, 144.0f}) {
        // At 10 frames a second the arrow moves 27.5 units a frame, far more than the board's
        // 0.02. It arrives after 0.2 seconds, when the rim shot is at x 0.59, just inside the
        // radius of 0.6. The corner shot passes 0.707 from the middle and misses.
        const Ref<Object> centre = Shoot({0, 0, 0}, {0, 0, 275});
        const Ref<Object> rim = Shoot({0, 0, 0}, {2.95f, 0, 275});
        const Ref<Object> corner = Shoot({0.5f, 0.5f, 0}, {0, 0, 275});
        RunFrames(40, 1 / rate);
        EXPECT_NEAR(centre->Position().z, 55, 0.005f) << rate;
        EXPECT_LT(glm::distance(rim->Position(), Vec3(0.59f, 0, 55)), 0.005f) << rate;
        EXPECT_GT(corner->Position().z, 60) << rate;
    }
}

TEST(Physics, ContactsComeNearestFirstAndOnceUntilTheArrowIsStopped) {
    // Children are listed out of order, so tree order cannot pass for distance order. With the
    // parent at 1 and a scale of 0.5, the wall's centre is at 3.5 and its near face at 3.25.
    Spawn(R"(<object pos="0 0 1" scale="0.5">
        <object name="behind" pos="0 0 7"><Catcher/><Collider trigger="true"/></object>
        <object name="wall" pos="0 0 5"><Catcher/><Collider/></object>
        <object name="3" pos="0 0 3"><Catcher/><Collider trigger="true" shape="sphere"/></object>
        <object name="hidden" active="false"><Catcher/><Collider/></object>
        <object name="shrunk" scale="0"><Catcher/><Collider/></object>
        <object name="ignored"><Collider/></object>
        <object name="1" pos="0 0 1" rot="0 45 0"><Catcher/><Collider trigger="true"/></object>
        <object name="2" pos="0 0 2"><Catcher/><Collider trigger="true" shape="capsule"/></object></object>)");
    for (const float speed : {275.0f, 4.0f}) {
        const Ref<Object> arrow = Shoot({0, 0, 0}, {0, 0, speed});
        RunFrames(60);
        EXPECT_THAT(std::exchange(struck, {}), ElementsAre("1", "2", "3", "wall"));
        EXPECT_NEAR(arrow->Position().z, 3.25f, 0.005f);
    }
}

TEST(Physics, AColliderThatAnEarlierContactTakesAwayIsNotStruck) {
    Spawn(R"(<object>
        <object name="spoiler" pos="0 0 1"><Spoiler switchedOff="off" hidden="gone"/><Collider trigger="true"/></object>
        <object name="off" pos="0 0 2"><Catcher/><Collider trigger="true"/></object>
        <object name="gone" pos="0 0 3"><Catcher/><Collider trigger="true"/></object>
        <object name="wall" pos="0 0 4"><Catcher/><Collider/></object></object>)");
    // The arrow covers the 4 units in about 0.015 seconds, so one frame's move can reach several
    // of these colliders, and the spoiler's changes must count at once.
    Shoot({0, 0, 0}, {0, 0, 275});
    RunFrames(10);
    EXPECT_THAT(struck, ElementsAre("spoiler", "wall"));
}

TEST(Physics, AShallowShotFindsTheGroundOfAWholeField) {
    Spawn(R"(<object pos="0 -0.5 0"><Catcher/><Collider size="800 1 800"/></object>)");
    const Ref<Object> arrow = Shoot({0, 1.6f, 0}, {0, -4, 100});
    RunFrames(60);
    EXPECT_NEAR(arrow->Position().y, 0.005f, 0.005f);
}

TEST(Physics, AFollowerKeepsAnEvenSpeedAndTurnsBack) {
    const Ref<Object> root =
        Spawn(R"(<object pos="0 1 0"><SplinePath points="0 0 0, 1 0 0, 4 0 0" smooth="false"/>
        <object name="f"><SplineFollower path=".." wrap="pingPong"/></object></object>)");
    // The path is 4 long, in pieces of 1 and 3. Thirty frames cover 2 units, so 75 cover 5: to the
    // end and 1 back, at x 3.
    RunFrames(30);
    EXPECT_LT(glm::distance(root->Find("f")->Position(), Vec3(2, 1, 0)), 1e-3f);
    RunFrames(45);
    EXPECT_NEAR(root->Find("f")->Position().x, 3, 1e-3f);
}

}  // namespace
}  // namespace engine
