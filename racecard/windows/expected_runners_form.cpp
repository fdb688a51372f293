/*
 * Lets the user divide a special-registration card's nominees between a reserve list and a list of
 * expected runners, then stores the choice. ShowTokuForm creates the window, and FormShow ranks
 * the nominees and fills both lists, starting from CardOrder. soutei_ is the master: buttons and
 * clicks change it, then the grid is rewritten and the reserve rebuilt from the ranked nominees
 * missing from it. KetteiBtnClick saves the names, replaces CardOrder and RunnerCount and ends
 * with result 1, upon which ChooseExpectedRunners has the card built again. UIReady and
 * settingOrder_ keep changes made from code from acting as user clicks.
 */
#include "racecard/windows/expected_runners_form.h"

#include <algorithm>
#include <string_view>

#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "prediction/race_prediction.h"
#include "racecard/card_building.h"
#include "racecard/expected_runners.h"
#include "racecard/nominee_ranking.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/prize_ranking_form.h"
#include "racecard_view/entry.h"
#include "store/layouts_race.h"
#include "ui/application.h"
#include "store/windows/entry.h"

namespace tavrin {
namespace {

constexpr std::int32_t kParkRow = 18;  // the grid row past the last slot
constexpr int kRowHeight = 17;

// For display; KetteiBtnClick stores the untrimmed name, because WriteSouteiBlock accepts a name
// of the full fixed width and no other.
std::string ShownName(std::int32_t nominee) { return TrimRightZen(TokuNameArr[nominee]); }

void PlaceLabel(ui::TLabel& label, int left, int top, const char* caption) {
  label.Left = left;
  label.Top = top;
  label.SetCaption(caption);
}

}  // namespace

TTokuForm::TTokuForm() : ui::TForm("TTokuForm") {
  Caption = "特別登録馬の想定出走馬を選定";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  KeyPreview = true;
  SetClientWidth(432);
  SetClientHeight(448);

  HoketsuPnl.SetBounds(8, 8, 184, 24);
  HoketsuPnl.Caption = "補欠馬";
  HoketsuPnl.Hint = "賞金不足で除外になりそうな馬や、出走を取りやめた馬を、こちらに入れてください。";
  HShoukinBtn.SetBounds(16, 38, 76, 18);
  HShoukinBtn.Caption = "賞金順";
  HShoukinBtn.Hint = "補欠馬を、賞金順に表示します。";
  HNameBtn.SetBounds(104, 38, 76, 18);
  HNameBtn.Caption = "名前順";
  HNameBtn.Hint = "補欠馬を、名前順に表示します。";
  HoketsuLst.SetBounds(8, 60, 184, kRowHeight * 18 + 4);
  HoketsuLst.ItemHeight = kRowHeight;
  HoketsuLst.Color = ui::clWhite;
  PlaceLabel(HoketsuLbl1, 16, 372, "馬名を２回クリックで");
  PlaceLabel(HoketsuLbl2, 16, 388, "出走馬へ追加できます");

  const struct {
    ui::TButton* button;
    int top;
    const char* caption;
    const char* hint;
  } moves[] = {
      {&IreruBtn, 120, "→", "補欠馬リストで選択した馬を、想定出走馬へ移動します。（補欠馬の馬名を２回クリックと同様です）"},
      {&HazusuBtn, 156, "←", "想定出走馬リストで選択した馬を、補欠馬へ移動します。（想定出走馬の馬名を２回クリックと同様です）"},
      {&UpBtn, 220, "↑", "選択した馬の順番（仮の馬番）を、１つ上にします。"},
      {&DownBtn, 256, "↓", "選択した馬の順番（仮の馬番）を、１つ下にします。"},
  };
  for (const auto& m : moves) {
    m.button->SetBounds(200, m.top, 32, 28);
    m.button->Caption = m.caption;
    m.button->Hint = m.hint;
  }

  ShussouPnl.SetBounds(240, 8, 184, 24);
  ShussouPnl.Caption = "想定出走馬";
  ShussouPnl.Hint = "想定出走馬です。賞金順、名前順、任意順（両チェックを外す）に並べられます。";
  SShoukinBox.SetBounds(248, 38, 76, 18);
  SShoukinBox.Caption = "賞金順";
  SShoukinBox.Hint = "想定出走馬を、賞金順に表示します。";
  SNameBox.SetBounds(336, 38, 76, 18);
  SNameBox.Caption = "名前順";
  SNameBox.Hint = "想定出走馬を、名前順に表示します。";
  ShussouGrid.SetColCount(2);
  // One row more than there are slots, so the selection has a blank row to rest on. The height set
  // below, 17 * 18 + 1 = 307, is meant for the eighteen slots.
  ShussouGrid.SetRowCount(kParkRow + 1);
  ShussouGrid.SetFixedCols(0);
  ShussouGrid.SetFixedRows(0);
  ShussouGrid.SetColWidths(0, 19);
  ShussouGrid.SetColWidths(1, 142);
  ShussouGrid.SetDefaultRowHeight(kRowHeight - 1);
  ShussouGrid.Options = ui::goFixedVertLine | ui::goFixedHorzLine | ui::goVertLine | ui::goHorzLine | ui::goRowSelect;
  ShussouGrid.Color = ui::clWhite;
  ShussouGrid.SetBounds(240, 60, 184, kRowHeight * 18 + 1);
  PlaceLabel(ShussouLbl1, 248, 372, "馬名を２回クリックで");
  PlaceLabel(ShussouLbl2, 248, 388, "出走馬からはずせます");

  const struct {
    ui::TButton* button;
    int left;
    const char* caption;
    const char* hint;
  } buttons[] = {
      {&ClearBtn, 8, "クリア", "想定出走馬をクリアします。（全馬を補欠馬に移動します）"},
      {&ShoukinJouiBtn, 96, "賞金上位", "補欠馬と想定出走馬を合わせた全馬の「収得賞金の順位表」を表示します。"},
      {&KetteiBtn, 248, "決定", "想定出走馬を決定します。"},
      {&TojiruBtn, 340, "閉じる", ""},
  };
  for (const auto& b : buttons) {
    b.button->SetBounds(b.left, 412, 84, 28);
    b.button->Caption = b.caption;
    b.button->Hint = b.hint;
  }
  KetteiBtn.Default = true;
  TojiruBtn.Cancel = true;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{
           &HoketsuPnl, &HShoukinBtn, &HNameBtn, &IreruBtn, &HazusuBtn, &UpBtn, &DownBtn, &ShussouPnl,
           &SShoukinBox, &SNameBox, &ClearBtn, &ShoukinJouiBtn, &KetteiBtn})
    c->ShowHint = true;

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnClick = [this] { FormClick(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  HoketsuLst.OnClick = [this] { HoketsuLstClick(); };
  HoketsuLst.OnDblClick = [this] { HoketsuLstDblClick(); };
  IreruBtn.OnClick = [this] { IreruBtnClick(); };
  HazusuBtn.OnClick = [this] { HazusuBtnClick(); };
  ShussouGrid.OnClick = [this] { ShussouGridClick(); };
  ShussouGrid.OnDblClick = [this] { ShussouGridDblClick(); };
  UpBtn.OnClick = [this] { UpBtnClick(); };
  DownBtn.OnClick = [this] { DownBtnClick(); };
  ClearBtn.OnClick = [this] { ClearBtnClick(); };
  HShoukinBtn.OnClick = [this] { HShoukinBtnClick(); };
  HNameBtn.OnClick = [this] { HNameBtnClick(); };
  SShoukinBox.OnClick = [this] { SShoukinBoxClick(); };
  SNameBox.OnClick = [this] { SNameBoxClick(); };
  ShoukinJouiBtn.OnClick = [this] { ShoukinJouiBtnClick(); };
  KetteiBtn.OnClick = [this] { KetteiBtnClick(); };
  TojiruBtn.OnClick = [this] { ModalResult = 2; };
}

void TTokuForm::FormCreate() {
  // The slot numbers are written once; later refills touch column 1 and leave these alone.
  for (std::int32_t slot = 1; slot <= kMaxCardRows; ++slot) ShussouGrid.SetCells(0, slot - 1, ZenkakuBelow10(slot));
}

void TTokuForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  ShowHelpIfOpen();
  DoAndTellStoreFaultsLinked([this] { return FillNominees(); });
}

StoreFaults TTokuForm::FillNominees() {
  UIReady = false;
  ui::Screen->SetCursor(ui::crHourGlass);
  // Ranking comes first, since both lists below are built from its result.
  StoreFaults faults = RankOpenCardNominees();
  hoketsuOrder_ = 1;
  HShoukinBtn.SetChecked(true);
  SetSouteiOrder(0);
  soutei_.clear();
  // CardOrder counts from 1, soutei_ from 0. Entries that name no nominee are skipped, so later
  // runners close up: 5, 0, 9 becomes 5, 9.
  for (std::int32_t i = 1; i <= std::min(RunnerCount, kMaxCardRows); ++i)
    if (CardOrder[i] >= 1 && CardOrder[i] <= EntryCount) soutei_.push_back(CardOrder[i]);
  WriteSouteiRows();
  hoketsuSel_ = -1;
  // Must follow the filling of soutei_, which decides who is left out of the reserve.
  FillHoketsuList();
  souteiSel_ = 0;
  ParkGridSelection();
  ui::Screen->SetCursor(ui::crDefault);
  UIReady = true;
  return faults;
}

void TTokuForm::FormActivate() { Repaint(); }

void TTokuForm::FormClick() {
  hoketsuSel_ = -1;
  HoketsuLst.SetItemIndex(-1);
  souteiSel_ = 0;
  ParkGridSelection();
  FocusIfVisible(KetteiBtn);
}

void TTokuForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    ModalResult = 2;
  }
}

