/*
 * Starts the tweens, timed routines and short-lived prompts that screens use for press feedback,
 * entrances, exits and rewards. The functions set a starting pose where one is needed, begin their
 * tweens and return, so the motion runs on after the call. Prompts and flying rewards are created
 * from a named template or cloned, placed, and then handed to shared helpers for rising, fading or
 * flying. The routines that wait hold a widget across the delay and test it again before they
 * touch it, as it may be gone by then.
 */
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

// Seconds, shared by ScaleInImage, ScaleOutImage and the scaling in ImageScaleOut, so that the
// three keep one pace.
constexpr float kScaleTime = 0.3f;

// A missing button and one that is not interactable count alike, so press feedback passes over
// both without an error.
bool IsPressable(Ref<Button> button) {
    return button && button->interactable;
}

// Fades only the widget's own Graphic, which must exist, and not its children. The tween is
// returned so that callers can choose the ease.
Tween Fade(Widget widget, float alpha, float duration) {
    return widget->Get<Graphic>()->FadeTo(alpha, duration);
}

/// Fades every image and text of a tree, starting a second from now.
void FadeAllLater(Widget root, float alpha, float duration) {
    for (const Ref<Graphic>& graphic : root->GetAll<Graphic>()) {
        // With a duration of 1 the fade ends two seconds after the call, the fixed delay included.
        graphic->FadeTo(alpha, duration).With(Ease::linear).Delayed(1).Unscaled();
    }
}

// Here y is the local height to end at, not a distance to travel.
void SlideToY(Widget widget, float y, float duration) {
    Tween::LocalMoveY(widget, y, duration).With(Ease::linear).Unscaled();
}

// The end height is reckoned from where the prompt stands now, so it must be placed before this is
// called. With riseTime 0.5 and fadeTime 1 it rises for half a second, stands until the first
// second is over, and is transparent after two. Nothing here destroys it.
void RiseAndFade(Widget prompt, float distance, float riseTime, float fadeTime) {
    SlideToY(prompt, prompt->LocalPosition().y + distance, riseTime);
    FadeAllLater(prompt, 0, fadeTime);
}

Ref<Object> CreateShown(std::string_view templateName, Widget parent) {
    const Ref<Object> created = ResourceManager::CreateUiObj(templateName, parent);
    // Floating keeps the parent's layout from moving it, which would fight the tweens that follow.
    created->box.floating = true;
    created->Show();
    return created;
}

// Empty content keeps the wording of the template, and the text may then be null.
void Reword(Ref<Text> text, std::string_view content) {
    if (!content.empty()) text->text = content;
}

Ref<Object> CreateAwardPrompt(Widget parent, AwardType type, int award) {
    const Ref<Object> prompt = CreateShown("btmAward", parent);
    // What was just paid is read over whatever pop-up is open, as the rewards that fly to their counters are.
    UIBaseManager::LiftOverBorders(*prompt);
    // Types other than gold, diamond and strength leave the template's own picture in place.
    UIBaseManager::SetAwardTypeSprite(type, ChildOf<Image>(prompt, "imgAward"));
    SetText(prompt, "txtAward", fmt::format("+ {}", award));
    return prompt;
}

/// The scale at which `flyer` is as large as `target`.
Vec3 ScaleToMatch(Widget flyer, Widget target) {
    // Sides below 1 count as 1, which keeps the division off zero. A flyer of 50 by 100 and a
    // target of 100 by 100 give (2, 1, 1).
    return {target->Size() / glm::max(flyer->Size(), Vec2(1)), 1};
}

void SpinToScale(Widget flyer, Vec3 scale, float duration) {
    Tween::Scale(flyer, scale, duration).With(Ease::linear);
    // One full turn about z, so the flyer lands at the angle it started from, just as the scaling
    // ends.
    Tween::Spin(flyer, {0, 0, -360}, duration).With(Ease::linear);
}

