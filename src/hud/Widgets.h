#pragma once

#include <string>

#include "foundation/Game.h"

// Small helpers that HUD layouts attach by themselves.
namespace game {

/// Springs its object from the scale `from` to 1 each time it is shown.
class PopIn : public Component {
public:
    float from = 0;
    float delay = 0;
    float duration = 0.3f;

    void OnShown() override;
};

/// Makes its object jump whenever `text` changes.
class BumpOnChange : public Component {
public:
    Ref<Text> text;

    void OnAfterFrame() override;

private:
    std::string shown;
};

/// Shows `offMark` while the music, or else the sound effects, are switched off.
class MuteMark : public Component {
public:
    bool isMusic = false;
    Ref<Object> offMark;

    void OnUpdate() override;
};

}  // namespace game
