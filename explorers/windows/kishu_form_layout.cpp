// The controls of the jockey window and where they lie.
#include <memory>

#include "explorers/windows/kishu_form.h"

namespace tavrin {
namespace {

std::string Named(const char* name, int panel) { return panel == 1 ? name : std::string(name) + "2"; }

void Text(ui::TLabel& label, int x, int y, ui::TFontStyles style = 0, int size = 12) {
  label.Font.Name = "ＭＳ Ｐゴシック";
  label.Font.Height = size;
  label.Font.Style = style;
  label.Transparent = true;
  label.SetBounds(x, y, 10, size + 1);
}

void Fixed(ui::TLabel& label) { label.Font.Name = "ＭＳ ゴシック"; }

void White(ui::TPanel& panel, int x, int y, int w, int h) {
  panel.SetBounds(x, y, w, h);
  panel.Color = ui::clWhite;
  panel.BevelOuter = ui::bvNone;
}

constexpr char kCountHint[] = "中央競走の成績です。（地方・海外の成績は含まれていません）";

}  // namespace

KishuPanelControls::KishuPanelControls(ui::TForm* form, int panel)
    : KishuPnl(form, Named("KishuPnl", panel)),
      KishumeiLbl(&KishuPnl, Named("KishumeiLbl", panel)),
      KNenreiLbl(&KishuPnl, Named("KNenreiLbl", panel)),
      HeaderPnl(form, panel == 1 ? "Panel1" : "Panel3"),
      KUmareLbl(&HeaderPnl, Named("KUmareLbl", panel)),
      KShozokuLbl(&HeaderPnl, Named("KShozokuLbl", panel)),
      IntaiLbl(&HeaderPnl, Named("IntaiLbl", panel)),
      KHatsuLbl(&HeaderPnl, Named("KHatsuLbl", panel)),
      KHatsuWinLbl(&HeaderPnl, Named("KHatsuWinLbl", panel)),
      JushouLbl(&HeaderPnl, Named("JushouLbl", panel)),
      KChakudoPnl(form, Named("KChakudoPnl", panel)),
      KZenLbl(&KChakudoPnl, Named("KZenLbl", panel)),
      KShouritsuLbl0(&KChakudoPnl, panel == 1 ? "KShouritsuLbl0" : "KShouritsuLbl02"),
      KRenritsuLbl0(&KChakudoPnl, panel == 1 ? "KRenritsuLbl0" : "KRenritsuLbl02"),
      KFukuritsuLbl0(&KChakudoPnl, panel == 1 ? "KFukuritsuLbl0" : "KFukuritsuLbl02"),
      KShouritsuLbl(&KChakudoPnl, Named("KShouritsuLbl", panel)),
      KRenritsuLbl(&KChakudoPnl, Named("KRenritsuLbl", panel)),
      KFukuritsuLbl(&KChakudoPnl, Named("KFukuritsuLbl", panel)),
      KKonnendoLbl(&KChakudoPnl, Named("KKonnendoLbl", panel)),
      KZenKLbl(&KChakudoPnl, Named("KZenKLbl", panel)),
      KSakunendoLbl(&KChakudoPnl, Named("KSakunendoLbl", panel)),
      KZenSLbl(&KChakudoPnl, Named("KZenSLbl", panel)),
      CoursePnl(&KChakudoPnl, Named("CoursePnl", panel)),
      AllBtn(&CoursePnl, Named("AllBtn", panel)),
      HirachiBtn(&CoursePnl, Named("HirachiBtn", panel)),
      ShougaiBtn(&CoursePnl, Named("ShougaiBtn", panel)),
      ChakudoPnl(&KChakudoPnl, panel == 1 ? "ChakudoPnl" : "ChakudoLbl2"),
      KeibajouBtn(&ChakudoPnl, Named("KeibajouBtn", panel)),
      KyoriBtn(&ChakudoPnl, Named("KyoriBtn", panel)),
      TansakuBtn(form, Named("TansakuBtn", panel)) {
  const int x = panel == 1 ? 398 : 5;
  KishuPnl.SetBounds(x, 3, 288, 25);
  KishuPnl.Color = ui::RGB(255, 255, 128);
  KishuPnl.BevelOuter = ui::bvNone;
  Text(KishumeiLbl, 4, 4, ui::fsBold, 16);
  Text(KNenreiLbl, 100, 7);

  White(HeaderPnl, x, 28, 385, 98);
  Text(KUmareLbl, 2, 1);
  Text(KShozokuLbl, 152, 1);
  Text(IntaiLbl, 316, 1);
  Text(KHatsuLbl, 2, 15);
  Text(KHatsuWinLbl, 2, 29);
  Text(JushouLbl, 3, 44);
  const char* suffix[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    auto date = std::make_unique<ui::TLabel>(&HeaderPnl, Named((std::string("JHidukeLbl") + suffix[i]).c_str(), panel));
    Text(*date, 8, 58 + 13 * i);
    Fixed(*date);
    JHidukeLbl[i] = form->Adopt(std::move(date));
    auto race = std::make_unique<ui::TLabel>(&HeaderPnl, Named((std::string("JRaceLbl") + suffix[i]).c_str(), panel));
    Text(*race, 71, 58 + 13 * i);
    race->AutoSize = false;
    race->Width = 313;
    JRaceLbl[i] = form->Adopt(std::move(race));
  }

  White(KChakudoPnl, x, 126, 385, 366);
  Text(KZenLbl, 1, 3, ui::fsBold);
  ui::TLabel* captions[] = {&KShouritsuLbl0, &KRenritsuLbl0, &KFukuritsuLbl0};
  ui::TLabel* rates[] = {&KShouritsuLbl, &KRenritsuLbl, &KFukuritsuLbl};
  for (int i = 0; i < 3; ++i) {
    Text(*captions[i], 4, 17 + 13 * i);
    Text(*rates[i], 42, 17 + 13 * i, ui::fsBold);
    rates[i]->Font.Color = ui::RGB(128, 64, 0);
  }
  Text(KKonnendoLbl, 83, 22);
  Text(KZenKLbl, 84, 35);
  Fixed(KZenKLbl);
  Text(KSakunendoLbl, 83, 194);
  Text(KZenSLbl, 84, 207);
  Fixed(KZenSLbl);
  for (ui::TLabel* l : {&KZenLbl, &KKonnendoLbl, &KZenKLbl, &KSakunendoLbl, &KZenSLbl}) l->Hint = kCountHint;
  for (int i = 0; i < 10; ++i) {
    for (int year = 0; year < 2; ++year) {
      auto row = std::make_unique<ui::TLabel>(
          &KChakudoPnl, Named(((year == 0 ? "KonRow" : "SakuRow") + std::to_string(i + 1)).c_str(), panel));
      Text(*row, 84, (year == 0 ? 50 : 222) + 14 * i);
      Fixed(*row);
      row->AutoSize = false;
      row->Width = 240;
      row->Height = 12;
      (year == 0 ? KonRows : SakuRows)[i] = form->Adopt(std::move(row));
    }
  }

  CoursePnl.SetBounds(345, 3, 36, 52);
  CoursePnl.BevelOuter = ui::bvNone;
  CoursePnl.Color = ui::RGB(224, 224, 224);
  const std::pair<ui::TRadioButton*, const char*> course[] = {{&AllBtn, "総"}, {&HirachiBtn, "平"}, {&ShougaiBtn, "障"}};
  for (int i = 0; i < 3; ++i) {
    course[i].first->SetBounds(2, 1 + 17 * i, 33, 16);
    course[i].first->Caption = course[i].second;
  }
  ChakudoPnl.SetBounds(345, 58, 36, 35);
  ChakudoPnl.BevelOuter = ui::bvNone;
  ChakudoPnl.Color = ui::RGB(224, 224, 224);
  KeibajouBtn.SetBounds(2, 1, 33, 16);
  KeibajouBtn.Caption = "場";
  KyoriBtn.SetBounds(2, 18, 33, 16);
  KyoriBtn.Caption = "距";

  TansakuBtn.SetBounds(panel == 1 ? 688 : 295, 4, 22, 21);
  TansakuBtn.Caption = "★";
  TansakuBtn.Hint = "騎手をより深く探索します。";
}

TKishuForm::TKishuForm() : ui::TForm("TKishuForm") {
  Caption = "騎手詳細";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  ShowHint = true;
  SetClientWidth(788);
  SetClientHeight(521);
  TojiruBtn.SetBounds(716, 495, 69, 23);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.Default = true;
  HitoriBtn.SetBounds(657, 495, 58, 23);
  HitoriBtn.Caption = "１人表示";
  HitoriBtn.Hint = "右側に表示されている騎手だけ表示します。";
  ShumadoBtn.SetBounds(752, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
  for (int strip : {0, 1}) {
    auto p = std::make_unique<ui::TPanel>(this, strip == 0 ? "Panel5" : "Panel6");
    p->SetBounds(strip == 0 ? 390 : 0, strip == 0 ? 0 : 492, strip == 0 ? 8 : 788, strip == 0 ? 492 : 2);
    p->Color = ui::RGB(224, 224, 224);
    p->BevelOuter = ui::bvNone;
    Adopt(std::move(p));
  }
  WireHandlers();
}

}  // namespace tavrin
