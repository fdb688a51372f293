#include "core/initial_state.h"

#include "analysis/analysis_tab.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "home/leading_pages.h"
#include "settings_editor/settings_editor.h"
#include "views/ay_kenkyu_form.h"

namespace tavrin {

void SetInitialState(TMainForm& form) {
  // Card state and tables.
  FillWakuColorTbl();
  FillShirushiKigouTbl();
  // Pages.
  form.MainPage.SetActivePage(&form.HomeSht);
  form.ShutsuPage.SetActivePage(&form.GosouSht);
  // Season dates and the prediction settings.
  FillSeasonStartTbl();
  LoadYosouIndex();
  LoadYosouSettings();
  // Horse tab.
  form.UBameiEdit.SetText("");
  FillRankAgeBox();
  // Jockey and trainer tabs.
  form.KKishumeiEdit.SetText("");
  form.CChoumeiEdit.SetText("");
  // Analysis tab.
  FillKyoriTbls();
  FillBKyoriBox(-1, -1);
  FillBKyoriBox2(-1, -1);
  // Balance tab.
  FillShuushiKoumokuName();
  // Research modes of the result window.
  AYKenkyuMode = false;
  NRKenkyuMode = false;
}

}  // namespace tavrin
