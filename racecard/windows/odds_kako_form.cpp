/*
 * Offers the announce times of the open race's O1 day file in a drop-down list and hands the
 * chosen one on. ReadKakoTimes scans the file into two parallel lists, labels and mmddhhmm keys.
 * FillKakoTimeBox puts the labels below a hint item and keeps the keys in times_, so item i of the
 * box belongs to times_[i - 1]. A choice goes into the shared KakoOddsIndex and KakoOddsTime
 * before mrOk ends the dialog; the hint item changes nothing.
 */
#include "racecard/windows/odds_kako_form.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/dates.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "store/layouts_odds.h"
#include "store/record.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"

namespace tavrin {

std::string KakoDayLabel(const std::string& day) {
  if (day == RaceHiduke) return "当日";
  if (day == DateMinusDays(RaceHiduke, 1)) return "前日";
  if (day == DateMinusDays(RaceHiduke, 2)) return "前々日";
  return "過去";
}

KakoTimeList ReadKakoTimes() {
  KakoTimeList list;
  // The year arithmetic and the day labels below need a full yyyymmdd.
  if (RaceHiduke.size() != 8) return list;
  const std::shared_ptr<const std::string> bytes =
      StoreBytesAt(TimeSeriesFilePath(JraDataDir, "O1", RaceHiduke), list.faults, RaceHiduke);
  if (!bytes) return list;
  // Each found time as yyyymmdd + hhmm, so that a plain sort puts the newest first.
  std::vector<std::string> found;
  const std::string_view all(*bytes);
  // The file is a run of fixed-length records; the bound leaves out a partial record at the end.
  for (std::size_t at = 0; at + O1::kLength <= all.size(); at += O1::kLength) {
    const std::string_view rec = all.substr(at, O1::kLength);
    if (DataKind(rec) == '0' || FieldText(rec, O1::JyoCD) != RaceJyoCD || FieldText(rec, O1::RaceNum) != RaceNumStr)
      continue;
    const std::string_view time = FieldText(rec, O1::HappyoTime);
    if (time.size() != 8) continue;
    const std::string year = RaceHiduke.substr(0, 4);
    std::string day = year + std::string(time.substr(0, 4));
    // The record's time has no year, so the race day's year is tried first. With race day
    // 20240106, "12281000" gives 20241228, which is later than the race day and so becomes
    // 20231228. Text comparison is enough for eight digits.
    if (day > RaceHiduke) day = std::to_string(std::stoi(year) - 1) + day.substr(4);
    found.push_back(day + std::string(time.substr(4, 4)));
  }
  std::sort(found.begin(), found.end(), std::greater<>());
  // unique drops only equal neighbours, so it needs the sort before it.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  if (found.size() > kKakoTimeCapacity) {
    // The list is newest first, so cutting its tail loses the oldest times.
    found.resize(kKakoTimeCapacity);
    list.overflow = true;
  }
  for (const std::string& f : found) {
    // "202401061630" on race day 20240106 becomes the item "当日 - 16:30" and the key "01061630".
    list.items.push_back(KakoDayLabel(f.substr(0, 8)) + " - " + f.substr(8, 2) + ":" + f.substr(10, 2));
    list.times.push_back(f.substr(4, 8));
  }
  return list;
}

TOddsKakoForm::TOddsKakoForm() : ui::TForm("TOddsKakoForm") {
  Caption = "過去時刻のオッズを表示";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  KeyPreview = true;
  SetClientWidth(332);
  SetClientHeight(40);
  OddsBtn.Caption = "過去オッズを取得";
  OddsBtn.SetBounds(8, 8, 112, 25);
  ArrowLbl.Caption = "→";
  ArrowLbl.Font.Color = ui::clWhite;
  ArrowLbl.Left = 126;
  ArrowLbl.Top = 13;
  TimeBox.Style = ui::csDropDownList;
  TimeBox.DropDownCount = 35;
  TimeBox.SetBounds(146, 10, 178, 21);
  TimeBox.Hint = "時刻を選択します。";
  TimeBox.ShowHint = true;
  DummyBtn.Caption = "Dummy";
  DummyBtn.SetBounds(0, 0, 0, 0);
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OddsBtn.OnClick = [this] { OddsBtnClick(); };
  TimeBox.OnSelect = [this] { TimeBoxSelect(); };
  TimeBox.OnCloseUp = [this] { TimeBoxCloseUp(); };
}

void TOddsKakoForm::FillKakoTimeBox() {
  TimeBox.Items.Clear();
  TimeBox.Items.Add("(時刻を選択してください)");
  KakoTimeList list;
  // The work may run a second time after a file was mended, so the list is replaced as a whole,
  // not appended to.
  DoAndTellStoreFaultsLinked([&list] {
    list = ReadKakoTimes();
    return list.faults;
  });
  if (list.overflow) ShowMessage({"過去オッズデータが多すぎます(エラー)"});
  for (const std::string& item : list.items) TimeBox.Items.Add(item);
  times_ = list.times;
  // Item 0 is the hint, hence the + 1 below: a key found at position 2 selects item 3. A former
  // time that is no longer listed falls back to the hint.
  int selected = 0;
  if (KakoOddsMode) {
    const auto it = std::find(times_.begin(), times_.end(), KakoOddsTime);
    if (it != times_.end()) selected = static_cast<int>(it - times_.begin()) + 1;
  }
  TimeBox.SetItemIndex(selected);
}

void TOddsKakoForm::FormShow() {
  if (MainForm) {
    // Within the main window first, then on the screen.
    Left = std::min(Left, MainForm->Left + MainForm->Width - Width);
    Top = std::min(Top, MainForm->Top + MainForm->Height - Height);
  }
  // Comes last, because the fit to the main window may have moved the form past the screen's edge.
  KeepOnScreen(*this);
  FillKakoTimeBox();
}

void TOddsKakoForm::FormActivate() { Repaint(); }

void TOddsKakoForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}

void TOddsKakoForm::OddsBtnClick() {
  FocusIfVisible(DummyBtn);
  {
    // The inner block ends the hourglass before the windows are brought forward.
    HourGlassCursor wait;
    CallLink(StoreWindowsEntry.FetchTimeSeriesOdds);
    FillKakoTimeBox();
  }
  // The main window goes first so that the picker ends up on top of it.
  if (MainForm) MainForm->BringToFront();
  BringToFront();
}

void TOddsKakoForm::TimeBoxSelect() {
  FocusIfVisible(DummyBtn);
  const int index = TimeBox.ItemIndex();
  // Covers the hint (0) and no selection (-1), and keeps the access to times_ in range.
  if (index <= 0 || index > static_cast<int>(times_.size())) return;
  KakoOddsIndex = index;
  KakoOddsTime = times_[index - 1];
  ModalResult = ui::mrOk;
}

void TOddsKakoForm::TimeBoxCloseUp() { FocusIfVisible(DummyBtn); }

void ResetOddsKakoState() { KakoOddsIndex = 0; }

}  // namespace tavrin
