#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameTypes.h"
#include "platform/SDKEventType.h"
#include "screens/UiHelpers.h"

namespace game {

class TopUiManager;
class UiCvsManager;
enum class EquipType;
enum class PropType;

enum class BorderShowMode { flyFromTop = 1, scaleUp };

/// An open pop-up, or "border".
struct BorderInfo {
    std::string name;
    Ref<Object> object;
    float initPosY = 0;  ///< Where it parks while closed.
    BorderShowMode showMode = BorderShowMode::flyFromTop;
    Ref<Component> self;  ///< Who opened it.
    bool isRemoveWhenExit = false;
    bool usesScreenMask = false;  ///< It has no backdrop of its own, and the screen's was shown.
};

/// What all screens share: the stacks of screens and pop-ups, which outlive scenes, and the effects, pictures
/// and rules that must be the same everywhere. A returned `Routine` is for the caller to run.
class UIBaseManager {
public:
    // ---- Screens (UiStacks.cpp). A name is on the stack once at most: pushing it again moves it to the top.

    static void PushAndGotoCvs(std::string_view uiName, bool isUseSound = true, bool isNeedCallback = false);
    /// Pushes, and changes to the menu scene.
    static void PushAndGotoSenceCvs(std::string_view uiName, bool isUseSound = true,
                                    bool isNeedCallback = false);
    /// Pushes, and loads the menu scene in the background; the caller holds the load until it is ready.
    static SceneLoad PushCvsAndLoadSenceAsync(std::string_view uiName, bool isUseSound,
                                              bool isNeedCallback = false);
    static void PushUiName(std::string_view uiName, bool isNeedCallback = false);
    /// One step back; on the last screen, out of the game.
    static void BackAndHideCvs(bool isNeedCallbak = false);
    /// Drops the top screen without showing another.
    static void RemoveCurUI();
    static void RemoveRedundantUi(std::string_view name);
    /// Empty when there is none.
    static std::string GetTopUiName();
    static bool IsNeedStartCallBack();
    static void ExecNeedStartCallBackEnd();
    static void SetCvsManager(Ref<UiCvsManager> cvsManager);

    /// Every screen and HUD calls this when it is shown. It forgets the pop-ups and particles of the last
    /// one.
    static void UiInit(Widget uiMask = {});
    static void OnDisableProc() {}
    /// The back key: closes the top pop-up, or else goes back a screen.
    static void EspaseProc();

    // ---- Pop-ups (UiStacks.cpp). One that is closing takes no taps. The screen's mask, which a closer hides
    // first, comes back if a pop-up that is still open relies on it. The top one is drawn over all beneath
    // it, and its backdrop dims them: the pop-ups beneath and the screen's `GivesWay` panels keep their
    // places and scales, and take no taps until they are on top again.

    static inline bool isTopBan = false;        ///< The coin or diamond shop is open.
    static inline bool isBottomBan = false;     ///< The settings are open.
    static inline bool isShowStrength = false;  ///< The strength shop is open.

    /// Opens the active object of that name, which waits above the screen or at scale 0.
    static void PushBorder(std::string_view borderName, BorderShowMode showMode, Ref<Component> self = {});
    /// Opens a new copy of a UI template; it is named `borderName` + "(Clone)".
    static Ref<Object> PushNewBorder(std::string_view borderName, Widget parent, BorderShowMode showMode,
                                     Ref<Component> self = {});
    /// Closes the top pop-up, and destroys it if it came from a template.
    static void PopBorder();
    /// Closes the top pop-up and destroys it, wherever it came from.
    static void PopRemoveBorder();
    /// Closes a pop-up anywhere in the stack. Its "borderMask" stays as it is.
    static void RemoveBorder(std::string_view borderName);
    static int GetBorderCount() { return static_cast<int>(listBorder.size()); }
    /// Null when none is open.
    static const BorderInfo* GetCurBorderInfo() { return listBorder.empty() ? nullptr : &listBorder.back(); }
    static const std::vector<BorderInfo>& GetBorders() { return listBorder; }
    static void ResetBorderList() { listBorder.clear(); }
    /// For a panel standing as a pop-up that comes up while one is open: the top one dims it too.
    static void DimBeneathTopBorder(const Object& panel);

    /// Lets an effect that crosses the screen, a reward flying to its counter, a shower of coins or the
    /// amount of an award rising, be drawn over every pop-up, the one that gave it included.
    static void LiftOverBorders(Object& effect);

    static Tween PushBorderPos(Widget border);
    static Tween PopBorderPos(Widget border, float posY);
    /// Grows it from nothing to its scale of 1.
    static Tween PushBorderScale(Widget border) { return ScaleInImage(border); }
    static Tween PopBorderScale(Widget border) { return ScaleOutImage(border); }

