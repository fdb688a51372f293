/*
 * Builds the prediction page's summary text and redraws the views that depend on it once the
 * indices are computed. ShowPredictionInfo writes the text to the page and then has the ticket
 * panel filled through the betting links. ComputeIndicesAndRefresh goes through it when the
 * prediction page is in front. The shared flags ShisuZumi and YosouZumi decide which parts of the
 * text appear.
 */
#include "racecard_view/prediction_info.h"

#include <algorithm>
#include <string>

#include "betting/windows/entry.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "home/windows/entry.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_confidence.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "prediction/windows/index_faults.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_panel.h"
#include "racecard_view/pace_page.h"
#include "racecard_view/yosou_page.h"
#include "store/windows/entry.h"

namespace tavrin {

std::string PredictionInfoText() {
  if (KaimeSource != kKaimeTavrin) return std::string();
  std::string t = CardKind == kCardExpected ? "※仮想馬番 " : "";
  if (!ShisuZumi) {
    t += "指数未計算";
  } else {
    t += "成績参照率…" + SeisekiSanshouRitsu + "％";
    // The rates are compared as text: "80" with a ChuuouSanshouRitsu of "100" gets the suffix,
    // while "100" for both does not.
    if (SeisekiSanshouRitsu != "100" && ChuuouSanshouRitsu == "100") t += "［中央100％］";
  }
  if (YosouZumi) {
    // A negative value leaves the standout out; 0 is still printed, as 0p.
    if (TokushutsuArr[1] >= 0) t += "，◎突出…" + ToZenkaku(std::to_string(TokushutsuArr[1])) + "p";
    std::string grade = GetShoubudoText();
    if (grade == " 　 ") grade = "普通";
    if (grade == " 見 ") grade = "見学";
    t += "，勝負度" + grade;
  }
  return "【" + t + "】";
}

void ShowPredictionInfo() {
  TYosouPage* page = MainForm ? MainForm->YosouPage : nullptr;
  if (page) {
    page->YInfoLbl.SetCaption(PredictionInfoText());
    // Follows SetCaption because the label's width enters the sum: panel 300 and label 120 give
    // 178.
    page->YInfoLbl.Left = page->KaimePnl.Width - page->YInfoLbl.Width - 2;
    // Keeps the index within the list: with 5 items, 7 becomes 4. The box must already hold items.
    const int item = std::clamp(UserJishindo, 0, page->JishindoHenkouBox.Items.Count() - 1);
    page->JishindoHenkouBox.SetItemIndex(item);
    page->JishindoLbl.SetCaption(page->JishindoHenkouBox.Items[item]);
  }
  CallLink(BettingEntry.ShowSankouKaime);
  if (CallLink(BettingEntry.KaimeOpen)) CallLink(BettingEntry.RefreshKaimeUmaLists);
}

void RefreshKaimePanel() { ShowPredictionInfo(); }

void ComputeIndicesAndRefresh(bool interactive) {
  if (interactive && ShisuZumi) {
    DialogResult = AskYesNo({"すでに末脚指数を計算済みです。", "再計算しますか？"});
    if (DialogResult != 1) return;
    // Lowered only after a yes, so a refusal leaves the computed state intact.
    ShisuZumi = ShisuZumiPart = YosouZumi = false;
  }
  ComputeIndicesOrPredictAndTell(kYosouModeCard);
  if (MainForm) {
    const ui::TTabSheet* sub = MainForm->ShutsuPage.ActivePage();
    if (sub == &MainForm->YosouSht) ShowPredictionInfo();
    if (sub == &MainForm->TenkaiSht) DoAndTellStoreFaultsLinked([] { return ShowPaceTab(); });
    MainForm->Repaint();
  }
  if (IchinichiZumi) CallLink(HomeEntry.ShowDayGridRow, CardKeibajou, CardRace);
  if (JikkyouOpen) RefreshJikkyouPanel();
}

}  // namespace tavrin
