#include "explorers/windows/kettou_form.h"

#include <algorithm>

#include "core/code_tables.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "explorers/kettou_cross.h"
#include "store/windows/store_faults_run.h"
#include "ui/application.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

constexpr char kNoCross[] = "５代血統中にクロスは存在しません。";

ui::TForm* StandIn() { return CallLink(ViewsEntry.PedigreeStandIn); }

void ClearWindow(TKettouForm& f) {
  for (int g = 1; g <= kKettouGenerations; ++g) {
    // Generation g has 2^(g-1) sires and as many dams: one of each in generation 1, 16 of each in
    // generation 5.
    for (int k = 1; k <= (1 << (g - 1)); ++k) {
      f.SBPnl[g][k]->Caption.clear();
      f.HDPnl[g][k]->Caption.clear();
      f.SBPnl[g][k]->Color = kKettouSireColor;
    }
  }
  for (ui::TLabel* l : {f.SB1NLbl, f.HD1NLbl, &f.KuuranLbl1, &f.KuuranLbl2}) l->SetCaption("");
  for (int r = 1; r <= kKettouCrossRows; ++r) {
    f.CrossLbl[r]->SetCaption("");
    f.CrossLblB[r]->SetCaption("");
  }
}

// Colours go only into KettouSireColor here; the panels change when DrawKettou runs afterwards.
void ShowCrosses(TKettouForm& f, const KettouCrosses& crosses, bool complete) {
  for (int g = 1; g <= kKettouGenerations; ++g) {
    for (int k = 1; k <= (1 << (g - 1)); ++k) {
      KettouSireColor[g][k] = crosses.Crossed[g][k] ? kKettouCrossColor : kKettouSireColor;
    }
  }
  if (crosses.Rows.empty()) {
    // The outbred remark needs a complete tree, since a gap could hide an ancestor that makes a
    // cross.
    f.CrossLbl[1]->SetCaption(std::string(kNoCross) + (complete ? "（アウトブリード）" : ""));
    return;
  }
  int widest = 0;
  for (std::size_t r = 0; r < crosses.Rows.size(); ++r) {
    // Rows count from 0 and labels from 1, so there may be no more rows than kKettouCrossRows.
    f.CrossLbl[r + 1]->SetCaption(crosses.Rows[r].Name);
    f.CrossLblB[r + 1]->SetCaption(crosses.Rows[r].Text);
    widest = std::max(widest, f.CrossLbl[r + 1]->Width);
  }
  // Lines up the second column 15 pixels right of the longest name: a widest name of 120 puts it
  // at 135.
  for (int r = 1; r <= kKettouCrossRows; ++r) f.CrossLblB[r]->Left = widest + 15;
}

// Birth year and short coat colour under the name of a generation-1 panel.
void ShowYearLabel(ui::TLabel& label, const KettouEntry& e) {
  // An unknown year becomes four blanks, which keeps the coat colour in its usual column.
  std::string text = e.BirthYear == "0000" ? "    " : e.BirthYear;
  if (e.ColorCode != "00") text += " " + GetKeiroShort(e.ColorCode);
  label.SetCaption(text);
  // Centres the text on x = 78, the middle of a panel 157 wide; a width of 40 gives 58. The
  // caption must be set first, as the width depends on it.
  label.Left = 78 - label.Width / 2;
}

// The entry whose parents panel (g, p) shows; none in generation 1.
const KettouEntry* ChildOf(int g, int p) { return g == 1 ? nullptr : &KettouAncestors[g - 1][(p + 1) / 2]; }

}  // namespace

void ResetKettouState() {
  KettouRequest = KettouRequestData{};
  for (auto& row : KettouSireColor) row.fill(kKettouSireColor);
}

void DrawKettou() {
  if (!KettouForm) return;
  TKettouForm& f = *KettouForm;
  const KettouCaptions captions = KettouPanelCaptions(KettouAncestors);
  for (int g = 1; g <= kKettouGenerations; ++g) {
    for (int k = 1; k <= (1 << (g - 1)); ++k) {
      f.SBPnl[g][k]->Caption = captions[g][2 * k - 1];
      f.HDPnl[g][k]->Caption = captions[g][2 * k];
      f.SBPnl[g][k]->Color = KettouSireColor[g][k];
      f.SBPnl[g][k]->Invalidate();
      f.HDPnl[g][k]->Invalidate();
    }
  }
  ShowYearLabel(*f.SB1NLbl, KettouAncestors[1][1]);
  ShowYearLabel(*f.HD1NLbl, KettouAncestors[1][2]);
}

