/*
 * Keeps the stack of screens gone through and the stack of open pop-ups, along with the mask and
 * particles that go with them. A pop-up opens through OpenBorder, which silences the one beneath,
 * picks a backdrop, lifts the newcomer and starts its entrance. CloseTopBorder and RemoveBorder
 * take it off again and wake the one left on top. UiInit belongs at the start of a screen: it
 * dismisses the pop-ups left from the last one and takes over the new mask.
 */
#include <algorithm>

#include "engine/App.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "foundation/SceneOperator.h"
#include "platform/GameSDKManager.h"
#include "screens/GivesWay.h"
#include "screens/UIBaseManager.h"
#include "screens/UiCvsManager.h"

namespace game {
namespace {

constexpr std::string_view kMenuScene = "MainMenu";
constexpr float kFlyTime = 0.5f;
constexpr std::string_view kVeil = "borderVeil";

/// What a pop-up keeps from one opening to the next.
struct BorderMemory : Component {
    // The local height before the first opening, to which a pop-up that flew in from the top
    // returns.
    float parkedY = 0;
    // The entrance or exit now playing, kept so that it can be stopped before the opposite one
    // starts.
    Tween motion;
};

// The height is noted only when the memory is first made, since later the pop-up may be open or in
// mid-flight. It must therefore be called before the first entrance starts.
Ref<BorderMemory> MemoryOf(Object& border) {
    Ref<BorderMemory> memory = border.Get<BorderMemory>();
    if (!memory) {
        memory = border.Add<BorderMemory>();
        memory->parkedY = border.LocalPosition().y;
    }
    return memory;
}

/// Deaf buttons look the same and still cover what lies beneath them.
void SetButtonsLive(const Object& border, bool isLive) {
    for (const Ref<Button>& button : border.GetAll<Button>()) button->SetEnabled(isLive);
}

void SetBackdrop(const Object& border, bool isShown) {
    if (const Ref<Object> mask = border.Find("borderMask")) mask->SetActive(isShown);
}

/// An open pop-up is drawn over all that lies beneath it, the pop-ups opened before it included, wherever
/// it lies in the screen's tree.
void LiftOver(Object& border, int depth) {
    Ref<Lift> lift = border.Get<Lift>();
    // An existing Lift is reused, so reopening only changes its order.
    if (!lift) lift = border.Add<Lift>();
    lift->order = depth;
}

/// The dim that a pop-up without a backdrop of its own lays over what the screen's mask cannot: a pop-up
/// or a panel standing as one beneath it. It lies behind everything of the pop-up, and left alone by its
/// layout.
void SetVeil(Object& border, bool isShown) {
    Ref<Object> veil = border.Find(kVeil);
    // Nothing to hide, so no veil is made just to be switched off.
    if (!veil && !isShown) return;
    if (!veil) {
        veil = Object::Create(std::string(kVeil), Ref<Object>(border));
        veil->box = {.extent = Vec2(8000), .floating = true};
        const Ref<Image> shade = veil->Add<Image>();
        shade->color = Palette("shade");
        shade->blocks = true;
    }
    // Index 0 puts it behind its siblings, and is set again on each call in case their order has
    // changed.
    veil->SetSiblingIndex(0);
    veil->SetActive(isShown);
}

// A panel inside the pop-up itself does not count as lying beneath it.
bool HasPanelBeneath(const Object& border) {
    return std::ranges::any_of(GivesWay::Shown(),
                               [&](const GivesWay* panel) { return !panel->object().IsWithin(border); });
}

// Only silences the buttons and starts the closing motion. The stack and the object's removal are
// left to the caller, and a pop-up already destroyed is passed over.
void PlayExit(const BorderInfo& info) {
    if (!info.object) return;
    SetButtonsLive(*info.object, false);
    Tween& motion = MemoryOf(*info.object)->motion;
    // A pop-up closed during its entrance would otherwise be pulled two ways.
    motion.Stop();
    if (info.showMode == BorderShowMode::scaleUp) motion = UIBaseManager::PopBorderScale(info.object);
    if (info.showMode == BorderShowMode::flyFromTop) {
        motion = UIBaseManager::PopBorderPos(info.object, info.initPosY);
    }
}

/// For a pop-up whose screen was left while it was open. Once off the stack, nothing else could close it.
void Dismiss(const BorderInfo& info) {
    if (!info.object) return;
    SetBackdrop(*info.object, false);
    SetVeil(*info.object, false);
    PlayExit(info);
    // Only pop-ups made for one opening are destroyed; the others remain for the next.
    if (info.isRemoveWhenExit) info.object->Destroy(0.3f);
}

}  // namespace

Ref<UiCvsManager> UIBaseManager::uiCvsManager;

// ---- Screens

void UIBaseManager::Push(std::string_view uiName, bool isUseSound, bool isNeedCallback) {
    // Keeps each name on the stack once: with A, B, C open, pushing B gives A, C, B, and going
    // back leads to C.
    RemoveRedundantUi(uiName);
    listUI.push_back({std::string(uiName), isNeedCallback});
    if (isUseSound) MusicManager::PlaySoundWithEvent(SoundEvent::goNextSence);
}

void UIBaseManager::PushAndGotoCvs(std::string_view uiName, bool isUseSound, bool isNeedCallback) {
    Push(uiName, isUseSound, isNeedCallback);
    if (uiCvsManager) uiCvsManager->GotoUi(uiName);
}

void UIBaseManager::PushAndGotoSenceCvs(std::string_view uiName, bool isUseSound, bool isNeedCallback) {
    // Stacked before the scene change, so the top name is already right when the menu scene comes
    // up.
    Push(uiName, isUseSound, isNeedCallback);
    SceneOperator::GotoScene(kMenuScene);
}

SceneLoad UIBaseManager::PushCvsAndLoadSenceAsync(std::string_view uiName, bool isUseSound,
                                                  bool isNeedCallback) {
    Push(uiName, isUseSound, isNeedCallback);
    return Scenes::LoadInBackground(kMenuScene);
}

void UIBaseManager::PushUiName(std::string_view uiName, bool isNeedCallback) {
    Push(uiName, false, isNeedCallback);
}

void UIBaseManager::BackAndHideCvs(bool isNeedCallbak) {
    MusicManager::PlaySoundWithEvent(SoundEvent::backNextSence);
    // The last screen is never popped; going back from it leaves the game instead.
    if (listUI.size() > 1) {
        listUI.pop_back();
        // The flag goes to the screen returned to, not to the one being left.
        listUI.back().isNeedCallback = isNeedCallbak;
        if (uiCvsManager) uiCvsManager->GotoUi(GetTopUiName());
    } else if (GameConfig::isUseSDK) {
        GameSDKManager::s_instance->ExitGame();
    } else {
        App::Quit();
    }
}

// Changes the stack alone, with no sound and no move to the screen beneath.
void UIBaseManager::RemoveCurUI() {
    if (!listUI.empty()) listUI.pop_back();
}

void UIBaseManager::RemoveRedundantUi(std::string_view name) {
    std::erase_if(listUI, [name](const ScreenEntry& entry) { return entry.name == name; });
}

std::string UIBaseManager::GetTopUiName() {
    return listUI.empty() ? "" : listUI.back().name;
}

bool UIBaseManager::IsNeedStartCallBack() {
    return !listUI.empty() && listUI.back().isNeedCallback;
}

// Clears the flag that IsNeedStartCallBack reads, so the callback is not asked for twice.
void UIBaseManager::ExecNeedStartCallBackEnd() {
    if (!listUI.empty()) listUI.back().isNeedCallback = false;
}

void UIBaseManager::SetCvsManager(Ref<UiCvsManager> cvsManager) {
    uiCvsManager = cvsManager;
}

void UIBaseManager::UiInit(Widget uiMask) {
    // The old mask has to be hidden here, because palMask is about to name the new one.
    if (palMask && !listBorder.empty()) palMask->Hide();
    // Must come before the list is reset, which would lose the way to these pop-ups.
    std::ranges::for_each(listBorder, Dismiss);
    palMask = uiMask;
    isTopBan = isBottomBan = false;
    particles.clear();
    ResetBorderList();
    CheckTryEquipExpire();
}

void UIBaseManager::EspaseProc() {
    // With no pop-up open the key goes back one screen.
    if (listBorder.empty()) return BackAndHideCvs(false);
    const std::string top = listBorder.back().name;
    // These two hold a reward, and close only by its being taken.
    if (top == "palSignin" || top == "btmGiveAway(Clone)") return;

    // Hidden before PopBorder, which shows it again if a pop-up beneath relies on it.
    if (palMask) palMask->Hide();
    if (top == "palCoins" || top == "palDiamond") {
        // The flag is cleared in any case, but the particles return only if it was set and no
        // other pop-up is open.
        if (std::exchange(isTopBan, false) && listBorder.size() == 1) ShowParticles(true);
    } else if (top == "palSetting") {
        if (std::exchange(isBottomBan, false)) ShowParticles(true);
    } else if (top == "palEnterLevel") {
        HideParticles(true);
    } else if (top == "palAdvForDouble") {
        isTopBan = isBottomBan = false;
    } else if (top == "palStrength") {
        isShowStrength = false;
        HideParticles(true);
    } else if (top == "palPushBuyEquip" || top == "palPushTryEquip") {
        ShowParticles(true);
    }
    PopBorder();
}

// ---- Pop-ups

void UIBaseManager::PushBorder(std::string_view borderName, BorderShowMode showMode, Ref<Component> self) {
    // Opens a pop-up already active in the scene, which is why it is not destroyed on closing. The
    // sound plays even when none of that name is found.
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyIn);
    if (const Ref<Object> border = Object::FindActive(borderName)) OpenBorder(border, showMode, self, false);
}

