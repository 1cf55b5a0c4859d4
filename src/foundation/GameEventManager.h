#pragma once

#include <optional>

#include "foundation/Game.h"

namespace game {

enum class GameEventType { firstLevup, ShopGuid, ThresholdGuid, levup };

/// A part of a screen that can show a pending event.
class GameEventSubscriber : public Component {
public:
    virtual void DealWithEventWhenNotice() {}
    /// Shows the event, and ends it with `GameEventManager::OverEvent`.
    virtual void DealWithEventWhenCheck() {}
    virtual void TrigerEvent() {}
    virtual void OverEvent() {}
};

/// Events that wait, across scenes, for a screen that can show them. Each carries a level or an equipment id.
namespace GameEventManager {

/// Nothing changes if that type is pending already.
void NoticeTriggerEvent(GameEventType type, int data);
/// Hands a pending event to the subscriber; false if either is absent.
bool CheckHasEvent(GameEventType type, Ref<GameEventSubscriber> subscriber);
void OverEvent(GameEventType type);
std::optional<int> GetEventCondData(GameEventType type);

}  // namespace GameEventManager
}  // namespace game
