/*
 * Turns fixed-length jockey or trainer records into a ranked table, its display rows and
 * name-search hits. A layout picked by kind lets the same loops read both record types.
 * ComputeLeading loads the chosen year first and then, unless career totals are wanted, the next
 * year's file; that order matters because the second load skips codes already in the table.
 * Sorting follows both loads, and LeadingRows relies on the sorted order to number rows and find
 * ties. The search reads a year file directly and uses no table.
 */
#include "store/leading_table.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "store/layouts_master.h"
#include "store/record.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

const std::string kFourZen = "　　　　";

struct Layout {
  int length;
  Field code, delKubun, birthDate, name, tozai;
  Field syotai;  // the first 8 bytes of the region name
  RepeatedField flat, jump;
  // Upper limit in bytes for the name kept in an entry.
  std::size_t nameBytes;
  // True for jockeys: their home region is followed by a trainer's name in brackets.
  bool trainerOfStable;
};

// The region field is narrowed to 8 bytes so that a blank one compares equal to kFourZen.
Layout LayoutOf(LeadingKind kind) {
  if (kind == LeadingKind::kKishu)
    return {KS::kLength, KS::KisyuCode, KS::DelKubun, KS::BirthDate, KS::KisyuName, KS::TozaiCD,
            {KS::Syotai.pos, 8, KS::Syotai.kind}, KS::ChakuKaisuHeichi, KS::ChakuKaisuSyogai, 34, true};
  return {CH::kLength, CH::ChokyosiCode, CH::DelKubun, CH::BirthDate, CH::ChokyosiName, CH::TozaiCD,
          {CH::Syotai.pos, 8, CH::Syotai.kind}, CH::ChakuKaisuHeichi, CH::ChakuKaisuSyogai, 32, false};
}

// Keeps the last five digits of the zero-padded number: 1 of 8 gives 1250, then "00001250", then
// "01250". A count equal to the total gives "10000", which still fits, so count must not exceed
// total.
std::string RateText(std::int32_t count, std::int32_t total) {
  if (total <= 0) return "00000";
  const auto n = static_cast<std::int64_t>(static_cast<double>(count) / total * 10000 + 0.5);
  const std::string s = "0000" + std::to_string(n);
  return s.substr(s.size() - 5);
}

std::string Affiliation(std::string_view rec, const Layout& l, const std::string& tozai) {
  static const char* const kNames[] = {"美浦", "栗東", "地方", "外国"};
  // The range test also guards the array index below.
  if (tozai.size() != 1 || tozai[0] < '1' || tozai[0] > '4') return "　　";
  std::string s = kNames[tozai[0] - '1'];
  // Home regions show the stable's trainer for jockeys and nothing more for trainers; the other
  // two regions show the record's region name unless it is blank.
  if (tozai == "1" || tozai == "2") {
    if (!l.trainerOfStable) return s;
    const std::string trainer(FieldText(rec, KS::ChokyosiRyakusyo));
    return s + (trainer == kFourZen ? "(フリー　)" : "(" + trainer + ")");
  }
  const std::string region(FieldText(rec, l.syotai));
  return region == kFourZen ? s : s + "(" + region + ")";
}

std::string AgeText(std::string_view rec, const Layout& l, std::int32_t year, std::int32_t yearOffset,
                    const std::string& today) {
  const std::string birth(FieldText(rec, l.birthDate));
  if (birth == "00000000" || birth.size() != 8) return "？";
  // With offset -1 the next year's file gives the same age as the year's own: born 1980, file
  // 2024, 2024 - 1980 - 1 = 43.
  std::int32_t age = year - ValInt(birth.substr(0, 4)) + yearOffset;
  // Only a table of the current year looks at the birthday: month and day compare as text, and one
  // still to come this year takes a year off. Past years show the age reached in that year.
  if (today.size() == 8 && year == ValInt(today.substr(0, 4)) && yearOffset == 0 &&
      birth.substr(4, 4) > today.substr(4, 4))
    --age;
  return std::to_string(age);
}

void Fill(LeadingEntry& e, std::string_view rec, const Layout& l, int block) {
  const std::string flat(FieldText(rec, l.flat.At(block)));
  const std::string jump(FieldText(rec, l.jump.At(block)));
  // Counts are six digits each, numbered from 1; a group too short to hold the wanted one yields
  // 0.
  auto count = [](const std::string& group, int i) {
    return group.size() >= static_cast<std::size_t>(6 * i) ? ValInt(group.substr(6 * (i - 1), 6)) : 0;
  };
  e.wins = count(flat, 1) + count(jump, 1);
  e.seconds = count(flat, 2) + count(jump, 2);
  e.thirds = count(flat, 3) + count(jump, 3);
  e.others = 0;
  for (int i = 4; i <= 6; ++i) e.others += count(flat, i) + count(jump, i);
  const std::int32_t total = e.wins + e.seconds + e.thirds + e.others;
  e.winRate = RateText(e.wins, total);
  e.rentaiRate = RateText(e.wins + e.seconds, total);
  e.fukuRate = RateText(e.wins + e.seconds + e.thirds, total);
}