Ref<Object> UIBaseManager::PushNewBorder(std::string_view borderName, Widget parent, BorderShowMode showMode,
                                         Ref<Component> self) {
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyIn);
    const Ref<Object> border = ResourceManager::CreateUiObj(borderName, parent);
    OpenBorder(border, showMode, self, true);
    return border;
}

void UIBaseManager::OpenBorder(Ref<Object> border, BorderShowMode showMode, Ref<Component> self,
                               bool isRemoveWhenExit) {
    const Ref<BorderMemory> memory = MemoryOf(*border);
    const bool hasBackdrop = bool(border->Find("borderMask"));
    // Counts only if the screen has shown its mask before the call. KeepMaskForOpenBorders later
    // goes by this mark.
    const bool usesScreenMask = palMask && palMask->IsActiveSelf() && !hasBackdrop;
    // One backdrop dims the screen, so that every pop-up dims it alike: the screen's mask gives way to the
    // pop-up's own, and comes back for one beneath that relies on it.
    if (hasBackdrop && palMask) palMask->Hide();
    // The one beneath stays as it is, dimmed, and deaf until it is on top again.
    if (!listBorder.empty() && listBorder.back().object && listBorder.back().object != border) {
        SetButtonsLive(*listBorder.back().object, false);
    }
    // Worked out before the push, after which the list could no longer be empty.
    const bool isOverAnother = !listBorder.empty() || HasPanelBeneath(*border);
    listBorder.push_back(
        {border->name, border, memory->parkedY, showMode, self, isRemoveWhenExit, usesScreenMask});
    // Counted after the push, so a later pop-up gets a higher order than those beneath it.
    LiftOver(*border, GetBorderCount());
    SetBackdrop(*border, true);
    SetVeil(*border, !hasBackdrop && isOverAnother);
    // Needed on reopening, as the last exit left the buttons deaf.
    SetButtonsLive(*border, true);
    // Stops an exit still under way when the pop-up is opened again quickly.
    memory->motion.Stop();
    if (showMode == BorderShowMode::scaleUp) memory->motion = PushBorderScale(border);
    if (showMode == BorderShowMode::flyFromTop) memory->motion = PushBorderPos(border);
}

