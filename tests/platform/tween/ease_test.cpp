/*
 * Checks ApplyEase against a table of reference points, running one parameterised test per table
 * row. A row pairs an Ease with its expected value at three inner progress points, and ValuesIn
 * hands the rows to EaseTable. The test compares the inner points within a tolerance but demands
 * exact values at both ends. EaseName turns the row's curve into the test name, so a failure says
 * which curve is off.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/tween/ease.hpp"

namespace tw {
namespace {

struct EaseCase {
  Ease ease;
  // Values may leave [0, 1]: OutBack expects 1.087697 at 0.5 and InBack -0.087698. Only the input
  // progress is clamped, so clamping the result as well would break the Back and Elastic rows.
  std::array<float, 3> at;  // eased progress at 0.25, 0.5 and 0.75
};

// Reference values worked out separately from the published closed forms of Penner's curves.
const EaseCase kCases[] = {
    {Ease::Linear, {0.250000, 0.500000, 0.750000}},      {Ease::InSine, {0.076120, 0.292893, 0.617317}},
    {Ease::OutSine, {0.382683, 0.707107, 0.923880}},     {Ease::InOutSine, {0.146447, 0.500000, 0.853553}},
    {Ease::InQuad, {0.062500, 0.250000, 0.562500}},      {Ease::OutQuad, {0.437500, 0.750000, 0.937500}},
    {Ease::InOutQuad, {0.125000, 0.500000, 0.875000}},   {Ease::InCubic, {0.015625, 0.125000, 0.421875}},
    {Ease::OutCubic, {0.578125, 0.875000, 0.984375}},    {Ease::InOutCubic, {0.062500, 0.500000, 0.937500}},
    {Ease::InQuart, {0.003906, 0.062500, 0.316406}},     {Ease::OutQuart, {0.683594, 0.937500, 0.996094}},
    {Ease::InOutQuart, {0.031250, 0.500000, 0.968750}},  {Ease::InQuint, {0.000977, 0.031250, 0.237305}},
    {Ease::OutQuint, {0.762695, 0.968750, 0.999023}},    {Ease::InOutQuint, {0.015625, 0.500000, 0.984375}},
    {Ease::InExpo, {0.005524, 0.031250, 0.176777}},      {Ease::OutExpo, {0.823223, 0.968750, 0.994476}},
    {Ease::InOutExpo, {0.015625, 0.500000, 0.984375}},   {Ease::InCirc, {0.031754, 0.133975, 0.338562}},
    {Ease::OutCirc, {0.661438, 0.866025, 0.968246}},     {Ease::InOutCirc, {0.066987, 0.500000, 0.933013}},
    {Ease::InBack, {-0.064137, -0.087698, 0.182590}},    {Ease::OutBack, {0.817410, 1.087697, 1.064137}},
    {Ease::InOutBack, {-0.099682, 0.500000, 1.099682}},  {Ease::InElastic, {-0.005524, -0.015625, 0.088388}},
    {Ease::OutElastic, {0.911612, 1.015625, 1.005524}},  {Ease::InOutElastic, {0.011969, 0.500000, 0.988031}},
    {Ease::InBounce, {0.027344, 0.234375, 0.527344}},    {Ease::OutBounce, {0.472656, 0.765625, 0.972656}},
    {Ease::InOutBounce, {0.117188, 0.500000, 0.882812}},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheReferenceCurveAndEndsExactly) {
  const EaseCase& c = GetParam();
  // The ends are compared exactly, since a rounding error here would leave a finished tween
  // slightly beside its target.
  EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
  // The table is rounded to six decimals, so 1e-5 covers that rounding plus the float arithmetic
  // inside the curve.
  EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.at[0], 1e-5f);
  EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.at[1], 1e-5f);
  EXPECT_NEAR(ApplyEase(c.ease, 0.75f), c.at[2], 1e-5f);
  EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
  // Progress outside [0, 1] is held at the ends, so an overshooting clock cannot overshoot the value.
  EXPECT_EQ(ApplyEase(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(ApplyEase(c.ease, 1.5f), 1.0f);
}

// googletest requires unique parameter names made of letters, digits and underscores, so EaseName
// must return a distinct one for each row.
INSTANTIATE_TEST_SUITE_P(Penner, EaseTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

}  // namespace
}  // namespace tw
