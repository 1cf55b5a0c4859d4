#pragma once

#include <string>

#include "foundation/Game.h"

namespace game {

/// A loading screen. The first visit loads the game's data and leads to the menu or the tutorial; later ones
/// show a native advertisement over the sibling "palNative" and lead to the current game's range.
class LoadingManager : public Component {
public:
    /// How long a native advertisement stays, and the time that the progress counts towards.
    float loadingTime = 3;
    Ref<Text> txtLoding;
    /// Optional: shows the same progress as the text.
    Ref<Slider> sldLoding;
    /// The spinners that `ShowLoading` turns, if there are any.
    Ref<Object> imgLoding2, imgLoding3, imgLoding4;

    void OnCreated() override;
    void StartProc();
    void LoadingUpdate();
    bool CheckLoadFinish() const;

protected:
    virtual void PreLoadLodingRes() {}
    /// Every frame.
    virtual void ShowLoading();

private:
    Routine LoadingData();
    /// With `isUi`, `senceNmae` is a canvas of the menu scene.
    Routine GoToSenceSync(std::string senceNmae, bool isUi);
    bool CheckNeedShowNative();
    void ShowNativeAdv();

    bool isShowNativeOver = true;
    SceneLoad async;
    float startTime = 0;
};

/// The "Loading" scene's screen, whose spinner is the flip book on its child "imgLoading".
class SceneLoading : public LoadingManager {
public:
    void OnStart() override { StartProc(); }
    void OnUpdate() override { LoadingUpdate(); }

protected:
    void PreLoadLodingRes() override;
    void ShowLoading() override {}
};

}  // namespace game
