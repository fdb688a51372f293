// The race list of the course page painted on CourseImg, ten races at a
// time, newest at the bottom: row colours, row texts, the scroll position,
// the row under the pointer and a click that opens a listed race.
#pragma once

#include <string>

namespace tavrin {

// Scroll position 0..990: screen row i (0 the lowest) shows entry
// CourseTop + 1 + i; hovered screen row, -1 when none.
inline int CourseTop = 0;
inline int CourseHoverRow = -1;
inline int CourseMouseX = 0, CourseMouseY = 0;

// Top of the lowest-but-nine row and the height of a row on CourseImg.
inline constexpr int kCourseListTop = 49;
inline constexpr int kCourseRowHeight = 44;
inline constexpr int kCourseHeadLeft = 406, kCourseBodyLeft = 450;
inline constexpr int kCourseBodyWidth = 307;

// Screen row (0..9) whose painted cells cover y on CourseImg; -1 outside.
int CourseRowAt(int y);

// The ten rows in their colours, empty; then with the entries on show.
void PaintCourseListFrame();
void PaintCourseRaceList();
void PaintCourseRowFrame(int row);
void PaintCourseRow(int row);

// Texts of the cells of an entry as the list shows them.
std::string CourseClassText(const std::string& raceNum, const std::string& ryakushou,
                            const std::string& classLabel, const std::string& date);
std::string CourseNinkiText(const std::string& tousuu, const std::string& umaban, const std::string& ninki,
                            bool results);

void ClearCourseHover();
// The mouse over the list and the scroll buttons are the page's handlers
// (course_page.h): one row or one page older / newer, the oldest or newest
// page; the four of rows and pages repeat while held (RepeatWhileHeld).
// Whether one of them is held down; a mouse-up on it lets it go
// (ReleaseCourseScrollButton).
bool CourseScrollButtonHeld();

}  // namespace tavrin