// The end point is the target's local position, so flyer and target must share a parent for it to
// land there. It is read once, and a target that moves later is not followed.
void FlyToSibling(Widget flyer, Widget target, Vec3 scale, float duration) {
    UIBaseManager::LiftOverBorders(*flyer);
    Tween::LocalMove(flyer, target->LocalPosition(), duration).With(Ease::linear);
    SpinToScale(flyer, scale, duration);
}

// Puts the copy under the target's parent, as FlyToSibling needs. Size and position are then taken
// from the source, so that the flight begins where the source is seen.
Ref<Object> CloneBeside(Widget source, Widget target) {
    const Ref<Object> copy = source->Clone(target->Parent());
    copy->box.floating = true;
    copy->SetSize(source->Size());
    copy->SetPosition(source->Position());
    return copy;
}

void KeepBetweenScreenSides(Widget prompt) {
    const Rect bounds = prompt->ScreenRect();
    // A left edge at -30 gives a shift of 30, and a right edge 20 past the screen gives -20. When
    // both sides stick out the two parts are subtracted, which evens out the overhang.
    const float shift = std::max(-bounds.min.x, 0.0f) - std::max(bounds.max.x - Screen::Size().x, 0.0f);
    prompt->SetPosition(prompt->Position() + kRight * shift);
}

}  // namespace

// ---- Press feedback

void UIBaseManager::MakeBtnScale(Ref<Button> btn, bool isEnlarge) {
    // The scale is set outright, not multiplied, so repeated calls do not build up. Normal size is
    // taken to be 1.
    if (IsPressable(btn)) btn->object().SetLocalScale(isEnlarge ? Vec3(1.05f, 1.05f, 1) : Vec3(1));
}

// Only the picture inside the button grows; the button keeps its size, and one without that child
// is left as it is.
void UIBaseManager::ChangeBtnStatusScale(Ref<Button> btn, bool isEnlarge) {
    if (!IsPressable(btn)) return;
    if (const Ref<Object> picture = btn->object().Find("imgName"))
        picture->SetLocalScale(isEnlarge ? 1.2f : 1);
}

// An empty path leaves its image alone, and so does a missing child, so callers can change just
// one or two of the three pictures.
void UIBaseManager::ChangeBtnStatus(Ref<Button> btn, std::string_view pathBtn, std::string_view pathName,
                                    std::string_view pathBtm) {
    if (!IsPressable(btn)) return;
    const auto change = [](Ref<Image> image, std::string_view path) {
        if (image && !path.empty()) image->overrideSprite = Sprite::Load(path);
    };
    change(btn->GetImage(), pathBtn);
    change(btn->object().Find<Image>("imgName"), pathName);
    change(btn->object().Find<Image>("imgBtm"), pathBtm);
}

// ---- Entrances and exits

void UIBaseManager::FadeIn(Widget obj, float duration, Ease ease) {
    // Cleared first, or the fade would start from whatever alpha was left and might show nothing.
    obj->Get<Graphic>()->color.a = 0;
    Fade(obj, 1, duration).With(ease);
}

// The object is shown before FadeIn clears its alpha, but both happen in the same call.
void UIBaseManager::FideIn(Widget img, float duration, Ease ease) {
    img->Show();
    FadeIn(img, duration, ease);
}

// Unlike FadeIn this does not clear the alpha, so the fade starts from the present value. Only the
// scaling is set to run unscaled.
void UIBaseManager::FadeInAndScale(Widget obj, float duration) {
    obj->Show();
    obj->SetLocalScale(0.1f);
    Tween::Scale(obj, 1, duration).With(Ease::inOutBack).Unscaled();
    Fade(obj, 1, duration).With(Ease::inQuad);
}

// Starts from the present alpha and scale and does not show the object; the caller prepares all
// three.
void UIBaseManager::FadeInScale(Widget obj, float duration, Ease ease) {
    Fade(obj, 1, duration).With(ease);
    Tween::Scale(obj, 1, duration).With(ease);
}

