/*
 * Fills one pane of the global UmaPanes from stored records: header, finish counts, sale price and
 * then the past races. LoadUmaPane runs the steps in a fixed order, since the header yields the
 * money the race walk starts from and the counts yield the number of starts. Each race goes
 * through LoadSenrekiRow and then ApplyRowRules. UmaWork and the CareerTally carry values between
 * the steps, FinishCareer closes the load, and damage met on the way gathers in the returned
 * StoreFaults.
 */
#include "views/uma_career.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/hour_glass.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "racecard/horse_race_index.h"
#include "store/day_files.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "views/uma_career_row.h"
#include "views/uma_career_stats.h"
#include "views/uma_career_work.h"

namespace tavrin {
namespace {

std::int64_t Amount(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// i counts from 1 and each count is three digits wide, so i = 2 starts 3 past group.pos.
Field CountOf(Field group, int i) { return {group.pos + (i - 1) * 3, 3, FieldKind::kDigits}; }

std::string CountColumn(std::int64_t count, std::int64_t cap) {
  // With cap 99 a count of 120 shows as 99, and a single digit gets a blank so that it is as wide
  // as two digits.
  count = std::clamp<std::int64_t>(count, 0, cap);
  return count < 10 ? " " + std::to_string(count) : std::to_string(count);
}

// A finishing-count text of one or two count blocks of the horse record.
std::string BlockCounts(std::string_view um, Field a, const Field* b, std::int64_t cap) {
  // Slot 0 is unused, as the counts of a block are numbered from 1. Counts 4 to 6 share the last
  // column: 3, 12, 0, 1, 2, 4 give " 3.12. 0. 7".
  std::int64_t c[7] = {};
  for (int i = 1; i <= 6; ++i) c[i] = FieldInt(um, CountOf(a, i)) + (b ? FieldInt(um, CountOf(*b, i)) : 0);
  return CountColumn(c[1], cap) + "." + CountColumn(c[2], cap) + "." + CountColumn(c[3], cap) + "." +
         CountColumn(c[4] + c[5] + c[6], cap);
}

// One lookup, no chain: for a local horse 05 becomes 21 and stays so, although the other table
// turns 21 into 00. Unlisted codes pass unchanged.
std::string Remap(const std::string& code, bool local) {
  static const char* const kLocal[][2] = {{"05", "21"}, {"09", "23"}, {"10", "24"}, {"11", "22"}, {"12", "25"}, {"40", "41"}};
  static const char* const kHome[][2] = {{"21", "00"}, {"22", "06"}, {"23", "03"}, {"24", "04"}, {"25", "08"}, {"41", "20"}};
  for (const auto& pair : local ? kLocal : kHome) {
    if (code == pair[0]) return pair[1];
  }
  return code;
}

std::string RemoveAll(std::string text, const std::string& what) {
  // The search goes on from the cut, so three blanks less a pair leave one blank. An empty what
  // would loop for ever.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

// The header of the pane from its horse record; false without one (a
// damaged horse file noted in faults).
bool ReadHorseHeader(int pane, std::string& um, StoreFaults& faults) {
  UmaPane& p = UmaPanes[pane];
  um = CachedUMRecord(p.UmaPaneName, p.UmaPaneKettou, faults);
  if (um.empty()) return false;
  p.UmaPaneMasshou = FieldText(um, UM::DelKubun);
  const std::string birth(FieldText(um, UM::BirthDate));
  p.UmaPaneBirthYear = ValInt(p.UmaPaneKettou.substr(0, 4));
  p.UmaPaneBirthDate = p.UmaPaneKettou.substr(0, 4) + "/" + birth.substr(4, 2) + "/" + birth.substr(6, 2);
  const std::int32_t tozai = FieldInt(um, UM::TozaiCD);
  static const char* const kShozoku[] = {"厩舎", "美浦", "栗東", "地方", "外国"};
  p.UmaPaneShozoku = tozai >= 1 && tozai <= 4 ? kShozoku[tozai] : kShozoku[0];
  p.UmaPaneUMChouCode = FieldText(um, UM::ChokyosiCode);
  p.UmaPaneUMChouName = FieldTrim(um, UM::ChokyosiRyakusyo);

  // Mode 1 takes the age as of today, otherwise it is as of the request: 2024 less 2021 gives 3,
  // written full-width. Ages of 10 and up stay half-width.
  const std::int32_t year = UmaMode == 1 ? ValInt(TodayStr.substr(0, 4)) : ValInt(UmaHiduke.substr(0, 4));
  const std::int32_t age = year - p.UmaPaneBirthYear;
  const std::string sex(FieldText(um, UM::SexCD));
  p.UmaPaneSeirei = (age >= 0 && age < 10 ? ToZenkaku(std::to_string(age)) : std::to_string(age)) + "歳" +
                    (sex == "1" ? "牡" : sex == "2" ? "牝" : sex == "3" ? "ｾﾝ" : "");
  // Fixed here because UmaPaneShozoku can be replaced by a region name further down.
  const bool local = p.UmaPaneShozoku == "地方";
  p.UmaPaneUMKigou = Remap(std::string(FieldText(um, UM::UmaKigoCD)), local);
  std::string kigou = GetKigouLabel(UmaMode == 0 && !p.UmaPaneKigou.empty() ? p.UmaPaneKigou : p.UmaPaneUMKigou);
  p.UmaPaneSeirei += kigou.empty() ? " " : kigou;
  p.UmaPaneKeiro = GetKeiroName(std::string(FieldText(um, UM::KeiroCD)));
  p.UmaPaneChichiCode = FieldText(um, UM::KettoHansyokuNum.At(1));
  p.UmaPaneChichiName = FieldTrim(um, UM::KettoBamei.At(1));
  p.UmaPaneHahaCode = FieldText(um, UM::KettoHansyokuNum.At(2));
  p.UmaPaneHahaName = FieldTrim(um, UM::KettoBamei.At(2));
  p.UmaPaneHahaChichiName = FieldTrim(um, UM::KettoBamei.At(5));
  if (local) {
    const std::string region(FieldText(um, UM::Syotai).substr(0, 6));
    if (region != "　　　") p.UmaPaneShozoku = NormalizeName(region);
  } else if (p.UmaPaneShozoku == "外国") {
    p.UmaPaneShozoku = GetKokumeiShort(std::string(FieldText(um, UM::Syotai).substr(0, 10)));
  }
  p.UmaPaneSeisanCode = FieldText(um, UM::BreederCode);
  p.UmaPaneSeisanName = ToHankaku(RemoveAll(RemoveAll(std::string(FieldText(um, UM::BreederName)), "　"), "  "));
  p.UmaPaneUMBanushiCode = FieldText(um, UM::BanusiCode);
  p.UmaPaneBanushiName = ToHankaku(RemoveAll(FieldTrim(um, UM::BanusiName), "　"));
  // The first amount is widened so that the sum runs in 64 bits; four 32-bit amounts could
  // overflow.
  p.UmaPaneShoukinKei = std::to_string(static_cast<std::int64_t>(FieldInt(um, UM::RuikeiHonsyoHeiti)) +
                                       FieldInt(um, UM::RuikeiHonsyoSyogai) + FieldInt(um, UM::RuikeiFukaHeichi) +
                                       FieldInt(um, UM::RuikeiFukaSyogai));
  p.UmaPaneShuutoku =
      std::to_string(FieldInt(um, UmaShibaDa == "障" ? UM::RuikeiSyutokuSyogai : UM::RuikeiSyutokuHeichi));
  return true;
}

void ReadHorseCounts(int pane, std::string_view um) {
  UmaPane& p = UmaPanes[pane];
  const auto pair = [&](const Field& a, const Field& b) { return BlockCounts(um, a, &b, 99); };
  p.UmaPaneShibaRyou = pair(UM::ChakuKaisuJyotai.At(1), UM::ChakuKaisuJyotai.At(2));
  p.UmaPaneShibaOmo = pair(UM::ChakuKaisuJyotai.At(3), UM::ChakuKaisuJyotai.At(4));
  p.UmaPaneDartRyou = pair(UM::ChakuKaisuJyotai.At(5), UM::ChakuKaisuJyotai.At(6));
  p.UmaPaneDartOmo = pair(UM::ChakuKaisuJyotai.At(7), UM::ChakuKaisuJyotai.At(8));
  p.UmaPaneMigi = pair(UM::ChakuKaisuBa.At(2), UM::ChakuKaisuBa.At(5));
  p.UmaPaneHidari = pair(UM::ChakuKaisuBa.At(3), UM::ChakuKaisuBa.At(6));
  p.UmaPaneShougai = BlockCounts(um, UM::ChakuKaisuBa.At(7), nullptr, 99);
  p.UmaPaneZen = BlockCounts(um, UM::ChakuSogo, nullptr, 999);
  // Starts is the sum of all six counts, without the 999 cap of the text above. UmaWork is shared
  // by both panes and holds the figures of the pane loaded last.
  std::int64_t all = 0;
  for (int i = 1; i <= 6; ++i) all += FieldInt(um, CountOf(UM::ChakuSogo, i));
  UmaWork.Starts = static_cast<double>(all);
  UmaWork.Rentai = static_cast<double>(FieldInt(um, CountOf(UM::ChakuSogo, 1)) + FieldInt(um, CountOf(UM::ChakuSogo, 2)));
}

}  // namespace

std::string ShikaText(const std::string& hsRecord) {
  const std::string price(FieldText(hsRecord, HS::Price));
  const std::int64_t yen = std::strtoll(price.c_str(), nullptr, 10);
  if (yen <= 0) return {};
  // Integer division keeps whole units: 12345678 yen gives 1234万.
  return std::to_string(yen / 10000) + "万";
}

StoreFaults LoadUmaPane(int pane, const std::function<void()>& pump) {
  StoreFaults faults;
  UmaPane& p = UmaPanes[pane];
  // Done before the name test, so a pane with no horse does not keep showing the rows of the one
  // before.
  for (SenrekiRow& r : p.Senreki) r.SenrekiKeibajou.clear();
  if (p.UmaPaneName.empty()) return faults;
  UIReadyGuard notReady;
  HourGlassCursor hourglass;
  // Each run's day is checked once, however many rows touch it.
  const RaceDayFilesHeld days;

  std::string um;
  if (!ReadHorseHeader(pane, um, faults)) {
    p.UmaPaneSenrekiCount = 0;
    return faults;
  }
  ReadHorseCounts(pane, um);

  p.UmaPaneShika.clear();
  std::string path;
  const std::int32_t at = FindHSRecord(p.UmaPaneKettou, path, faults);
  std::string hs;
  if (ReadStoredRecord(path, at, HS::kLength, hs, faults) == ReadResult::kFound) p.UmaPaneShika = ShikaText(hs);

  p.UmaPaneSenrekiCount = 0;
  // Needs Starts from ReadHorseCounts: 12 starts give 13.
  p.UmaPaneSenmeBase = static_cast<std::int32_t>(std::llround(UmaWork.Starts)) + 1;
  p.UmaPaneMikakutei = 0;
  // LoadSenrekiRow writes this for the races it reads; without the reset a horse with no races
  // would keep the value of the former load.
  UmaWork.DataKubun = "0";
  CareerTally tally;
  tally.shuutoku = Amount(p.UmaPaneShuutoku);
  tally.running = tally.shuutoku;
  const std::optional<std::vector<std::string>> index = CheckedHorseRaces(p.UmaPaneKettou, faults);
  if (index) {
    int row = 0;
    for (auto it = index->rbegin(); it != index->rend() && row < kSenrekiMax; ++it) {
      // Rows fill from 1 without gaps: a refused race gives its number back, and the next race
      // reuses the slot.
      ++row;
      const std::string key = RaceKey(*it).Text();
      if (!LoadSenrekiRow(pane, row, key, tally.running, faults)) {
        // A refusal can come after the course name was filled in, and that name would make the
        // slot look used.
        p.Senreki[row].SenrekiKeibajou.clear();
        --row;
        continue;
      }
      if (!ApplyRowRules(pane, row, tally)) --row;
      if (pump) pump();
    }
    p.UmaPaneSenrekiCount = row;
  }
  FinishCareer(pane, tally);
  // Runs a damaged index or day file keeps out are no shortfall of the
  // service's data: the window names the file instead.
  if (faults.Any()) p.UmaPaneFusoku = 0;
  return faults;
}

}  // namespace tavrin
