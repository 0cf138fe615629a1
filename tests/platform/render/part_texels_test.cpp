/*
 * Checks how PartTexels turns a fractional part of a picture's side into whole texels. One table
 * fixes single results; the other test walks neighbouring parts and demands that they join
 * exactly.
 */
#include <gtest/gtest.h>

#include "platform/render/render_context.hpp"

namespace tw::test {
namespace {

struct SpanCase {
  float start;
  float length;
  int texels;
  int first;
  int count;
};

TEST(PartTexels, RoundsBothEndsOfThePart) {
  const SpanCase cases[] = {
      {0.0f, 1.0f, 64, 0, 64},
      {0.0f, 1.0f / 3, 100, 0, 33},
      // The middle third ends where the last third starts, at 67, not at 33 + 33.
      {1.0f / 3, 1.0f / 3, 100, 33, 34},
      {2.0f / 3, 1.0f / 3, 100, 67, 33},
      {0.5f, 0.0f, 10, 5, 1},  // an empty part still takes a texel
  };
  for (const SpanCase& c : cases) {
    TexelSpan span = PartTexels(c.start, c.length, c.texels);
    EXPECT_EQ(span.first, c.first) << c.start << " + " << c.length << " of " << c.texels;
    EXPECT_EQ(span.count, c.count) << c.start << " + " << c.length << " of " << c.texels;
  }
}

// Sizes that don't divide evenly give parts of unequal width: 3 over 100 become 33, 34 and 33.
// With 16 over 250 the edge at 62.5 is a tie, which must round alike as one part's end and the
// next one's start.
TEST(PartTexels, EqualPartsTileTheSideWithNoGapOrOverlap) {
  const struct {
    int parts;
    int texels;
  } cases[] = {{3, 100}, {7, 37}, {16, 250}};
  for (const auto& c : cases) {
    // Where the next part must begin; after the last part it must equal the whole side.
    int next = 0;
    for (int i = 0; i < c.parts; ++i) {
      float start = static_cast<float>(i) / static_cast<float>(c.parts);
      TexelSpan span = PartTexels(start, 1.0f / static_cast<float>(c.parts), c.texels);
      EXPECT_EQ(span.first, next) << "part " << i << " of " << c.parts << " over " << c.texels;
      next = span.first + span.count;
    }
    EXPECT_EQ(next, c.texels) << c.parts << " parts over " << c.texels;
  }
}

}  // namespace
}  // namespace tw::test
