/*
 * Turns the horse record's totals into the figures a pane shows, using the races in its list.
 * ApplyRowRules handles one row at a time and reads that race's data kind and class money from
 * UmaWork, so it must run while those values still belong to the row. It edits the pane's texts
 * and UmaWork's start counts in place and collects the rest in a CareerTally. FinishCareer runs
 * once after the last row, because the halving test and the missing starts need the complete
 * tally.
 */
#include "views/uma_career_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/program_tables.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "views/uma_career_row.h"
#include "views/uma_panes.h"
#include "views/uma_career_work.h"

namespace tavrin {
namespace {

bool IsFinal(const std::string& kind) { return kind == "7" || kind == "A" || kind == "B"; }
bool NoRun(const std::string& r) { return r.empty() || r == "消" || r == "除"; }
// Two-digit codes compare correctly as text: "05" is inside, "30" and an empty code are outside.
bool Central(const std::string& jyo) { return jyo >= "01" && jyo <= "10"; }
bool IsJumpTrack(const std::string& track) { return ValInt(track) > 50; }
bool WindowJump() { return UmaShibaDa == "障"; }

// Points into p, so the caller edits the pane's own text; null for jump races or an unknown going,
// which then count under neither surface.
std::string* GoingText(UmaPane& p, const std::string& shibaDa, const std::string& baba) {
  const bool firm = baba == "良" || baba == "稍";
  const bool soft = baba == "重" || baba == "不";
  if (shibaDa == "芝") return firm ? &p.UmaPaneShibaRyou : soft ? &p.UmaPaneShibaOmo : nullptr;
  if (shibaDa == "ダ") return firm ? &p.UmaPaneDartRyou : soft ? &p.UmaPaneDartOmo : nullptr;
  return nullptr;
}

// The going, turn and jump texts of a race with its finish added or removed.
void ChangeConditionTexts(UmaPane& p, const SenrekiRow& r, const std::string& result, bool add) {
  const auto change = [&](std::string& text) { text = add ? IncChakudosu(text, result) : DecChakudosu(text, result); };
  if (std::string* going = GoingText(p, r.SenrekiShibaDa, r.SenrekiBaba)) change(*going);
  const std::int32_t track = ValInt(r.SenrekiTrackCD);
  if ((track >= 11 && track <= 16) || track == 23) change(p.UmaPaneHidari);
  if ((track >= 17 && track <= 22) || track == 24) change(p.UmaPaneMigi);
  if (r.SenrekiShibaDa == "障") change(p.UmaPaneShougai);
}

// Whatever is not 01 to 03 lands in others, a stopped run included, so callers test NoRun first.
void CountInList(CareerTally& t, const std::string& result) {
  if (result == "01") ++t.wins;
  else if (result == "02") ++t.seconds;
  else if (result == "03") ++t.thirds;
  else ++t.others;
  ++t.finals;
}

std::string ListCounts(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  const auto col = [](std::int64_t v) { return v < 10 ? " " + std::to_string(v) : std::to_string(v); };
  return col(a) + "." + col(b) + "." + col(c) + "." + col(d);
}

std::int64_t Amount(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

void SubtractSenrekiRace(int pane, const std::string& jyoCD, const std::string& chakujun, std::int64_t prize,
                         const std::string& baba, const std::string& shibaDa, const std::string& trackCD) {
  UmaPane& p = UmaPanes[pane];
  // The base drops even for a race without a run; the counts below drop only for a run.
  --p.UmaPaneSenmeBase;
  if (NoRun(chakujun)) return;
  p.UmaPaneZen = DecChakudosu(p.UmaPaneZen, chakujun);
  UmaWork.Starts -= 1;
  if (chakujun == "01" || chakujun == "02") UmaWork.Rentai -= 1;
  // ApplyRowRules adds races at other courses to these texts and the prize only when it keeps them
  // as older rows, so a removed one has nothing to give back here.
  if (!Central(jyoCD)) return;
  SenrekiRow r;
  r.SenrekiShibaDa = shibaDa;
  r.SenrekiBaba = baba;
  r.SenrekiTrackCD = trackCD;
  ChangeConditionTexts(p, r, chakujun, false);
  p.UmaPaneShoukinKei = std::to_string(std::max<std::int64_t>(0, Amount(p.UmaPaneShoukinKei) - prize));
}

bool ApplyRowRules(int pane, int row, CareerTally& t) {
  UmaPane& p = UmaPanes[pane];
  SenrekiRow& r = p.Senreki[row];
  const std::string kind = UmaWork.DataKubun;
  const bool final = IsFinal(kind);
  const std::int64_t increment = Amount(UmaWork.Shuutoku);
  // Class money is kept apart for flat and jump racing: a race moves the total only if its kind
  // matches the window's.
  const bool sameKind = IsJumpTrack(r.SenrekiTrackCD) == WindowJump();
  // Summed before the row can be dropped, since ShuutokuAfterList compares this sum with money
  // from which no deduction has been made yet.
  if (final) t.finalSum += increment;
  if (UmaMode == 0 && r.SenrekiHiduke > UmaHiduke) {
    SubtractSenrekiRace(pane, r.SenrekiJyoCD, r.SenrekiChakujun, r.SenrekiShoukin, r.SenrekiBaba, r.SenrekiShibaDa,
                        r.SenrekiTrackCD);
    if (final && sameKind) t.deductions.push_back({increment, r.SenrekiHiduke});
    r.SenrekiKeibajou.clear();
    return false;
  }
  if (UmaMode == 0 && r.SenrekiHiduke == UmaHiduke) {
    // The race of the as-of date stays in the list with its result blanked; its counts come out
    // only if that result was final.
    if (final) {
      SubtractSenrekiRace(pane, r.SenrekiJyoCD, r.SenrekiChakujun, r.SenrekiShoukin, r.SenrekiBaba, r.SenrekiShibaDa,
                          r.SenrekiTrackCD);
      if (sameKind) {
        t.deductions.push_back({increment, r.SenrekiHiduke});
        t.running -= increment;
      }
    }
    r.SenrekiBaba = "　";
    BlankSenrekiResult(r);
    p.UmaPaneMikakutei = 1;
    return true;
  }
  const std::string result = r.SenrekiChakujun;
  if (!NoRun(result)) {
    if (!Central(r.SenrekiJyoCD)) {
      ChangeConditionTexts(p, r, result, true);
      p.UmaPaneShoukinKei = std::to_string(Amount(p.UmaPaneShoukinKei) + r.SenrekiShoukin);
    }
    if (final) CountInList(t, result);
  }
  // The size test keeps out longer texts such as "12", which also sort between "1" and "5".
  if (row == 1 && kind >= "1" && kind <= "5" && kind.size() == 1) {
    BlankSenrekiResult(r);
    p.UmaPaneMikakutei = 1;
  } else if (row == 1 && UmaMode == 1 && kind == "6" && !NoRun(result)) {
    // Kind 6 is not final to IsFinal, so the tally has not counted this race yet and CountInList
    // below cannot count it twice.
    p.UmaPaneZen = IncChakudosu(p.UmaPaneZen, result);
    ChangeConditionTexts(p, r, result, true);
    UmaWork.Starts += 1;
    if (result == "01" || result == "02") UmaWork.Rentai += 1;
    if (sameKind) t.shuutoku += increment;
    p.UmaPaneShoukinKei = std::to_string(Amount(p.UmaPaneShoukinKei) + r.SenrekiShoukin);
    CountInList(t, result);
  }
  return true;
}

std::int64_t ShuutokuAfterList(const CareerTally& t, bool asOfMode, const std::string& newest,
                               std::int32_t birthYear) {
  constexpr const char* kNoHalving = "20190601";
  std::int64_t money = t.shuutoku;
  // With money 400 and finalSum 1000, 500 >= 400 means halved. A deduction of 300 dated 20100501
  // for a horse born in 2007 (age 3) then takes only 150 and leaves 250. If newest is 20100404 in
  // as-of mode, the horse was still three, so the 250 is doubled to 500.
  const bool halved = t.finalSum / 2 >= money;
  // The class change of year's summer; "" (before every date) outside the table.
  const auto change = [](std::int32_t year) {
    const std::int32_t i = std::max(year - 2000, 1);
    return i < static_cast<std::int32_t>(SeasonStartTbl.size()) ? SeasonStartTbl[static_cast<std::size_t>(i)]
                                                                  : std::string();
  };
  // A missing change date gives false, so the rule for four-year-olds then treats the race as run
  // after the change.
  const auto before = [](const std::string& date, const std::string& entry) { return !entry.empty() && date < entry; };
  for (const ShuutokuDeduction& d : t.deductions) {
    const std::int32_t year = ValInt(d.date.substr(0, 4));
    const std::int32_t age = year - birthYear;
    const bool half = halved && d.date < kNoHalving &&
                      (before(d.date, SeasonStartTbl[6]) || age <= 3 || (age == 4 && before(d.date, change(year))));
    money -= half ? d.amount / 2 : d.amount;
  }
  const std::int32_t year = ValInt(newest.substr(0, std::min<std::size_t>(4, newest.size())));
  if (halved && asOfMode && newest < kNoHalving && year != 0) {
    const bool afterChange = year >= 2006 && year - birthYear >= 4 && !before(newest, change(year));
    if (!afterChange) money *= 2;
  }
  return std::max<std::int64_t>(0, money);
}

std::string RentaiText(double starts, double rentai) {
  if (starts <= 0) return "0";
  // Rounds to whole per mille, then sets the point before the last digit: 3 of 7 gives 429 and
  // "42.9", 1 of 200 gives 5 and "0.5".
  const std::int64_t v = static_cast<std::int64_t>(std::trunc(rentai / starts * 1000 + 0.5));
  if (v >= 1000) return "100";
  if (v <= 0) return "0";
  if (v < 10) return "0." + std::to_string(v);
  const std::string d = std::to_string(v);
  return d.substr(0, d.size() - 1) + "." + d.back();
}

void FinishCareer(int pane, CareerTally& t) {
  UmaPane& p = UmaPanes[pane];
  p.UmaPaneShuutoku = std::to_string(ShuutokuAfterList(
      t, UmaMode == 0, p.UmaPaneSenrekiCount >= 1 ? p.Senreki[1].SenrekiHiduke : std::string(), p.UmaPaneBirthYear));
  p.UmaPaneFusoku = static_cast<std::int32_t>(UmaWork.Starts) - static_cast<std::int32_t>(t.finals);
  // The list holds more final runs than the record counts, say 5 against 3, so the record is
  // behind and the list's own totals replace it. This must precede RentaiText, which reads the
  // replaced values. UmaPaneFusoku itself stays negative.
  if (p.UmaPaneFusoku < 0) {
    UmaWork.Starts = static_cast<double>(t.finals);
    UmaWork.Rentai = static_cast<double>(t.wins + t.seconds);
    p.UmaPaneZen = ListCounts(t.wins, t.seconds, t.thirds, t.others);
    std::int64_t sum = 0;
    for (int i = 1; i <= p.UmaPaneSenrekiCount; ++i) sum += p.Senreki[i].SenrekiShoukin;
    p.UmaPaneShoukinKei = std::to_string(sum);
  }
  p.UmaPaneRentai = RentaiText(UmaWork.Starts, UmaWork.Rentai);
  p.UmaPaneJisseki = JissekiText(pane);
  FillIntervals(pane);
  FillAptitude(pane);
}

}  // namespace tavrin
