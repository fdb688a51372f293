/*
 * Sets up the controls of the past-ten-years page. The constructor places the image, the panels
 * and the nine template labels; SetInitialState then makes 27 hidden labels from the templates,
 * one per text and finisher line. It copies fonts and bounds as they stand, so later changes to a
 * template do not reach the copies. Templates() fixes the order both steps share: index t means
 * the same text in places and in lineLbls_.
 */
#include "racecard_view/kako_page.h"

#include <memory>
#include <utility>

#include "ui/form.h"

namespace tavrin {

TKakoPage::TKakoPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  KakoImg.SetBounds(0, 0, 758, 467);
  KKSeisekiPnl.SetBounds(189, 18, 492, 45);
  KKSeisekiPnl.Visible = false;
  // Left edge and width of each text of a finisher line.
  const std::pair<int, int> places[] = {{1, 28},    {31, 119},  {152, 29}, {183, 53}, {238, 36},
                                        {276, 69}, {347, 55}, {404, 51}, {457, 33}};
  std::array<ui::TLabel*, 9> templates = Templates();
  for (size_t t = 0; t < templates.size(); ++t) {
    ui::TLabel& label = *templates[t];
    label.AutoSize = false;
    label.SetBounds(places[t].first, 3, places[t].second, 13);
  }
  KKChakuLbl0.Font.Style = ui::fsBold;
  KKHeikinPnl.SetBounds(0, 470, 758, 24);
  KKHeikinPnl.Color = ui::clWhite;
  KKHeikinTanLbl.Left = 8;
  KKHeikinTanLbl.Top = 5;
  KKHeikinRenLbl.Left = 220;
  KKHeikinRenLbl.Top = 5;
  KKHeikinNoteLbl.Left = 440;
  KKHeikinNoteLbl.Top = 5;
  KKHeikinNoteLbl.SetCaption("※馬連未発売の年は枠連");
}

std::array<ui::TLabel*, 9> TKakoPage::Templates() {
  return {&KKChakuLbl0, &KKBameiLbl0, &KKSeireiLbl0, &KKTimeLbl0,  &KKAgariLbl0,
          &KKKishuLbl0, &KKIchiLbl0,  &KKNinkiLbl0,  &KKTaijuLbl0};
}

void TKakoPage::SetInitialState() {
  ui::TForm& form = *KKSeisekiPnl.OwnerForm();
  std::array<ui::TLabel*, 9> templates = Templates();
  for (size_t t = 0; t < templates.size(); ++t) {
    const ui::TLabel& tmpl = *templates[t];
    for (size_t line = 0; line < 3; ++line) {
      auto copy = std::make_unique<ui::TLabel>(&KKSeisekiPnl, "");
      copy->Visible = false;
      copy->AutoSize = false;
      copy->Font = tmpl.Font;
      // With the templates' top at 3, the three lines land at 3, 17 and 31.
      copy->SetBounds(tmpl.Left, tmpl.Top + 14 * static_cast<int>(line), tmpl.Width, tmpl.Height);
      lineLbls_[t][line] = form.Adopt(std::move(copy));
    }
  }
  KKHeikinTanLbl.SetCaption("平均単勝配当");
  KKHeikinRenLbl.SetCaption("平均馬連配当");
}

}  // namespace tavrin
