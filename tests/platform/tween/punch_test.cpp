/*
 * Tests punch tweens, which push a value away from its start, swing it back and forth and return
 * it. The parameterised test and the node test run whole tweens through a stepped world. The
 * PunchTrackTest cases build a PunchTrack directly and look at its tables of offsets and time
 * shares, or drive it by hand with Begin and Apply. Together they cover the exact return to the
 * start, the shape of the swings, the limits on their number and rounding to whole units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "platform/tween/punch_track.hpp"
#include "tween_test_support.hpp"

namespace tw::test {
namespace {

struct PunchCase {
  const char* name;
  Vec2 punch;
  float duration;
  int vibrato;
  float elasticity;
  Ease ease;
};

// Combines the stepped world of TweenTest with a parameter; TestWithParam would bring in a second
// ::testing::Test base.
class PunchReturns : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchReturns, SwingsAwayAndEndsExactlyOnTheStart) {
  const PunchCase& c = GetParam();
  Vec2 value{40, -12};
  float farthest = 0;
  Tween::Punch(
      world, [&] { return value; },
      [&](Vec2 v) {
        // The setter feeds the getter's variable, so the punch must keep its own copy of the
        // start: re-reading it would add each offset to an already displaced value.
        value = v;
        farthest = std::max(farthest, (v - Vec2{40, -12}).Length());
      },
      c.punch, c.duration, c.vibrato, c.elasticity)
      .SetEase(c.ease)
      .SetRealTime();
  // Rounds the frame count up and adds one frame of slack. For example 0.5 s gives 30 + 1 = 31
  // frames, while 0.3f lies slightly above 0.3 and gives 19 + 1 = 20.
  Frames(static_cast<int>(std::ceil(c.duration / (1.0 / 60.0))) + 1, 1.0 / 60.0);
  EXPECT_EQ(value, (Vec2{40, -12}));
  // Without this check a punch that never moved would pass, because it also ends on its start.
  EXPECT_GT(farthest, 0.5f * c.punch.Length()) << "it did swing";
}

INSTANTIATE_TEST_SUITE_P(Punch, PunchReturns,
                         ::testing::Values(PunchCase{"CounterBounce", {1.5f, 1.5f}, 0.5f, 10, 1.0f, Ease::OutBack},
                                           PunchCase{"DefaultEase", {0, 20}, 1.0f, 10, 1.0f, kDefaultEase},
                                           PunchCase{"Stiff", {8, 0}, 0.3f, 1, 0.0f, Ease::Linear},
                                           PunchCase{"Springy", {-5, 5}, 2.0f, 25, 0.5f, Ease::OutQuad}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PunchTrackTest, SwingsAlternateAndFadeWhileEachLastsLonger) {
  // The getter and setter can be null because only the tables are read; Begin and Apply are not
  // called on this track.
  PunchTrack track(nullptr, nullptr, {3, 4}, 0.5f, 10, 1.0f, false);
  const auto& offsets = track.Offsets();
  const auto& shares = track.Shares();
  ASSERT_EQ(offsets.size(), 5u);  // 10 swings a second over half a second
  EXPECT_EQ(offsets[0], (Vec2{3, 4}));
  EXPECT_EQ(offsets[4], (Vec2{}));
  // Starts after the full first swing and stops before the last entry, which is the zero offset
  // and has no side. That leaves swings 1, 2 and 3, of which 1 and 3 must point against the punch.
  for (std::size_t i = 1; i + 1 < offsets.size(); ++i) {
    float side = Vec2::Dot(offsets[i], {3, 4});
    EXPECT_EQ(side < 0, i % 2 == 1) << "swing " << i << " is on the other side of the start";
    EXPECT_LT(offsets[i].Length(), offsets[i - 1].Length()) << "swing " << i << " reaches less far";
  }
  EXPECT_NEAR(offsets[1].Length(), 4.0f, 1e-5f);  // reach 5 less a fifth
  // The shares are fractions of the whole duration, so they must add up to one whatever the number
  // of swings.
  EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0f), 1.0f, 1e-6f);
  for (std::size_t i = 1; i < shares.size(); ++i) EXPECT_GT(shares[i], shares[i - 1]);
}

TEST(PunchTrackTest, ElasticityZeroNeverCrossesTheStartAndAShortPunchStillSwingsTwice) {
  PunchTrack stiff(nullptr, nullptr, {10, 0}, 1.0f, 6, 0.0f, false);
  for (Vec2 o : stiff.Offsets()) EXPECT_GE(o.x, 0.0f);
  // 10 swings a second over 0.05 s comes to half a swing, so the minimum of two applies: one out
  // and one back.
  PunchTrack brief(nullptr, nullptr, {10, 0}, 0.05f, 10, 1.0f, false);
  EXPECT_EQ(brief.Offsets().size(), 2u);
}

// Nonsense sizes from content give a bounded, well-formed punch instead of an int overflow or a huge table.
TEST(PunchTrackTest, HugeOrNaNSwingCountsStayBounded) {
  // 1e9 s at 10 swings a second asks for 1e10 swings, beyond a 32-bit int; infinity and NaN have
  // no integer value at all.
  const float durations[] = {1e9f, std::numeric_limits<float>::infinity(), std::nanf("")};
  for (const float duration : durations) {
    SCOPED_TRACE(duration);
    PunchTrack track(nullptr, nullptr, {10, 0}, duration, 10, 1.0f, false);
    EXPECT_GE(track.Offsets().size(), 2u);
    EXPECT_LE(track.Offsets().size(), 10000u);
    EXPECT_EQ(track.Offsets().back(), Vec2{});
  }
}

TEST(PunchTrackTest, SnappingWritesWholeUnits) {
  // The setter never changes this, so the start stays at 0.3. Rounding only the offsets would give
  // 7.3, which is why the sum has to be rounded.
  Vec2 written{0.3f, 0.3f};
  std::vector<Vec2> seen;
  PunchTrack track([&] { return written; }, [&](Vec2 v) { seen.push_back(v); }, {7, 3}, 1.0f, 10, 1.0f, true);
  track.Begin();
  for (float t = 0.05f; t < 1.0f; t += 0.1f) track.Apply(t, Ease::Linear);
  // The loop samples 0.05, 0.15 and so on up to about 0.95, so the end needs its own call.
  track.Apply(1.0f, Ease::Linear);
  for (Vec2 v : seen) {
    EXPECT_EQ(v.x, std::round(v.x));
    EXPECT_EQ(v.y, std::round(v.y));
  }
  // Snapping covers the last write too: the punch ends on 0, the rounded start, and not on 0.3.
  EXPECT_EQ(seen.back(), (Vec2{0, 0}));
}

TEST_F(TweenTest, PunchingANodeMovesItAndPutsItBack) {
  Node* n = world.CreateNode("n");
  n->SetLocalPosition({2, 2});
  Tween::PunchLocalPosition(n, {1, 0}, 0.5f);
  Step();
  EXPECT_NE(n->LocalPosition(), (Vec2{2, 2}));
  Step();
  EXPECT_EQ(n->LocalPosition(), (Vec2{2, 2}));
}

}  // namespace
}  // namespace tw::test
