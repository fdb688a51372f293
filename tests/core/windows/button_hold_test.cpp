// A held button's steps on the test clock: one at once, the next 400 ms
// later, then one every 100 ms, until released or a step moves nothing.
#include "core/button_hold.h"

#include <cstdint>
#include <vector>

#include "core/run_state.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

namespace {

class ButtonHoldTest : public ProgramTest {};

TEST_F(ButtonHoldTest, StepsAtOnceThenAfter400MsThenEvery100MsUntilReleasedOrDone) {
  // After step n the clock moves by gaps[n-1] ms (not at all once the gaps
  // run out: nothing can let the button go then, and the hold ends), the
  // button is let go after step releaseAt, and steps after lastMove move
  // nothing.
  struct Case {
    const char* name;
    std::vector<std::uint32_t> gaps;
    int releaseAt, lastMove, steps;
  };
  const Case cases[] = {
      {"pressed and let go", {400}, 1, 99, 1},
      {"held 399 ms", {399}, 99, 99, 1},
      {"held 400 ms", {400}, 99, 99, 2},
      {"held 400 + 99 ms", {400, 99}, 99, 99, 2},
      {"held 400 + 100 + 100 + 100 ms", {400, 100, 100, 100}, 99, 99, 5},
      {"let go after the third step", {400, 100, 100, 100}, 3, 99, 3},
      {"the list ends after the third step", {400, 100, 100, 100}, 99, 3, 4},
      {"nothing to move at the press", {400}, 99, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool held = false;
    int steps = 0;
    bool readyInAStep = false;
    UIReady = true;
    RepeatWhileHeld(held, [&] {
      ++steps;
      readyInAStep = readyInAStep || UIReady || !held;
      if (steps == c.releaseAt) ui::Application->Post([&held] { held = false; });
      if (steps <= static_cast<int>(c.gaps.size())) {
        const std::uint32_t gap = c.gaps[static_cast<std::size_t>(steps - 1)];
        ui::Application->Post([gap] { ut::AdvanceTime(gap); });
      }
      return steps <= c.lastMove;
    });
    EXPECT_EQ(steps, c.steps);
    EXPECT_FALSE(held);
    EXPECT_FALSE(readyInAStep) << "other handlers stay out while the button is held";
    EXPECT_TRUE(UIReady);
  }
}

}  // namespace