    // ---- A screen's particles (UiStacks.cpp). With `true` they only give way to a pop-up and come back;
    // with `false` the screen switches them off or on. Any `index` but -1 does nothing.

    static void SetParticles(std::vector<Ref<Object>> paticlelist);
    static void HideParticles(bool isNeedRestore, int index = -1);
    static void ShowParticles(bool isRestore, int index = -1);

    // ---- Press feedback (UiEffects.cpp); none on an absent or disabled button.

    static void MakeBtnScale(Ref<Button> btn, bool isEnlarge);
    /// Scales the child "imgName".
    static void ChangeBtnStatusScale(Ref<Button> btn, bool isEnlarge);
    /// Overrides the sprites of the button, its "imgName" and its "imgBtm" by full paths; empty ones are
    /// skipped.
    static void ChangeBtnStatus(Ref<Button> btn, std::string_view pathBtn, std::string_view pathName,
                                std::string_view pathBtm);

    // ---- Entrances and exits (UiEffects.cpp)

    static void FadeIn(Widget obj, float duration, Ease ease);
    /// Shows it first.
    static void FideIn(Widget img, float duration, Ease ease);
    static void FadeInAndScale(Widget obj, float duration);
    static void FadeInScale(Widget obj, float duration, Ease ease);
    static void FadeOutScale(Widget obj, float duration, Ease ease);
    /// Shows it and, a second later, fades every image and text in it, always linearly.
    static void ArrFideIn(Widget obj, float duration, Ease ease = Ease::linear);
    static void ArrFideOut(Widget obj, float duration, Ease ease = Ease::linear);
    /// `targetPos` is in the world.
    static void MoveAndFideOut(Widget obj, Vec3 targetPos, Vec3 targetScale, float duration, Ease ease);
    /// `targetPos` is local.
    static void FlyOut(Widget obj, Vec3 targetPos, float duration, Ease ease);
    static void LocalMoveTo(Widget obj, Vec3 targetPos, float duration, Ease ease);
    /// Flips it about y, on top of the given angles.
    static void MakeobjRotate(Widget obj, Vec3 erlurAngel, float duration, bool isNative);
    static void ShowAndScaleDown(Widget obj, float duration);
    static Tween ScaleInImage(Widget image);
    static Tween ScaleOutImage(Widget image);

    static Routine ShowObjDelay(float delay, Widget obj);
    static Routine HideObjDelay(float delay, Widget obj);
    static Routine DestroyObjDelay(float delay, Widget obj);
    static Routine FlyInItemFromRightDelay(float delay, Widget item);
    static Routine FlyInItemFromLeftDelay(float delay, Widget item);
    static Routine FlyOutItemToRightDelay(float delay, Widget item);

    // ---- Prompts made from the UI template `textName` (UiEffects.cpp). The caller destroys them. An empty
    // `strContent` keeps the template's text.

    static Ref<Text> TextFadeIn(std::string_view textName, Widget parent, std::string_view strContent);
    /// These three move to the local y `moveDist`.
    static Ref<Image> ImageScaleOut(std::string_view textName, Widget parent, float moveDist, float moveTime);
    static Ref<Image> TextBtmMoveUp(std::string_view textName, Widget parent, float moveDist,
                                    std::string_view strContent, float moveTime);
    static Ref<Image> TextBtmMoveUp(Ref<Image> img, float moveDist, float moveTime);
    /// Rises by `moveDist` and fades; `initPos` is in the world.
    static Ref<Text> TextArrMoveUp(std::string_view textName, Widget parent, float moveDist,
                                   std::string_view strContent, bool isUseInitPos = false, Vec3 initPos = {});
    /// Rises by `moveDist` and fades; `initPos` is local.
    static Ref<Image> ImageArrMoveUp(std::string_view textName, Widget parent, float moveDist,
                                     bool isUseInitPos = false, Vec3 initPos = {});
    /// Says above `obj` that there is no video. This one destroys itself.
    static void PromptViewAdvFailed(Widget obj);

    // ---- Awards (UiEffects.cpp). What flies needs no owner: it is destroyed even if its screen is hidden.

    static void FlyToTargetObj(Widget srcObj, Widget targetObj);
    static Ref<Object> CloneFlyToTargetObj(Widget srcObj, Widget targetObj, float duration,
                                           bool isDestroyLater);
    static Ref<Object> CloneEquipFlyToEquip(Widget srcObj, Widget targetObj, float duration,
                                            bool isDestroyLater);
    static Ref<Object> CreateFlyToTargetObj(std::string_view srcName, Widget targetObj, std::string_view text,
                                            Widget parent, float duration, bool isDestroyLater);
    static Ref<Object> CreateFlyToTargetObjNoScale(std::string_view srcName, Widget targetObj,
                                                   std::string_view text, Widget parent, float duration,
                                                   bool isDestroyLater);

