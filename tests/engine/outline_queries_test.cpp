// The outline questions of the silhouette's outline steps: which closed
// chain is the outer loop, and a curve too long to sample.
#include "util/outline_queries.h"

#include <stdexcept>

#include "jaw_frame_fixture.h"

namespace {

using test_support::JawFrameSketchTest;

using OutlineQueries = JawFrameSketchTest;

TEST_F(OutlineQueries, TheOuterLoopIsTheChainReachingFarthestAlongJawFrameY) {
  rectangle(outline, 0, 0, 1, 1);
  rectangle(outline, 2, -1, 3, 1.5);
  rectangle(outline, 4, 0, 5, 1.5);  // as far, but later
  const auto chains = util::closed_chains_of(outline->sketchCurves());
  ASSERT_EQ(chains.size(), 3u);
  EXPECT_EQ(util::find_outer_loop(chains, Minv), 1u);
  EXPECT_EQ(util::find_outer_loop({}, Minv), std::nullopt);
}

// 300 km of outline at a sample every 0.01 cm would be more samples than a
// count holds.
TEST_F(OutlineQueries, ACurveTooLongToSampleIsRefused) {
  rectangle(outline, 0, 0, 3e7, 1);
  const auto chains = util::closed_chains_of(outline->sketchCurves());
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_THROW(util::find_outer_loop(chains, Minv), std::length_error);
}

}  // namespace
