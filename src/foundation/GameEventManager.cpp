/*
 * Holds at most one pending event per type in a static map: a notice adds it, a check shows it,
 * and only OverEvent removes it.
 */
#include "foundation/GameEventManager.h"

#include <map>

namespace game {

COMPONENT(GameEventSubscriber, Component) {}

namespace GameEventManager {
namespace {

/// The pending events, each with its data.
std::map<GameEventType, int> eventQueue;

}  // namespace

void NoticeTriggerEvent(GameEventType type, int data) {
    // The first notice wins: with data 5 pending, a second notice with 6 leaves 5.
    eventQueue.try_emplace(type, data);
}

bool CheckHasEvent(GameEventType type, Ref<GameEventSubscriber> subscriber) {
    if (!subscriber || !eventQueue.contains(type)) return false;
    subscriber->DealWithEventWhenCheck();
    return true;
}

void OverEvent(GameEventType type) {
    eventQueue.erase(type);
}

std::optional<int> GetEventCondData(GameEventType type) {
    const auto event = eventQueue.find(type);
    return event == eventQueue.end() ? std::nullopt : std::optional(event->second);
}

}  // namespace GameEventManager
}  // namespace game
