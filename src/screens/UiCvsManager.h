#pragma once

#include <string_view>

#include "foundation/Game.h"

namespace game {

/// The menu scene's switcher: of its children, the menu canvases, it shows one at a time.
class UiCvsManager : public Component {
public:
    void OnStart() override;
    /// Does nothing when no child has that name.
    void GotoUi(std::string_view uiName);

private:
    Ref<Object> curUi;
};

}  // namespace game
