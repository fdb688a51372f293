/*
 * Copies the text of the balance grid into rows and hands them to a modal output window, after
 * asking how the amounts are to be written. The cells come from the grid as drawn; ShuushiRows and
 * ShuushiKoumoku only decide how many rows are copied.
 */
#include "betting/shuushi_output.h"

#include <memory>

#include "betting/balance_tab.h"
#include "betting/shuushi_breakdown.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/output_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "prediction/kaime_payout_rows.h"

namespace tavrin {

std::vector<std::vector<std::string>> ShuushiOutputRows() {
  std::vector<std::vector<std::string>> rows;
  if (!MainForm || !MainForm->ShuushiTab) return rows;
  const ui::TStringGrid& g = MainForm->ShuushiTab->ShuushiGrid;
  const bool total = ShuushiKoumoku == 0 || ShuushiKoumoku == 6 || ShuushiKoumoku == 7;
  // Row 0 is the header, so 12 breakdown rows and a total give last = 13, which is 14 rows copied.
  const int last = static_cast<int>(ShuushiRows.size()) + (total ? 1 : 0);
  for (int r = 0; r <= last && r < g.RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < g.ColCount(); ++c) cells.push_back(g.Cells(c, r));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void IOutputBtnClick() {
  if (!MainForm) return;
  FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  if (!ShuushiShown) {
    ShowMessage({"このボタンを押すと、年間収支集計結果を", "ファイルに保存したり、印刷することができます。"});
    return;
  }
  MsgLine1 = "金額欄をそのまま出力しますか？";
  SelCaption1 = "そのまま";
  SelCaption2 = "伏せ字で";
  const std::int32_t answer = AskChoice(1, 2, 1, 1, 0);
  // Leaving here keeps the previous ShuushiOutputAsIs.
  if (answer == 0) return;
  ShuushiOutputAsIs = answer == 1;
  auto form = std::make_unique<TOutputForm>();
  form->Caption = "年間収支集計結果の出力";
  form->SetRows(ShuushiOutputRows(), ShuushiOutputAsIs);
  form->ShowModal();
  MainForm->Repaint();
}

}  // namespace tavrin
