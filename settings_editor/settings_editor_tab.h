// The prediction-settings tab as the main window creates it: the mark-rule
// page with its scenario tabs and the pace-prediction page with its going
// pages. The page of scenario slot 1 and the pace page are made with the tab;
// the pages of slots 2 to 5 are copied from slot 1 by BuildScenarioTabs.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "prediction/yosou_settei.h"
#include "settings_editor/pace_settings_page.h"
#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TYosouSakuseiTab {
  ui::TTabSheet* sheet_;

 public:
  explicit TYosouSakuseiTab(ui::TTabSheet* sheet);
  ~TYosouSakuseiTab();

  ui::TPageControl YosouSakuseiPage{sheet_, "YosouSakuseiPage"};
  ui::TTabSheet ShirushiSht{&YosouSakuseiPage, "ShirushiSht"};
  ui::TPageControl MKShirushiPage{&ShirushiSht, "MKShirushiPage"};
  ui::TTabSheet MKTenkaiFumonSht{&MKShirushiPage, "MKTenkaiFumonSht"};
  ui::TTabSheet MKTenkaiSht{&MKShirushiPage, "MKTenkaiSht"};
  ui::TTabSheet MKNigeSenDanzenSht{&MKShirushiPage, "MKNigeSenDanzenSht"};
  ui::TTabSheet MKNigeSenYuuriSht{&MKShirushiPage, "MKNigeSenYuuriSht"};
  ui::TTabSheet MKSashiOiYuuriSht{&MKShirushiPage, "MKSashiOiYuuriSht"};
  ui::TTabSheet MKSashiOiDanzenSht{&MKShirushiPage, "MKSashiOiDanzenSht"};

  // The pace-prediction page.
  TPaceSettingsPage Pace{MKTenkaiSht};

  // The controls of each scenario page, in the order of ScenarioControlDefs()
  // (slot s is element s - 1); empty for slots 2 to 5 until BuildScenarioTabs.
  std::array<std::vector<ui::TControl*>, kScenarioSlots> Scenario;

  // The tab of scenario slot s (1..5).
  ui::TTabSheet& ScenarioSheet(int slot);
  // Control index (of ScenarioControlDefs()) of the page of slot s.
  template <class T>
  T& ScenarioControl(int slot, int index) const {
    return *static_cast<T*>(Scenario[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(index)]);
  }

  // The scenario pages show "展開不問の時", the going pages "良馬場の時".
  void SetInitialState();

 private:
  std::vector<std::unique_ptr<ui::TControl>> designed_;
};

// Makes the controls of slot 1 on their tab, named "S1" + rest, and binds
// their handlers; owned holds them (scenario_pages.cpp).
void DesignScenarioPage(TYosouSakuseiTab& tab, std::vector<std::unique_ptr<ui::TControl>>& owned);

}  // namespace tavrin