// Returns the closed entry so that the caller can decide on destroying the object. With no pop-up
// open it plays no sound and returns an entry without an object.
BorderInfo UIBaseManager::CloseTopBorder() {
    if (listBorder.empty()) return {};
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyOut);
    BorderInfo top = std::move(listBorder.back());
    listBorder.pop_back();
    if (top.object) {
        SetBackdrop(*top.object, false);
        SetVeil(*top.object, false);
    }
    PlayExit(top);
    // Comes after the entry has left the list, so the closed pop-up no longer counts as using the
    // mask.
    KeepMaskForOpenBorders();
    RevealTopBorder();
    return top;
}

// Only ever shows the mask; hiding it is up to the code that closes or opens a pop-up.
void UIBaseManager::KeepMaskForOpenBorders() {
    if (palMask && std::ranges::any_of(listBorder, &BorderInfo::usesScreenMask)) palMask->Show();
}

void UIBaseManager::RevealTopBorder() {
    if (!listBorder.empty() && listBorder.back().object) SetButtonsLive(*listBorder.back().object, true);
}

void UIBaseManager::PopBorder() {
    const BorderInfo closed = CloseTopBorder();
    if (closed.object && closed.isRemoveWhenExit) closed.object->Destroy(0.3f);
}

// Destroys the object however it was opened, while PopBorder spares those that were already in the
// scene.
void UIBaseManager::PopRemoveBorder() {
    const BorderInfo closed = CloseTopBorder();
    if (closed.object) closed.object->Destroy(1);
}

