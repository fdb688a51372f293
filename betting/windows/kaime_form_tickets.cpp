// The ticket window's tickets: loading the race's list, the stake and total
// lines, and "→", which cuts the selection into tickets and saves them.
#include <algorithm>

#include "betting/windows/entry.h"
#include "betting/kaime_builder.h"
#include "betting/kaime_checks.h"
#include "betting/windows/kaime_form.h"
#include "betting/kaime_form_shared.h"
#include "betting/windows/wakuren_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "home/windows/entry.h"
#include "prediction/day_table.h"
#include "prediction/kaime_file.h"
#include "prediction/kaime_parse.h"
#include "prediction/prediction_file_name.h"
#include "prediction/prediction_file_state.h"
#include "prediction/race_prediction.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"

namespace tavrin {
namespace {

// "1234567" as "1234,567": a comma before the last three digits when there
// are more than three.
std::string Thousands(std::int64_t value) {
  std::string digits = std::to_string(value);
  if (digits.size() > 3) digits.insert(digits.size() - 3, ",");
  return digits;
}

}  // namespace

// Reads the window into the form BuildKaime takes. A disabled list leaves its column empty, and
// rows become horse numbers, so row 0 goes in as 1. Numbers above RunnerCount are left out.
KaimePick KaimePickOf(const TKaimeForm& form) {
  KaimePick p;
  p.kind = std::clamp<std::int32_t>(KaimeShuruiSel, 1, 7);
  p.formation = KaimeFormation == 1;
  p.box = KaimeBox == 1;
  p.multi = KaimeMulti == 1;
  for (int k = 0; k < 3; ++k) {
    if (!form.UmaLsts[k]->Enabled) continue;
    for (std::int32_t r : form.UmaLsts[k]->SelectedRows()) {
      if (r + 1 <= RunnerCount) p.cols[k].push_back(r + 1);
    }
  }
  return p;
}

std::int32_t AskExactaAxis() {
  // AskChoice takes no texts as arguments, so the question and both captions must be set before
  // the call. TsuikaBtnClick hands this function to BuildKaime as a callback.
  MsgLine1 = "１着馬，２着馬のどちらを軸にしますか？";
  SelCaption1 = "２着馬";
  SelCaption2 = "１着馬";
  return AskChoice(1, 2, 2, 0, 0);
}

void ShowKaimeMessage(const std::string& message) { ShowMessageText(message); }

std::vector<std::string> KaimeDisplayLines(const std::string& kaime) {
  const KaimeBet bet = KaimeBetOf(kaime);
  std::string text;
  if (bet == KaimeBet::kTansho || bet == KaimeBet::kFukusho) {
    // A win or place ticket carries its horse as two digits from offset 6. A number outside the
    // card is shown without a name, which keeps the lookup inside UmaNameArr.
    const std::int32_t h = ValInt(kaime.substr(6, 2));
    text = KaimeLabel(bet) + ":" + ZenkakuBelow10(h) + (h >= 1 && h <= kMaxCardRows ? UmaNameArr[h] : "");
  } else {
    text = FormatKaimeText(kaime, 2);
  }
  std::vector<std::string> lines;
  // The formatted text marks its line breaks with "//": "A//B" gives "A" and then "B". The rest is
  // pushed after the loop, so there is at least one line even without a break.
  for (std::size_t at; (at = text.find("//")) != std::string::npos;) {
    lines.push_back(text.substr(0, at));
    text.erase(0, at + 2);
  }
  lines.push_back(text);
  return lines;
}

// The total is kept in 100-yen units, so 25 is shown as 2,500 yen.
void TKaimeForm::ShowKaimeGoukei() { GoukeiLbl.SetCaption("金額合計…" + Thousands(KaimeGoukei * 100) + "円"); }

// Rebuilds KaimeSaveLst and the total from the race's file and appends the display lines. KaimeLst
// is not cleared here: FormShow and KaimeChange::Save do that before the call.
void TKaimeForm::LoadKaimeList() {
  KaimeGoukei = 0;
  KaimeSaveLst.clear();
  std::vector<std::string> memo;
  const KaimeMemoResult read = LoadKaimeMemo(KaimeFilePath(), KaimeSaveLst, memo);
  NoteKaimeSaveLst();
  // The working copy starts with the version line even when nothing was read, so that tickets can
  // be pushed straight after it. NoteKaimeSaveLst has already run on the list as it was loaded.
  if (KaimeSaveLst.empty()) KaimeSaveLst.push_back(KaimeFileVersion);
  const std::int32_t n = KaimeTicketCount(KaimeSaveLst);
  for (std::int32_t k = 1; k <= n; ++k) {
    const KaimeTicket t = KaimeTicketAt(KaimeSaveLst, k);
    for (const std::string& line : KaimeDisplayLines(t.kaime)) KaimeLst.Items.Add(line);
    // A ticket the file holds damaged keeps its place, shown as such.
    KaimeLst.Items.Add(CheckKaimeTicket(t) ? std::string("↑（読めない買い目）")
                                           : "↑" + KaimeKakuPrefix(t.kaime) + KaimeStakeText(t.stake) +
                                                 KaimeMarkText(t.mark));
    KaimeGoukei += KaimeTicketUnits(t);
  }
  ShowKaimeGoukei();
  if (!read.message.empty()) ShowKaimeMessage(read.message);
}

// Finishes a ticket whose text the caller has already pushed to KaimeSaveLst and whose display
// lines are already in KaimeLst. A ticket takes three entries in the working copy, in the order
// text, stake and mark, so the pushes here must follow directly.
void TKaimeForm::AddKaimeLine(const std::string& kaime, const std::string& stakeText) {
  const std::int32_t stake = KaimeStakeOf(stakeText);
  const std::string digits = std::to_string(stake);
  KaimeSaveLst.push_back(digits);
  KaimeLst.Items.Add("↑" + KaimeKakuPrefix(kaime) + KaimeStakeText(digits));
  ScrollKaimeLstToEnd();
  KaimeSaveLst.push_back("");
  KaimeGoukei += CountKaimePointsEx(kaime, stake);
  ShowKaimeGoukei();
}

// True means stop. The line limit is tested first, and the stake is not looked at once the limit
// has refused.
bool CheckKaimeInput(const TKaimeForm& form, std::int64_t adding) {
  return CheckKaimeLimit(form.KaimeLst.Items.Count(), adding) || CheckKaimeStake(form.KakekinEdit.Text());
}

// True means the ticket was refused and the user has been told why. Parsing is given RunnerCount,
// so the ticket is judged against the open race.
bool RefuseKaime(const std::string& ticket) {
  std::string fault;
  if (ParseKaime(ticket, &fault, RunnerCount)) return false;
  ShowMessage({"この買い目は購入できません。", KaimeLabel(KaimeBetOf(ticket)) + ": " + fault});
  return true;
}

// Records the window's lines, the working copy, the total and the selection for Save to put back.
// It must therefore be made before the first edit.
KaimeChange::KaimeChange(TKaimeForm& form)
    : form_(form),
      list_(form.KaimeLst.Items.Items()),
      saveLst_(KaimeSaveLst),
      goukei_(KaimeGoukei),
      itemIndex_(form.KaimeLst.ItemIndex()) {}

bool KaimeChange::Save() {
  const KaimeFileResult saved = SaveKaimeList();
  // Reloading replaces the working copy and the total as well, so the window shows the merged
  // tickets and not just its own edit.
  if (saved.merged && saved.ok) {
    // Tickets another writer saved meanwhile are in the list now.
    form_.KaimeLst.Items.Clear();
    form_.LoadKaimeList();
  }
  if (saved.damaged) {
    KaimeSaveLst = saveLst_;
    form_.KaimeLst.Items.Clear();
    for (const std::string& line : list_) form_.KaimeLst.Items.Add(line);
    form_.KaimeLst.SetItemIndex(itemIndex_);
    KaimeGoukei = goukei_;
    form_.ShowKaimeGoukei();
    form_.Repaint();
  }
  ShowKaimeMessage(saved.message);
  // False means that the edit was rolled back, so callers must not go on to set flags or the
  // selection for it.
  return !saved.damaged;
}

bool AddKaimeTickets(TKaimeForm& form, const std::vector<std::string>& tickets, const std::string& stakeText,
                     KaimeLineCheck lineCheck) {
  if (tickets.empty()) return true;
  std::vector<std::vector<std::string>> texts;
  std::int64_t adding = 0;
  // Every ticket is checked and measured before anything changes, so one refusal leaves the list
  // as it was. Each ticket counts its display lines plus one amount line: tickets of 1 and 3 lines
  // add 6.
  for (const std::string& t : tickets) {
    if (RefuseKaime(t)) return false;
    texts.push_back(KaimeDisplayLines(t));
    adding += static_cast<std::int64_t>(texts.back().size()) + 1;
  }
  if (lineCheck(form.KaimeLst.Items.Count(), adding)) return false;
  KaimeChange change(form);
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    KaimeSaveLst.push_back(tickets[i]);
    for (const std::string& line : texts[i]) form.KaimeLst.Items.Add(line);
    form.AddKaimeLine(tickets[i], stakeText);
  }
  // The stake box is emptied after the loop because TsuikaBtnClick passes its text in as
  // stakeText.
  form.KakekinEdit.SetText("");
  form.Repaint();
  if (!change.Save()) return false;
  // MarkIchinichiKaime reads KaimeExists, so the flag is set first, and both wait for a save that
  // was not rolled back.
  KaimeExists = true;
  MarkIchinichiKaime();
  return true;
}

