#include <algorithm>

#include "engine/App.h"
#include "engine/ui/Canvas.h"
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
constexpr float kRevealTime = 0.3f;

/// What a pop-up keeps from one opening to the next.
struct BorderMemory : Component {
    float parkedY = 0;
    Tween motion;
    bool isTucked = false;  ///< Shrunk away beneath another pop-up.
    float restScale = 1;
};

Ref<BorderMemory> MemoryOf(Object& border) {
    Ref<BorderMemory> memory = border.Get<BorderMemory>();
    if (!memory) {
        memory = border.Add<BorderMemory>();
        memory->parkedY = border.LocalPosition().y;
    }
    return memory;
}

/// On a window wider or taller than the design, a pop-up grows with it as far as it fits, so that it reads as
/// large beside the screen as it does at 9:16, where it stays as designed. Its ribbon keeps clear of the top
/// bar, and its foot of the bottom.
float RestScale(const Object& border) {
    constexpr float kSideMargin = 64, kTopBar = 128, kBottomMargin = 48, kRibbon = 36;
    if (border.box.anchor != Vec2(0.5f) || border.Size().x <= 0 || border.Size().y <= 0) return 1;
    const Vec2 canvas = Screen::Size() / Canvas::Scale();
    const Vec2 beyond = canvas / Canvas::kDesignSize;
    // A pixel's rounding away from the design is no other shape.
    if (std::max(beyond.x, beyond.y) < 1.01f) return 1;
    const float fitsAcross = (canvas.x - kSideMargin) / border.Size().x;
    // It stays centred on the screen.
    const float half = border.Size().y / 2;
    const float fitsDown =
        std::min((canvas.y / 2 - kTopBar) / (half + kRibbon), (canvas.y / 2 - kBottomMargin) / half);
    return std::clamp(std::min(fitsAcross, fitsDown), 1.0f, std::max(beyond.x, beyond.y));
}

/// Deaf buttons look the same and still cover what lies beneath them.
void SetButtonsLive(const Object& border, bool isLive) {
    for (const Ref<Button>& button : border.GetAll<Button>()) button->SetEnabled(isLive);
}

void SetBackdrop(const Object& border, bool isShown) {
    if (const Ref<Object> mask = border.Find("borderMask")) mask->SetActive(isShown);
}

/// A pop-up beneath another shrinks away whole, its backdrop with it, so that nothing of it shows through.
/// One still flying in is put where it was going, for when it comes back.
void Tuck(const BorderInfo& info) {
    const Ref<BorderMemory> memory = MemoryOf(*info.object);
    if (std::exchange(memory->isTucked, true)) return;
    memory->motion.Stop();
    if (info.showMode == BorderShowMode::flyFromTop) info.object->SetLocalY(0);
    memory->motion = UIBaseManager::PopBorderScale(info.object);
}

void Untuck(Object& border) {
    const Ref<BorderMemory> memory = MemoryOf(border);
    if (!std::exchange(memory->isTucked, false)) return;
    memory->motion.Stop();
    memory->motion =
        Tween::Scale(Ref<Object>(border), memory->restScale, kRevealTime).With(Ease::outBack).Unscaled();
}

/// The panels of the screen that stand as pop-ups give way to the first pop-up over them.
void TuckScreenPanels(bool isTucked, const Object* opening = nullptr) {
    for (GivesWay* panel : std::vector(GivesWay::Shown())) {
        if (!opening || !panel->object().IsWithin(*opening)) panel->SetTucked(isTucked);
    }
}

void PlayExit(const BorderInfo& info) {
    if (!info.object) return;
    SetButtonsLive(*info.object, false);
    const Ref<BorderMemory> memory = MemoryOf(*info.object);
    Tween& motion = memory->motion;
    motion.Stop();
    // Closed while hidden beneath another, it goes straight to where it waits.
    if (std::exchange(memory->isTucked, false)) {
        if (info.showMode == BorderShowMode::flyFromTop) info.object->SetLocalY(info.initPosY);
        if (info.showMode != BorderShowMode::scaleUp) info.object->SetLocalScale(memory->restScale);
        return;
    }
    if (info.showMode == BorderShowMode::scaleUp) motion = UIBaseManager::PopBorderScale(info.object);
    if (info.showMode == BorderShowMode::flyFromTop) {
        // Its way back from beneath another may have been cut short.
        info.object->SetLocalScale(memory->restScale);
        motion = UIBaseManager::PopBorderPos(info.object, info.initPosY);
    }
}

/// For a pop-up whose screen was left while it was open. Once off the stack, nothing else could close it.
void Dismiss(const BorderInfo& info) {
    if (!info.object) return;
    SetBackdrop(*info.object, false);
    PlayExit(info);
    if (info.isRemoveWhenExit) info.object->Destroy(0.3f);
}

}  // namespace

Ref<UiCvsManager> UIBaseManager::uiCvsManager;

