/*
 * Lists the runs of the watched horses for the chosen rank filter, one line per run, with a
 * summary above. Showing the window and changing the filter both lead through FillNRKenkyu to
 * FillList, which rebuilds the visible list and NRRaceKeys together, so one index serves both. The
 * click handlers keep that index in NRLastIndex, and ShowNRKenkyuRace turns it into a race key and
 * a horse name.
 */
#include "views/windows/nr_kenkyu_form.h"

#include <memory>

#include "core/folders.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "store/windows/store_faults_run.h"
#include "sys/text.h"
#include "views/windows/ay_kenkyu_form.h"

namespace tavrin {

TNRKenkyuForm::TNRKenkyuForm() : ui::TForm("TNRKenkyuForm") {
  Pump = WaitPump;
  Caption = "「狙い馬」を研究";
  BorderStyle = ui::bsDialog;
  SetClientWidth(640);
  SetClientHeight(460);
  NeraidoBox.Style = ui::csDropDownList;
  NeraidoBox.Hint = "検証する「狙い度」を選択します。";
  NeraidoBox.ShowHint = true;
  // The position of an item is the filter value: NeraidoBoxSelect stores ItemIndex in
  // NRNeraidoSel, which goes to the calculation as it is, so the order can't change alone.
  for (const char* item : {"Ｓのみ", "Ａ以上", "Ｂ以上", "全ての", "Ａのみ", "Ｂのみ", "Ｃのみ"}) NeraidoBox.Items.Add(item);
  NeraidoBox.SetBounds(8, 8, 120, 21);
  NeraidoBox.OnSelect = [this] { NeraidoBoxSelect(); };
  NeraidoBox.OnCloseUp = [this] { FocusIfVisible(TojiruBtn); };
  ChakudoLbl.SetCaption("狙った馬の着度数");
  ChakudoLbl.Left = 140;
  ChakudoLbl.Top = 12;
  ChakudoEdit.ReadOnly = true;
  ChakudoEdit.SetBounds(8, 36, 624, 21);
  ui::TLabel* listLbl = Adopt(std::make_unique<ui::TLabel>(this, ""));
  listLbl->SetCaption("狙った馬の出走レース成績一覧");
  listLbl->Left = 8;
  listLbl->Top = 66;
  SeisekiList.SetBounds(8, 82, 624, 330);
  SeisekiList.OnClick = [this] { SeisekiListClick(); };
  SeisekiList.OnDblClick = [this] { SeisekiListDblClick(); };
  NRBufferList.Visible = false;
  ui::TLabel* note = Adopt(std::make_unique<ui::TLabel>(this, ""));
  note->SetCaption("※リストを２回クリックすると、レース成績詳細ウィンドウを開くことができます。");
  note->Left = 8;
  note->Top = 420;
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.ModalResult = static_cast<ui::TModalResult>(2);
  TojiruBtn.Default = TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(542, 428, 90, 26);
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FocusIfVisible(TojiruBtn); };
}

void TNRKenkyuForm::FormShow() {
  ShowSubWindows();
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  {
    // Should setting the index raise OnSelect, NeraidoBoxSelect returns while UIReady is clear,
    // and the list is filled only once, below.
    UIReadyGuard guard;
    NeraidoBox.SetItemIndex(NRNeraidoSel);
  }
  FillNRKenkyu();
}

// The figures are computed on opening and on a change of the filter only,
// so that coming back from a result window keeps the list where it was.
void TNRKenkyuForm::FormActivate() { Repaint(); }

void TNRKenkyuForm::NeraidoBoxSelect() {
  if (!UIReady) return;
  NRNeraidoSel = NeraidoBox.ItemIndex();
  FillNRKenkyu();
}

void TNRKenkyuForm::SeisekiListClick() {
  if (!UIReady) return;
  const int index = SeisekiList.ItemIndex();
  // A second click on the same row opens its race: with NRLastIndex at -1, a click on row 3 only
  // stores 3, and the next click there opens it. The test for index >= 0 keeps an empty selection
  // from matching the initial -1.
  if (index >= 0 && index == NRLastIndex) {
    ShowNRKenkyuRace();
    return;
  }
  NRLastIndex = index;
}

void TNRKenkyuForm::SeisekiListDblClick() {
  if (!UIReady) return;
  NRLastIndex = SeisekiList.ItemIndex();
  ShowNRKenkyuRace();
}

void TNRKenkyuForm::FillNRKenkyu() {
  // The damage the research met is told once, after the list is filled
  // with the runs it leaves whole; once mended the list is filled again.
  DoAndTellStoreFaults([this] { return FillList(); });
}

StoreFaults TNRKenkyuForm::FillList() {
  // Messages are pumped between index entries: other work stays out.
  UIReadyGuard guard;
  ChakudoLbl.SetCaption("狙った馬の着度数");
  ChakudoEdit.SetText("");
  NRBufferList.Items.Clear();
  SeisekiList.Items.Clear();
  // Old positions mean nothing in the new list; -1 also keeps ShowNRKenkyuRace out until the keys
  // and NRRaceCount agree again.
  NRLastIndex = -1;
  NRRaceKeys.clear();
  // The qualifier is needed: inside the class, the plain name finds the member FillNRKenkyu, which
  // calls this method.
  const NRResult r = tavrin::FillNRKenkyu(Rows, NRNeraidoSel, JraDataDir, Pump);
  for (const NRRun& run : r.runs) {
    NRBufferList.Items.Add(run.line);
    SeisekiList.Items.Add(run.line);
    NRRaceKeys.push_back(run.key);
  }
  NRRaceCount = static_cast<std::int32_t>(NRRaceKeys.size());
  ChakudoLbl.SetCaption(NRLabelText(r));
  ChakudoEdit.SetText(NRSummaryText(r));
  return r.faults;
}

void ShowNRKenkyuRace() {
  if (NRLastIndex < 0 || NRLastIndex >= NRRaceCount || !NRKenkyuForm) return;
  const std::string line = NRKenkyuForm->SeisekiList.Items[NRLastIndex];
  const std::size_t cut = line.find(' ');
  // The name is the text before the first space; in a line without one, cut is npos and substr
  // takes the whole line, before the limit of 18.
  ShowKenkyuRace(NRRaceKeys[NRLastIndex], sys::SjisSafeLeft(line.substr(0, cut), 18));
}

}  // namespace tavrin
