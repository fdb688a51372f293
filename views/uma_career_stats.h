// The figures of a pane made from its loaded race list: the corrections of
// the horse record's counts by the races of the list, and what is computed
// once the list is read (missing starts, top-two rate, achievement text,
// intervals, after-break counts, aptitude table).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// Class-earning money a race took out of the horse record's, with the race's date.
struct ShuutokuDeduction {
  std::int64_t amount = 0;
  std::string date;  // yyyymmdd
};

struct CareerTally {
  std::int64_t shuutoku = 0;      // class-earning money of the horse record
  std::int64_t running = 0;       // the value passed to the next older race
  std::int64_t finalSum = 0;      // increments of the races with final results
  std::vector<ShuutokuDeduction> deductions;  // increments of the races taken out
  std::int64_t wins = 0, seconds = 0, thirds = 0, others = 0, finals = 0;
};

// The row rules of row (just loaded): counts it, takes it out (as of a date)
// or blanks its result. False when the row is dropped.
bool ApplyRowRules(int pane, int row, CareerTally& tally);

// Takes one finished race out of the pane's counts.
void SubtractSenrekiRace(int pane, const std::string& jyoCD, const std::string& chakujun, std::int64_t prize,
                         const std::string& baba, const std::string& shibaDa, const std::string& trackCD);

// Everything computed after the list: class-earning money, missing starts,
// top-two rate, achievement text, intervals, after-break counts, aptitude.
void FinishCareer(int pane, CareerTally& tally);

// The class-earning money of a loaded list: the horse record's (tally's
// shuutoku) less what the races taken out added. When the record's money
// is at most half of what the final races added, it was halved at a
// summer class change (KoukyuuHiduke, core's SeasonStartTbl): a race
// before 1 June 2019 that the halving struck (run before the class change
// of 2006, at three or younger, or at four before that year's change)
// gives back half; and as of a date (asOfMode), money last earned before
// the halving counts whole again (doubled). newest is the date of row 1
// ("" without rows), birthYear the horse's. Never below 0.
std::int64_t ShuutokuAfterList(const CareerTally& tally, bool asOfMode, const std::string& newest,
                               std::int32_t birthYear);

// The achievement text of a loaded pane: its best win and best placing.
std::string JissekiText(int pane);
// Weeks between each row and the horse's previous real start, and the
// after-break counts.
void FillIntervals(int pane);
// The aptitude table: counts and the four best times per surface and slot.
void FillAptitude(int pane);
// Rank of a class label for choosing the best result (ＧⅠ 1008 .. 未勝 1).
std::int32_t ClassRank(const std::string& label);

// The class of a row as shown ("未勝利", "３勝ｸﾗｽ", "1600万" ...).
std::string DisplayClass(const std::string& label, const std::string& date);
// The race text: short name and display class.
std::string RaceText(const std::string& ryaku3, const std::string& displayClass);

// The top-two rate text of per-mille p: "100", "0", "0.5", "75.6".
std::string RentaiText(double starts, double rentai);

}  // namespace tavrin