// The given ease shapes the shrinking alone. The object stays active afterwards, transparent and
// at scale zero.
void UIBaseManager::FadeOutScale(Widget obj, float duration, Ease ease) {
    Fade(obj, 0, duration).With(Ease::inQuad);
    Tween::Scale(obj, 0, duration).With(ease);
}

// The ease is taken but not used, as FadeAllLater is linear. The fade sets in a second after the
// object is shown.
void UIBaseManager::ArrFideIn(Widget obj, float duration, Ease) {
    obj->Show();
    FadeAllLater(obj, 1, duration);
}

// Shown first, so an object that was hidden is seen for a second before it begins to fade.
void UIBaseManager::ArrFideOut(Widget obj, float duration, Ease) {
    obj->Show();
    FadeAllLater(obj, 0, duration);
}

void UIBaseManager::MoveAndFideOut(Widget obj, Vec3 targetPos, Vec3 targetScale, float duration, Ease ease) {
    Tween::Move(obj, targetPos, duration).With(ease);
    Fade(obj, 0, duration).With(ease);
    Tween::Scale(obj, targetScale, duration).With(ease);
}

// The target is a local position here, whereas MoveAndFideOut hands its target to Tween::Move.
void UIBaseManager::FlyOut(Widget obj, Vec3 targetPos, float duration, Ease ease) {
    LocalMoveTo(obj, targetPos, duration, ease);
}

void UIBaseManager::LocalMoveTo(Widget obj, Vec3 targetPos, float duration, Ease ease) {
    Tween::LocalMove(obj, targetPos, duration).With(ease);
}

void UIBaseManager::MakeobjRotate(Widget obj, Vec3 erlurAngel, float duration, bool isNative) {
    // Adds half a turn about y, one way or the other. A given y of 180 ends at 0 when isNative is
    // set and at 360 when it is not.
    Tween::Rotate(obj, erlurAngel + Vec3(0, isNative ? -180 : 180, 0), duration);
}

void UIBaseManager::ShowAndScaleDown(Widget obj, float duration) {
    const float restY = obj->LocalPosition().y;
    obj->SetLocalY(restY + 25);
    obj->SetLocalScale(1.5f);
    obj->Show();
    Tween::LocalMoveY(obj, restY, duration);
    Tween::Scale(obj, 1, duration);
}

Tween UIBaseManager::ScaleInImage(Widget image) {
    image->Show();
    image->SetLocalScale(0.01f);
    return Tween::Scale(image, 1, kScaleTime).With(Ease::outBack).Unscaled();
}

// The image is left active at scale zero; ScaleInImage sets its own starting scale, so it can
// follow directly.
Tween UIBaseManager::ScaleOutImage(Widget image) {
    return Tween::Scale(image, 0, kScaleTime).With(Ease::inBack).Unscaled();
}

Routine UIBaseManager::ShowObjDelay(float delay, Widget obj) {
    co_await Seconds{delay};
    if (obj) obj->Show();
}

Routine UIBaseManager::HideObjDelay(float delay, Widget obj) {
    co_await Seconds{delay};
    if (obj) obj->Hide();
}

Routine UIBaseManager::DestroyObjDelay(float delay, Widget obj) {
    co_await Seconds{delay};
    if (obj) obj->Destroy();
}

Routine UIBaseManager::FlyInItemFromRightDelay(float delay, Widget item) {
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyIn);
    // Moved aside before the wait, so the item stands one width to the right during the delay. Its
    // resting place must be local x 0, where the tween ends.
    item->SetLocalX(item->Size().x);
    co_await Seconds{delay};
    if (item) Tween::LocalMoveX(item, 0, 0.15f).With(Ease::linear);
}

Routine UIBaseManager::FlyInItemFromLeftDelay(float delay, Widget item) {
    co_await Seconds{delay};
    if (!item) co_return;
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyIn);
    // Here the item is moved only after the wait, and until then it stays where it was.
    item->SetLocalX(-item->Size().x);
    Tween::LocalMoveX(item, 0, 0.2f).With(Ease::linear);
}

