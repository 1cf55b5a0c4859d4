#pragma once

#include <random>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class EffectPainter;

/// Sparks, confetti, snow: in the world, on a stage or in a canvas. It starts anew each time it is shown.
/// A particle's whole flight follows from its birth, so a frame that is not drawn costs next to nothing.
class Particles : public Enlisted<Particles, Graphic> {
public:
    /// Each particle takes a value between the two. Written "min max", or as one number.
    struct Range {
        float min = 0, max = 0;
    };
    /// Written as a vector, or as one number for a pull straight down.
    struct Pull {
        Vec3 acceleration{0};
    };

    /// Without one, the particles are plain squares.
    Sprite sprite;
    /// So many at the start, and then `rate` a second for `duration`; a loop then begins again.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// A loop looks, when shown, as if it had long been running.
    bool prewarm = false;
    Range life{1, 1};
    Range speed;
    Vec3 direction{0, 1, 0};
    /// The most that a particle strays from `direction`, in degrees: 180 is every way.
    float spread = 0;
    /// The size of the box in which they are born.
    Vec3 area{0};
    Pull gravity;
    /// Speed dies away at this rate, per second.
    float drag = 0;
    /// The sprite's longer side.
    Range particleSize{1, 1};
    /// Factors of the size and of the alpha, over a life from 0 to 1.
    Curve grow, fade;
    std::vector<Color> colors;
    /// Degrees a second. Particles that spin start at any angle.
    Range spin;
    bool additive = false;
    /// They stay behind when the object moves on.
    bool world = false;

    int Count() const { return static_cast<int>(particles_.size()); }

    void Paint(Painter& painter, const Mat4& placed) override;
    void Paint(EffectPainter& painter) const;

    void OnShown() override;
    void OnAfterFrame() override;

private:
    struct Particle {
        double birth;
        float life;
        /// In the object's units.
        Vec3 start, velocity;
        float size, angle, spin;
        Color color;
        /// Where the object stood, if `world`.
        Vec3 origin;
        Quat heading;
    };
    struct Look;

    void EmitUntil(double time);
    void Emit(double birth);
    float Pick(Range range);
    Vec3 PickDirection();
    /// Calls `draw` with each particle's `Look`, in the space to which `placed` leads.
    template <class Draw>
    void ForEachLook(const Mat4& placed, Draw draw) const;

    std::vector<Particle> particles_;
    /// Its own, so that effects never change the course of a game.
    std::minstd_rand random_;
    /// Seconds since it started, and the bursts and single particles that were due in them.
    double time_ = 0;
    int64_t bursts_ = 0, singles_ = 0;
    bool isInCanvas_ = false;
    bool isOnStage_ = false;
};

void Read(Particles::Range& value, std::string_view text);
void Read(Particles::Pull& value, std::string_view text);

}  // namespace engine
