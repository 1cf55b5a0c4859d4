#pragma once

#include <string_view>
#include <vector>

#include "foundation/Game.h"

namespace game {

/// A flip book on its object's image. Without frames it does nothing.
class SpriteAnimation : public Component {
public:
    std::vector<Sprite> spriteFrame;
    float fps = 20;
    /// How long a loop hides between two passes.
    float interval = 0;
    bool isLoop = false;
    bool isPlaying = false;
    int curFrame = 0;

    void InitSpriteFrame(std::vector<Sprite> spriteFrames, bool loop, int setfps, float intrvl);
    /// Starts afresh with frames of its own, loaded as by `SpriteFrameManager::InitSpriteFrame`.
    void InitSpriteFrame(std::string_view path, std::string_view name, int count, bool loop, int setfps);

    /// Shows the object.
    void play();
    /// Hides the object.
    void stop();
    void SetSprite(int index);

    void OnUpdate() override;

private:
    float delta = 0;     ///< Seconds since the last step.
    int countFrame = 0;  ///< Steps in this pass.
};

/// The frame lists that screens share, and a batch of animations that play together.
class SpriteFrameManager {
public:
    static inline std::vector<Sprite> advSpriteFrame;      ///< The glow of a video button.
    static inline std::vector<Sprite> missionTargetFrame;  ///< The sparkle of a mission.
    static inline std::vector<Sprite> LoadingFrame;
    static inline std::vector<Ref<SpriteAnimation>> batchSpriteFrame;

    /// The sprites at the resource paths `path` + `name` + 1 to `count`, less any that are missing.
    static std::vector<Sprite> InitSpriteFrame(std::string_view path, std::string_view name, int count);
    static void PreLoadSpriteFrames();

    static void ResetBatch();
    static void BatchAdd(Ref<SpriteAnimation> spriteAnimation);
    static void BatchPlay();
    static void BatchStop();
};

}  // namespace game