void TTokuForm::ParkGridSelection() {
  // The old value is put back rather than true, because FillNominees calls this while UIReady is
  // still clear. While it is clear, ShussouGridClick ignores any click the row change raises.
  const bool ready = UIReady;
  UIReady = false;
  ShussouGrid.SetRow(kParkRow);
  ShussouGrid.SetTopRow(0);
  UIReady = ready;
}

void TTokuForm::WriteSouteiRows() {
  for (std::int32_t row = 0; row < kMaxCardRows; ++row)
    ShussouGrid.SetCells(1, row, row < static_cast<std::int32_t>(soutei_.size()) ? ShownName(soutei_[row]) : "");
}

void TTokuForm::FillHoketsuList() {
  const std::vector<std::int32_t>& order = hoketsuOrder_ == 2 ? TokuNameOrder : TokuPrizeOrder;
  hoketsu_.clear();
  HoketsuLst.Items.Clear();
  for (std::int32_t n : order) {
    // The reserve is not stored separately but derived each time, so a nominee cannot stand in
    // both lists.
    if (std::find(soutei_.begin(), soutei_.end(), n) != soutei_.end()) continue;
    hoketsu_.push_back(n);
    HoketsuLst.Items.Add(ShownName(n));
  }
  // Keeps the position valid after the last entry has left: with five entries and position 4
  // selected, adding that one leaves four, and the selection moves to 3. An emptied list gives -1,
  // no selection.
  if (hoketsuSel_ >= static_cast<std::int32_t>(hoketsu_.size()))
    hoketsuSel_ = static_cast<std::int32_t>(hoketsu_.size()) - 1;
  HoketsuLst.SetItemIndex(hoketsuSel_);
}