    /// How long an award prompt can be seen.
    static constexpr float kAwardPromTime = 1.5f;
    /// "+ `award`" rises from a local position over every pop-up and fades. The caller destroys it.
    static Ref<Image> AwardPromMoveUp(Widget parent, float moveDist, AwardType type, int award, Vec3 initPos);
    static Ref<Image> AwardPromWorldMoveUp(Widget parent, float moveDist, AwardType type, int award,
                                           Vec3 initPos);
    /// An award prompt that destroys itself.
    static Routine ShowAwardCountDelay(float delay, Widget chest, AwardType type, int award,
                                       Vec3 offset = {});
    /// Sounds the reward and pulses the bar's counter.
    static Routine RefreshCurrcencyDelay(Ref<TopUiManager> topUiManager, float delay, AwardType type);

    // ---- Pictures (UiPictures.cpp). The paths returned are full resource paths.

    static std::string GetUiSpritePath(std::string_view uiName);
    static std::string GetAwardPath(AwardType type);
    static std::string GetPropPath(GamePropType type);
    static void SetAwardTypeSprite(AwardType type, Ref<Image> img);
    static void SetCurrencyImage(Ref<Image> image, CurrencyType type);
    static void RefreshPrizeImage(Ref<Image> img, AwardType type, int id);
    static void RefreshGamePropImage(GamePropType type, Ref<Image> img);
    static void SetPropEffectSprite(PropType type, Ref<Image> img);
    static void RefreshCountrySprite(int countryIndex, Ref<Image> img);

    /// Shows the cached head picture, if there is one.
    static void RefreshHeadImage(Ref<Image> image, TextrueIndex textrueIndex);
    /// Downloads it first if there is none.
    static void RefreshHeadImage(Ref<Image> image, TextrueIndex textrueIndex, std::string url,
                                 Ref<Component> whoDoit);
    static void DownloadPicture(std::string url, Ref<Image> image, TextrueIndex textrueIndex,
                                Ref<Component> whoDoit);
    static Routine UpdateImageWithTexture(std::string url, Ref<Image> image, TextrueIndex textrueIndex);
    /// Only fills the cache.
    static void DownloadTexture(std::string url, TextrueIndex textureIndex, Ref<Component> whoDoit);
    static Routine GetTexture(std::string url, TextrueIndex textureIndex);

    // ---- Rules (UiRules.cpp)

    /// Whether the bow is about as strong as the item `threshold`. If not, a warning opens beside the screen.
    static bool CheckMeetEquipLimit(int threshold, Ref<Component> whoDothis);
    static void ShowPropLimited(int curPropValue, int requiredPropValue, int threshold,
                                Ref<Component> whoDothis);
    /// Takes back equipment whose trial is over.
    static void CheckTryEquipExpire();
    /// Tells `whodoit`, a `TrialListener`, twice a second how the trial stands, until it ends.
    static Routine CheckTryTimeExpired(float delay, EquipType type, Ref<Component> whodoit);
    /// Only the objects that run trials hear these: "palPushEquip", "EQSUiControl" and the HUDs but the
    /// course's.
    static void TryEquipExpiredCallback(Ref<Component> whodoit, EquipType type);
    static void TryEquipRefreshCallback(Ref<Component> whodoit, EquipType type);
    /// Offers better equipment after several defeats in a row, and tells whether it did.
    static bool CheckFailedPushEquip(Widget whoDoThis, Widget callback = {});
    /// Lays the native advertisement over the image.
    static void ShowNativeAdv(Widget refImage);
    static void ShowBanner();
    static std::string GetGamePropDesc(GamePropType type);

private:
    struct ScreenEntry {
        std::string name;
        bool isNeedCallback = false;
    };

    static void Push(std::string_view uiName, bool isUseSound, bool isNeedCallback);
    static void OpenBorder(Ref<Object> border, BorderShowMode showMode, Ref<Component> self,
                           bool isRemoveWhenExit);
    static BorderInfo CloseTopBorder();
    static void KeepMaskForOpenBorders();
    /// Brings back what the top pop-up hid beneath it: the one below, or the screen's own panels.
    static void RevealTopBorder();
    static void SetParticlesActive(bool isActive);

    static inline std::vector<ScreenEntry> listUI;
    static inline std::vector<BorderInfo> listBorder;
    static inline Ref<Object> palMask;
    static inline std::vector<Ref<Object>> particles;
    static inline bool isParticlesShow = false;
    static Ref<UiCvsManager> uiCvsManager;
};

}  // namespace game