// The text a search orders by: every "ヴ" read as "ウヴ".
std::string SortKey(const std::string& hit) {
  std::string out;
  // The step of 2 passes over the two bytes of the character just replaced. In Shift-JIS it sorts
  // behind "ン", so without the replacement such names would land after nearly all other katakana
  // names.
  for (std::size_t at = 0, next; at < hit.size(); at = next + 2) {
    next = SjisFind(hit, "ヴ", at);
    if (next == std::string::npos) {
      out += hit.substr(at);
      break;
    }
    out += hit.substr(at, next - at) + "ウヴ";
  }
  return out;
}

}  // namespace

std::string LeadingFilePath(LeadingKind kind, std::int32_t year) {
  return YearFilePath(JraDataDir, kind == LeadingKind::kKishu ? "KS" : "CH", std::to_string(year));
}

// Misses add up over the whole walk and are not reset by a hit: with files for 2024, 2022 and 2020
// only, the walk stops at 2021 and returns 2024 and 2022.
std::vector<std::int32_t> LeadingYears(LeadingKind kind, std::int32_t todayYear) {
  std::vector<std::int32_t> years;
  int misses = 0;
  for (std::int32_t y = todayYear; y > 0 && misses < 2; --y) {
    if (sys::FileExists(LeadingFilePath(kind, y)))
      years.push_back(y);
    else
      ++misses;
  }
  return years;
}

void LoadLeading(LeadingKind kind, LeadingTable& table, bool career, std::int32_t year, std::int32_t yearOffset,
                 const std::string& today) {
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(LeadingFilePath(kind, year), table.faults);
  if (!bytes) return;
  const Layout l = LayoutOf(kind);
  // Filled once, before the loop, so it holds the persons of the earlier load and not those added
  // from this file.
  std::unordered_set<std::string> known;
  if (yearOffset == -1)
    for (const LeadingEntry& e : table.entries) known.insert(e.code);
  // Blocks count from 1: own year, year before, career.
  const int block = career ? 3 : (yearOffset == 0 ? 1 : 2);
  // A trailing piece shorter than one record is ignored.
  for (std::size_t at = 0; at + static_cast<std::size_t>(l.length) <= bytes->size(); at += l.length) {
    const std::string_view rec = std::string_view(*bytes).substr(at, static_cast<std::size_t>(l.length));
    const std::string made(MakeDate(rec));
    // Taken before the skips below, so records that add no entry still move the date forward.
    if (made > table.asOf) table.asOf = made;
    std::string code(FieldText(rec, l.code));
    if (yearOffset == -1 && known.count(code)) continue;
    if (static_cast<std::int32_t>(table.entries.size()) == kLeadingLimit) {
      table.cut = true;
      // Goes on instead of stopping, so that later records still count towards asOf.
      continue;
    }
    LeadingEntry e;
    e.code = std::move(code);
    e.age = AgeText(rec, l, year, yearOffset, today);
    e.name = TrimRightZen(sys::SjisSafeLeft(FieldText(rec, l.name), l.nameBytes));
    e.tozai = std::string(FieldText(rec, l.tozai));
    e.shozoku = Affiliation(rec, l, e.tozai);
    Fill(e, rec, l, block);
    table.entries.push_back(std::move(e));
  }
}

LeadingTable ComputeLeading(LeadingKind kind, bool career, std::int32_t year, const std::string& today) {
  LeadingTable table;
  LoadLeading(kind, table, career, year, 0, today);
  if (!career) LoadLeading(kind, table, false, year + 1, -1, today);
  std::stable_sort(table.entries.begin(), table.entries.end(), [](const LeadingEntry& a, const LeadingEntry& b) {
    if (a.wins != b.wins) return a.wins > b.wins;
    if (a.seconds != b.seconds) return a.seconds > b.seconds;
    if (a.thirds != b.thirds) return a.thirds > b.thirds;
    return a.others > b.others;
  });
  // The next year's file can carry later dates: a 2023 table that met 20240107 shows 20231231.
  if (ValInt(table.asOf.substr(0, 4)) > year) table.asOf = std::to_string(year) + "1231";
  return table;
}

