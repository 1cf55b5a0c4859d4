// What stands as a pop-up on a result or a HUD stays as it is beneath a pop-up opened over it, dimmed by it.

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "foundation/GameDataManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

using namespace engine;

struct Layered {
    const char* name;
    const char* script;  ///< Brings the game to the panel, with a pop-up open over it.
    const char* panel;
    /// Then, with no diamonds left.
    const char* whenBroke = nullptr;
};
void PrintTo(const Layered& layered, std::ostream* out) {
    *out << layered.name;
}

const Layered kLayered[] = {
    {"TrainingTitle", "save rich; play train 1; finish; wait 6; popup btmNostrenth; wait 1", "imgResult"},
    {"ClassicBanner", "save rich; play classicsolo; finish; wait 8", "btmResult"},
    {"ChallengePanel",
     "save rich; play mission 1; shoot 0.5 0.5; shoot 0.5 0.5; shoot 0.5 0.5; shoot 0.5 0.5; shoot 0.5 0.5; "
     "wait 6",
     "palFinish"},
    {"PrizePanel", "save rich; play drawPrize; finish; wait 6", "palFinishBorder", "tap btnRestart; wait 1"},
};

class Layers : public testing::TestWithParam<Layered> {
protected:
    test::Driver game;
};

TEST_P(Layers, APanelBeneathAPopUpKeepsItsScaleAndIsCoveredByIt) {
    game.Run(GetParam().script);
    if (GetParam().whenBroke) {
        GameDataManager::diamond = 0;
        game.Run(GetParam().whenBroke);
    }
    const BorderInfo* top = UIBaseManager::GetCurBorderInfo();
    ASSERT_TRUE(top && top->object) << "no pop-up is open";
    const Ref<Object> panel = test::Find(GetParam().panel);
    EXPECT_TRUE(test::IsOnScreen(*panel));
    EXPECT_NEAR(panel->WorldScale().x / Canvas::Scale(), 1, 0.001f);
    // The top pop-up, or its backdrop, lies over the panel's middle.
    const Ref<Object> hit = Pointer::HitTest(panel->ScreenRect().Center());
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->IsWithin(*top->object)) << hit->Path() << " is over the panel, not " << top->name;
}

INSTANTIATE_TEST_SUITE_P(, Layers, testing::ValuesIn(kLayered),
                         [](const auto& layered) { return std::string(layered.param.name); });

}  // namespace
}  // namespace game
