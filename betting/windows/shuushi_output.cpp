/*
 * Hands the balance tab to the export window. The button first makes sure that a breakdown is on
 * the screen and asks whether amounts go out as they are or masked, then opens the output form.
 * ShuushiOutputSource copies the texts shown on the tab and calculates nothing, so the export
 * follows the order and contents of the grid.
 */
#include "betting/windows/shuushi_output.h"

#include "betting/windows/balance_tab.h"
#include "core/dates.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "exchange/windows/entry.h"

namespace tavrin {
namespace {

std::string ItemText(const ui::TComboBox& box) {
  const int i = box.ItemIndex();
  return i >= 0 && i < box.Items.Count() ? box.Items[i] : std::string();
}

}  // namespace

OutputBalanceSource ShuushiOutputSource() {
  OutputBalanceSource source;
  source.koumoku = ShuushiKoumoku;
  source.today = TodayStr;
  // Without the tab only the kind and today's date are filled in.
  if (!MainForm || !MainForm->ShuushiTab) return source;
  const TShuushiTab& t = *MainForm->ShuushiTab;
  source.yearItem = ItemText(t.ISeirekiBox);
  source.koumokuItem = ItemText(t.IKoumokuBox);
  source.koushinLabel = t.IKoushinHidukeLbl.Caption;
  const ui::TStringGrid& g = t.ShuushiGrid;
  // Starts at row 0 to take the header along, and takes blank rows too. The copy is indexed by row
  // and then column, the reverse of the grid's Cells(c, r).
  for (int r = 0; r < g.RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.ColCount(); ++c) cells.push_back(g.Cells(c, r));
    source.cells.push_back(std::move(cells));
  }
  return source;
}

void IOutputBtnClick() {
  if (!MainForm) return;
  FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  if (!ShuushiShown) {
    // What the button does, and what to do first: the output is of the
    // breakdown on the screen, which "表示" shows.
    ShowMessage({"このボタンを押すと、年間収支集計結果を", "ファイルに保存したり、印刷することができます。",
                 "先に、項目を選んで「表示」ボタンを押してください。"});
    return;
  }
  MsgLine1 = "金額欄をそのまま出力しますか？";
  SelCaption1 = "そのまま";
  SelCaption2 = "伏せ字で";
  const std::int32_t answer = AskChoice(1, 2, 1, 1, 0);
  // 0 ends without output; 1 keeps the amounts as they are, and another answer masks them.
  if (answer == 0) return;
  KingakuSonomama = answer == 1;
  CallLink(ExchangeEntry.ShowOutputForm, std::string(kOutputBalanceCaption));
  MainForm->Repaint();
}

}  // namespace tavrin
