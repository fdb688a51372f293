#include "explorers/windows/chou_form.h"

#include <functional>

#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "core/text_routines.h"
#include "explorers/windows/person_results.h"
#include "explorers/chou_texts.h"
#include "explorers/person_texts.h"
#include "explorers/windows/person_windows.h"

namespace tavrin {
namespace {

void SetNenrei(ChouPanelControls& c, const std::string& reading, const std::string& age) {
  c.CNenreiLbl.Left = c.ChoumeiLbl.Left + c.ChoumeiLbl.Width + 5;
  c.CNenreiLbl.SetCaption("（" + reading + (reading.empty() ? "" : "　") + age + "歳）");
}

void EmptyPanel(ChouPanelControls& c) {
  for (ui::TLabel* l : {&c.ChoumeiLbl, &c.CNenreiLbl, &c.CUmareLbl, &c.CShozokuLbl, &c.CHatsuLbl, &c.IntaiLbl,
                        &c.JushouLbl, &c.CZenLbl, &c.CShouritsuLbl0, &c.CRenritsuLbl0, &c.CFukuritsuLbl0,
                        &c.CShouritsuLbl, &c.CRenritsuLbl, &c.CFukuritsuLbl, &c.CKonnendoLbl, &c.CZenKLbl,
                        &c.CSakunendoLbl, &c.CZenSLbl})
    l->SetCaption("");
  for (size_t i = 0; i < 3; ++i) {
    c.JHidukeLbl[i]->SetCaption("");
    c.JRaceLbl[i]->SetCaption("");
  }
  for (size_t i = 0; i < 10; ++i) {
    c.KonRows[i]->SetCaption("");
    c.SakuRows[i]->SetCaption("");
  }
}

std::string Percent(const std::string& rate) { return rate.empty() ? rate : rate + "%"; }

void DispPanel(int panel) {
  ChouPanelControls& c = ChouForm->PanelControls(panel);
  const ChouPaneTexts& t = ChouForm->Panes[static_cast<size_t>(panel)];
  c.ChoumeiLbl.SetCaption(t.Name);
  SetNenrei(c, t.Reading, t.Age);
  if (c.CNenreiLbl.Left + c.CNenreiLbl.Width >= c.ChouPnl.Width) SetNenrei(c, ShortReading(t.Reading, false), t.Age);
  c.CUmareLbl.SetCaption(t.Birth + "生まれ");
  c.CShozokuLbl.SetCaption(t.Shozoku);
  c.CHatsuLbl.SetCaption("調教師初免許 " + t.Menkyo);
  const std::string home = t.Shozoku.substr(0, 4);
  if (t.IntaiNen.empty() || (home != "美浦" && home != "栗東")) {
    c.IntaiLbl.SetCaption("");
  } else if (t.IntaiNen == "0000") {
    c.IntaiLbl.Left = 357;
    c.IntaiLbl.SetCaption("引退");
  } else {
    c.IntaiLbl.Left = 316;
    c.IntaiLbl.SetCaption(t.IntaiNen + "年引退");
  }
  c.JushouLbl.SetCaption("最近の重賞勝利");
  for (size_t i = 0; i < 3; ++i) {
    c.JHidukeLbl[i]->SetCaption(t.JushouHiduke[i]);
    c.JRaceLbl[i]->SetCaption(t.JushouText[i]);
  }
  c.CShouritsuLbl0.SetCaption("単勝率");
  c.CRenritsuLbl0.SetCaption("連対率");
  c.CFukuritsuLbl0.SetCaption("複勝率");
  c.CKonnendoLbl.SetCaption("今年度（" + t.KonHeader + "）");
  c.CSakunendoLbl.SetCaption("昨年度（" + t.SakuHeader + "）");
  if (ChouKubun < 1 || ChouKubun > 3) return;
  const size_t v = ChouKubun - 1u;
  const char* heads[] = {"［総合］全", "［平地］全", "［障害］全"};
  c.CZenLbl.SetCaption(heads[v] + t.ZenText[v]);
  c.CShouritsuLbl.SetCaption(Percent(t.ZenRate[v][0]));
  c.CRenritsuLbl.SetCaption(Percent(t.ZenRate[v][1]));
  c.CFukuritsuLbl.SetCaption(Percent(t.ZenRate[v][2]));
  c.CZenKLbl.SetCaption(t.KonTotal[v]);
  c.CZenSLbl.SetCaption(t.SakuTotal[v]);
  for (size_t i = 0; i < 10; ++i) {
    c.KonRows[i]->SetCaption(t.KonVenue[v][i]);
    c.SakuRows[i]->SetCaption(t.SakuVenue[v][i]);
  }
}

}  // namespace

void DispChou() {
  if (!ChouForm) return;
  for (int panel : {1, 2}) {
    if (ChouPaneCode[static_cast<size_t>(panel)].empty())
      EmptyPanel(ChouForm->PanelControls(panel));
    else
      DispPanel(panel);
  }
}

void TChouForm::ClearTexts() {
  EmptyPanel(Panel1);
  EmptyPanel(Panel2);
  for (ChouPanelControls* c : {&Panel1, &Panel2})
    for (ui::TRadioButton* b : {&c->AllBtn, &c->HirachiBtn, &c->ShougaiBtn}) b->SetChecked(false);
}

void TChouForm::SetModeButtons() {
  if (ChouKubun < 1 || ChouKubun > 3) return;
  for (ChouPanelControls* c : {&Panel1, &Panel2}) {
    ui::TRadioButton* course[] = {&c->AllBtn, &c->HirachiBtn, &c->ShougaiBtn};
    course[ChouKubun - 1]->SetChecked(true);
  }
}

void OpenChouForm() {
  TChouForm* f = ChouForm;
  if (!f) return;
  f->ClearTexts();
  ReanchorSubWindows();
  f->SetWindowState(ui::wsNormal);
  f->Show();
  f->Repaint();
  FocusIfVisible(f->TojiruBtn);
  f->ReadPanel(2);
  f->ReadPanel(1);
  f->SetModeButtons();
  DispChou();
  f->Repaint();
}

void TChouForm::CourseMouseDown(std::uint8_t mode) {
  if (!UIReady || ChouKubun == mode) return;
  for (ChouPanelControls* c : {&Panel1, &Panel2}) {
    ui::TRadioButton* course[] = {&c->AllBtn, &c->HirachiBtn, &c->ShougaiBtn};
    course[mode - 1]->SetChecked(true);
  }
  ChouKubun = mode;
  DispChou();
}

void TChouForm::HitoriBtnClick() {
  if (!UIReady || ChouPaneCode[2].empty()) return;
  ChouPaneCode[2].clear();
  ReadPanel(2);
  ReadPanel(1);
  DispChou();
  Repaint();
}

void TChouForm::AdviceBtnClick(int panel) {
  if (!UIReady || ChouPaneCode[static_cast<size_t>(panel)].empty()) return;
  UIReadyGuard opening;
  ChouExplorePane = static_cast<std::uint8_t>(panel);
  if (!Chou2Form) return;
  Chou2Form->SetWindowState(ui::wsNormal);
  ShowPersonResults(*Chou2Form, ChouExplorerSource());
}

PersonSource ChouExplorerSource() {
  PersonSource s;
  if (!ChouForm) return s;
  const int pane = ChouExplorePane == 2 ? 2 : 1;
  const ChouPanelControls& c = ChouForm->PanelControls(pane);
  const ChouPaneTexts& t = ChouForm->Panes[static_cast<std::size_t>(pane)];
  s.code = ChouPaneCode[static_cast<std::size_t>(pane)];
  s.shozoku = t.Shozoku;
  s.intaiYear = t.IntaiNen;
  s.firstYear = t.Menkyo.size() >= 4 ? ValInt(t.Menkyo.substr(0, 4)) : 0;
  s.name = c.ChoumeiLbl.Caption;
  s.nenrei = c.CNenreiLbl.Caption;
  s.umare = c.CUmareLbl.Caption;
  s.shozokuText = c.CShozokuLbl.Caption;
  s.hatsu = c.CHatsuLbl.Caption;
  s.intai = c.IntaiLbl.Caption;
  s.intaiLeft = c.IntaiLbl.Left;
  s.zen = c.CZenLbl.Caption;
  s.rates = {c.CShouritsuLbl.Caption, c.CRenritsuLbl.Caption, c.CFukuritsuLbl.Caption};
  for (int kind = 1; kind <= 3; ++kind) {
    s.careerLine[kind] = t.ZenText[kind - 1];
    s.careerRates[kind] = t.ZenRate[kind - 1];
  }
  s.detail = ChouForm;
  // The trainer window comes back on the explorer's course kind.
  s.back = [](std::uint8_t course) {
    if (!ChouForm) return;
    ChouKubun = course;
    ChouForm->SetModeButtons();
    DispChou();
  };
  return s;
}

void TChouForm::ShumadoBtnClick() {
  if (!UIReady) return;
  FocusIfVisible(TojiruBtn);
  ShowRaceCardWindow();
}

void TChouForm::TojiruBtnClick() {
  if (UIReady) Close();
}

void TChouForm::WireHandlers() {
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  HitoriBtn.OnClick = [this] { HitoriBtnClick(); };
  ShumadoBtn.OnClick = [this] { ShumadoBtnClick(); };
  for (int panel = 1; panel <= 2; ++panel) {
    ChouPanelControls& c = PanelControls(panel);
    c.AdviceBtn.OnClick = [this, panel] { AdviceBtnClick(panel); };
    const auto down = [](ui::TControl& control, std::function<void()> action) {
      control.OnMouseDown = [action](ui::TMouseButton, ui::TShiftState, int, int) { action(); };
    };
    down(c.AllBtn, [this] { CourseMouseDown(1); });
    down(c.HirachiBtn, [this] { CourseMouseDown(2); });
    down(c.ShougaiBtn, [this] { CourseMouseDown(3); });
  }
  OnClick = [this] { FocusIfVisible(TojiruBtn); };
  OnActivate = [this] {
    Repaint();
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
  OnShow = [this] {
    KeepOnScreen(*this);
    ChouOpen = 1;
    FocusIfVisible(TojiruBtn);
  };
  OnClose = [](ui::TCloseAction&) {
    ChouOpen = 0;
    ChouKubun = 1;
  };
}

}  // namespace tavrin
