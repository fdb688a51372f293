#include "racecard_view/course_page.h"

#include <string>
#include <utility>

namespace tavrin {

TCoursePage::TCoursePage(ui::TTabSheet* sheet) : sheet_(sheet) {
  descriptionPnl_.SetBounds(4, 4, 400, 84);
  descriptionPnl_.Color = ui::clWhite;
  int top = 4;
  for (ui::TLabel* line : {&CSCourseMidashiLbl, &CSMawariLbl, &CSChokusenLbl, &CSSakaLbl}) {
    line->Left = 8;
    line->Top = top;
    top += 19;
  }
  CSCourseMidashiLbl.Font.Style = ui::fsBold;
  const std::pair<ui::TLabel*, int> period[] = {{&CSKikanLbl, 10}, {&CSKikanLbl2, 28}};
  for (const auto& [label, labelTop] : period) {
    label->Left = 416;
    label->Top = labelTop;
    label->Hint = "中央競走の成績です。（地方競馬の成績は含まれていません）";
    label->ShowHint = true;
    label->Font.Color = ui::clWhite;
  }
  CSSensekiLbl.Left = 4;
  CSSensekiLbl.Top = 96;
  CSSensekiLbl.Font.Color = ui::clWhite;
  CSSensekiLbl.Font.Style = ui::fsBold;
  ChakudoPnl.SetBounds(620, 4, 364, 540);
  ChakudoPnl.Color = ui::clWhite;
  static const char* const kStyles[] = {"Nige", "Senkou", "Koui", "Sashi", "Oikomi"};
  for (int s = 0; s < 5; ++s)
    for (int c = 1; c <= 5; ++c) {
      auto label = std::make_unique<ui::TLabel>(&ChakudoPnl, std::string(kStyles[s]) + "SenpouLbl" + std::to_string(c));
      label->Left = 4 + 72 * (c - 1);
      label->Top = 440 + 18 * s;
      label->Font.Name = "ＭＳ ゴシック";
      senpouLbls_[static_cast<size_t>(s)][static_cast<size_t>(c - 1)] = std::move(label);
    }
}

void TCoursePage::ClearLabels() {
  for (ui::TLabel* label : {&CSCourseMidashiLbl, &CSMawariLbl, &CSChokusenLbl, &CSSakaLbl, &CSKikanLbl,
                            &CSKikanLbl2, &CSSensekiLbl})
    label->SetCaption("");
  for (auto& style : senpouLbls_)
    for (auto& label : style) label->SetCaption("");
}

void ShowCoursePage() {}

}  // namespace tavrin