Routine UIBaseManager::FlyOutItemToRightDelay(float delay, Widget item) {
    co_await Seconds{delay};
    if (!item) co_return;
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyIn);
    // The way out is measured from the present place, so the item need not rest at 0. It is not
    // hidden at the end.
    Tween::LocalMoveX(item, item->LocalPosition().x + item->Size().x, 0.2f).With(Ease::linear);
}

// ---- Prompts

Ref<Text> UIBaseManager::TextFadeIn(std::string_view textName, Widget parent, std::string_view strContent) {
    const Ref<Object> prompt = CreateShown(textName, parent);
    const Ref<Text> text = prompt->Get<Text>();
    Reword(text, strContent);
    prompt->SetLocalScale(0.1f);
    // The fade is begun by the end of the scaling, so the text takes 0.5 and then 1.5 seconds, two
    // in all.
    Tween::Scale(prompt, 1, 0.5f).With(Ease::inOutBack).Unscaled().Then(text, [text] {
        text->FadeTo(0, 1.5f).With(Ease::inQuad);
    });
    return text;
}

Ref<Image> UIBaseManager::ImageScaleOut(std::string_view textName, Widget parent, float moveDist,
                                        float moveTime) {
    const Ref<Object> prompt = CreateShown(textName, parent);
    prompt->SetLocalScale(0.3f);
    // Despite its name moveDist serves as the local height to end at, as it does in TextBtmMoveUp.
    SlideToY(prompt, moveDist, moveTime);
    Tween::Scale(prompt, 1, kScaleTime).With(Ease::outBack);
    return prompt->Get<Image>();
}

Ref<Image> UIBaseManager::TextBtmMoveUp(std::string_view textName, Widget parent, float moveDist,
                                        std::string_view strContent, float moveTime) {
    const Ref<Object> prompt = CreateShown(textName, parent);
    Reword(prompt->Find<Text>("Text"), strContent);
    return TextBtmMoveUp(prompt->Get<Image>(), moveDist, moveTime);
}

Ref<Image> UIBaseManager::TextBtmMoveUp(Ref<Image> img, float moveDist, float moveTime) {
    img->object().Show();
    SlideToY(img, moveDist, moveTime);
    return img;
}

Ref<Text> UIBaseManager::TextArrMoveUp(std::string_view textName, Widget parent, float moveDist,
                                       std::string_view strContent, bool isUseInitPos, Vec3 initPos) {
    const Ref<Object> prompt = CreateShown(textName, parent);
    Reword(prompt->Get<Text>(), strContent);
    // Placed before RiseAndFade, which reads the height to rise from. This one goes through
    // SetPosition, while ImageArrMoveUp takes a local position.
    if (isUseInitPos) prompt->SetPosition(initPos);
    RiseAndFade(prompt, moveDist, 0.5f, 1);
    return prompt->Get<Text>();
}

Ref<Image> UIBaseManager::ImageArrMoveUp(std::string_view textName, Widget parent, float moveDist,
                                         bool isUseInitPos, Vec3 initPos) {
    const Ref<Object> prompt = CreateShown(textName, parent);
    if (isUseInitPos) prompt->SetLocalPosition(initPos);
    RiseAndFade(prompt, moveDist, 0.5f, 1);
    return prompt->Get<Image>();
}

void UIBaseManager::PromptViewAdvFailed(Widget obj) {
    const Widget prompt =
        ImageArrMoveUp("imgFlagProm", obj->Parent(), 50, true, obj->LocalPosition() + Vec3(0, 50, 0));
    // The shift is sideways and the rise already under way tweens only the local height, so the
    // two do not disturb each other.
    KeepBetweenScreenSides(prompt);
    // The prompt is transparent after two seconds, so it goes unseen at three.
    prompt->Destroy(3);
}

// ---- Awards

void UIBaseManager::FlyToTargetObj(Widget srcObj, Widget targetObj) {
    // The object itself flies, not a copy, so it must already share a parent with the target. The
    // flight ends at 0.8 seconds, shortly before the removal.
    FlyToSibling(srcObj, targetObj, ScaleToMatch(srcObj, targetObj), 0.8f);
    srcObj->Destroy(1);
}

