#include "explorers/windows/kishu_form.h"

#include <functional>

#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "core/text_routines.h"
#include "explorers/windows/person_results.h"
#include "explorers/kishu_texts.h"
#include "explorers/person_texts.h"
#include "explorers/windows/person_windows.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr const char* kDistanceNote = "（短～1600m，中1700～2200m，長2300m～）";

void SetNenrei(KishuPanelControls& c, const std::string& reading, const std::string& age) {
  c.KNenreiLbl.Left = c.KishumeiLbl.Left + c.KishumeiLbl.Width + 5;
  c.KNenreiLbl.SetCaption("（" + reading + (reading.empty() ? "" : "　") + age + "歳）");
}

void EmptyPanel(KishuPanelControls& c) {
  for (ui::TLabel* l : {&c.KishumeiLbl, &c.KNenreiLbl, &c.KUmareLbl, &c.KShozokuLbl, &c.IntaiLbl, &c.KHatsuLbl,
                        &c.KHatsuWinLbl, &c.JushouLbl, &c.KZenLbl, &c.KShouritsuLbl0, &c.KRenritsuLbl0,
                        &c.KFukuritsuLbl0, &c.KShouritsuLbl, &c.KRenritsuLbl, &c.KFukuritsuLbl, &c.KKonnendoLbl,
                        &c.KZenKLbl, &c.KSakunendoLbl, &c.KZenSLbl})
    l->SetCaption("");
  for (int i = 0; i < 3; ++i) {
    c.JHidukeLbl[i]->SetCaption("");
    c.JRaceLbl[i]->SetCaption("");
  }
  for (int i = 0; i < 10; ++i) {
    c.KonRows[i]->SetCaption("");
    c.SakuRows[i]->SetCaption("");
  }
}

void ShowRows(std::array<ui::TLabel*, 10>& rows, const std::array<std::array<std::string, 10>, 3>& venue,
              const std::array<std::string, 6>& kyori, int variant) {
  for (int i = 0; i < 10; ++i) {
    std::string text;
    if (KishuChakudoMode == 1) {
      text = venue[variant][i];
    } else if (i < 3) {
      text = kyori[i];
    } else if (i == 3 || i == 7) {
      text = kDistanceNote;
    } else if (i < 7) {
      text = kyori[i - 1];
    }
    rows[i]->SetCaption(text);
  }
}

void DispPanel(int panel) {
  KishuPanelControls& c = KishuForm->PanelControls(panel);
  const KishuPaneTexts& t = KishuForm->Panes[panel];
  c.KishumeiLbl.SetCaption(t.Name);
  SetNenrei(c, t.Reading, t.Age);
  if (c.KNenreiLbl.Left + c.KNenreiLbl.Width >= c.KishuPnl.Width)
    SetNenrei(c, ShortReading(t.Reading, panel == 1), t.Age);
  c.KUmareLbl.SetCaption(t.Birth + "生まれ");
  c.KShozokuLbl.SetCaption(t.KishuShozoku);
  c.KHatsuLbl.SetCaption("初騎乗　" + t.Hatsu);
  c.KHatsuWinLbl.SetCaption("初勝利　" + t.HatsuWin);
  const std::string home = t.KishuShozoku.substr(0, 4);
  if (t.KishuIntaiNen.empty() || (home != "美浦" && home != "栗東")) {
    c.IntaiLbl.SetCaption("");
  } else if (t.KishuIntaiNen == "0000") {
    c.IntaiLbl.SetCaption("引退");
    c.IntaiLbl.Left = 357;
  } else {
    c.IntaiLbl.SetCaption(t.KishuIntaiNen + "年引退");
    c.IntaiLbl.Left = 316;
  }
  c.JushouLbl.SetCaption("最近の重賞勝利");
  for (int i = 0; i < 3; ++i) {
    c.JHidukeLbl[i]->SetCaption(t.JushouHiduke[i]);
    c.JRaceLbl[i]->SetCaption(t.JushouText[i]);
  }
  c.KShouritsuLbl0.SetCaption("単勝率");
  c.KRenritsuLbl0.SetCaption("連対率");
  c.KFukuritsuLbl0.SetCaption("複勝率");
  const int v = KishuKubun >= 1 && KishuKubun <= 3 ? KishuKubun - 1 : 0;
  const char* heads[] = {"［総合］全", "［平地］全", "［障害］全"};
  c.KZenLbl.SetCaption(heads[v] + t.KishuZenText[v]);
  c.KShouritsuLbl.SetCaption(t.KishuZenRate[v][0] + "%");
  c.KRenritsuLbl.SetCaption(t.KishuZenRate[v][1] + "%");
  c.KFukuritsuLbl.SetCaption(t.KishuZenRate[v][2] + "%");
  c.KKonnendoLbl.SetCaption("今年度（" + t.KonPeriod + "）");
  c.KSakunendoLbl.SetCaption("昨年度（" + t.SakuText + "）");
  c.KZenKLbl.SetCaption(t.KonTotal[v]);
  c.KZenSLbl.SetCaption(t.SakuTotal[v]);
  ShowRows(c.KonRows, t.KonVenue, t.KonKyori, v);
  ShowRows(c.SakuRows, t.SakuVenue, t.SakuKyori, v);
}

}  // namespace