void TTokuForm::SortSouteiList() {
  // Walks the ranked nominees and picks out the expected ones, so the result takes over their
  // ranking. With order 0 the list stays as the user arranged it.
  if (souteiOrder_ == 1 || souteiOrder_ == 2) {
    std::vector<std::int32_t> sorted;
    for (std::int32_t n : souteiOrder_ == 2 ? TokuNameOrder : TokuPrizeOrder)
      if (std::find(soutei_.begin(), soutei_.end(), n) != soutei_.end()) sorted.push_back(n);
    soutei_ = std::move(sorted);
  }
  WriteSouteiRows();
}

void TTokuForm::AddSoutei() {
  // Both IreruBtn and the list clicks end here, also with nothing selected, which does nothing.
  if (hoketsuSel_ < 0 || hoketsuSel_ >= static_cast<std::int32_t>(hoketsu_.size())) return;
  if (soutei_.size() >= static_cast<std::size_t>(kMaxCardRows)) {
    ShowMessage({"想定出走馬には、１８頭まで登録できます。"});
    return;
  }
  // Appended at the end; with prize or name order on, the sort then moves the runner to its ranked
  // place.
  soutei_.push_back(hoketsu_[hoketsuSel_]);
  SortSouteiList();
  FillHoketsuList();
}

