#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Owns the objects and runs their components' callbacks. Only the engine and its tests use it.
class World {
public:
    using ObjectList = std::vector<std::unique_ptr<Object>>;

    static const ObjectList& Roots();

    // Building. A tree is put together in silence, and then woken as a whole.
    static Object& NewObject(Object* parent, bool isActiveSelf);
    static Component& NewComponent(Object& object, std::unique_ptr<Component> component, bool isEnabled);
    /// Runs `OnLoaded` in the trees, makes them active and runs `OnCreated` and `OnShown`.
    static void Wake(const std::vector<Object*>& trees);
    /// Removes a tree that was never woken.
    static void Discard(Object& tree);

    // Changes
    /// Brings the subtree in line with its root's own flag and its parent.
    static void RefreshActive(Object& object);
    /// Runs whichever of `OnCreated`, `OnShown` and `OnHidden` the component is due.
    static void Sync(Component& component);
    static void Move(Object& object, Object* parent);
    static ObjectList& SiblingsOf(const Object& object);
    static void DestroyLater(Object& object, float delay);

    // The frame
    static void RunStarts();
    /// Calls every started component that is shown, in creation order. One shown meanwhile waits its turn.
    static void RunPass(void (Component::*callback)());
    static void NotifyFocus(bool hasFocus);
    static void DestroyDue();
    static void DestroyScene();
    static void DestroyEverything();

private:
    static void MarkActive(Object& object, std::vector<Component*>& changed);
    static void RefreshActive(const std::vector<Object*>& trees);
    static void ListArrivals();
    static void DestroyNow(const std::vector<Ref<Object>>& trees);
    static void DestroyRoots(bool sparePersistent);
};

}  // namespace engine
