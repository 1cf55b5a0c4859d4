/*
 * Keeps the tree of objects and tells their components what happens to them. A new tree stays
 * silent until `Wake`. From then on `MarkActive` writes a change of activity through the whole
 * subtree before `Sync` runs the callbacks. `Sync` also queues what becomes shown, for `RunStarts`
 * to start and `RunPass` to call in creation order. Hiding leaves the entries in place until a
 * later tidying, so callbacks may show and hide components while the list is being walked.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"
#include "engine/core/Scheduler.h"

// Objects die only in `DestroyNow`, at the end of a frame, so plain pointers are safe everywhere else.
namespace engine {
namespace {

struct Doomed {
    Ref<Object> object;
    double time;
};

struct State {
    World::ObjectList roots;
    /// A shown component, with what the passes need to know of it without looking at it.
    struct Listed {
        uint64_t serial;
        /// The passes whose callback it does not have, known once it has been through them.
        uint8_t idlePasses;
        Ref<Component> component;
    };
    /// The shown components in creation order, and those shown since that list was last tidied.
    std::vector<Listed> running;
    // Kept apart from `running`, so that showing a component in a callback does not reallocate the
    // list that `RunPass` is walking.
    std::vector<Ref<Component>> arrivals;
    std::vector<Ref<Component>> unstarted;
    std::vector<Doomed> doomed;
    uint64_t nextSerial = 0;
    uint64_t pass = 0;
};

// Never destroyed: objects must not die among the other statics while the process exits.
State& state = *new State;

void CollectComponents(const Object& object, std::vector<Component*>& all) {
    for (const auto& component : object.Components()) all.push_back(component.get());
    for (const auto& child : object.ChildList()) CollectComponents(*child, all);
}

// Hands over ownership and leaves `parent_` as it was. The pointer is moved out before the erase,
// so the object lives on unless the caller drops the result.
std::unique_ptr<Object> TakeOut(Object& object) {
    World::ObjectList& siblings = World::SiblingsOf(object);
    const auto place = siblings.begin() + object.SiblingIndex();
    std::unique_ptr<Object> taken = std::move(*place);
    siblings.erase(place);
    return taken;
}

}  // namespace

const World::ObjectList& World::Roots() {
    return state.roots;
}

World::ObjectList& World::SiblingsOf(const Object& object) {
    return object.parent_ ? object.parent_->children_ : state.roots;
}

Object& World::NewObject(Object* parent, bool isActiveSelf) {
    std::unique_ptr<Object> object(new Object);
    object->parent_ = parent;
    object->isActiveSelf_ = isActiveSelf;
    ObjectList& siblings = SiblingsOf(*object);
    return *siblings.emplace_back(std::move(object));
}

Component& World::NewComponent(Object& object, std::unique_ptr<Component> component, bool isEnabled) {
    component->object_ = &object;
    component->serial_ = state.nextSerial++;
    component->isEnabled_ = isEnabled;
    return *object.components_.emplace_back(std::move(component));
}

void World::Wake(const std::vector<Object*>& trees) {
    std::vector<Component*> all;
    for (const Object* tree : trees) CollectComponents(*tree, all);
    for (Component* component : all) Guarded(*component, [&] { component->OnLoaded(); });
    RefreshActive(trees);
}

void World::Discard(Object& tree) {
    TakeOut(tree);
}

void World::Move(Object& object, Object* parent) {
    // The old list is found through `parent_`, so the object must leave it before `parent_`
    // changes; the new list can be looked up only afterwards.
    std::unique_ptr<Object> taken = TakeOut(object);
    object.parent_ = parent;
    SiblingsOf(object).push_back(std::move(taken));
}

void World::MarkActive(Object& object, std::vector<Component*>& changed) {
    const bool isActive = object.isActiveSelf_ && (!object.parent_ || object.parent_->isActive_);
    // A child depends on its own flag and its parent's state, so if this state is unchanged
    // nothing below needs a visit.
    if (isActive == object.isActive_) return;
    object.isActive_ = isActive;
    for (const auto& component : object.components_) {
        if (!isActive) component->StopRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : object.children_) MarkActive(*child, changed);
}

void World::RefreshActive(Object& object) {
    RefreshActive(std::vector{&object});
}

void World::RefreshActive(const std::vector<Object*>& trees) {
    // Flags first, callbacks second: the first callback already finds all the trees updated.
    std::vector<Component*> changed;
    for (Object* tree : trees) MarkActive(*tree, changed);
    for (Component* component : changed) Sync(*component);
}

// Any callback may show or hide objects again, so each test reads the present state.
void World::Sync(Component& component) {
    // The flag is set before the call, so a nested `Sync` does not create the component twice.
    // Being disabled does not prevent creation; only an inactive object does.
    if (component.object_->isActive_ && !std::exchange(component.isCreated_, true)) {
        Guarded(component, [&] { component.OnCreated(); });
    }
    const bool isShown = component.object_->isActive_ && component.isEnabled_;
    if (isShown == component.isShown_) return;
    component.isShown_ = isShown;
    if (!isShown) return Guarded(component, [&] { component.OnHidden(); });

    // Keeps it out of the pass under way: shown during pass 7 it gets 7 and is skipped until pass
    // 8. Shown between the two it also gets 7, but `RunPass` counts to 8 before comparing.
    component.shownInPass_ = state.pass;
    // A hidden component keeps its entry until the next tidying, so one shown again before then
    // must not be listed twice.
    if (!std::exchange(component.isListed_, true)) state.arrivals.emplace_back(component);
    if (!component.isStarted_) state.unstarted.emplace_back(component);
    Guarded(component, [&] { component.OnShown(); });
}

void World::RunStarts() {
    while (!state.unstarted.empty()) {
        // Taken whole, because `OnStart` may show more components; those land in the emptied queue
        // and form the next round.
        std::vector<Ref<Component>> batch = std::exchange(state.unstarted, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->serial_; });
        for (const Ref<Component>& component : batch) {
            // The order of the tests matters: a hidden component keeps `isStarted_` false, so
            // `Sync` queues it again when it is next shown. One queued twice by hiding and showing
            // is stopped by the second test.
            if (!component->isShown_ || std::exchange(component->isStarted_, true)) continue;
            Guarded(*component, [&] { component->OnStart(); });
        }
    }
}

void World::ListArrivals() {
    if (state.arrivals.empty()) return;
    // Dropping a hidden component clears its mark, so that `Sync` can list it afresh. Until
    // something arrives, hidden and dead entries stay and the passes skip them.
    std::erase_if(state.running, [](const State::Listed& listed) {
        Component* component = listed.component.Get();
        if (component && !component->isShown_) component->isListed_ = false;
        return !component || !component->isListed_;
    });
    // Those shown again are older than some that have run all along.
    const size_t runningSince = state.running.size();
    for (const Ref<Component>& component : state.arrivals) {
        if (component) state.running.push_back({component->serial_, component->idlePasses_, component});
    }
    state.arrivals.clear();
    // Iterators are taken only now, as adding entries may have moved the list. With 2, 5, 9
    // running and 7, 3 arriving, the tail sorts to 3, 7 and the merge gives 2, 3, 5, 7, 9.
    const auto begin = state.running.begin(), middle = begin + runningSince;
    std::ranges::sort(middle, state.running.end(), {}, &State::Listed::serial);
    std::ranges::inplace_merge(begin, middle, state.running.end(), {}, &State::Listed::serial);
}

void World::RunPass(void (Component::*callback)()) {
    ListArrivals();
    ++state.pass;
    const uint8_t idle = callback == &Component::OnUpdate        ? Component::kIdleInUpdate
                         : callback == &Component::OnPhysicsStep ? Component::kIdleInPhysicsStep
                         : callback == &Component::OnAfterFrame  ? Component::kIdleInAfterFrame
                                                                 : 0;
    for (State::Listed& listed : state.running) {
        // Read from the entry, so skipping an idle component does not touch its memory. For other
        // callbacks `idle` is 0 and this skips nothing.
        if (listed.idlePasses & idle) continue;
        Component* component = listed.component.Get();
        if (component && component->isShown_ && component->isStarted_ &&
            component->shownInPass_ != state.pass) {
            Guarded(*component, [&] { (component->*callback)(); });
            listed.idlePasses = component->idlePasses_;
        }
    }
}

void World::NotifyFocus(bool hasFocus) {
    ListArrivals();
    for (const State::Listed& listed : state.running) {
        Component* component = listed.component.Get();
        if (component && component->isShown_) Guarded(*component, [&] { component->OnFocus(hasFocus); });
    }
}

void World::DestroyLater(Object& object, float delay) {
    state.doomed.push_back({object, Clock::PreciseNow() + delay});
}

void World::DestroyDue() {
    for (;;) {
        std::vector<Ref<Object>> due;
        // The list is settled before callbacks run, since they may doom more objects; the outer
        // loop looks again until nothing is due.
        std::erase_if(state.doomed, [&](const Doomed& doomed) {
            const bool isDue = doomed.object && Scheduler::HasCome(doomed.time);
            if (isDue) due.push_back(doomed.object);
            return isDue || !doomed.object;
        });
        if (due.empty()) return;
        DestroyNow(due);
    }
}

void World::DestroyNow(const std::vector<Ref<Object>>& trees) {
    std::vector<Component*> all;
    for (const Ref<Object>& tree : trees) {
        tree->Hide();
        CollectComponents(*tree, all);
    }
    // No tree of this batch is removed until this loop ends, so the collected pointers hold. The
    // exchange gives a component collected twice a single `OnDestroyed`, and one never created
    // none.
    for (Component* component : all) {
        if (std::exchange(component->isCreated_, false))
            Guarded(*component, [&] { component->OnDestroyed(); });
    }
    for (const Ref<Object>& tree : trees) {
        // It may have gone with an ancestor, or been shown again by one of the callbacks.
        if (!tree) continue;
        tree->Hide();
        TakeOut(*tree);
    }
}

void World::DestroyRoots(bool sparePersistent) {
    for (;;) {
        // Gathered first, because `DestroyNow` takes entries out of `roots`. The loop repeats in
        // case callbacks have made new roots.
        std::vector<Ref<Object>> trees;
        for (const auto& root : state.roots) {
            if (!sparePersistent || !root->isPersistent_) trees.emplace_back(*root);
        }
        if (trees.empty()) return;
        DestroyNow(trees);
    }
}

void World::DestroyScene() {
    DestroyRoots(true);
}
void World::DestroyEverything() {
    DestroyRoots(false);
}

}  // namespace engine
