#pragma once

#include "foundation/Game.h"

namespace game {

/// Scenery that only notes being touched.
class ExtraObjManager : public Component {
public:
    void OnContact(const Contact& contact) override;
};

/// A backdrop. It is drawn after the other solid things, which hide much of it.
class Mountain : public Component {
public:
    void OnStart() override;
};

}  // namespace game
