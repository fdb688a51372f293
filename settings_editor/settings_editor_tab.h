// The page controls of the prediction-settings tab as the main window
// creates them: the mark-rule page with its scenario tabs, and the going
// pages of the standard-time table on the pace-prediction tab. The controls
// on them come with the settings editor.
#pragma once

#include "ui/pages.h"

namespace tavrin {

class TYosouSakuseiTab {
  ui::TTabSheet* sheet_;

 public:
  explicit TYosouSakuseiTab(ui::TTabSheet* sheet);

  ui::TPageControl YosouSakuseiPage{sheet_, "YosouSakuseiPage"};
  ui::TTabSheet ShirushiSht{&YosouSakuseiPage, "ShirushiSht"};
  ui::TPageControl MKShirushiPage{&ShirushiSht, "MKShirushiPage"};
  ui::TTabSheet MKTenkaiFumonSht{&MKShirushiPage, "MKTenkaiFumonSht"};
  ui::TTabSheet MKTenkaiSht{&MKShirushiPage, "MKTenkaiSht"};
  ui::TTabSheet MKNigeSenDanzenSht{&MKShirushiPage, "MKNigeSenDanzenSht"};
  ui::TTabSheet MKNigeSenYuuriSht{&MKShirushiPage, "MKNigeSenYuuriSht"};
  ui::TTabSheet MKSashiOiYuuriSht{&MKShirushiPage, "MKSashiOiYuuriSht"};
  ui::TTabSheet MKSashiOiDanzenSht{&MKShirushiPage, "MKSashiOiDanzenSht"};
  ui::TPageControl STBabaPage{&MKTenkaiSht, "STBabaPage"};
  ui::TTabSheet STRyouSht{&STBabaPage, "STRyouSht"};
  ui::TTabSheet STOmoSht{&STBabaPage, "STOmoSht"};

  // The scenario pages show "展開不問の時", the going pages "良馬場の時".
  void SetInitialState();
};

}  // namespace tavrin
