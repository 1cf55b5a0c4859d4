#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "engine/core/Object.h"

namespace engine {
class ScrollView;
}

// What a player can see and touch. A path is the last names of an active object's path, joined by "/";
// "PATH#2" is the third match. Of several matches, those on screen come first, and of those, one that a touch
// would reach.
namespace test {

/// Null when there is none. Throws `DriverError` when what follows "#" is not a count.
engine::Ref<engine::Object> TryFind(std::string_view path);
/// Throws `DriverError` when there is none.
engine::Ref<engine::Object> Find(std::string_view path, Where where = Where::current());
/// The text of the object or, failing that, of its first descendant that shows one.
std::string TextOf(std::string_view path, Where where = Where::current());

/// Active and, if it is UI, with its centre in view and not scaled to nothing.
bool IsOnScreen(const engine::Object& object);
bool IsOnScreen(std::string_view path);
/// On screen, or in a scroll view that is.
bool IsReachable(const engine::Object& object);
engine::Ref<engine::ScrollView> ScrollViewAround(const engine::Object& object);
/// Nothing when a touch on its centre would reach it.
std::optional<std::string> WhyNotTappable(engine::Object& object);
/// The invisible panel over the whole screen that takes the taps meant for this control, if one does: a
/// screen's guard against the taps of the one before, which lifts by itself.
engine::Ref<engine::Object> TapGuardOver(engine::Object& control);

/// How far, in design units, a finger can move along each axis through the centre of a control and still
/// touch it: its padding counts, a neighbour's face does not.
engine::Vec2 TouchSpan(engine::Object& control);

/// The texts, images and controls on screen, in drawing order: a lifted one after its canvas.
std::vector<engine::Ref<engine::Object>> ShownWidgets();
/// Those named "pal...".
std::vector<engine::Ref<engine::Object>> ShownPanels();
/// The buttons that a tap would click.
std::vector<engine::Ref<engine::Object>> TappableButtons();

}  // namespace test