void ShowKettou(const KettouRequestData& request) {
  if (!KettouForm) return;
  TKettouForm& f = *KettouForm;
  KettouRequest = request;
  f.BameiLbl.SetCaption(request.Bamei.empty() ? TrimRightZen(request.HorseName) : request.Bamei);
  f.SeireiLbl.SetCaption(request.Seirei);
  // The default of 0 leaves the label where it stands.
  if (request.SeireiLeft > 0) f.SeireiLbl.Left = request.SeireiLeft;
  KettouOpen = 1;
  ClearWindow(f);
  ReanchorSubWindows();
  f.SetWindowState(ui::wsNormal);
  f.Show();
  if (ui::TForm* standIn = StandIn()) standIn->Hide();
  // Paints the emptied window now, before the lookups keep the program busy.
  f.Repaint();
  // The lookups pump messages: no other action may start meanwhile.
  UIReadyGuard building;
  HourGlassCursor hourglass;
  const KettouPump pump = [] {
    if (WaitForm) WaitPump();
  };
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    // The dam's half is read only if the sire's succeeded. If either fails, the tree stays blank
    // and the collected faults are still returned to be told.
    const bool read = BuildKettouHalf(KettouAncestors, 1, request.SireName, request.SireCode, faults, pump) &&
                      BuildKettouHalf(KettouAncestors, 2, request.DamName, request.DamCode, faults, pump);
    if (read) {
      const bool complete = KettouComplete(KettouAncestors);
      f.KuuranLbl1.SetCaption(complete ? "" : "（空欄が");
      f.KuuranLbl2.SetCaption(complete ? "" : "あります）");
      ShowCrosses(f, FindKettouCrosses(KettouAncestors), complete);
      DrawKettou();
    }
    return faults;
  });
}

void OpenKettouAncestor(int kind, const std::string& name, const std::string& number) {
  // A number with "EE" as its ninth and tenth characters, such as "12345678EE", opens nothing. The
  // length is tested first because substr throws when it starts past the end.
  if (number.empty() || (number.size() >= 10 && number.substr(8, 2) == "EE")) return;
  if (CallLink(ExplorersEntry.ShubobaOpen) && CallLink(ExplorersEntry.ShubobaCode) == number) {
    CallLink(ExplorersEntry.BringShubobaToFront);
    return;
  }
  CallLink(ExplorersEntry.ShowShuboba, kind, name, number);
}

void TKettouForm::AncestorClick(int g, int p) {
  if (!UIReady) return;
  // Parents of an unnamed entry cannot be opened. Generation 1 has no child entry and passes this
  // test.
  if (const KettouEntry* child = ChildOf(g, p); child && child->Name.empty()) return;
  const bool sire = p % 2 == 1;
  const int k = (p + 1) / 2;
  ui::TPanel& panel = *(sire ? SBPnl : HDPnl)[g][k];
  panel.Color = kKettouPressedColor;
  panel.Invalidate();
  // Paints the pressed colour at once; otherwise it might not be seen before the next window
  // opens.
  Update();
  // Copied, so the name and number passed on stay the same even if the tree is rebuilt during the
  // call.
  const KettouEntry e = KettouAncestors[g][p];
  OpenKettouAncestor(sire ? 1 : 2, e.Name, e.Number);
  // A sire goes back to its stored colour, which may be the cross colour; a dam is white in either
  // case.
  panel.Color = sire ? KettouSireColor[g][k] : ui::clWhite;
  panel.Invalidate();
  Update();
}

void TKettouForm::TojiruBtnClick() { Close(); }

void TKettouForm::ShumadoBtnClick() {
  if (!UIReady) return;
  FocusIfVisible(TojiruBtn);
  ShowRaceCardWindow();
}

void TKettouForm::BameiLblMouseDown() {
  if (!UIReady) return;
  UmaPaneData horse;
  horse.Kettou = KettouRequest.HorseCode;
  horse.Name = KettouRequest.HorseName;
  CallLink(ViewsEntry.ShowLatestUmaForm, horse);
}

void TKettouForm::FormClick() { FocusIfVisible(TojiruBtn); }

void TKettouForm::FormShow() {
  if (ui::TForm* standIn = StandIn()) {
    Left = standIn->Left;
    Top = standIn->Top;
  }
  KeepOnScreen(*this);
  FocusIfVisible(TojiruBtn);
}

void TKettouForm::FormClose() {
  KettouOpen = 0;
  ui::TForm* standIn = StandIn();
  if (!standIn) return;
  standIn->Left = Left;
  standIn->Top = Top;
  standIn->SetWindowState(WindowState());
  if (CallLink(ViewsEntry.PedigreeStandInReturns)) standIn->Show();
}

void TKettouForm::FormActivate() {
  Update();
  // Activating this window can put it over the wait box, so a visible one is shown again.
  if (WaitForm && WaitForm->Visible) WaitForm->Show();
}

void TKettouForm::Wire() {
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  ShumadoBtn.OnClick = [this] { ShumadoBtnClick(); };
  BameiLbl.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { BameiLblMouseDown(); };
  OnClick = [this] { FormClick(); };
  for (int g = 1; g <= kKettouGenerations; ++g) {
    for (int k = 1; k <= (1 << (g - 1)); ++k) {
      // g and k are copied into each handler, which turns the panel number into an entry number:
      // sire panel 3 is entry 5, dam panel 3 entry 6.
      SBPnl[g][k]->OnClick = [this, g, k] { AncestorClick(g, 2 * k - 1); };
      HDPnl[g][k]->OnClick = [this, g, k] { AncestorClick(g, 2 * k); };
    }
  }
  OnShow = [this] { FormShow(); };
  OnClose = [this](ui::TCloseAction&) { FormClose(); };
  OnActivate = [this] { FormActivate(); };
}

}  // namespace tavrin
