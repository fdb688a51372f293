// The past-time odds picker "過去時刻のオッズを表示": one announce time of the
// open race's time-series odds (the JO1 day file of RaceHiduke), chosen from
// a drop-down list; the odds page then shows the odds of that moment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/store_faults.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

// The chosen announce time (mmddhhmm) and list index, kept until the next
// choice. KakoOddsTime and KakoOddsMode are in racecard/odds_state.h.
inline std::int32_t KakoOddsIndex = 0;

// The day of an announce time (yyyymmdd) against RaceHiduke: "当日", "前日",
// "前々日", else "過去".
std::string KakoDayLabel(const std::string& day);

// At most this many announce times are listed.
inline constexpr std::size_t kKakoTimeCapacity = 1152;

// The announce times of the open race (RaceJyoCD, RaceNumStr) in the JO1
// day file of RaceHiduke, newest first: the item shown ("当日 - 16:30",
// "前日", "前々日", "過去" by the day against RaceHiduke) and its time.
struct [[nodiscard]] KakoTimeList {
  std::vector<std::string> items;
  std::vector<std::string> times;  // mmddhhmm of each item
  bool overflow = false;           // more times than kKakoTimeCapacity: the oldest were left out
  StoreFaults faults;              // the day file is damaged or cannot be read: empty lists
};
// An announce date later than the race day is of the year before. Deleted
// records and records too short for their fields are skipped. Empty lists
// without the day file.
KakoTimeList ReadKakoTimes();

// Created for one use by a click on the odds page's caption, shown modally
// and released; modal result mrOk when a time was chosen (KakoOddsTime and
// KakoOddsIndex set).
class TOddsKakoForm : public ui::TForm {
 public:
  TOddsKakoForm();

  ui::TButton OddsBtn{this, "OddsBtn"};
  ui::TLabel ArrowLbl{this, "ArrowLbl"};
  ui::TComboBox TimeBox{this, "TimeBox"};
  ui::TButton DummyBtn{this, "DummyBtn"};

  // Fills TimeBox: the hint item, then one item per announce time; the time
  // chosen before stays selected while past-time odds are shown.
  void FillKakoTimeBox();

  void FormShow();
  void FormActivate();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void OddsBtnClick();
  void TimeBoxSelect();
  void TimeBoxCloseUp();

 private:
  std::vector<std::string> times_;  // mmddhhmm of the items after the hint
};

// Puts KakoOddsIndex back to its start value.
void ResetOddsKakoState();

}  // namespace tavrin