void TTokuForm::RemoveSoutei() {
  if (souteiSel_ < 1 || souteiSel_ > static_cast<std::int32_t>(soutei_.size())) return;
  // Slots count from 1, the vector from 0. The selection stays on the same slot, which now holds
  // the next runner.
  soutei_.erase(soutei_.begin() + (souteiSel_ - 1));
  SortSouteiList();
  // Removing the last slot leaves nothing there to select: with ten runners and slot 10 removed,
  // 10 > 9, so the selection is cleared and parked.
  if (souteiSel_ > static_cast<std::int32_t>(soutei_.size())) {
    souteiSel_ = 0;
    ParkGridSelection();
  }
  FillHoketsuList();
}

void TTokuForm::HoketsuLstClick() {
  if (!UIReady) return;
  const std::int32_t index = HoketsuLst.ItemIndex();
  // Clicking the entry that is already selected adds it, so two slow clicks do the work of a
  // double click.
  if (index >= 0 && index == hoketsuSel_) {
    AddSoutei();
    return;
  }
  hoketsuSel_ = index;
}

void TTokuForm::HoketsuLstDblClick() {
  if (!UIReady) return;
  hoketsuSel_ = HoketsuLst.ItemIndex();
  AddSoutei();
}

void TTokuForm::IreruBtnClick() { AddSoutei(); }
void TTokuForm::HazusuBtnClick() { RemoveSoutei(); }

void TTokuForm::ShussouGridClick() {
  if (!UIReady) return;
  const std::int32_t slot = ShussouGrid.Row() + 1;
  // A blank row, the parking row included, counts as no selection.
  if (slot > static_cast<std::int32_t>(soutei_.size())) {
    souteiSel_ = 0;
    return;
  }
  // As in the reserve list, a second click on the selected runner moves it across.
  if (slot == souteiSel_) {
    RemoveSoutei();
    return;
  }
  souteiSel_ = slot;
}

void TTokuForm::ShussouGridDblClick() {
  if (!UIReady) return;
  // May name a blank row; RemoveSoutei checks the range and then does nothing.
  souteiSel_ = ShussouGrid.Row() + 1;
  RemoveSoutei();
}

void TTokuForm::MoveSoutei(std::int32_t step) {
  // Both slots must be filled, so the first runner cannot go up nor the last one down. From slot 3
  // with step -1, slots 3 and 2 change places and the selection follows to slot 2.
  const std::int32_t other = souteiSel_ + step;
  if (souteiSel_ < 1 || souteiSel_ > static_cast<std::int32_t>(soutei_.size()) || other < 1 ||
      other > static_cast<std::int32_t>(soutei_.size()))
    return;
  std::swap(soutei_[souteiSel_ - 1], soutei_[other - 1]);
  souteiSel_ = other;
  // A hand-made order no longer matches prize or name, so both marks go off; otherwise the next
  // addition would sort the move away.
  SetSouteiOrder(0);
  WriteSouteiRows();
  const bool ready = UIReady;
  // souteiSel_ already equals the new slot, so a click raised by SetRow would look like a second
  // click on it and remove the runner just moved.
  UIReady = false;
  ShussouGrid.SetRow(other - 1);
  UIReady = ready;
}

void TTokuForm::UpBtnClick() { MoveSoutei(-1); }
void TTokuForm::DownBtnClick() { MoveSoutei(1); }

void TTokuForm::ClearBtnClick() {
  // The sort marks stay as they are, so runners added afterwards are still sorted when a box is
  // on.
  soutei_.clear();
  souteiSel_ = 0;
  WriteSouteiRows();
  ParkGridSelection();
  FillHoketsuList();
}

void TTokuForm::HShoukinBtnClick() {
  hoketsuOrder_ = 1;
  FillHoketsuList();
}

void TTokuForm::HNameBtnClick() {
  hoketsuOrder_ = 2;
  FillHoketsuList();
}

void TTokuForm::SetSouteiOrder(std::int32_t order) {
  souteiOrder_ = order;
  // Setting a mark may raise the box's OnClick; the flag makes ToggleSouteiOrder return, which
  // would otherwise change the order again.
  settingOrder_ = true;
  SShoukinBox.SetChecked(order == 1);
  SNameBox.SetChecked(order == 2);
  settingOrder_ = false;
}

// The boxes' marks always follow the order.
void TTokuForm::ToggleSouteiOrder(std::int32_t order) {
  if (settingOrder_) return;
  // Judged by souteiOrder_, not by the box, whose mark the click may have changed already. With
  // prize order on, a click on the name box gives 2, and another click on it gives 0 and leaves
  // the runners where they stand.
  const bool turnOn = souteiOrder_ != order;
  SetSouteiOrder(turnOn ? order : 0);
  if (turnOn) SortSouteiList();
}