// ---- Screens

void UIBaseManager::Push(std::string_view uiName, bool isUseSound, bool isNeedCallback) {
    RemoveRedundantUi(uiName);
    listUI.push_back({std::string(uiName), isNeedCallback});
    if (isUseSound) MusicManager::PlaySoundWithEvent(SoundEvent::goNextSence);
}

void UIBaseManager::PushAndGotoCvs(std::string_view uiName, bool isUseSound, bool isNeedCallback) {
    Push(uiName, isUseSound, isNeedCallback);
    if (uiCvsManager) uiCvsManager->GotoUi(uiName);
}

void UIBaseManager::PushAndGotoSenceCvs(std::string_view uiName, bool isUseSound, bool isNeedCallback) {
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
    if (listUI.size() > 1) {
        listUI.pop_back();
        listUI.back().isNeedCallback = isNeedCallbak;
        if (uiCvsManager) uiCvsManager->GotoUi(GetTopUiName());
    } else if (GameConfig::isUseSDK) {
        GameSDKManager::s_instance->ExitGame();
    } else {
        App::Quit();
    }
}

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

void UIBaseManager::ExecNeedStartCallBackEnd() {
    if (!listUI.empty()) listUI.back().isNeedCallback = false;
}

void UIBaseManager::SetCvsManager(Ref<UiCvsManager> cvsManager) {
    uiCvsManager = cvsManager;
}

void UIBaseManager::UiInit(Widget uiMask) {
    if (palMask && !listBorder.empty()) palMask->Hide();
    std::ranges::for_each(listBorder, Dismiss);
    palMask = uiMask;
    isTopBan = isBottomBan = false;
    particles.clear();
    ResetBorderList();
    for (GivesWay* panel : GivesWay::Shown()) panel->Restore();
    CheckTryEquipExpire();
}

void UIBaseManager::EspaseProc() {
    if (listBorder.empty()) return BackAndHideCvs(false);
    const std::string top = listBorder.back().name;
    // These two hold a reward, and close only by its being taken.
    if (top == "palSignin" || top == "btmGiveAway(Clone)") return;

    if (palMask) palMask->Hide();
    if (top == "palCoins" || top == "palDiamond") {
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
    const bool usesScreenMask = palMask && palMask->IsActiveSelf() && !hasBackdrop;
    // One backdrop dims the screen, so that every pop-up dims it alike: the screen's mask gives way to the
    // pop-up's own, and comes back for one beneath that relies on it.
    if (hasBackdrop && palMask) palMask->Hide();
    if (listBorder.empty()) {
        TuckScreenPanels(true, border.Get());
    } else if (const BorderInfo& below = listBorder.back(); below.object && below.object != border) {
        Tuck(below);
    }
    memory->isTucked = false;
    listBorder.push_back(
        {border->name, border, memory->parkedY, showMode, self, isRemoveWhenExit, usesScreenMask});
    SetBackdrop(*border, true);
    SetButtonsLive(*border, true);
    memory->motion.Stop();
    memory->restScale = RestScale(*border);
    if (showMode == BorderShowMode::scaleUp) memory->motion = PushBorderScale(border, memory->restScale);
    if (showMode == BorderShowMode::flyFromTop) {
        border->SetLocalScale(memory->restScale);
        memory->motion = PushBorderPos(border);
    }
}

BorderInfo UIBaseManager::CloseTopBorder() {
    if (listBorder.empty()) return {};
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyOut);
    BorderInfo top = std::move(listBorder.back());
    listBorder.pop_back();
    if (top.object) SetBackdrop(*top.object, false);
    PlayExit(top);
    KeepMaskForOpenBorders();
    RevealTopBorder();
    return top;
}

void UIBaseManager::KeepMaskForOpenBorders() {
    if (palMask && std::ranges::any_of(listBorder, &BorderInfo::usesScreenMask)) palMask->Show();
}

void UIBaseManager::RevealTopBorder() {
    if (listBorder.empty()) return TuckScreenPanels(false);
    if (listBorder.back().object) Untuck(*listBorder.back().object);
}

void UIBaseManager::PopBorder() {
    const BorderInfo closed = CloseTopBorder();
    if (closed.object && closed.isRemoveWhenExit) closed.object->Destroy(0.3f);
}

void UIBaseManager::PopRemoveBorder() {
    const BorderInfo closed = CloseTopBorder();
    if (closed.object) closed.object->Destroy(1);
}

void UIBaseManager::RemoveBorder(std::string_view borderName) {
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyOut);
    const auto found = std::ranges::find(listBorder, borderName, &BorderInfo::name);
    if (found == listBorder.end()) return;
    PlayExit(*found);
    listBorder.erase(found);
    KeepMaskForOpenBorders();
    RevealTopBorder();
}

Tween UIBaseManager::PushBorderPos(Widget border) {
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
        if (particle) particle->SetActive(isActive);
    }
}

}  // namespace game
