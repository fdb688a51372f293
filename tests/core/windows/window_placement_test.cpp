/*
 * Checks that a main window larger than an 800 by 600 screen is cut to it and sets a global flag,
 * which the core reset must clear again.
 */
#include <gtest/gtest.h>

#include "core/subsystem_reset.h"
#include "core/window_placement.h"
#include "tests/core/core_fixture.h"

using namespace tavrin;

class WindowPlacementTest : public CoreTest {};

TEST_F(WindowPlacementTest, AWindowCutToTheScreenIsForgottenByTheCoreReset) {
  host.ScreenWidth = 800;
  host.ScreenHeight = 600;
  ui::TForm form("TTestForm");
  form.Width = 1008;
  form.Height = 700;
  std::int32_t left = 10, top = 10;
  PlaceMainWindow(form, left, top);
  EXPECT_EQ(form.Width, 800);
  EXPECT_EQ(form.Height, 600);
  EXPECT_TRUE(MainWindowCutToScreen);
  ResetCoreSubsystem();
  EXPECT_FALSE(MainWindowCutToScreen);
}
