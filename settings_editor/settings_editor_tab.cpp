#include "settings_editor/settings_editor_tab.h"

#include <utility>

namespace tavrin {

TYosouSakuseiTab::TYosouSakuseiTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  YosouSakuseiPage.SetBounds(0, 0, 998, 640);
  ShirushiSht.Caption = "印の付け方";
  MKShirushiPage.SetBounds(0, 22, 990, 588);
  MKShirushiPage.TabHeight = 21;
  MKShirushiPage.TabWidth = 112;
  const std::pair<ui::TTabSheet*, const char*> scenarios[] = {
      {&MKTenkaiFumonSht, "展開不問の時"},       {&MKTenkaiSht, "展開予想の設定"},
      {&MKNigeSenDanzenSht, "逃げ先行断然の時"}, {&MKNigeSenYuuriSht, "逃げ先行有利の時"},
      {&MKSashiOiYuuriSht, "差し追込有利の時"},   {&MKSashiOiDanzenSht, "差し追込断然の時"}};
  for (const auto& [page, caption] : scenarios) page->Caption = caption;
  STBabaPage.SetBounds(8, 200, 600, 330);
  STRyouSht.Caption = "良馬場の時";
  STOmoSht.Caption = "重馬場の時";
}

void TYosouSakuseiTab::SetInitialState() {
  MKShirushiPage.SetActivePage(&MKTenkaiFumonSht);
  STBabaPage.SetActivePage(&STRyouSht);
}

}  // namespace tavrin
