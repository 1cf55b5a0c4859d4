#pragma once

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "foundation/GameDataManager.h"
#include "shooting/ArrowObj.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/SpecicalTargetsData.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {

/// A training level of the test's own design in the real scene, and arrows thrown straight at its targets.
class TargetRange : public testing::Test {
protected:
    static GameLevData& Level() { return GameDataManager::trainLevDatas.front(); }

    void SetUp() override {
        test::LoadGame();
        GameDataManager::gameMode = GameMode::train;
        GameDataManager::curTrainLevel = 1;
        Level().distBridle = 20;
        Level().bridleCount = 1;
        Level().bridleMoveRange = 1;
        Level().bridleMoveCycle = 4;
        Level().arrowCount = 50;
        Level().gameTargetList.assign(3, {.passData = 1000});
    }

    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

    void Start(TargetType type) {
        Level().bridleMoveType = type;
        GameLevTargetManager::ResetTargetData();
        Scenes::Change("TrainCenterScene");
        test::RunFrames(3);
        control = Object::FindActive("GameController(Clone)")->Get<GameControl>();
        face = control->bridleManager;
    }

    void Start(TargetType type, const SpecicalTargetData& layout) {
        SpecicalTargetsData::ballonDatas = {layout};
        SpecicalTargetsData::giftTargetDatas = {layout};
        SpecicalTargetsData::bottleTargetDatas = {layout};
        Level().specId = 1;
        Start(type);
    }

    /// An arrow 2 m short of `point`, in flight towards it, as the controller would have foretold it.
    Ref<ArrowObj> Nock(Vec3 point) {
        const Ref<Object> arrow = test::Spawn(R"(<object tag="Arrow">
            <ArrowObj/><Body/><Collider shape="capsule" radius="0.005" height="0.8" center="0 0 -0.4"/>
        </object>)");
        arrow->SetPosition(point - kForward * 2.0f);
        arrow->Get<Body>()->velocity = kForward * 100.0f;
        control->setShootStatus(ShootStatus::shooting);
        control->isEnterBridle = false;
        control->arrowHitTargetPositon = point;
        control->preRings = face->CalPrecisionScore(glm::length(Vec2(point - face->GetBridleCenterPos())));
        return arrow->Get<ArrowObj>();
    }

    /// Lets the arrows fly 10 m while the rest of the game stands still.
    static void Fly() { Physics::MoveBodies(0.1f); }

    /// Shoots through `point`, and leaves the game waiting for the next draw.
    void ShootThrough(Vec3 point) {
        const Ref<ArrowObj> arrow = Nock(point);
        Fly();
        arrow->object().Hide();
        control->setShootStatus(ShootStatus::idle);
    }

    Vec3 OnFace(float x, float y = 0) const { return face->GetBridleCenterPos() + Vec3(x, y, 0); }

    test::LogCapture log;
    Ref<GameControl> control;
    Ref<BridleManager> face;
};

}  // namespace game
