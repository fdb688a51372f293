// The controls of the trainer window and where they lie.
#include <memory>

#include "explorers/windows/chou_form.h"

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

constexpr ui::TColor kBrown = ui::RGB(128, 64, 0);
constexpr ui::TColor kGrey = ui::RGB(224, 224, 224);
constexpr char kCountHint[] = "中央競走の成績です。（地方・海外の成績は含まれていません）";

// Ten rows on the statistics block, each a copy of the hidden template.
void MakeRows(ui::TForm* form, ui::TPanel& parent, const ui::TLabel& model, const char* name, int panel,
              std::array<ui::TLabel*, 10>& rows) {
  for (int i = 0; i < 10; ++i) {
    auto row = std::make_unique<ui::TLabel>(&parent, Named((name + std::to_string(i + 1)).c_str(), panel));
    row->Font = model.Font;
    row->Transparent = true;
    row->AutoSize = false;
    row->SetBounds(model.Left, model.Top + 14 * i, model.Width, model.Height);
    row->Hint = kCountHint;
    rows[static_cast<size_t>(i)] = form->Adopt(std::move(row));
  }
}

}  // namespace

ChouPanelControls::ChouPanelControls(ui::TForm* form, int panel)
    : ChouPnl(form, Named("ChouPnl", panel)),
      ChoumeiLbl(&ChouPnl, Named("ChoumeiLbl", panel)),
      CNenreiLbl(&ChouPnl, Named("CNenreiLbl", panel)),
      AdviceBtn(form, Named("AdviceBtn", panel)),
      InfoPnl(form, panel == 1 ? "Panel1" : "Panel3"),
      CUmareLbl(&InfoPnl, Named("CUmareLbl", panel)),
      CShozokuLbl(&InfoPnl, Named("CShozokuLbl", panel)),
      CHatsuLbl(&InfoPnl, Named("CHatsuLbl", panel)),
      IntaiLbl(&InfoPnl, Named("IntaiLbl", panel)),
      JushouLbl(&InfoPnl, Named("JushouLbl", panel)),
      CChakudoPnl(form, Named("CChakudoPnl", panel)),
      CZenLbl(&CChakudoPnl, Named("CZenLbl", panel)),
      CShouritsuLbl0(&CChakudoPnl, panel == 1 ? "CShouritsuLbl0" : "CShouritsuLbl02"),
      CRenritsuLbl0(&CChakudoPnl, panel == 1 ? "CRenritsuLbl0" : "CRenritsuLbl02"),
      CFukuritsuLbl0(&CChakudoPnl, panel == 1 ? "CFukuritsuLbl0" : "CFukuritsuLbl02"),
      CShouritsuLbl(&CChakudoPnl, Named("CShouritsuLbl", panel)),
      CRenritsuLbl(&CChakudoPnl, Named("CRenritsuLbl", panel)),
      CFukuritsuLbl(&CChakudoPnl, Named("CFukuritsuLbl", panel)),
      CKonnendoLbl(&CChakudoPnl, Named("CKonnendoLbl", panel)),
      CZenKLbl(&CChakudoPnl, Named("CZenKLbl", panel)),
      CSakunendoLbl(&CChakudoPnl, Named("CSakunendoLbl", panel)),
      CZenSLbl(&CChakudoPnl, Named("CZenSLbl", panel)),
      CChakudoKLbl0(&CChakudoPnl, panel == 1 ? "CChakudoKLbl0" : "CChakudoKLbl02"),
      CChakudoSLbl0(&CChakudoPnl, panel == 1 ? "CChakudoSLbl0" : "CChakudoSLbl02"),
      CoursePnl(&CChakudoPnl, Named("CoursePnl", panel)),
      AllBtn(&CoursePnl, Named("AllBtn", panel)),
      HirachiBtn(&CoursePnl, Named("HirachiBtn", panel)),
      ShougaiBtn(&CoursePnl, Named("ShougaiBtn", panel)) {
  const int x = panel == 1 ? 398 : 5;
  ChouPnl.SetBounds(x, 3, 288, 25);
  ChouPnl.Color = ui::RGB(255, 255, 128);
  ChouPnl.BevelOuter = ui::bvNone;
  Text(ChoumeiLbl, 7, 5, ui::fsBold, 16);
  Text(CNenreiLbl, 100, 7);
  AdviceBtn.SetBounds(x + 290, 4, 22, 21);
  AdviceBtn.Caption = "★";
  AdviceBtn.Hint = "調教師をより深く探索します。";

  White(InfoPnl, x, 28, 385, 98);
  Text(CUmareLbl, 2, 1);
  Text(CShozokuLbl, 2, 15);
  Text(CHatsuLbl, 2, 29);
  Text(IntaiLbl, 316, 1);
  Text(JushouLbl, 3, 44);
  const char* suffix[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    auto date = std::make_unique<ui::TLabel>(&InfoPnl, Named((std::string("JHidukeLbl") + suffix[i]).c_str(), panel));
    Text(*date, 8, 58 + 13 * i);
    Fixed(*date);
    JHidukeLbl[static_cast<size_t>(i)] = form->Adopt(std::move(date));
    auto race = std::make_unique<ui::TLabel>(&InfoPnl, Named((std::string("JRaceLbl") + suffix[i]).c_str(), panel));
    Text(*race, 71, 57 + 13 * i);
    race->AutoSize = false;
    race->Width = 313;
    JRaceLbl[static_cast<size_t>(i)] = form->Adopt(std::move(race));
  }

  White(CChakudoPnl, x, 126, 385, 367);
  Text(CZenLbl, 0, 2, ui::fsBold);
  ui::TLabel* captions[] = {&CShouritsuLbl0, &CRenritsuLbl0, &CFukuritsuLbl0};
  ui::TLabel* rates[] = {&CShouritsuLbl, &CRenritsuLbl, &CFukuritsuLbl};
  for (int i = 0; i < 3; ++i) {
    Text(*captions[i], 4, 16 + 13 * i, ui::fsBold);
    captions[i]->Font.Color = kBrown;
    Text(*rates[i], 43, 16 + 13 * i, ui::fsBold);
    rates[i]->Font.Color = kBrown;
  }
  Text(CKonnendoLbl, 83, 21, ui::fsBold);
  Text(CZenKLbl, 84, 34);
  Fixed(CZenKLbl);
  CZenKLbl.Font.Color = kBrown;
  Text(CSakunendoLbl, 83, 194, ui::fsBold);
  Text(CZenSLbl, 84, 207);
  Fixed(CZenSLbl);
  CZenSLbl.Font.Color = kBrown;
  for (ui::TLabel* l : {&CZenLbl, &CKonnendoLbl, &CZenKLbl, &CSakunendoLbl, &CZenSLbl}) l->Hint = kCountHint;
  for (ui::TLabel* model : {&CChakudoKLbl0, &CChakudoSLbl0}) {
    Text(*model, 84, model == &CChakudoKLbl0 ? 49 : 222);
    Fixed(*model);
    model->AutoSize = false;
    model->SetBounds(84, model->Top, 260, 12);
    model->Visible = false;
  }
  MakeRows(form, CChakudoPnl, CChakudoKLbl0, "CKonRow", panel, KonRows);
  MakeRows(form, CChakudoPnl, CChakudoSLbl0, "CSakuRow", panel, SakuRows);

  CoursePnl.SetBounds(344, 0, 41, 50);
  CoursePnl.BevelOuter = ui::bvNone;
  CoursePnl.Color = kGrey;
  const std::pair<ui::TRadioButton*, const char*> course[] = {{&AllBtn, "総"}, {&HirachiBtn, "平"}, {&ShougaiBtn, "障"}};
  const int tops[] = {3, 19, 34};
  for (int i = 0; i < 3; ++i) {
    course[i].first->SetBounds(4, tops[i], 35, 15);
    course[i].first->Caption = course[i].second;
  }
}

TChouForm::TChouForm() : ui::TForm("TChouForm") {
  Caption = "調教師詳細";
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
  HitoriBtn.Hint = "右側に表示されている調教師だけ表示します。";
  ShumadoBtn.SetBounds(752, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
  // Frames between and beside the panels.
  const struct {
    const char* name;
    int x, y, w, h;
  } strips[] = {{"Panel6", 390, 0, 8, 493}, {"Panel7", 0, 493, 788, 2}, {"Panel13", 0, 0, 5, 493},
                {"Panel15", 783, 20, 5, 473}};
  for (const auto& s : strips) {
    auto p = std::make_unique<ui::TPanel>(this, s.name);
    p->SetBounds(s.x, s.y, s.w, s.h);
    p->Color = kGrey;
    p->BevelOuter = ui::bvNone;
    Adopt(std::move(p));
  }
  WireHandlers();
}

}  // namespace tavrin
