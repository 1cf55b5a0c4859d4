/*
 * Answers what a player could see and touch at the moment. `TryFind` turns a path into an object
 * and ranks its matches by the same tests that the callers can use alone: `IsOnScreen` looks at
 * geometry, `IsReachable` adds what scrolling could bring in, and `WhyNotTappable` asks the
 * pointer's hit test what a tap would really meet. `ShownWidgets` walks the canvases in drawing
 * order, and `TappableButtons` filters its result. Nothing is kept between calls, so a result
 * holds only until the screen changes.
 */
#include "driver/Screen.h"

#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace test {

using namespace engine;

namespace {

// Compares from the last name upwards, each against the next parent: "palShop/btnBuy" fits a
// `btnBuy` directly inside a `palShop`, wherever that stands.
bool EndsWith(const Object* object, std::span<const std::string_view> names) {
    if (names.empty()) return true;
    return object && object->name == names.back() &&
           EndsWith(object->Parent().Get(), names.first(names.size() - 1));
}

template <class Accept>
void CollectActive(const World::ObjectList& objects, std::vector<Ref<Object>>& found, const Accept& accept) {
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        // A refused object is still searched, since a match may lie deeper in it. Parents come
        // before their children.
        if (accept(*object)) found.emplace_back(*object);
        CollectActive(object->ChildList(), found, accept);
    }
}

/// The widgets on screen within it in the order of its tree, and aside the lifted ones, to come later.
void CollectDrawn(const Object& object, std::vector<Ref<Object>>& widgets,
                  std::vector<std::pair<int, Object*>>& lifted) {
    for (const auto& child : object.ChildList()) {
        if (!child->IsActiveSelf()) continue;
        if (const Lift* lift = Lift::Of(*child)) {
            lifted.emplace_back(lift->order, child.get());
            continue;
        }
        if (child->Get<Graphic>() && IsOnScreen(*child)) widgets.emplace_back(*child);
        CollectDrawn(*child, widgets, lifted);
    }
}

}  // namespace

Ref<Object> TryFind(std::string_view path) {
    const size_t hash = path.find('#');
    // The count starts at 0, so "item#2" means the third match. A path without a number also ends
    // at index 0, but of a list that is sorted further below, so "item" and "item#0" can differ.
    const std::optional<int> index = hash == path.npos ? 0 : ParseInt(path.substr(hash + 1));
    // Else a slip in a script would quietly mean the first match.
    if (!index || *index < 0) throw DriverError(fmt::format("{} does not count its match", path));
    const std::vector<std::string_view> names = Split(path.substr(0, hash), '/');
    std::vector<Ref<Object>> matches;
    CollectActive(World::Roots(), matches, [&](const Object& object) { return EndsWith(&object, names); });
    // Closed pop-ups stay active, and are full of namesakes of what the player sees.
    std::ranges::stable_partition(matches, [](const Ref<Object>& object) { return IsReachable(*object); });
    // Of a list's like items the one in view is meant, unless they are counted; and of a control and the copy
    // that a guide lays over it, the copy that the player touches.
    if (hash == path.npos) {
        const auto shown = std::ranges::stable_partition(
            matches, [](const Ref<Object>& object) { return IsOnScreen(*object); });
        // With two namesakes on screen, a covered button fails `WhyNotTappable` and the copy on
        // top of it moves to the front. A single one needs no such choice.
        if (shown.begin() - matches.begin() > 1) {
            std::stable_partition(matches.begin(), shown.begin(), [](const Ref<Object>& object) {
                return object->Get<Button>() && !WhyNotTappable(*object);
            });
        }
    }
    // Too high a number gives null like a missing name; `Find` turns both into an error.
    return static_cast<size_t>(*index) < matches.size() ? matches[*index] : nullptr;
}

Ref<Object> Find(std::string_view path, Where where) {
    const Ref<Object> object = TryFind(path);
    if (!object) Driver::Raise(DriverError(fmt::format("no active object {}", path)), where);
    return object;
}

std::string TextOf(std::string_view path, Where where) {
    for (const Ref<Text>& text : Find(path, where)->GetAll<Text>()) {
        if (text->object().IsActive()) return text->text;
    }
    Driver::Raise(DriverError(fmt::format("{} shows no text", path)), where);
}

bool IsOnScreen(const Object& object) {
    // Without a canvas above it there is no screen rectangle to judge by, so being active is
    // enough.
    if (!object.IsActive() || !object.GetAbove<Canvas>()) return object.IsActive();
    const Vec3 scale = glm::abs(object.WorldScale());
    const Vec2 center = object.ScreenRect().Center();
    // Only the center counts: a button that is half outside is on screen while its middle is
    // inside. Anything scaled below a fiftieth is taken as shrunk away.
    if (std::min(scale.x, scale.y) < 0.02f || !Rect{Vec2(0), Screen::Size()}.Contains(center)) return false;
    // Each clipping ancestor must show the center, not just the nearest. The object's own clip is
    // left out, as the walk starts at its parent.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (above->Get<Clip>() && !above->ScreenRect().Contains(center)) return false;
    }
    return true;
}

bool IsOnScreen(std::string_view path) {
    const Ref<Object> object = TryFind(path);
    return object && IsOnScreen(*object);
}

