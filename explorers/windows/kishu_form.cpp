/*
 * Fills the jockey window and hands one of its jockeys to the explorer. The Show functions store
 * the codes, the date and sometimes the course in shared globals and open the form, whose base
 * class reads both panels into Panes and then calls Disp. The mode buttons change KishuKubun or
 * KishuChakudoMode and redraw from those stored texts without reading again. Both panels share the
 * two modes, so a mode change touches both.
 */
#include "explorers/windows/kishu_form.h"

#include "core/run_state.h"
#include "core/text_routines.h"
#include "explorers/windows/person_results.h"
#include "explorers/windows/results_form.h"

namespace tavrin {
namespace {

constexpr const char* kDistanceNote = "（短～1600m，中1700～2200m，長2300m～）";

// Distance mode spreads six texts over ten rows and ignores variant: rows 0 to 2 take kyori 0 to
// 2, rows 3 and 7 the note, rows 4 to 6 kyori 3 to 5. Rows 8 and 9 get an empty text, which wipes
// what venue mode left there.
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

void EmptyPanel(KishuPanelControls& c) {
  c.Clear();
  c.KHatsuWinLbl.SetCaption("");
}

void DispPanel(int panel) {
  KishuPanelControls& c = KishuForm->PanelControls(panel);
  const KishuPaneTexts& t = KishuForm->Panes[panel];
  ShowLicensedProfile(c,
                      {t.Name, t.Reading, t.Age, t.Birth, t.KishuShozoku, t.KishuIntaiNen, "初騎乗　" + t.Hatsu,
                       t.JushouHiduke, t.JushouText, t.KonPeriod, t.SakuText},
                      panel == 1);
  c.KHatsuWinLbl.SetCaption("初勝利　" + t.HatsuWin);
  // KishuKubun counts from 1 and the arrays from 0, so 3 picks index 2, ［障害］; a value outside 1 to
  // 3 falls back to the totals.
  const int v = KishuKubun >= 1 && KishuKubun <= 3 ? KishuKubun - 1 : 0;
  const char* heads[] = {"［総合］全", "［平地］全", "［障害］全"};
  c.ZenLbl.SetCaption(heads[v] + t.KishuZenText[v]);
  c.ShouritsuLbl.SetCaption(t.KishuZenRate[v][0] + "%");
  c.RenritsuLbl.SetCaption(t.KishuZenRate[v][1] + "%");
  c.FukuritsuLbl.SetCaption(t.KishuZenRate[v][2] + "%");
  c.ZenKLbl.SetCaption(t.KonTotal[v]);
  c.ZenSLbl.SetCaption(t.SakuTotal[v]);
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

void TKishuForm::Disp() { DispKishu(); }

void TKishuForm::ClearTexts() {
  for (KishuPanelControls* c : {&Panel1, &Panel2}) {
    EmptyPanel(*c);
    for (ui::TRadioButton* b : {&c->AllBtn, &c->HirachiBtn, &c->ShougaiBtn, &c->KeibajouBtn, &c->KyoriBtn})
      b->SetChecked(false);
  }
}

void TKishuForm::SetModeButtons() {
  for (KishuPanelControls* c : {&Panel1, &Panel2}) {
    if (KishuKubun >= 1 && KishuKubun <= 3) c->CourseButton(KishuKubun).SetChecked(true);
    (KishuChakudoMode == 2 ? c->KyoriBtn : c->KeibajouBtn).SetChecked(true);
    // Choosing 障 disables 距 and choosing 距 disables 障; CourseMouseDown and ChakudoMouseDown keep
    // the same pairing.
    c->KyoriBtn.Enabled = KishuKubun != 3;
    c->ShougaiBtn.Enabled = KishuChakudoMode != 2;
  }
}

// The explorer gives way to the window it stood in for.
void TKishuForm::BeforeShow() {
  if (KishuOpen != 2 || !Kishu2Form) return;
  // Close runs with UIReady true whatever the caller had, and the old value is put back so that a
  // guard held further up still counts.
  const bool ready = UIReady;
  UIReady = true;
  Kishu2Form->Close();
  UIReady = ready;
}

void TKishuForm::Closed() {
  KishuKubun = 1;
  KishuChakudoMode = 1;
}

void OpenKishuForm() {
  if (KishuForm) KishuForm->Open();
}

void ShowKishu(std::string code1, std::string code2, const std::string& asOf) {
  // If code2 were a reference to KishuPaneCode[1], as ShowKishuForRace passes it, this assignment
  // would overwrite it before the next line read it.
  KishuPaneCode[1] = code1.substr(0, 5);
  KishuPaneCode[2] = code2.substr(0, 5);
  KishuAsOf = asOf.substr(0, 8);
  OpenKishuForm();
}

void ShowKishuForRace(const std::string& code, const std::string& shibaDa, const std::string& asOf) {
  KishuKubun = shibaDa == "障" ? 3 : 2;
  // With A and B shown, asking for C gives C and A, asking for B swaps them, and asking for A
  // keeps both.
  if (KishuPaneCode[1] == code)
    ShowKishu(KishuPaneCode[1], KishuPaneCode[2], asOf);
  else
    ShowKishu(code, KishuPaneCode[1], asOf);
}

void ShowKishuPairForRace(const std::string& code1, const std::string& code2, const std::string& shibaDa,
                          const std::string& asOf) {
  KishuKubun = shibaDa == "障" ? 3 : 2;
  ShowKishu(code1, code2, asOf);
}

void TKishuForm::CourseMouseDown(std::uint8_t mode) {
  if (!UIReady || KishuKubun == mode) return;
  for (KishuPanelControls* c : {&Panel1, &Panel2}) {
    c->CourseButton(mode).SetChecked(true);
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

void TKishuForm::TansakuBtnClick(int panel) {
  if (!UIReady || KishuPaneCode[panel].empty()) return;
  UIReadyGuard opening;
  // KishuExplorerSource picks its pane from this, so it is set before the explorer is filled.
  KishuTansakuPane = static_cast<std::uint8_t>(panel);
  if (!Kishu2Form) return;
  Kishu2Form->SetWindowState(ui::wsNormal);
  ShowPersonResults(*Kishu2Form, KishuExplorerSource());
}

PersonSource KishuExplorerSource() {
  if (!KishuForm) return {};
  const int pane = KishuTansakuPane == 2 ? 2 : 1;
  const KishuPanelControls& c = KishuForm->PanelControls(pane);
  const KishuPaneTexts& t = KishuForm->Panes[pane];
  PersonSource s = PersonSourceOf(c);
  s.code = KishuPaneCode[pane];
  s.shozoku = t.KishuShozoku;
  s.intaiYear = t.KishuIntaiNen;
  s.firstYear = t.Hatsu.size() >= 4 ? ValInt(t.Hatsu.substr(0, 4)) : 0;
  s.hatsuWin = c.KHatsuWinLbl.Caption;
  // The source's arrays count courses from 1, the pane's from 0: course 3 comes from index 2.
  for (int course = 1; course <= 3; ++course) {
    s.careerLine[course] = t.KishuZenText[course - 1];
    s.careerRates[course] = t.KishuZenRate[course - 1];
  }
  s.detail = KishuForm;
  // The jockey window comes back with the explorer's course checked.
  s.back = [](std::uint8_t course) {
    if (!KishuForm) return;
    for (int pane = 1; pane <= 2; ++pane) KishuForm->PanelControls(pane).CourseButton(course).SetChecked(true);
  };
  return s;
}

}  // namespace tavrin
