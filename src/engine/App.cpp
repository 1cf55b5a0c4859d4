#include "engine/App.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/host/Android.h"
#include "engine/host/Device.h"
#include "engine/host/Downloads.h"
#include "engine/host/Heap.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"

namespace engine::App {
namespace {

bool isQuitting = false;
std::optional<std::string> failure;

/// Replies that have come and wait for their turn, oldest first. They outlive scenes.
std::deque<Android::Reply> unread;
bool isReading = false;

/// What reading a reply costs a frame: its text, and at least as much as a kilobyte for the work of the
/// method that takes it, so that thousands of short replies do not add up to a long frame either.
constexpr size_t kLeastReplyCost = 1024;

size_t CostOf(const Android::Reply& reply) {
    return std::max(reply.text.size(), kLeastReplyCost);
}

constexpr size_t kAll = std::numeric_limits<size_t>::max();

/// A finger lifts, which may tap a button, or the back key goes down.
bool IsPlayerActing() {
    return Input::BackPressed() || std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
               return touch.phase == Touch::Phase::ended;
           });
}

/// Hidden objects count too.
Ref<Object> FindAnywhere(std::string_view name) {
    for (const auto& root : World::Roots()) {
        if (root->name == name) return *root;
    }
    for (const auto& root : World::Roots()) {
        if (const Ref<Object> found = root->FindBelow(name)) return found;
    }
    return {};
}

void Deliver(const Android::Reply& reply) {
    if (reply.refusedBytes > 0) {
        Log::Warning("refused the reply {}.{} of {} bytes, more than the {} that a reply may have",
                     reply.object, reply.method, reply.refusedBytes, Android::kMaxReplyBytes);
        return;
    }
    const Ref<Object> receiver = FindAnywhere(reply.object);
    bool isTaken = false;
    for (size_t i = 0; receiver && !isTaken && i < receiver->Components().size(); ++i) {
        Component& component = *receiver->Components()[i];
        isTaken = true;
        Guarded(component, [&] { isTaken = component.Call(reply.method, reply.text); });
    }
    if (!isTaken) Log::Warning("nobody takes the reply {}.{}", reply.object, reply.method);
}

/// Reads replies in the order they came until `budget` is spent, the first whatever it costs. A method that
/// takes a reply runs to its end before the next is read, so a call from within one reads nothing.
void ReadReplies(size_t budget) {
    if (isReading) return;
    isReading = true;
    std::ranges::move(Android::TakeReplies(), std::back_inserter(unread));
    for (size_t spent = 0; !unread.empty() && (spent == 0 || spent + CostOf(unread.front()) <= budget);) {
        const Android::Reply reply = std::move(unread.front());
        unread.pop_front();
        spent += CostOf(reply);
        Deliver(reply);
    }
    isReading = false;
}

bool ChangeScene() {
    try {
        if (!Scenes::ApplyChange()) return false;
        // The scene that has gone, and the pictures made for it, leave holes all through the heap.
        Heap::Trim();
        return true;
    } catch (const ContentError& error) {
        Fail(error.what());
        return false;
    }
}

}  // namespace

bool Frame(float realSeconds) {
    Clock::BeginFrame(realSeconds);
    Scheduler::BeginFrame();
    Input::BeginFrame();
    for (Canvas* canvas : Canvas::Shown()) canvas->FitToScreen();

    // However many arrive together, a frame reads no more than one reply as long as a reply may be. But what
    // the player does follows every answer that came before: a tap may ask anew, or close the screen that
    // waits for one.
    ReadReplies(IsPlayerActing() ? kAll : Android::kMaxReplyBytes);
    Downloads::Poll();

    while (Clock::NextPhysicsStep()) World::RunPass(&Component::OnPhysicsStep);
    Physics::MoveBodies(Clock::FrameTime());

    Pointer::Dispatch();
    World::RunStarts();
    World::RunPass(&Component::OnUpdate);
    Scheduler::RunDue();
    Tween::AdvanceAll();
    World::RunPass(&Component::OnAfterFrame);

    // The screens that asked for them are still there.
    if (Scenes::IsChangeDue()) ReadAllReplies();
    World::DestroyDue();
    const bool hasChangedScene = ChangeScene();
    for (Layout* layout : Layout::Shown()) {
        if (!layout->object().IsWithinOutOfSight()) layout->Arrange();
    }
    // Once the layouts have placed the lists' items.
    for (ScrollView* view : ScrollView::Shown()) view->FollowSight();
    Settings::Commit();
    return !hasChangedScene;
}

void ReadAllReplies() {
    ReadReplies(kAll);
}

void SetFocus(bool hasFocus) {
    if (hasFocus == Device::HasFocus()) return;
    Device::SetFocus(hasFocus);
    if (!hasFocus) {
        Pointer::ReleaseAll();
        Input::PostUpAll();
    }
    World::NotifyFocus(hasFocus);
}

void Suspend() {
    SetFocus(false);
    // A process in the background may be ended without a word: a purchase's answer must not wait there.
    ReadAllReplies();
    Settings::Commit();
}

void Shutdown() {
    ReadAllReplies();
    World::DestroyEverything();
    Settings::Commit();
}

void Quit() {
    isQuitting = true;
}

void Fail(std::string message) {
    Log::Error("{}", message);
    if (!failure) failure = std::move(message);
    Quit();
}

bool IsQuitting() {
    return isQuitting;
}
const std::optional<std::string>& Failure() {
    return failure;
}

}  // namespace engine::App
