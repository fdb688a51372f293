/*
 * Shows up to two trainers in the trainer window, taking every label from the texts kept in
 * ChouForm->Panes. A caller's codes and date go into ChouPaneCode and ChouAsOf first, then the
 * form is opened on them; a later change of course only captions the labels again from the stored
 * texts. ChouKubun (1 all, 2 flat, 3 jump) is shared by both panels and has to be set before they
 * are drawn. The explorer gets its data through ChouExplorerSource and hands the course kind back
 * through the source's back call.
 */
#include "explorers/windows/chou_form.h"

#include "core/run_state.h"
#include "core/text_routines.h"
#include "explorers/windows/person_results.h"
#include "explorers/windows/results_form.h"

namespace tavrin {
namespace {

// An empty rate stays empty, so no lone "%" is shown; "12.5" becomes "12.5%".
std::string Percent(const std::string& rate) { return rate.empty() ? rate : rate + "%"; }

void DispPanel(int panel) {
  ChouPanelControls& c = ChouForm->PanelControls(panel);
  const ChouPaneTexts& t = ChouForm->Panes[static_cast<size_t>(panel)];
  ShowLicensedProfile(c,
                      {t.Name, t.Reading, t.Age, t.Birth, t.Shozoku, t.IntaiNen, "調教師初免許 " + t.Menkyo,
                       t.JushouHiduke, t.JushouText, t.KonHeader, t.SakuHeader},
                      false);
  // Keeps v within 0..2 for the arrays below. With another value the profile above is already
  // drawn and the figures keep their old captions.
  if (ChouKubun < 1 || ChouKubun > 3) return;
  const size_t v = ChouKubun - 1u;
  const char* heads[] = {"［総合］全", "［平地］全", "［障害］全"};
  c.ZenLbl.SetCaption(heads[v] + t.ZenText[v]);
  c.ShouritsuLbl.SetCaption(Percent(t.ZenRate[v][0]));
  c.RenritsuLbl.SetCaption(Percent(t.ZenRate[v][1]));
  c.FukuritsuLbl.SetCaption(Percent(t.ZenRate[v][2]));
  c.ZenKLbl.SetCaption(t.KonTotal[v]);
  c.ZenSLbl.SetCaption(t.SakuTotal[v]);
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
      ChouForm->PanelControls(panel).Clear();
    else
      DispPanel(panel);
  }
}

void TChouForm::Disp() { DispChou(); }

void TChouForm::ClearTexts() {
  for (ChouPanelControls* c : {&Panel1, &Panel2}) {
    c->Clear();
    for (ui::TRadioButton* b : {&c->AllBtn, &c->HirachiBtn, &c->ShougaiBtn}) b->SetChecked(false);
  }
}

void TChouForm::SetModeButtons() {
  if (ChouKubun < 1 || ChouKubun > 3) return;
  for (ChouPanelControls* c : {&Panel1, &Panel2}) c->CourseButton(ChouKubun).SetChecked(true);
}

void ShowChou(std::string code1, std::string code2, const std::string& asOf) {
  // Were code2 a reference to ChouPaneCode[1], as ShowChouForRace passes it, this line would
  // overwrite it before it reached pane 2.
  ChouPaneCode[1] = code1.substr(0, 5);
  ChouPaneCode[2] = code2.substr(0, 5);
  ChouAsOf = asOf.substr(0, 8);
  OpenChouForm();
}

void ShowChouForRace(const std::string& code, const std::string& shibaDa, const std::string& asOf) {
  // Set before ShowChou, because drawing picks the figures by it.
  ChouKubun = shibaDa == "障" ? 3 : 2;
  if (ChouPaneCode[1] == code)
    ShowChou(ChouPaneCode[1], ChouPaneCode[2], asOf);
  else
    ShowChou(code, ChouPaneCode[1], asOf);
}

void OpenChouForm() {
  if (ChouForm) ChouForm->Open();
}

void TChouForm::CourseMouseDown(std::uint8_t mode) {
  // Pressing the course already shown does nothing, so the labels are not rewritten needlessly.
  if (!UIReady || ChouKubun == mode) return;
  for (ChouPanelControls* c : {&Panel1, &Panel2}) c->CourseButton(mode).SetChecked(true);
  ChouKubun = mode;
  DispChou();
}

void TChouForm::AdviceBtnClick(int panel) {
  if (!UIReady || ChouPaneCode[static_cast<size_t>(panel)].empty()) return;
  UIReadyGuard opening;
  // Must be stored before ChouExplorerSource runs, which reads the pane from here.
  ChouExplorePane = static_cast<std::uint8_t>(panel);
  if (!Chou2Form) return;
  Chou2Form->SetWindowState(ui::wsNormal);
  ShowPersonResults(*Chou2Form, ChouExplorerSource());
}

PersonSource ChouExplorerSource() {
  if (!ChouForm) return {};
  // Any value but 2 falls back to pane 1, so the index stays valid.
  const int pane = ChouExplorePane == 2 ? 2 : 1;
  const ChouPanelControls& c = ChouForm->PanelControls(pane);
  const ChouPaneTexts& t = ChouForm->Panes[static_cast<std::size_t>(pane)];
  PersonSource s = PersonSourceOf(c);
  s.code = ChouPaneCode[static_cast<std::size_t>(pane)];
  s.shozoku = t.Shozoku;
  s.intaiYear = t.IntaiNen;
  // The first four characters are taken as the year; a shorter text gives 0.
  s.firstYear = t.Menkyo.size() >= 4 ? ValInt(t.Menkyo.substr(0, 4)) : 0;
  // The source counts courses from 1, the pane's texts from 0: kind 3 (jump) takes entry 2.
  for (int kind = 1; kind <= 3; ++kind) {
    s.careerLine[kind] = t.ZenText[kind - 1];
    s.careerRates[kind] = t.ZenRate[kind - 1];
  }
  s.detail = ChouForm;
  // The trainer window comes back on the explorer's course kind.
  s.back = [](std::uint8_t course) {
    // Checked again because this runs later, when the explorer returns, and not while the source
    // is made.
    if (!ChouForm) return;
    ChouKubun = course;
    ChouForm->SetModeButtons();
    DispChou();
  };
  return s;
}

}  // namespace tavrin