// Takes out the lowest entry of that name, wherever it lies in the stack, and does not destroy its
// object. The sound plays even if there is none.
void UIBaseManager::RemoveBorder(std::string_view borderName) {
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyOut);
    const auto found = std::ranges::find(listBorder, borderName, &BorderInfo::name);
    if (found == listBorder.end()) return;
    if (found->object) SetVeil(*found->object, false);
    PlayExit(*found);
    listBorder.erase(found);
    KeepMaskForOpenBorders();
    RevealTopBorder();
}

// For a panel shown after the pop-up was opened, when OpenBorder could not yet take it into
// account. One inside the pop-up, or a pop-up with its own backdrop, needs no veil.
void UIBaseManager::DimBeneathTopBorder(const Object& panel) {
    if (listBorder.empty() || !listBorder.back().object) return;
    Object& top = *listBorder.back().object;
    if (!panel.IsWithin(top) && !top.Find("borderMask")) SetVeil(top, true);
}

void UIBaseManager::LiftOverBorders(Object& effect) {
    constexpr int kOverAll = 1000;  // Deeper than any stack of pop-ups.
    LiftOver(effect, kOverAll);
}

Tween UIBaseManager::PushBorderPos(Widget border) {
    // Open pop-ups rest at local height 0, wherever they were parked.
    return Tween::LocalMoveY(border, 0, kFlyTime).With(Ease::outBack).Unscaled();
}

Tween UIBaseManager::PopBorderPos(Widget border, float posY) {
    return Tween::LocalMoveY(border, posY, kFlyTime).With(Ease::inBack).Unscaled();
}

// ---- Particles

void UIBaseManager::SetParticles(std::vector<Ref<Object>> paticlelist) {
    particles = std::move(paticlelist);
}

void UIBaseManager::HideParticles(bool isNeedRestore, int index) {
    // Any index but -1 does nothing. HideParticles(true) acts only while particles are on and
    // leaves the flag set, so that ShowParticles(true) can bring them back. HideParticles(false)
    // clears it, and then only ShowParticles(false) does.
    if (index != -1 || (isNeedRestore && !isParticlesShow)) return;
    isParticlesShow = isNeedRestore;
    SetParticlesActive(false);
}

void UIBaseManager::ShowParticles(bool isRestore, int index) {
    if (index != -1 || (isRestore && !isParticlesShow)) return;
    isParticlesShow = true;
    SetParticlesActive(true);
}

void UIBaseManager::SetParticlesActive(bool isActive) {
    for (const Ref<Object>& particle : particles) {
        // The list may outlive some of its objects, so each is tested.
        if (particle) particle->SetActive(isActive);
    }
}

}  // namespace game
