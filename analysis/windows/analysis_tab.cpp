/*
 * Forwards box filling and focus to one panel of the analysis tab, skipping the call while the
 * main form or tab does not exist.
 */
#include "analysis/windows/analysis_tab.h"

#include "analysis/windows/bunseki_panel_events.h"
#include "analysis/bunseki_state.h"
#include "analysis/windows/bunseki_tab.h"
#include "core/main_form.h"

namespace tavrin {
namespace {

TBunsekiPanel* PanelOf(std::int32_t panel) {
  return MainForm && MainForm->BunsekiTab ? &MainForm->BunsekiTab->Panel(panel) : nullptr;
}

}  // namespace

void FillBKyoriBox(int prevLower, int prevUpper) {
  if (TBunsekiPanel* p = PanelOf(1)) FillBKyoriBoxes(*p, prevLower, prevUpper);
}

void FillBKyoriBox2(int prevLower, int prevUpper) {
  if (TBunsekiPanel* p = PanelOf(2)) FillBKyoriBoxes(*p, prevLower, prevUpper);
}

void ShowBunsekiPage() {
  // Any value but 2 falls back to panel 1.
  if (TBunsekiPanel* p = PanelOf(BunsekiLastPanel == 2 ? 2 : 1)) FocusBunsekiBtn(*p);
  // Cleared even without a tab, so a leftover skip cannot reach the next combo handler.
  BSelectSkip = false;
}

}  // namespace tavrin
