// The course page of the race card as the main window creates it: the
// course description, the period the list covers, the list's title and the
// running-style statistics of the listed races. Filling them comes with the
// race card.
#pragma once

#include <array>
#include <memory>

#include "ui/controls.h"
#include "ui/pages.h"

namespace tavrin {

class TCoursePage {
  ui::TTabSheet* sheet_;
  ui::TPanel descriptionPnl_{sheet_, ""};

 public:
  explicit TCoursePage(ui::TTabSheet* sheet);

  ui::TLabel CSCourseMidashiLbl{&descriptionPnl_, "CSCourseMidashiLbl"};
  ui::TLabel CSMawariLbl{&descriptionPnl_, "CSMawariLbl"};
  ui::TLabel CSChokusenLbl{&descriptionPnl_, "CSChokusenLbl"};
  ui::TLabel CSSakaLbl{&descriptionPnl_, "CSSakaLbl"};
  ui::TLabel CSKikanLbl{sheet_, "CSKikanLbl"};
  ui::TLabel CSKikanLbl2{sheet_, "CSKikanLbl2"};
  ui::TLabel CSSensekiLbl{sheet_, "CSSensekiLbl"};
  ui::TPanel ChakudoPnl{sheet_, "ChakudoPnl"};

  // The running-style label of style s (0 逃げ, 1 先行, 2 好位, 3 差し,
  // 4 追込) in column c (1 overall, 2 S pace, 3 M pace, 4 H pace, 5 going),
  // named NigeSenpouLbl1 .. OikomiSenpouLbl5.
  ui::TLabel& SenpouLbl(int s, int c) { return *senpouLbls_.at(s).at(c - 1); }

  // Empties the description, period, title and running-style labels.
  void ClearLabels();

 private:
  std::array<std::array<std::unique_ptr<ui::TLabel>, 5>, 5> senpouLbls_;
};

// Fills the course page of the open race; comes with that page.
void ShowCoursePage();

}  // namespace tavrin
