#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A scene being loaded in the background. Unless it is held, it replaces the current one at the end
/// of the frame. A later load or change discards it.
class SceneLoad {
public:
    /// No load at all.
    SceneLoad() = default;

    void Hold() const;
    void Activate() const;
    /// It has replaced the scene.
    bool IsDone() const;
    explicit operator bool() const { return state_ != nullptr; }

    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

/// Scenes by name, in any letter case; "scenes/index.xml" lists them.
namespace Scenes {

/// Replaces the scene at the end of this frame.
void Change(std::string_view name);
SceneLoad LoadInBackground(std::string_view name);
const std::string& Current();

/// For the frame loop: whether this frame ends in another scene.
bool IsChangeDue();
/// For the frame loop: makes the change that is due, and tells whether there was one.
bool ApplyChange();

}  // namespace Scenes
}  // namespace engine
