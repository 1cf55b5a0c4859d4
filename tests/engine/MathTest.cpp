/*
 * Checks the engine's value helpers without spawning objects: rotations, keyed curves, number
 * text, random draws and time stamps. The expected values sit at edges such as wrapped angles, a
 * zero direction, a reversed range and a leap day. The random test works on state held by Random
 * itself, so it pins a seed before comparing draws.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

TEST(Math, EulerAnglesReadBackAsWritten) {
    // Angles read back from 0 up to 360, so -5 returns as 355 and 360 as 0. At a pitch of 90, yaw
    // and roll turn about one axis, and the yaw must keep the whole 40.
    const std::pair<Vec3, Vec3> cases[] = {{{0, 180, 0}, {0, 180, 0}},   {{10, 20, 30}, {10, 20, 30}},
                                           {{-5, -3, 0}, {355, 357, 0}}, {{0, -180, 0}, {0, 180, 0}},
                                           {{0, 360, 0}, {0, 0, 0}},     {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases) {
        EXPECT_LT(glm::distance(ToEuler(Euler(written)), read), 0.05f) << written.x << " " << written.y;
    }
    EXPECT_LT((Euler({10, 0, 0}) * kForward).y, 0) << "positive pitch looks down";
    EXPECT_GT((Euler({0, 10, 0}) * kForward).x, 0) << "positive yaw looks right";
}

TEST(Math, LookRotationKeepsUpAndToleratesDegenerateDirections) {
    for (const Vec3& direction : {Vec3(1, 2, 3), Vec3(0, 0, -1), Vec3(0, 1, 0)}) {
        const Quat rotation = LookRotation(direction);
        EXPECT_LT(glm::distance(rotation * kForward, Normalized(direction)), 1e-5f);
        EXPECT_NEAR((rotation * kRight).y, 0, 1e-5f);
    }
    EXPECT_EQ(LookRotation(Vec3(0)) * kForward, kForward);
}

TEST(Math, RotateTowardsResolvesTheAngleOfADistantBullsEye) {
    // The cosine of half this angle rounds to 1 in a float, so an arc cosine of the quaternions'
    // dot product would give 0.
    const Quat to = Euler({0, 0.01f, 0});
    EXPECT_NEAR(AngleBetween(Quat(), to), 0.01f, 1e-4f);
    EXPECT_NEAR(ToEuler(RotateTowards(Quat(), Euler({0, 40, 0}), 15)).y, 15, 1e-3f);
}

TEST(Curve, ClampsOrRepeatsAndNeverOvershoots) {
    const Curve slow({{0, 1}, {0.1f, 0.15f}, {0.5f, 0.15f}, {1, 1}});
    EXPECT_EQ(slow.Evaluate(-3), 1);
    EXPECT_EQ(slow.Evaluate(3), 1);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_GE(slow.Evaluate(t), 0.1499f);

    // The keys span 4, so -1 reads as 3 and 9 as 1. Times 0.1 and 1.9 mirror each other about the
    // peak at 1.
    const Curve wave({{0, 0}, {1, 1}, {2, 0}, {3, -1}, {4, 0}}, Curve::Wrap::repeat);
    EXPECT_FLOAT_EQ(wave.Evaluate(-1), -1);
    EXPECT_FLOAT_EQ(wave.Evaluate(9), 1);
    EXPECT_NEAR(wave.Evaluate(0.1f), wave.Evaluate(1.9f), 1e-5f) << "the seam is as steep as the middle";
}

TEST(Strings, NumbersPrintShortAndParseStrictly) {
    EXPECT_EQ(ToText(5.0f), "5");
    EXPECT_EQ(ToText(0.1f + 0.2f), "0.3");
    EXPECT_EQ(ToText(-0.0f), "0");
    EXPECT_EQ(ParseInt(" -12 "), -12);
    for (const char* bad : {"", "12.5", "3x", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Random, RangesKeepTheirBoundsAndAPinnedSeedSurvivesReseeding) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    int seen[3] = {};
    for (int i = 0; i < 300; ++i) ++seen[Random::Between(0, 2)];
    for (const int count : seen) EXPECT_GT(count, 60);

    Random::Pin(7);
    const int first = Random::Range(0, 1 << 30);
    Random::Pin(7);
    // A later Seed must not displace the pinned sequence, which the second Pin has restarted.
    Random::Seed(8);
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

TEST(WallClock, StampsRoundTripAndRubbishIsRefused) {
    EXPECT_EQ(WallClock::Format(*WallClock::Parse("2028-02-29 23:59:59") + std::chrono::seconds(1)),
              "2028-03-01 00:00:00");
    for (const char* bad :
         {"", "2027-02-29 00:00:00", "2026-01-01 24:00:00", "2026-01-01", "2026-01-01 10:00:00x"}) {
        EXPECT_FALSE(WallClock::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