Ref<Object> UIBaseManager::CloneFlyToTargetObj(Widget srcObj, Widget targetObj, float duration,
                                               bool isDestroyLater) {
    const Ref<Object> flyer = CloneBeside(srcObj, targetObj);
    FlyToSibling(flyer, targetObj, ScaleToMatch(flyer, targetObj), duration);
    // Removal comes one second after the start whatever the duration, so a flight to be seen whole
    // must fit within that.
    if (isDestroyLater) flyer->Destroy(1);
    return flyer;
}

Ref<Object> UIBaseManager::CloneEquipFlyToEquip(Widget srcObj, Widget targetObj, float duration,
                                                bool isDestroyLater) {
    const Ref<Object> flyer = CloneBeside(srcObj, targetObj);
    // Ends at a scale of 0.3 whatever the target's size, and is removed on arrival if asked.
    FlyToSibling(flyer, targetObj, Vec3(0.3f), duration);
    if (isDestroyLater) flyer->Destroy(duration);
    return flyer;
}

Ref<Object> UIBaseManager::CreateFlyToTargetObj(std::string_view srcName, Widget targetObj,
                                                std::string_view text, Widget parent, float duration,
                                                bool isDestroyLater) {
    const Ref<Object> flyer =
        CreateFlyToTargetObjNoScale(srcName, targetObj, text, parent, duration, isDestroyLater);
    // Laid over the flight begun just above; the same duration makes spin, scaling and movement
    // end together.
    SpinToScale(flyer, ScaleToMatch(flyer, targetObj), duration);
    return flyer;
}

Ref<Object> UIBaseManager::CreateFlyToTargetObjNoScale(std::string_view srcName, Widget targetObj,
                                                       std::string_view text, Widget parent, float duration,
                                                       bool isDestroyLater) {
    const Ref<Object> flyer = CreateShown(srcName, parent);
    LiftOverBorders(*flyer);
    // An empty text clears the label here, unlike in Reword.
    if (const Ref<Text> label = flyer->Find<Text>("Text")) label->text = text;
    // Takes the target's Position and not its local one, so the flyer's parent may differ from the
    // target's.
    Tween::Move(flyer, targetObj->Position(), duration).With(Ease::linear);
    if (isDestroyLater) flyer->Destroy(duration + 0.2f);
    return flyer;
}

Ref<Image> UIBaseManager::AwardPromMoveUp(Widget parent, float moveDist, AwardType type, int award,
                                          Vec3 initPos) {
    const Ref<Object> prompt = CreateAwardPrompt(parent, type, award);
    prompt->SetLocalPosition(initPos);
    // Rises for one second and fades during the next half, so it is gone from sight after 1.5.
    // Destroying it is left to the caller, as ShowAwardCountDelay does.
    RiseAndFade(prompt, moveDist, 1, 0.5f);
    return prompt->Get<Image>();
}

Ref<Image> UIBaseManager::AwardPromWorldMoveUp(Widget parent, float moveDist, AwardType type, int award,
                                               Vec3 initPos) {
    // Turned into the parent's own space, which is what AwardPromMoveUp expects.
    return AwardPromMoveUp(parent, moveDist, type, award, parent->ToLocal(initPos));
}

Routine UIBaseManager::ShowAwardCountDelay(float delay, Widget chest, AwardType type, int award,
                                           Vec3 offset) {
    co_await Seconds{delay};
    if (chest) AwardPromMoveUp(chest, 75, type, award, offset)->object().Destroy(kAwardPromTime);
}

Routine UIBaseManager::RefreshCurrcencyDelay(Ref<TopUiManager> topUiManager, float delay, AwardType type) {
    co_await Seconds{delay};
    // The sound waits along with the refresh, so the two fall together, and topUiManager has to
    // outlive the delay.
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
    topUiManager->RereshCurrencyDelay(type);
}

}  // namespace game
