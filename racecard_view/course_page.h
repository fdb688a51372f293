// The course page of the race card as the main window creates it: the course
// description, the period and going boxes, the list of the races run over
// the course (CourseImg, painted by course_list_view.h) and the statistics
// of the listed races (filled by course_page_fill.h).
#pragma once

#include <array>
#include <memory>

#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/pictures.h"

namespace tavrin {

// The chosen items of the period and going boxes; the page is prepared for
// the open race (cleared when a race is opened).
inline int CourseKikanIdx = 0;
inline int CourseBabaIdx = 0;
inline bool CoursePageBuilt = false;

class TCoursePage {
  ui::TTabSheet* sheet_;

 public:
  explicit TCoursePage(ui::TTabSheet* sheet);

  ui::TImage CourseImg{sheet_, "CourseImg"};

 private:
  ui::TPanel descriptionPnl_{sheet_, ""};

 public:
  ui::TLabel CSCourseMidashiLbl{&descriptionPnl_, "CSCourseMidashiLbl"};
  ui::TLabel CSMawariLbl{&descriptionPnl_, "CSMawariLbl"};
  ui::TLabel CSChokusenLbl{&descriptionPnl_, "CSChokusenLbl"};
  ui::TLabel CSSakaLbl{&descriptionPnl_, "CSSakaLbl"};
  ui::TComboBox CSKikanBox{sheet_, "CSKikanBox"};
  ui::TComboBox CSBabaBox{sheet_, "CSBabaBox"};
  ui::TLabel CSKikanLbl{sheet_, "CSKikanLbl"};
  ui::TLabel CSKikanLbl2{sheet_, "CSKikanLbl2"};
  ui::TLabel CSSensekiLbl{sheet_, "CSSensekiLbl"};
  ui::TSpeedButton CSTopBtn{sheet_, "CSTopBtn"};
  ui::TSpeedButton CSPageUpBtn{sheet_, "CSPageUpBtn"};
  ui::TSpeedButton CSUpBtn{sheet_, "CSUpBtn"};
  ui::TSpeedButton CSDownBtn{sheet_, "CSDownBtn"};
  ui::TSpeedButton CSPageDownBtn{sheet_, "CSPageDownBtn"};
  ui::TSpeedButton CSEndBtn{sheet_, "CSEndBtn"};
  ui::TPanel ChakudoPnl{sheet_, "ChakudoPnl"};
  ui::TLabel ChakudoLblZ{&ChakudoPnl, "ChakudoLblZ"};
  ui::TLabel HaitouLbl{&ChakudoPnl, "HaitouLbl"};
  ui::TLabel HeikinTanHaitouLbl{&ChakudoPnl, "HeikinTanHaitouLbl"};
  ui::TLabel HeikinRenHaitouLbl{&ChakudoPnl, "HeikinRenHaitouLbl"};
  ui::TLabel HeikinFukuHaitouLbl{&ChakudoPnl, "HeikinFukuHaitouLbl"};
  ui::TLabel ZenSenpouLbl{&ChakudoPnl, "ZenSenpouLbl"};
  ui::TLabel SPaceSenpouLbl{&ChakudoPnl, "SPaceSenpouLbl"};
  ui::TLabel MPaceSenpouLbl{&ChakudoPnl, "MPaceSenpouLbl"};
  ui::TLabel HPaceSenpouLbl{&ChakudoPnl, "HPaceSenpouLbl"};
  ui::TLabel OmoSenpouLbl{&ChakudoPnl, "OmoSenpouLbl"};

  // ChakudoLbl1 .. ChakudoLbl18.
  ui::TLabel& ChakudoLbl(int k) { return *chakudoLbls_.at(static_cast<size_t>(k - 1)); }
  // The running-style label of style s (0 逃げ, 1 先行, 2 好位, 3 差し,
  // 4 追込) in column c (1 overall, 2 S pace, 3 M pace, 4 H pace, 5 going),
  // named NigeSenpouLbl1 .. OikomiSenpouLbl5.
  ui::TLabel& SenpouLbl(int s, int c) { return *senpouLbls_.at(s).at(c - 1); }

  // Empties the description, period, title and statistics labels.
  void ClearLabels();
  // Empties the statistics labels.
  void ClearStatsLabels();

 private:
  std::array<std::unique_ptr<ui::TLabel>, 18> chakudoLbls_;
  std::array<std::array<std::unique_ptr<ui::TLabel>, 5>, 5> senpouLbls_;
};

// The page's handlers: the period and going boxes (course_page_fill.cpp);
// the list's scroll buttons and the mouse over the list (course_list_view.cpp).
void CSKikanBoxSelect();
void CSBabaBoxSelect();
void CSUpBtnMouseDown();
void CSDownBtnMouseDown();
void CSPageUpBtnMouseDown();
void CSPageDownBtnMouseDown();
void ReleaseCourseScrollButton();
void CSTopBtnClick();
void CSEndBtnClick();
void CourseImgMouseMove(int x, int y);
void CourseImgMouseDown();

}  // namespace tavrin