void TTokuForm::SShoukinBoxClick() { ToggleSouteiOrder(1); }
void TTokuForm::SNameBoxClick() { ToggleSouteiOrder(2); }

void TTokuForm::ShoukinJouiBtnClick() {
  TTokuShoukinForm ranking;
  ranking.DoCreate();
  if (ranking.ShowModal() != 1) return;
  // The new list is in prize order but counts as free, so later additions go to the end.
  SetSouteiOrder(0);
  // Replaces the whole choice with the top of the prize ranking: 25 nominees give the first 18, 12
  // give all 12.
  soutei_.assign(TokuPrizeOrder.begin(),
                 TokuPrizeOrder.begin() + std::min<std::size_t>(TokuPrizeOrder.size(), kMaxCardRows));
  souteiSel_ = 0;
  WriteSouteiRows();
  ParkGridSelection();
  FillHoketsuList();
  FocusIfVisible(KetteiBtn);
}

void WriteSouteiBlock(std::string& text, std::int32_t recordOffset, const std::vector<std::int32_t>& soutei) {
  if (recordOffset < 0) return;
  const std::string& free = FreeExpectedName();
  // Blocks lie in the order of the race records: an offset of two record lengths gives block 2,
  // the third.
  const std::size_t block = static_cast<std::size_t>(recordOffset / TK::kLength) * kExpectedBlockBytes;
  // Drops an incomplete name at the end, so that the free names added next start on a name
  // boundary.
  text.resize(text.size() / kExpectedNameBytes * kExpectedNameBytes);
  while (text.size() < block + kExpectedBlockBytes) text += free;
  for (std::size_t slot = 0; slot < kExpectedRunners; ++slot) {
    std::string name = slot < soutei.size() ? TokuNameArr[soutei[slot]] : free;
    // A name of another length would shift every name behind it, so the slot is left free instead.
    if (name.size() != kExpectedNameBytes) name = free;
    text.replace(block + slot * kExpectedNameBytes, kExpectedNameBytes, name);
  }
}

void TTokuForm::KetteiBtnClick() {
  if (soutei_.size() < 2) {
    ShowMessage({"想定出走馬に２頭以上登録してください。"});
    return;
  }
  // Works on a copy: when the save fails, TKSouteiText and the card keep their old state.
  std::string text = TKSouteiText;
  // A race outside the day tables gives -1, for which WriteSouteiBlock leaves the text unchanged.
  WriteSouteiBlock(text, InDayTables(CardKeibajou, CardRace) ? RAOffsetTbl[CardKeibajou][CardRace] : -1, soutei_);
  std::vector<std::string_view> kept;
  // One view per complete record; they point into DayRAText, which must stay unchanged until the
  // save is done.
  for (std::size_t at = 0; at + TK::kLength <= DayRAText.size(); at += TK::kLength)
    kept.push_back(std::string_view(DayRAText).substr(at, TK::kLength));
  // Matches the text to the records, one block each: surplus blocks are cut, absent ones filled
  // with free names.
  text.resize(std::min(text.size(), kept.size() * kExpectedBlockBytes));
  while (text.size() < kept.size() * kExpectedBlockBytes) text += FreeExpectedName();
  // On failure the window stays open with the user's lists intact.
  if (!SaveExpectedRunners(kept, text)) return;
  TKSouteiText = std::move(text);
  // Emptied first, so no runner of a longer earlier choice stays behind the new last slot.
  CardOrder = {};
  for (std::size_t i = 0; i < soutei_.size(); ++i) CardOrder[i + 1] = soutei_[i];
  RunnerCount = static_cast<std::int32_t>(soutei_.size());
  // The prediction was made for the former runners.
  ClearPrediction();
  ModalResult = 1;
}

std::int32_t ShowTokuForm() {
  std::int32_t result = 0;
  {
    // The inner scope destroys the window before the main window is updated.
    TTokuForm form;
    form.DoCreate();
    result = form.ShowModal();
  }
  if (MainForm) MainForm->Update();
  return result;
}

bool ChooseExpectedRunners() {
  if (ShowTokuForm() != 1) return false;
  // The card is rebuilt from the CardOrder and RunnerCount that KetteiBtnClick has just set.
  UIReadyGuard ready;
  CallLink(RaceCardViewEntry.OpenRaceCard, kCardForDisplay);
  return true;
}

}  // namespace tavrin