void TKaimeForm::TsuikaBtnClick() {
  FocusIfVisible(KakekinEdit);
  // Passing 0 tests the list as it stands; the lines that the new tickets need are checked in
  // AddKaimeTickets, once they have been built.
  if (!UIReady || CheckKaimeInput(*this, 0)) return;
  const KaimeBuild built = BuildKaime(KaimePickOf(*this), AskExactaAxis);
  if (built.refused) {
    // A refusal without text ends the click silently.
    if (!built.refusal.empty()) ShowMessage(built.refusal);
    return;
  }
  AddKaimeTickets(*this, built.tickets, KakekinEdit.Text());
}

void MarkIchinichiKaime() {
  if (!IchinichiZumi) return;
  if (SelKeibajou < 1 || SelKeibajou > kDayTableVenues || SelRace < 1 || SelRace > kDayTableRaces) return;
  std::string& cell = IchinichiTbl[SelKeibajou][25][SelRace];
  // A blank or "印" becomes "買" once tickets exist; "買" falls back to "印" when the user has marks
  // and to a blank otherwise. Other contents are left alone, and the row is redrawn just when the
  // cell changed.
  if ((cell == "　" || cell == "印") && KaimeExists) cell = "買";
  else if (cell == "買" && !KaimeExists) cell = UserShirushiExists ? "印" : "　";
  else return;
  CallLink(HomeEntry.ShowDayGridRow, SelKeibajou, SelRace);
}

void TKaimeForm::WakuBtnClick() {
  FocusIfVisible(KakekinEdit);
  if (!UIReady) return;
  // Eight runners are still refused; the dialog opens from nine.
  if (RunnerCount <= 8) {
    ShowMessage({"８頭立て以下のレースのため、枠連の発売はありません。", "馬連で購入なさってください。"});
    return;
  }
  TWakurenForm dialog(*this);
  dialog.ShowModal();
}

}  // namespace tavrin