void DispKishu() {
  if (!KishuForm) return;
  DispPanel(1);
  if (KishuPaneCode[2].empty())
    EmptyPanel(KishuForm->Panel2);
  else
    DispPanel(2);
}

void TKishuForm::ClearTexts() {
  EmptyPanel(Panel1);
  EmptyPanel(Panel2);
  for (KishuPanelControls* c : {&Panel1, &Panel2})
    for (ui::TRadioButton* b : {&c->AllBtn, &c->HirachiBtn, &c->ShougaiBtn, &c->KeibajouBtn, &c->KyoriBtn})
      b->SetChecked(false);
}

void TKishuForm::SetModeButtons() {
  for (KishuPanelControls* c : {&Panel1, &Panel2}) {
    ui::TRadioButton* course[] = {&c->AllBtn, &c->HirachiBtn, &c->ShougaiBtn};
    if (KishuKubun >= 1 && KishuKubun <= 3) course[KishuKubun - 1]->SetChecked(true);
    (KishuChakudoMode == 2 ? c->KyoriBtn : c->KeibajouBtn).SetChecked(true);
    c->KyoriBtn.Enabled = KishuKubun != 3;
    c->ShougaiBtn.Enabled = KishuChakudoMode != 2;
  }
}

void OpenKishuForm() {
  TKishuForm* f = KishuForm;
  if (!f) return;
  f->ClearTexts();
  ReanchorSubWindows();
  f->SetWindowState(ui::wsNormal);
  if (KishuOpen == 2 && Kishu2Form) {
    const bool ready = UIReady;
    UIReady = true;
    Kishu2Form->Close();
    UIReady = ready;
    f->Show();
  } else {
    f->Show();
  }
  f->Repaint();
  FocusIfVisible(f->TojiruBtn);
  f->ReadPanel(2);
  if (!f->ReadPanel(1)) {
    f->Close();
    return;
  }
  f->SetModeButtons();
  DispKishu();
  f->Repaint();
}

void TKishuForm::CourseMouseDown(std::uint8_t mode) {
  if (!UIReady || KishuKubun == mode) return;
  for (KishuPanelControls* c : {&Panel1, &Panel2}) {
    ui::TRadioButton* course[] = {&c->AllBtn, &c->HirachiBtn, &c->ShougaiBtn};
    course[mode - 1]->SetChecked(true);
    c->KyoriBtn.Enabled = mode != 3;
  }
  KishuKubun = mode;
  DispKishu();
}

void TKishuForm::ChakudoMouseDown(std::uint8_t mode) {
  if (!UIReady || KishuChakudoMode == mode) return;
  for (KishuPanelControls* c : {&Panel1, &Panel2}) {
    (mode == 2 ? c->KyoriBtn : c->KeibajouBtn).SetChecked(true);
    c->ShougaiBtn.Enabled = mode != 2;
  }
  KishuChakudoMode = mode;
  DispKishu();
}

void TKishuForm::HitoriBtnClick() {
  if (!UIReady || KishuPaneCode[2].empty()) return;
  KishuPaneCode[2].clear();
  ReadPanel(2);
  if (!ReadPanel(1)) {
    Close();
    return;
  }
  DispKishu();
  Repaint();
}