std::string LeadingAsOfLabel(const std::string& asOf) {
  // ValInt drops the leading zeros, so "0527" reads as month 5, day 27.
  if (asOf.size() != 8) return "";
  return "（" + ToZenkaku(std::to_string(ValInt(asOf.substr(4, 2)))) + "月" +
         ToZenkaku(std::to_string(ValInt(asOf.substr(6, 2)))) + "日現在）";
}

std::string LeadingRatePercent(const std::string& rate) {
  if (rate.size() < 4) return "  0%";
  std::int32_t n = ValInt(rate.substr(0, 3));
  // The fourth digit is tenths of a percent: "09950" becomes 99, then 100, which still fills only
  // three places.
  if (rate[3] >= '5') ++n;
  return RightAligned(n, 3) + "%";
}

std::vector<LeadingRow> LeadingRows(const LeadingTable& table, std::int32_t region, bool jraOnly) {
  std::vector<LeadingRow> rows;
  const LeadingEntry* previous = nullptr;
  for (const LeadingEntry& e : table.entries) {
    if (region == 2 && e.tozai != "2") continue;
    if (region == 3 && e.tozai != "1") continue;
    if (jraOnly && e.tozai != "1" && e.tozai != "2") continue;
    LeadingRow row;
    // Counts the rows already shown, not table entries, so a filtered list starts again from 1.
    const auto r = static_cast<std::int32_t>(rows.size() + 1);
    // Only the first three counts decide a tie; others affects the order but not the rank. Two
    // rows at rank 1 are followed by rank 3.
    if (previous && previous->wins == e.wins && previous->seconds == e.seconds && previous->thirds == e.thirds)
      row.cells[0] = rows.back().cells[0];
    else
      row.cells[0] = r < 10 ? "  " + ToZenkaku(std::to_string(r)) : RightAligned(r, 4);
    std::string name = sys::SjisSafeLeft(e.name + "　　　　　　", 12);
    // Makes up the width when the cut comes out shorter than 12 bytes, keeping the columns
    // aligned.
    name.resize(12, ' ');
    row.cells[1] = " " + name + " (" + e.age + ")";
    row.cells[2] = RightAligned(e.wins, 4);
    row.cells[3] = RightAligned(e.seconds, 4);
    row.cells[4] = RightAligned(e.thirds, 4);
    row.cells[5] = RightAligned(e.others, 5);
    row.cells[6] = LeadingRatePercent(e.winRate);
    row.cells[7] = LeadingRatePercent(e.rentaiRate);
    row.cells[8] = LeadingRatePercent(e.fukuRate);
    row.cells[9] = " " + e.shozoku;
    row.code = e.code;
    rows.push_back(std::move(row));
    previous = &e;
  }
  return rows;
}

LeadingSearch SearchLeadingNames(LeadingKind kind, const std::string& key, bool activeOnly,
                                 std::int32_t todayYear) {
  LeadingSearch out;
  const std::string k = sys::SjisSafeLeft(key, 18);
  if (k.empty()) return out;
  std::string path = LeadingFilePath(kind, todayYear);
  if (!sys::FileExists(path)) path = LeadingFilePath(kind, todayYear - 1);
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, out.faults);
  if (!bytes) return out;
  const Layout l = LayoutOf(kind);
  for (std::size_t at = 0; at + static_cast<std::size_t>(l.length) <= bytes->size(); at += l.length) {
    const std::string_view rec = std::string_view(*bytes).substr(at, static_cast<std::size_t>(l.length));
    const std::string name = TrimRightZen(std::string(FieldText(rec, l.name)));
    // Tests the whole name, so the match may lie beyond the 18 bytes listed.
    if (!SjisHolds(name, k)) continue;
    if (static_cast<std::int32_t>(out.hits.size()) == kLeadingSearchLimit) {
      out.tooMany = true;
      // A full list keeps the first matches in file order; sorting happens only afterwards.
      break;
    }
    if (activeOnly && FieldText(rec, l.delKubun) == "1") continue;
    std::string hit = sys::SjisSafeLeft(name, 18);
    // The fixed width puts the code at offset 18 of each hit.
    hit.resize(18, ' ');
    out.hits.push_back(hit + std::string(FieldText(rec, l.code)));
  }
  // The keys include the code, so persons with the same listed name come in code order.
  std::stable_sort(out.hits.begin(), out.hits.end(),
                   [](const std::string& a, const std::string& b) { return SortKey(a) < SortKey(b); });
  return out;
}

}  // namespace tavrin
