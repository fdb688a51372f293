// Filling the race card's course page (MainForm->CoursePage) for the open
// race: the course description, the period and going boxes, the race list
// and the statistics of the listed races. Nothing happens before the main
// window exists.
#pragma once

#include <string>

namespace tavrin {

// Prepares the page for the open race (description, boxes, list and
// statistics) unless CoursePageBuilt is set.
// REQUIRES: a race card open.
void ShowCoursePage();
// Collects the races of the chosen period, paints the list and shows the
// statistics, under the busy window; then tells the damaged day files whose
// races were left out, and makes the list once more when that mended them
// (DoAndTellStoreFaults).
void BuildCourseRaceList();
// The statistics of the listed races under the going filter CourseBabaIdx.
void ShowCourseStats();
// The description texts of the open race's course.
std::string CourseHeading();
std::string CourseChokusenText();
std::string CourseSakaText();
// Sets CSBabaBox and CourseBabaIdx from RaceBaba: "良稍" for 良 and 稍重, else "重不".
void SetCourseBabaFromRace();

}  // namespace tavrin
