// The course page's race list: which row the pointer is over and the texts
// of a row.
#include "racecard_view/course_list_view.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(CourseListView, TheRowUnderThePointerIsThePaintedRow) {
  for (int y = kCourseListTop - 2; y < kCourseListTop + 10 * kCourseRowHeight + 2; ++y) {
    int painted = -1;
    for (int row = 0; row < 10; ++row) {
      const int top = kCourseListTop + kCourseRowHeight * (9 - row);
      if (y >= top && y < top + kCourseRowHeight) painted = row;
    }
    EXPECT_EQ(CourseRowAt(y), painted) << "y " << y;
  }
}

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
  EXPECT_EQ(CourseNinkiText("14", "", "", false), "14頭");
}

}  // namespace
}  // namespace tavrin
