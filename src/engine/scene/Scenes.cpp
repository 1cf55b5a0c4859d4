#include "engine/scene/Scenes.h"

#include "engine/core/World.h"
#include "engine/host/Files.h"
#include "engine/scene/Blueprint.h"

namespace engine {

struct SceneLoad::State {
    std::string name;
    bool isHeld = false;
    bool isDone = false;
};

namespace {

std::string current;
/// A change "at once" outranks a background load, whichever was asked for first.
std::shared_ptr<SceneLoad::State> change, background;

/// The name as the scene's file spells it.
std::string Spelling(std::string_view name) {
    if (Files::Exists("scenes/" + std::string(name) + ".xml")) return std::string(name);
    for (const Markup::Element& scene : Markup::Load("scenes/index").children) {
        for (const Markup::Attribute& listed : scene.attributes) {
            if (ToLower(listed.value) == ToLower(name)) return listed.value;
        }
    }
    return std::string(name);
}

}  // namespace

void SceneLoad::Hold() const {
    if (state_) state_->isHeld = true;
}

void SceneLoad::Activate() const {
    if (state_) state_->isHeld = false;
}

bool SceneLoad::IsDone() const {
    return state_ && state_->isDone;
}

void Scenes::Change(std::string_view name) {
    change = std::make_shared<SceneLoad::State>(std::string(name));
}

// Reading a scene takes a few milliseconds and happens once, so "in the background" needs no thread: the
// work is simply done when the load is activated.
SceneLoad Scenes::LoadInBackground(std::string_view name) {
    background = std::make_shared<SceneLoad::State>(std::string(name));
    return SceneLoad(background);
}

const std::string& Scenes::Current() {
    return current;
}

bool Scenes::IsChangeDue() {
    return change || (background && !background->isHeld);
}

bool Scenes::ApplyChange() {
    if (!IsChangeDue()) return false;
    const std::shared_ptr<SceneLoad::State> load = change ? change : background;
    change = background = nullptr;

    const std::string name = Spelling(load->name);
    const Blueprint& scene = Blueprint::Load("scenes/" + name);
    World::DestroyScene();
    current = name;
    load->isDone = true;
    World::Wake(Blueprint::Build(scene.children, nullptr));
    return true;
}

}  // namespace engine
