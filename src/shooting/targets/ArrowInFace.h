#pragma once

#include "foundation/Game.h"

namespace game {

/// An arrow stuck in a target's face, and the mark round the latest one. Seen from afar, end on, a true arrow
/// is a speck: this one grows thicker with its distance from the camera, never longer, so that its fletching
/// stays a mark of a size the eye finds.
class ArrowInFace : public Component {
public:
    /// The share of the screen's height that its fletching's radius keeps, at the least.
    static constexpr float kShareOfScreen = 0.009f;
    /// The fletching's radius as modelled, in metres.
    static constexpr float kFletching = 0.025f;
    static constexpr float kMostThickening = 3;

    /// How much thicker it is drawn when the camera stands that far from it.
    static float Thickening(float distance, float fov);

    void OnStart() override;
    void OnAfterFrame() override;

private:
    Vec3 modelled{1};
};

/// The ring round the latest arrow in a face ("hitMark"), which grows with the distance as that arrow does.
/// It shows in the views of that shot, and goes when the next archer takes aim.
class HitMark : public Component {
public:
    /// Rings the arrow that has just struck this face, whose parent it is.
    static void Mark(Object& face, const Object& arrow);

    void OnAfterFrame() override;
};

}  // namespace game