Ref<ScrollView> ScrollViewAround(const Object& object) {
    const Ref<ScrollView> view = object.GetAbove<ScrollView>();
    // What belongs to the view but lies outside its content does not move with scrolling, and gets
    // null.
    return view && object.IsWithin(*view->content) ? view : nullptr;
}

bool IsReachable(const Object& object) {
    if (IsOnScreen(object)) return true;
    const Ref<ScrollView> view = ScrollViewAround(object);
    return object.IsActive() && view && IsOnScreen(view->object());
}

// Null means that a tap on the center arrives. The reasons are tested in order, so a disabled
// button is called disabled even when it is covered too.
std::optional<std::string> WhyNotTappable(Object& object) {
    if (!IsOnScreen(object)) return "not on screen";
    const Ref<Object> listener = Pointer::ListenerOf(object);
    if (const Ref<Button> button = listener ? listener->Get<Button>() : nullptr;
        button && !button->interactable) {
        return "disabled";
    }
    const Ref<Object> hit = Pointer::HitTest(object.ScreenRect().Center());
    if (!hit) return "taking no taps";
    // A label on a button may take the hit, as long as the tap goes to the same listener. Without
    // a listener the hit must be the object itself or a part of it.
    const bool isOwn = listener ? Pointer::ListenerOf(hit) == listener : hit->IsWithin(object);
    return isOwn ? std::nullopt : std::optional("covered by " + hit->Path());
}

// Finds the invisible sheet over the whole screen that keeps a tap from the control. Null if the
// control gets its tap, is off screen or has no listener, or if what covers it is visible or
// smaller.
Ref<Object> TapGuardOver(Object& control) {
    const Ref<Object> listener = Pointer::ListenerOf(control);
    if (!listener || !IsOnScreen(control)) return nullptr;
    const Ref<Object> hit = Pointer::HitTest(control.ScreenRect().Center());
    if (!hit || Pointer::ListenerOf(hit) == listener) return nullptr;
    const Ref<Graphic> graphic = hit->Get<Graphic>();
    const Rect covered = hit->ScreenRect();
    // Tests the first and the last pixel: on a screen of 1080 by 1920 these are (0, 0) and (1079,
    // 1919).
    const bool isWhole = covered.Contains(Vec2(0)) && covered.Contains(Screen::Size() - Vec2(1));
    return graphic && graphic->color.a == 0 && isWhole ? hit : nullptr;
}

// Measures the touch area by hit tests, pixel by pixel from the center along each axis. With 30
// pixels to the left, 29 to the right and the center itself, the width is 60, which at a canvas
// scale of 2 gives 30 units. A control without a listener measures 0.
Vec2 TouchSpan(Object& control) {
    const Ref<Object> listener = Pointer::ListenerOf(control);
    const Vec2 center = control.ScreenRect().Center();
    const auto isOwn = [&](Vec2 pixel) {
        return listener && Pointer::ListenerOf(Pointer::HitTest(pixel)) == listener;
    };
    // Past the screen's edge too: a finger that hits the bezel keeps the nearest control.
    const float farthest = std::max(Screen::Size().x, Screen::Size().y);
    Vec2 span{0};
    for (const int axis : {0, 1}) {
        Vec2 step{0};
        step[axis] = 1;
        for (const float direction : {-1.0f, 1.0f}) {
            float reach = 0;
            while (reach < farthest && isOwn(center + step * direction * (reach + 1))) ++reach;
            span[axis] += reach;
        }
        if (isOwn(center)) span[axis] += 1;
    }
    return span / Canvas::Scale();
}

std::vector<Ref<Object>> ShownWidgets() {
    std::vector<Ref<Object>> widgets;
    // As the painter goes: a canvas, then what is lifted out of it, lowest first, each with what it holds but
    // what that lifts again.
    for (const Canvas* canvas : Canvas::InOrder()) {
        std::vector<std::pair<int, Object*>> lifted;
        CollectDrawn(canvas->object(), widgets, lifted);
        // Chosen anew in each pass, because drawing a lifted object may add more. With 2 and 5
        // waiting, and a 3 inside the 2, the order is 2, 3, 5; of equals, the one found first goes
        // first.
        while (!lifted.empty()) {
            const auto next = std::ranges::min_element(lifted, {}, &std::pair<int, Object*>::first);
            // Taken before the erase, which invalidates `next`.
            Object& object = *next->second;
            lifted.erase(next);
            if (object.Get<Graphic>() && IsOnScreen(object)) widgets.emplace_back(object);
            CollectDrawn(object, widgets, lifted);
        }
    }
    return widgets;
}

std::vector<Ref<Object>> ShownPanels() {
    std::vector<Ref<Object>> panels;
    CollectActive(World::Roots(), panels,
                  [](const Object& object) { return object.name.starts_with("pal") && IsOnScreen(object); });
    return panels;
}

// Keeps the drawing order. A button enters only if its own object has a graphic, and one that is
// scrolled out of view is missing until it is brought in.
std::vector<Ref<Object>> TappableButtons() {
    std::vector<Ref<Object>> buttons = ShownWidgets();
    std::erase_if(
        buttons, [](const Ref<Object>& object) { return !object->Get<Button>() || WhyNotTappable(*object); });
    return buttons;
}

}  // namespace test
