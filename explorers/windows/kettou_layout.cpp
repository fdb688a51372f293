// The controls of the pedigree window and where they lie.
#include <memory>

#include "explorers/windows/kettou_form.h"

namespace tavrin {
namespace {

// The width of 10 is only a start value: ShowYearLabel and ShowCrosses read Width after setting a
// caption and count on the label having grown to its text.
void Text(ui::TLabel& label, int x, int y, int size = 12, ui::TFontStyles style = 0) {
  label.Font.Name = "ＭＳ Ｐゴシック";
  label.Font.Height = size;
  label.Font.Style = style;
  label.Transparent = true;
  label.SetBounds(x, y, 10, size + 1);
}

void Flat(ui::TPanel& panel, int x, int y, int w, int h, ui::TColor color) {
  panel.SetBounds(x, y, w, h);
  panel.Color = color;
  panel.BevelOuter = ui::bvNone;
}

// Generation 1 has a single panel a side and drops both numbers: "SB1Pnl", but "HD516Pnl" for
// generation 5, panel 16.
std::string PanelName(const char* side, int g, int k) {
  return g == 1 ? std::string(side) + "1Pnl" : side + std::to_string(g) + std::to_string(k) + "Pnl";
}

}  // namespace

TKettouForm::TKettouForm() : ui::TForm("TKettouForm") {
  Caption = "競走馬血統表";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  ShowHint = true;
  SetClientWidth(790);
  SetClientHeight(569);
  // Has to run before Wire, which sets handlers through the panel pointers created here.
  Layout();
  Wire();
}

void TKettouForm::Layout() {
  Flat(Panel1, 3, 3, 314, 27, ui::RGB(255, 255, 176));
  Text(BameiLbl, 7, 5, 16, ui::fsBold);
  BameiLbl.Cursor = ui::crHandPoint;
  Text(SeireiLbl, 120, 7, 13);
  ShumadoBtn.SetBounds(754, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
  TojiruBtn.SetBounds(720, 544, 69, 23);
  TojiruBtn.Caption = "閉じる";
  // Together with Cancel this lets both Enter and Esc close the window.
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;

  // Generation g is a column of 2^g panels, sire above dam.
  for (int g = 1; g <= kKettouGenerations; ++g) {
    // Halving the height each time keeps all columns 448 pixels tall: 2 panels of 224 in
    // generation 1, 32 of 14 in generation 5. An entry's two parents therefore stand exactly
    // beside it.
    const int height = 448 >> g;
    for (int n = 1; n <= (1 << g); ++n) {
      // n runs down the column and equals the entry number: 3 is sire panel 2, 4 is dam panel 2.
      const int k = (n + 1) / 2;
      const bool sire = n % 2 == 1;
      auto panel = std::make_unique<ui::TPanel>(this, PanelName(sire ? "SB" : "HD", g, k));
      Flat(*panel, 3 + 157 * (g - 1), 30 + (n - 1) * height, 157, height,
           sire ? kKettouSireColor : ui::clWhite);
      // Set after Flat, which takes the bevel away.
      panel->BevelOuter = ui::bvRaised;
      panel->Cursor = ui::crHandPoint;
      (sire ? SBPnl : HDPnl)[g][k] = Adopt(std::move(panel));
    }
  }
  // Adopt takes over the label and returns the plain pointer that the form keeps.
  auto yearLabel = [this](ui::TPanel* panel, const char* name) {
    auto label = std::make_unique<ui::TLabel>(panel, name);
    // Just below the middle of a generation 1 panel, which is 224 high, so the year stands under
    // the name.
    Text(*label, 78, 119);
    return Adopt(std::move(label));
  };
  SB1NLbl = yearLabel(SBPnl[1][1], "SB1NLbl");
  HD1NLbl = yearLabel(HDPnl[1][1], "HD1NLbl");

  Flat(Panel64, 3, 479, 62, 87, ui::RGB(176, 255, 176));
  Text(CrossHeadLbl, 13, 8);
  CrossHeadLbl.SetCaption("クロス");
  Text(InfoHeadLbl, 19, 23);
  InfoHeadLbl.SetCaption("情報");
  Text(KuuranLbl1, 4, 53);
  Text(KuuranLbl2, 4, 68);
  Flat(Panel65, 65, 479, 652, 87, ui::clWhite);
  // Entry 0 is a filler, so that r indexes the tops and the label arrays alike.
  static constexpr int kTops[] = {0, 8, 23, 38, 53, 68};
  for (int r = 1; r <= 5; ++r) {
    auto name = std::make_unique<ui::TLabel>(&Panel65, "CrossLbl" + std::to_string(r));
    Text(*name, 9, kTops[r]);
    CrossLbl[r] = Adopt(std::move(name));
    auto text = std::make_unique<ui::TLabel>(&Panel65, "CrossLbl" + std::to_string(r) + "B");
    // A first place only; ShowCrosses moves this column to suit the longest name.
    Text(*text, 200, kTops[r]);
    CrossLblB[r] = Adopt(std::move(text));
  }
}

}  // namespace tavrin
