#include "racecard_view/sankou_kaime.h"

#include <algorithm>
#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/links.h"
#include "core/main_form.h"
#include "prediction/kaime_file.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_name.h"
#include "racecard/race_card_state.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/sankou_kaime_text.h"
#include "racecard_view/yosou_page.h"

namespace tavrin {
namespace {

void FillMemo(ui::TMemo& memo, const std::vector<std::string>& lines) {
  memo.Lines.Clear();
  for (const std::string& line : lines) memo.Lines.Add(line);
}

// The memo and the confidence box for the user's view, the switch button and
// the info line for the suggestions.
void ShowParts(TYosouPage& page, bool user) {
  page.NiniKaimeMemo.Visible = user;
  page.JishindoHenkouBox.Visible = user;
  page.JishindoHenkouLbl.Visible = user;
  page.JishindoHenkouLbl2.Visible = user;
  page.JishindoLbl.Visible = user;
  page.KaimeKirikaeBtn.Visible = !user;
  page.KaimeKirikaeBtnPnl.Visible = !user;
  page.YInfoLbl.Visible = !user;
}

// The ticket panel as high as the memo's lines want, up to the ground left
// free below the last row: with fewer runners than the page holds more
// tickets show at once.
void FitUserPanel(TYosouPage& page) {
  constexpr int kLinePitch = 14, kMemoChrome = 14;  // a memo line; frame, margins and the panel's border
  const int rows = std::clamp(RunnerCount, 0, kMaxCardRows);
  const int room = kYosouImgHeight + 2 + kKaimePnlHeight - (WakuPnl.RowTop(rows + 1) + 2);
  const int wanted = page.NiniKaimeMemo.Lines.Count() * kLinePitch + kMemoChrome;
  page.PlaceKaimePnl(std::min(wanted, room));
}

void ShowUserKaime(TYosouPage& page) {
  ShowParts(page, true);
  if (MokuyouCard) {
    FillMemo(page.NiniKaimeMemo, {"(枠順が確定した出馬表で、左の「入力」ボタンを押すと、任意の買い目を入力できます)",
                                  "(入力した買い目で、ＩＰＡＴ投票することもできます)"});
    page.NKaimeNyuryokuBtn.Enabled = false;
    FitUserPanel(page);
    return;
  }
  page.NKaimeNyuryokuBtn.Enabled = true;
  // The ticket window's list and the working copy go together: while the
  // window is open the copy is not replaced.
  std::vector<std::string> list;
  std::vector<std::string> memo;
  const KaimeMemoResult read = LoadKaimeMemo(KaimeFilePath(), list, memo);
  KaimeExists = read.found;
  if (!CallLink(BettingEntry.KaimeOpen)) {
    KaimeSaveLst = std::move(list);
    NoteKaimeSaveLst();
  }
  if (!read.found) {
    memo.push_back("(左の「入力」ボタンを押すと、任意の買い目を入力できます)");
    memo.push_back("(入力した買い目で、ＩＰＡＴ投票することもできます)");
  }
  FillMemo(page.NiniKaimeMemo, memo);
  FitUserPanel(page);
}

void ShowSuggestions(TYosouPage& page) {
  ShowParts(page, false);
  page.PlaceKaimePnl(kKaimePnlHeight);
  page.NKaimeNyuryokuBtn.Enabled = !MokuyouCard;
  if (!YosouZumi) {
    page.KaimeLbl1.SetCaption("(右下の「指数計算」ボタンを押すと、参考買い目が表示されます)");
    return;
  }
  if (ShirushiCount <= 1) {
    page.KaimeLbl1.SetCaption("(評価できない馬が多いため、予想印＆参考買い目は表示しません)");
    return;
  }
  SankouInput in;
  in.kind = KaimeStyle == kSankouUmatan ? kSankouUmatan : kSankouUmaren;
  for (std::int32_t p = 1; p <= std::min<std::int32_t>(ShirushiCount, kMaxCardRows); ++p)
    in.order.push_back(ShirushiOrder[static_cast<std::size_t>(p)]);
  in.mainCount = ShirushiMainCount;
  in.confidence = Shinraido;
  in.maxTen = SankouMaxTen;
  in.runners = RunnerCount;
  const SankouLines lines = SankouKaimeLines(in);
  SankouTen = lines.ten;
  page.KaimeLbl1.SetCaption(lines.line1);
  page.KaimeLbl2.SetCaption(lines.line2);
  page.KaimeLbl3.SetCaption(lines.line3);
}

}  // namespace

void ShowSankouKaime() {
  TYosouPage* page = MainForm ? MainForm->YosouPage : nullptr;
  if (!page) return;
  for (ui::TLabel* label : {&page->KaimeLbl1, &page->KaimeLbl2, &page->KaimeLbl3}) label->SetCaption("");
  if (KaimeSource == kKaimeUser) ShowUserKaime(*page);
  else ShowSuggestions(*page);
}

}  // namespace tavrin
