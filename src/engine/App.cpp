#include "engine/App.h"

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

    for (const Android::Reply& reply : Android::TakeReplies()) Deliver(reply);
    Downloads::Poll();

    while (Clock::NextPhysicsStep()) World::RunPass(&Component::OnPhysicsStep);
    Physics::MoveBodies(Clock::FrameTime());

    Pointer::Dispatch();
    World::RunStarts();
    World::RunPass(&Component::OnUpdate);
    Scheduler::RunDue();
    Tween::AdvanceAll();
    World::RunPass(&Component::OnAfterFrame);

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
    Settings::Commit();
}

void Shutdown() {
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
