// The course page's race list: which row the pointer is over and the texts
// of a row.
#include "racecard_view/course_list_view.h"

#include <gtest/gtest.h>

#include "core/main_form.h"
#include "core/run_state.h"
#include "racecard/course_races.h"
#include "racecard_view/course_page.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// Checks how the course page maps pointer positions to race rows, builds a row's texts and scrolls
// its list. The row and text tests call plain functions, while the scroll tests run in a started
// program and share the global CourseRaces and CourseTop, which they set before each press.
// CourseTop is how far the ten visible rows have moved towards older races, so it runs from 0 to
// the number of races less ten.
TEST(CourseListView, TheRowUnderThePointerIsThePaintedRow) {
  for (int y = kCourseListTop - 2; y < kCourseListTop + 10 * kCourseRowHeight + 2; ++y) {
    int painted = -1;
    for (int row = 0; row < 10; ++row) {
      // Rows are counted from the bottom: row 9 starts at kCourseListTop and row 0 is nine row
      // heights lower. The two extra pixels at either end of the y range belong to no row and must
      // give -1.
      const int top = kCourseListTop + kCourseRowHeight * (9 - row);
      if (y >= top && y < top + kCourseRowHeight) painted = row;
    }
    EXPECT_EQ(CourseRowAt(y), painted) << "y " << y;
  }
}

// A blank short name leaves the class alone as the text. A money class turns into a wins class
// from 20190601, so 1000 gives 1000万 on 31 May 2019 and ２勝ｸﾗｽ a day later.
TEST(CourseListView, ClassAndRunnerTexts) {
  struct Case {
    const char* num;
    const char* ryakushou;
    const char* cls;
    const char* date;
    const char* text;
  } const cases[] = {
      {"10", "有馬記", "1600", "20010101", "10R 有馬記（1600万）"},
      {"03", "　　　", "未勝", "20200101", "３R 未勝利"},
      {"05", "　　　", "1000", "20190601", "５R ２勝ｸﾗｽ"},
      {"05", "　　　", "1000", "20190531", "５R 1000万"},
      {"07", "　　　", " 500", "20190531", "７R 500万"},
  };
  for (const Case& c : cases) EXPECT_EQ(CourseClassText(c.num, c.ryakushou, c.cls, c.date), c.text) << c.text;
  EXPECT_EQ(CourseNinkiText("16", "10", "12", true), "16頭10番12人");
  EXPECT_EQ(CourseNinkiText("09", "03", "01", true), "９頭３番１人");
  // With the last argument false the text stops after the number of runners.
  EXPECT_EQ(CourseNinkiText("14", "", "", false), "14頭");
}

// The course page of the started program with a list of count races.
class CourseScrollTest : public StartedProgramTest {
 protected:
  static void SetRaces(int count) {
    CourseRaces.assign(static_cast<std::size_t>(count), CourseRace{});
    for (int i = 0; i < count; ++i) {
      CourseRace& race = CourseRaces[static_cast<std::size_t>(i)];
      // The running number keeps the keys distinct: race 0 gets 1000 and race 24 gets 1024.
      race.key = "2024" + std::to_string(1000 + i) + "06010101";
      race.date = "20240105";
    }
  }
};

TEST_F(CourseScrollTest, ScrollButtonsStepTheListAndRepeatWhileHeld) {
  TCoursePage& page = *MainForm->CoursePage;
  // The course page in front, as a user sees its buttons.
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  MainForm->ShutsuPage.SetActivePage(&MainForm->CourseSht);
  ASSERT_TRUE(page.CSUpBtn.Showing());
  struct Case {
    const char* name;
    ui::TSpeedButton* button;
    bool held;
    int count, top, after;
  };
  const Case cases[] = {
      {"25 races: ▲ one older", &page.CSUpBtn, true, 25, 0, 1},
      {"25 races: ▲ on the oldest page", &page.CSUpBtn, true, 25, 15, 15},
      {"25 races: PU", &page.CSPageUpBtn, true, 25, 0, 10},
      {"25 races: PU stops at the oldest page", &page.CSPageUpBtn, true, 25, 10, 15},
      {"25 races: ▼ one newer", &page.CSDownBtn, true, 25, 5, 4},
      {"25 races: ▼ on the newest page", &page.CSDownBtn, true, 25, 0, 0},
      {"25 races: PD", &page.CSPageDownBtn, true, 25, 15, 5},
      {"25 races: PD stops at the newest page", &page.CSPageDownBtn, true, 25, 5, 0},
      {"25 races: TP", &page.CSTopBtn, false, 25, 0, 15},
      {"25 races: ED", &page.CSEndBtn, false, 25, 12, 0},
      {"8 races: ▲", &page.CSUpBtn, true, 8, 0, 0},
      {"8 races: PU", &page.CSPageUpBtn, true, 8, 0, 0},
      {"8 races: TP", &page.CSTopBtn, false, 8, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRaces(c.count);
    // Set after the list is filled, so each case starts from its own position. With 25 races the
    // limit is 25 - 10 = 15, so PU from 10 stops at 15 instead of 20.
    CourseTop = c.top;
    if (c.held) {
      // Released before the first repeat.
      ui::Application->Post([] { ReleaseCourseScrollButton(); });
      ut::MouseDown(*c.button, 5, 5);
    } else {
      ut::Click(*c.button);
    }
    EXPECT_EQ(CourseTop, c.after);
    EXPECT_FALSE(CourseScrollButtonHeld());
  }
  // Held: a step, and after 400 ms another; meanwhile other commands wait.
  SetRaces(25);
  CourseTop = 0;
  ui::Application->Post([] { ut::AdvanceTime(400); });
  // TP would move the list to 15, so a result of 2 shows that this click did not act during the
  // hold.
  ut::PostClick(page.CSTopBtn);
  ut::MouseDown(page.CSUpBtn, 5, 5);
  EXPECT_EQ(CourseTop, 2);
  EXPECT_TRUE(UIReady);
  // Held at the oldest page but one: the repeat ends where the list does.
  CourseTop = 14;
  ui::Application->Post([] { ut::AdvanceTime(400); });
  ui::Application->Post([] { ut::AdvanceTime(400); });
  // No release is queued here, so the hold has to end by itself once the list reaches 15.
  ut::MouseDown(page.CSUpBtn, 5, 5);
  EXPECT_EQ(CourseTop, 15);
  EXPECT_FALSE(CourseScrollButtonHeld());
}

}  // namespace
}  // namespace tavrin
