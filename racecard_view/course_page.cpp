/*
 * Lays out the race card's course page in its constructor and ties its controls to free handler
 * functions. The handlers take no page argument; those of the two boxes find the page through
 * MainForm->CoursePage. The constructor places the labels without captions: the fill routines
 * write the texts later, and the two clearing methods empty them again.
 */
#include "racecard_view/course_page.h"

#include <string>
#include <utility>

namespace tavrin {

// sheet_ must stay the first member, since the default initialisers of the controls after it
// already use it. In the same way descriptionPnl_ and ChakudoPnl must stay ahead of their labels.
TCoursePage::TCoursePage(ui::TTabSheet* sheet) : sheet_(sheet) {
  // The height 489 is the list top 49 plus ten rows of 44.
  CourseImg.SetBounds(0, 0, 780, 489);
  descriptionPnl_.SetBounds(4, 4, 396, 84);
  descriptionPnl_.Color = ui::clWhite;
  int top = 4;
  for (ui::TLabel* line : {&CSCourseMidashiLbl, &CSMawariLbl, &CSChokusenLbl, &CSSakaLbl}) {
    line->Left = 8;
    line->Top = top;
    top += 19;
  }
  CSCourseMidashiLbl.Font.Style = ui::fsBold;
  CSKikanBox.SetBounds(4, 92, 120, 20);
  CSKikanBox.Style = ui::csDropDownList;
  CSKikanBox.DropDownCount = 16;
  CSBabaBox.SetBounds(130, 92, 80, 20);
  CSBabaBox.Style = ui::csDropDownList;
  // An item's position is the value of CourseBabaIdx, and SetCourseBabaFromRace picks 1 or 2 by
  // number, so this order must be kept.
  for (const char* item : {"全て", "良稍", "重不", "良", "稍重", "重", "不良"}) CSBabaBox.Items.Add(item);
  CSKikanBox.OnSelect = [] { CSKikanBoxSelect(); };
  CSBabaBox.OnSelect = [] { CSBabaBoxSelect(); };
  CSSensekiLbl.Left = 406;
  CSSensekiLbl.Top = 4;
  CSSensekiLbl.Font.Color = ui::clWhite;
  CSSensekiLbl.Font.Style = ui::fsBold;
  const std::pair<ui::TLabel*, int> period[] = {{&CSKikanLbl, 406}, {&CSKikanLbl2, 620}};
  for (const auto& [label, left] : period) {
    label->Left = left;
    label->Top = 26;
    label->Hint = "中央競走の成績です。（地方競馬の成績は含まれていません）";
    label->ShowHint = true;
    label->Font.Color = ui::clWhite;
  }
  const std::pair<ui::TSpeedButton*, const char*> buttons[] = {
      {&CSTopBtn, "TP"}, {&CSPageUpBtn, "PU"}, {&CSUpBtn, "▲"}, {&CSDownBtn, "▼"}, {&CSPageDownBtn, "PD"}, {&CSEndBtn, "ED"}};
  int buttonTop = 49;
  for (const auto& [button, caption] : buttons) {
    button->SetBounds(760, buttonTop, 20, 24);
    button->Caption = caption;
    // The tops run 49, 79, 109, then 357, 387, 417: the step of 248 after the third button parts
    // the upward buttons from the downward ones.
    buttonTop += buttonTop == 109 ? 248 : 30;
  }
  CSTopBtn.Hint = "一番上のページを表示します。";
  CSPageUpBtn.Hint = "一つ上のページを表示します。";
  CSPageDownBtn.Hint = "一つ下のページを表示します。";
  CSEndBtn.Hint = "一番下のページを表示します。";
  for (ui::TSpeedButton* b : {&CSTopBtn, &CSPageUpBtn, &CSPageDownBtn, &CSEndBtn}) b->ShowHint = true;
  auto press = [](void (*handler)()) {
    return [handler](ui::TMouseButton, ui::TShiftState, int, int) { handler(); };
  };
  // These four act on the press rather than the click because they repeat while held; the
  // OnMouseUp below lets the held button go.
  CSUpBtn.OnMouseDown = press(CSUpBtnMouseDown);
  CSDownBtn.OnMouseDown = press(CSDownBtnMouseDown);
  CSPageUpBtn.OnMouseDown = press(CSPageUpBtnMouseDown);
  CSPageDownBtn.OnMouseDown = press(CSPageDownBtnMouseDown);
  for (ui::TSpeedButton* b : {&CSUpBtn, &CSDownBtn, &CSPageUpBtn, &CSPageDownBtn})
    b->OnMouseUp = [](ui::TMouseButton, ui::TShiftState, int, int) { ReleaseCourseScrollButton(); };
  CSTopBtn.OnClick = [] { CSTopBtnClick(); };
  CSEndBtn.OnClick = [] { CSEndBtnClick(); };
  CourseImg.OnMouseMove = [](ui::TShiftState, int x, int y) { CourseImgMouseMove(x, y); };
  CourseImg.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { CourseImgMouseDown(); };

  ChakudoPnl.SetBounds(4, 118, 396, 428);
  ChakudoPnl.Color = ui::clWhite;
  // The fixed-pitch font keeps the right-aligned figures of ShowCourseStats in columns.
  const auto place = [](ui::TLabel& label, int left, int labelTop) {
    label.Left = left;
    label.Top = labelTop;
    label.Font.Name = "ＭＳ ゴシック";
  };
  place(ChakudoLblZ, 4, 4);
  ChakudoLblZ.Font.Style = ui::fsBold;
  // Label k lives in slot k - 1; the last one sits at 20 + 14 * 17 = 258, above HaitouLbl at 276.
  for (int k = 1; k <= 18; ++k) {
    auto label = std::make_unique<ui::TLabel>(&ChakudoPnl, "ChakudoLbl" + std::to_string(k));
    place(*label, 8, 20 + 14 * (k - 1));
    chakudoLbls_[static_cast<size_t>(k - 1)] = std::move(label);
  }
  place(HaitouLbl, 4, 276);
  HaitouLbl.Font.Style = ui::fsBold;
  place(HeikinTanHaitouLbl, 8, 292);
  place(HeikinRenHaitouLbl, 136, 292);
  place(HeikinFukuHaitouLbl, 264, 292);
  place(ZenSenpouLbl, 4, 316);
  ZenSenpouLbl.Font.Style = ui::fsBold;
  const std::pair<ui::TLabel*, int> columns[] = {
      {&SPaceSenpouLbl, 2}, {&MPaceSenpouLbl, 3}, {&HPaceSenpouLbl, 4}, {&OmoSenpouLbl, 5}};
  for (const auto& [label, c] : columns) place(*label, 104 + 72 * (c - 2), 332);
  static const char* const kStyles[] = {"Nige", "Senkou", "Koui", "Sashi", "Oikomi"};
  // SenpouLbl dereferences its slot, so all 25 must be filled here. Columns 2 to 5 start at 104,
  // 176, 248 and 320, the same formula as their headings above.
  for (int s = 0; s < 5; ++s)
    for (int c = 1; c <= 5; ++c) {
      auto label = std::make_unique<ui::TLabel>(&ChakudoPnl, std::string(kStyles[s]) + "SenpouLbl" + std::to_string(c));
      place(*label, c == 1 ? 4 : 104 + 72 * (c - 2), 348 + 14 * s);
      senpouLbls_[static_cast<size_t>(s)][static_cast<size_t>(c - 1)] = std::move(label);
    }
}

void TCoursePage::ClearStatsLabels() {
  for (ui::TLabel* label : {&ChakudoLblZ, &HaitouLbl, &HeikinTanHaitouLbl, &HeikinRenHaitouLbl, &HeikinFukuHaitouLbl,
                            &ZenSenpouLbl, &SPaceSenpouLbl, &MPaceSenpouLbl, &HPaceSenpouLbl, &OmoSenpouLbl})
    label->SetCaption("");
  for (auto& label : chakudoLbls_) label->SetCaption("");
  for (auto& style : senpouLbls_)
    for (auto& label : style) label->SetCaption("");
}

// Leaves the items of both boxes and the painted list as they are.
void TCoursePage::ClearLabels() {
  for (ui::TLabel* label : {&CSCourseMidashiLbl, &CSMawariLbl, &CSChokusenLbl, &CSSakaLbl, &CSKikanLbl,
                            &CSKikanLbl2, &CSSensekiLbl})
    label->SetCaption("");
  ClearStatsLabels();
}

}  // namespace tavrin
