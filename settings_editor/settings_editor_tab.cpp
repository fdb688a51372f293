/*
 * Sets up the tab's page controls and captions, then has the controls of scenario slot 1 designed
 * on their sheet. ScenarioSheet translates slot numbers into sheets for the rest of the editor.
 */
#include "settings_editor/settings_editor_tab.h"

#include <utility>

#include "core/shared_files.h"

namespace tavrin {

TYosouSakuseiTab::TYosouSakuseiTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  YosouSakuseiPage.SetBounds(0, 0, 998, 640);
  ShirushiSht.Caption = "印の付け方";
  // Above the scenario pages: the setting box and the management buttons.
  MKShirushiPage.SetBounds(0, 22, 990, 588);
  MKShirushiPage.TabHeight = 21;
  // Wide enough for "逃げ先行断然の時" whole.
  MKShirushiPage.TabWidth = 120;
  const std::pair<ui::TTabSheet*, const char*> scenarios[] = {
      {&MKTenkaiFumonSht, "展開不問の時"},       {&MKTenkaiSht, "展開予想の設定"},
      {&MKNigeSenDanzenSht, "逃げ先行断然の時"}, {&MKNigeSenYuuriSht, "逃げ先行有利の時"},
      {&MKSashiOiYuuriSht, "差し追込有利の時"},   {&MKSashiOiDanzenSht, "差し追込断然の時"}};
  for (const auto& [page, caption] : scenarios) page->Caption = caption;
  for (int slot = 1; slot <= kScenarioSlots; ++slot)
    ScenarioSheet(slot).OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) {
      FocusIfVisible(MKShirushiPage);
    };
  DesignScenarioPage(*this, designed_);
}

// designed_ is the last member, so its controls are destroyed before the sheets they were made on.
TYosouSakuseiTab::~TYosouSakuseiTab() = default;

ui::TTabSheet& TYosouSakuseiTab::ScenarioSheet(int slot) {
  // Slots are not tab positions: the pace tab MKTenkaiSht is left out, so slot 2 is the third
  // sheet declared. slot must be 1 to 5; it is not checked.
  ui::TTabSheet* const sheets[] = {&MKTenkaiFumonSht, &MKNigeSenDanzenSht, &MKNigeSenYuuriSht, &MKSashiOiYuuriSht,
                                   &MKSashiOiDanzenSht};
  return *sheets[slot - 1];
}

void TYosouSakuseiTab::SetInitialState() {
  // Needs the pages to exist, and changes no setting, just which pages are in front.
  MKShirushiPage.SetActivePage(&MKTenkaiFumonSht);
  Pace.STBabaPage.SetActivePage(&Pace.STRyouSht);
}

}  // namespace tavrin
