#include "betting/windows/bunpai_form.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "betting/windows/entry.h"
#include "betting/kaime_checks.h"
#include "betting/windows/kaime_form.h"
#include "betting/kaime_form_shared.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/settings.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "prediction/kaime_file.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "store/windows/entry.h"
#include "ui/application.h"

namespace tavrin {
namespace {

const std::vector<std::string> kBadBudget = {"金額欄にマイナスの金額が入力されています。",
                                             "修正後、もう一度ボタンをお押しください。"};

// The ticket window's selection as the split reads it, with the horses that
// no longer run. A re-plan also reads the horses of the last plan that have
// since gone out: the window's lists let go of them, but the plan was made
// on them.
BunpaiPick PickOf(const TKaimeForm& form, const std::array<std::vector<std::int32_t>, 3>* lastCols) {
  BunpaiPick p;
  p.kind = KaimeShuruiSel >= 1 && KaimeShuruiSel <= 7 ? std::int32_t{KaimeShuruiSel} : std::int32_t{kSanrentan};
  p.box = KaimeBox == 1;
  p.multi = KaimeMulti == 1;
  p.formation = KaimeFormation == 1;
  p.runners = RunnerCount;
  for (std::int32_t h = 1; h <= std::min(RunnerCount, kMaxCardRows); ++h) {
    p.out[static_cast<std::size_t>(h)] = IjouArr[h];
    p.names[static_cast<std::size_t>(h)] = TrimNamePad(UmaNameArr[h]);
  }
  for (int k = 0; k < 3; ++k) {
    for (std::int32_t r : form.UmaLsts[k]->SelectedRows()) {
      if (r < RunnerCount) p.rows[k].push_back(r + 1);
    }
    if (!lastCols) continue;
    for (std::int32_t h : (*lastCols)[static_cast<std::size_t>(k)]) {
      if (h >= 1 && h <= RunnerCount && IjouArr[h] != 0 && std::ranges::find(p.rows[k], h) == p.rows[k].end())
        p.rows[k].push_back(h);
    }
    std::ranges::sort(p.rows[k]);
  }
  return p;
}

// The tickets "→" makes of the window's selection, the exacta axis being
// the plan's; none where it refuses the selection.
std::vector<std::string> SourceTicketsOf(const TKaimeForm& form, std::int32_t axis) {
  const KaimeBuild built = BuildKaime(KaimePickOf(form), [axis] { return axis == 2 ? 1 : 2; });
  return built.refused ? std::vector<std::string>{} : built.tickets;
}

// Where the sources stand among the first `count` tickets of the working
// copy: for each, its last place not marked (a voted ticket stays); the
// places in descending order.
std::vector<std::int32_t> SourcePlaces(const std::vector<std::string>& sources, std::int32_t count) {
  std::vector<std::int32_t> places;
  for (const std::string& source : sources) {
    for (std::int32_t k = count; k >= 1; --k) {
      const KaimeTicket t = KaimeTicketAt(KaimeSaveLst, k);
      if (t.kaime != source || !t.mark.empty() || std::ranges::find(places, k) != places.end()) continue;
      places.push_back(k);
      break;
    }
  }
  std::ranges::sort(places, std::greater<>());
  return places;
}

}  // namespace

TBunpaiForm::TBunpaiForm() : ui::TForm("TBunpaiForm") {
  Caption = "配当が均一になるように資金を分配";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::RGB(0, 96, 48);
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  SetClientWidth(446);
  SetClientHeight(381);
  BunpaiMemo.SetBounds(8, 8, 430, 336);
  BunpaiMemo.ReadOnly = true;
  BunpaiMemo.ScrollBars = ui::ssVertical;
  BunpaiMemo.Color = ui::clWhite;
  BunpaiMemo.Font.Name = "ＭＳ Ｐゴシック";
  BunpaiMemo.Font.Height = 15;
  BunpaiMemo.Font.Color = ui::clBlack;
  OddsKoushinBtn.Caption = "オッズ更新";
  OddsKoushinBtn.SetBounds(184, 350, 71, 25);
  NyuuryokuBtn.Caption = "上記買い目を入力";
  NyuuryokuBtn.SetBounds(256, 350, 112, 25);
  NyuuryokuBtn.Font.Style = ui::fsBold;
  NyuuryokuBtn.ModalResult = ui::mrOk;
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(369, 351, 70, 23);
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnClose = [this](ui::TCloseAction&) { FormClose(); };
  NyuuryokuBtn.OnClick = [this] { NyuuryokuBtnClick(); };
  OddsKoushinBtn.OnClick = [this] { OddsKoushinBtnClick(); };
}

void TBunpaiForm::FormShow() {
  if (KaimeForm && ui::Screen) {
    const TKaimeForm& k = *KaimeForm;
    Top = ui::Screen->Height() / 2 >= k.Top + k.Height / 2 ? k.Top : k.Top + k.Height - Height;
    Left = k.Left + k.BunpaiBtn.Left + 3;
    KeepOnScreen(*this);
  }
  BunpaiOpen = true;
}

void TBunpaiForm::FormClose() {
  BunpaiOpen = false;
  if (MainForm) MainForm->SetWindowState(ui::wsNormal);
  ShowKaimeForm();
}

void TBunpaiForm::NyuuryokuBtnClick() {
  if (!KaimeForm) return;
  TKaimeForm& k = *KaimeForm;
  KaimeChange change(k);
  const std::int32_t before = KaimeTicketCount(KaimeSaveLst);
  bool entered = false, whole = true;
  for (std::int32_t at : BunpaiEnterOrder(BunpaiKeikaku)) {
    // A combination the budget did not reach is no ticket.
    const std::int32_t stake = at < std::ssize(BunpaiKakekin) ? BunpaiKakekin[at] : 0;
    if (stake <= 0) continue;
    const std::string ticket = BunpaiTicket(BunpaiKeikaku.bet, BunpaiKeikaku.combos[at]);
    const std::vector<std::string> lines = KaimeDisplayLines(ticket);
    if (RefuseKaime(ticket) || CheckKaimeLimit(k.KaimeLst.Items.Count(), std::ssize(lines) + 1)) {
      whole = false;
      break;
    }
    KaimeSaveLst.push_back(ticket);
    for (const std::string& line : lines) k.KaimeLst.Items.Add(line);
    k.AddKaimeLine(ticket, std::to_string(stake));
    entered = true;
  }
  // The whole plan takes the place of the tickets it was made from, so
  // that the total counts the budget once.
  if (entered && whole) {
    for (std::int32_t place : SourcePlaces(SourceTickets, before)) k.TakeOutKaime(place);
  }
  k.KakekinEdit.SetText("");
  k.Repaint();
  if (!entered || !change.Save()) return;
  KaimeExists = true;
  MarkIchinichiKaime();
}

void TBunpaiForm::OddsKoushinBtnClick() {
  if (!UIReady) return;
  if (OddsKakutei && OddsKubun == "5") {
    ShowMessage({"すでに最終確定オッズを取得しています。"});
    FocusIfVisible(TojiruBtn);
    return;
  }
  FocusIfVisible(TojiruBtn);
  {
    HourGlassCursor wait;
    CallLink(StoreWindowsEntry.FetchRaceOdds, std::uint8_t{1});
  }
  SetWindowState(ui::wsNormal);
}

bool BunpaiKeisan(std::uint8_t refresh) {
  if (!BunpaiForm || !KaimeForm) return false;
  BunpaiForm->BunpaiMemo.Lines.Clear();
  BunpaiShurui.clear();
  const std::array<std::vector<std::int32_t>, 3> lastCols = BunpaiKeikaku.cols;
  BunpaiKeikaku = {};
  const std::optional<std::int32_t> budget = BunpaiBudget(KaimeForm->KakekinEdit.Text());
  if (!budget) {
    ShowMessage(kBadBudget);
    return false;
  }
  BunpaiPlan plan =
      ExpandBunpai(PickOf(*KaimeForm, refresh != 0 ? &lastCols : nullptr), refresh != 0, BunpaiJiku, AskExactaAxis);
  BunpaiShurui = KaimeShurui(plan.bet);
  if (plan.refused) {
    // Nothing to enter; the lists it was read from stay for the next re-plan.
    BunpaiKeikaku.cols = plan.cols;
    if (!plan.refusal.empty()) ShowMessage(plan.refusal);
    return false;
  }
  BunpaiAllocation alloc = AllocateBunpai(BunpaiUnitPayouts(plan), *budget);
  BunpaiKakekin = alloc.stakes;
  if (alloc.refused) {
    ShowMessage(alloc.refusal);
    return false;
  }
  for (int k = 0; k < 3; ++k) BunpaiUmaCount[k] = static_cast<std::uint8_t>(plan.cols[k].size());
  BunpaiJiku = static_cast<std::uint8_t>(plan.axis);
  for (const std::string& line : BunpaiMemoLines(plan, alloc, *budget)) BunpaiForm->BunpaiMemo.Lines.Add(line);
  if (refresh == 0) BunpaiForm->SourceTickets = SourceTicketsOf(*KaimeForm, plan.axis);
  BunpaiKeikaku = std::move(plan);
  return true;
}

void TKaimeForm::BunpaiBtnClick() {
  FocusIfVisible(KakekinEdit);
  if (!UIReady || CheckKaimeInput(*this, 0)) return;
  // An empty field splits the default budget, which the field then shows,
  // selected, so that a budget typed next takes its place.
  if (KaimeStakeBlank(KakekinEdit.Text())) {
    KakekinEdit.SetText(std::to_string(kBunpaiDefaultBudget));
    KakekinEdit.SelectAll();
  }
  auto window = std::make_unique<TBunpaiForm>();
  BunpaiForm = window.get();
  if (BunpaiKeisan(0)) DialogResult = BunpaiForm->ShowModal();
  Repaint();
  BunpaiForm = nullptr;
}

}  // namespace tavrin
