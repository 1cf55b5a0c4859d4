#pragma once

#include "foundation/Game.h"

// What an arrow can strike. Each component sits on the object that has the collider.
namespace game {

class BridleManager;
class GameControl;
class GameSenceInitor;

/// A target's face.
class BridleFaceCollision : public Component {
public:
    Ref<BridleManager> bridleManager;

    void OnContact(const Contact& contact) override;
};

/// A target's rim and stand: a miss, unless the release foretold a hit.
class TargetFrameCollider : public Component {
public:
    Ref<GameControl> gameControl;
    Ref<BridleManager> bridleManager;
    Ref<GameSenceInitor> senceInitor;

    void OnStart() override;
    void OnContact(const Contact& contact) override;

private:
    void HitOtherBeforeOutTargets(Object& arrow, bool isSelf);
};

/// The ground, scenery and obstacles.
class OtherColliderManager : public Component {
public:
    /// The current target.
    static inline Ref<BridleManager> bridleManager;
    static inline Ref<GameSenceInitor> senceInitor;

    Ref<GameControl> gameControl;
    bool isGround = false;

    /// To be called whenever the current target changes.
    static void ResetBridleManager();

    void OnStart() override;
    void OnContact(const Contact& contact) override;

private:
    void HitOtherBeforeOutTargets(Object& arrow, bool isSelf);
};

}  // namespace game