void TKishuForm::TansakuBtnClick(int panel) {
  if (!UIReady || KishuPaneCode[panel].empty()) return;
  UIReadyGuard opening;
  KishuTansakuPane = static_cast<std::uint8_t>(panel);
  if (!Kishu2Form) return;
  Kishu2Form->SetWindowState(ui::wsNormal);
  ShowPersonResults(*Kishu2Form, KishuExplorerSource());
}

PersonSource KishuExplorerSource() {
  PersonSource s;
  if (!KishuForm) return s;
  const int pane = KishuTansakuPane == 2 ? 2 : 1;
  const KishuPanelControls& c = KishuForm->PanelControls(pane);
  const KishuPaneTexts& t = KishuForm->Panes[pane];
  s.code = KishuPaneCode[pane];
  s.shozoku = t.KishuShozoku;
  s.intaiYear = t.KishuIntaiNen;
  s.firstYear = t.Hatsu.size() >= 4 ? ValInt(t.Hatsu.substr(0, 4)) : 0;
  s.name = c.KishumeiLbl.Caption;
  s.nenrei = c.KNenreiLbl.Caption;
  s.umare = c.KUmareLbl.Caption;
  s.shozokuText = c.KShozokuLbl.Caption;
  s.hatsu = c.KHatsuLbl.Caption;
  s.hatsuWin = c.KHatsuWinLbl.Caption;
  s.intai = c.IntaiLbl.Caption;
  s.intaiLeft = c.IntaiLbl.Left;
  s.zen = c.KZenLbl.Caption;
  s.rates = {c.KShouritsuLbl.Caption, c.KRenritsuLbl.Caption, c.KFukuritsuLbl.Caption};
  for (int course = 1; course <= 3; ++course) {
    s.careerLine[course] = t.KishuZenText[course - 1];
    s.careerRates[course] = t.KishuZenRate[course - 1];
  }
  s.detail = KishuForm;
  // The jockey window comes back with the explorer's course checked.
  s.back = [](std::uint8_t course) {
    if (!KishuForm) return;
    for (int pane = 1; pane <= 2; ++pane) {
      KishuPanelControls& p = KishuForm->PanelControls(pane);
      (course == 1 ? p.AllBtn : course == 2 ? p.HirachiBtn : p.ShougaiBtn).SetChecked(true);
    }
  };
  return s;
}

void TKishuForm::ShumadoBtnClick() {
  if (!UIReady) return;
  FocusIfVisible(TojiruBtn);
  ShowRaceCardWindow();
}

void TKishuForm::TojiruBtnClick() {
  if (UIReady) Close();
}

void TKishuForm::WireHandlers() {
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  HitoriBtn.OnClick = [this] { HitoriBtnClick(); };
  ShumadoBtn.OnClick = [this] { ShumadoBtnClick(); };
  for (int panel = 1; panel <= 2; ++panel) {
    KishuPanelControls& c = PanelControls(panel);
    c.TansakuBtn.OnClick = [this, panel] { TansakuBtnClick(panel); };
    const auto down = [](ui::TControl& control, std::function<void()> action) {
      control.OnMouseDown = [action](ui::TMouseButton, ui::TShiftState, int, int) { action(); };
    };
    down(c.AllBtn, [this] { CourseMouseDown(1); });
    down(c.HirachiBtn, [this] { CourseMouseDown(2); });
    down(c.ShougaiBtn, [this] { CourseMouseDown(3); });
    down(c.KeibajouBtn, [this] { ChakudoMouseDown(1); });
    down(c.KyoriBtn, [this] { ChakudoMouseDown(2); });
  }
  OnClick = [this] { FocusIfVisible(TojiruBtn); };
  OnActivate = [this] {
    Repaint();
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
  OnShow = [this] {
    KeepOnScreen(*this);
    KishuOpen = 1;
    FocusIfVisible(TojiruBtn);
  };
  OnClose = [](ui::TCloseAction&) {
    KishuOpen = 0;
    KishuKubun = 1;
    KishuChakudoMode = 1;
  };
}

}  // namespace tavrin
