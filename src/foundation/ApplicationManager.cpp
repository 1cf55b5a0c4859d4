#include "engine/App.h"
#include "foundation/Game.h"

namespace game {

/// Lets a button in a scene file end the application.
class ApplicationManager : public Component {
public:
    void Quit() { App::Quit(); }
};

COMPONENT(ApplicationManager, Component) {
    HANDLERS(Quit);
}

}  // namespace game
