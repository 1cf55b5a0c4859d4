/*
 * Steps an image through a list of sprites, and starts or stops a whole batch of such animations.
 * After play, each update adds the frame time and moves at most one frame on. At the end of a pass
 * the animation rests on its last frame, starts over, or hides and schedules its own play after
 * the interval. The batch is one static list, which keeps its entries until it is reset.
 */
#include "foundation/SpriteAnimation.h"

#include "foundation/PublicFunction.h"
#include "foundation/ResourceManager.h"

namespace game {
namespace {

// Drops destroyed animations first, since the call below dereferences each entry. The action must
// not add to or clear the batch, which is being iterated.
void ForEachInBatch(void (SpriteAnimation::*action)()) {
    auto& batch = SpriteFrameManager::batchSpriteFrame;
    std::erase_if(batch, [](Ref<SpriteAnimation> animation) { return !animation; });
    for (Ref<SpriteAnimation> animation : batch) ((*animation).*action)();
}

}  // namespace

COMPONENT(SpriteAnimation, Component) {
    FIELDS(spriteFrame, fps, interval, isLoop, isPlaying);
    HANDLERS(play, stop);
}

void SpriteAnimation::InitSpriteFrame(std::vector<Sprite> spriteFrames, bool loop, int setfps, float intrvl) {
    spriteFrame = std::move(spriteFrames);
    isLoop = loop;
    fps = static_cast<float>(setfps);
    interval = intrvl;
}

void SpriteAnimation::InitSpriteFrame(std::string_view path, std::string_view name, int count, bool loop,
                                      int setfps) {
    countFrame = curFrame = 0;
    delta = 0;
    InitSpriteFrame(SpriteFrameManager::InitSpriteFrame(path, name, count), loop, setfps, interval);
}

void SpriteAnimation::play() {
    object().Show();
    isPlaying = true;
    curFrame = 0;
    // Else the last frame of the previous pass would show until the next update.
    SetSprite(curFrame);
}

void SpriteAnimation::stop() {
    isPlaying = false;
    curFrame = countFrame = 0;
    CancelCalls("play");
    object().Hide();
}

void SpriteAnimation::SetSprite(int index) {
    if (const Sprite* frame = ItemAt(spriteFrame, index)) object().Get<Image>()->sprite = *frame;
}

void SpriteAnimation::OnUpdate() {
    if (!isPlaying || spriteFrame.empty()) return;
    delta += Clock::FrameTime();
    // At 20 fps a step needs more than 0.05 s. The remainder is dropped, so a slow frame delays
    // the animation instead of skipping pictures.
    if (delta > 1 / fps) {
        delta = 0;
        const int frameCount = static_cast<int>(spriteFrame.size());
        const bool isPassOver = ++countFrame >= frameCount;
        if (isPassOver && !isLoop) {
            isPlaying = false;
            return;
        }
        if (isPassOver && interval > 0) {
            // This cancels pending calls of play, so the new one has to be scheduled after it.
            stop();
            CallLater("play", interval);
            return;
        }
        // In a loop without an interval countFrame runs on past the end: with 10 frames, step 10
        // shows index 0 and step 11 shows index 1.
        curFrame = countFrame % frameCount;
    }
    SetSprite(curFrame);
}

std::vector<Sprite> SpriteFrameManager::InitSpriteFrame(std::string_view path, std::string_view name,
                                                        int count) {
    std::vector<Sprite> frames;
    for (int i = 1; i <= count; ++i) {
        // A missing sprite leaves no gap: without number 2, number 3 lands at index 1.
        if (Sprite frame = Sprite::Load(fmt::format("{}{}{}", path, name, i))) frames.push_back(frame);
    }
    return frames;
}

void SpriteFrameManager::PreLoadSpriteFrames() {
    const std::string& root = ResourceManager::pathUiSprite;
    advSpriteFrame = InitSpriteFrame(root + "effect/AdvEffect/", "zhujiemianshaoguang_", 19);
    missionTargetFrame = InitSpriteFrame(root + "effect/missioneffect/", "guogaunmubiao_", 10);
}

void SpriteFrameManager::ResetBatch() {
    batchSpriteFrame.clear();
}

void SpriteFrameManager::BatchAdd(Ref<SpriteAnimation> spriteAnimation) {
    batchSpriteFrame.push_back(spriteAnimation);
}

void SpriteFrameManager::BatchPlay() {
    ForEachInBatch(&SpriteAnimation::play);
}

void SpriteFrameManager::BatchStop() {
    ForEachInBatch(&SpriteAnimation::stop);
}

}  // namespace game
