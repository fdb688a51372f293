/*
 * Turns a typed name into hit entries by scanning fixed-length store records. Each of the three
 * searches cuts the text to a key, works out which store files to read, gets their bytes from
 * ReadRecords and walks them with EachRecord, whose callback filters, adds an entry and stores a
 * detail text under the same code. A null from ReadRecords or a kStop from the callback ends the
 * search. What was gathered up to then is still returned, with faults or tooMany telling why the
 * scan was short. The horse and breeding-horse searches match the start of the name, the person
 * search any part of it.
 */
#include "explorers/search_hits.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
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

// Ends a scan: the limit was reached, or a file could not be read.
enum class Scan { kGoOn, kStop };

// text cut to width bytes on a character boundary and filled out with
// half-width blanks to width.
std::string Fixed(std::string_view text, std::size_t width) {
  // The cut may leave fewer than width bytes when a two-byte character would straddle the edge;
  // resize then fills the gap, so the code that follows the name in an entry starts at a fixed
  // offset.
  std::string s = sys::SjisSafeLeft(text, width);
  s.resize(width, ' ');
  return s;
}

bool BeginsWith(std::string_view name, std::string_view text) { return SjisFind(name, text) == 0; }

// The records of the store file at path, through the store's memory: none
// for a missing file; null for one that is damaged or cannot be read (noted
// in faults), which ends the search.
std::shared_ptr<const std::string> ReadRecords(const std::string& path, StoreFaults& faults) {
  // One shared empty string stands for a missing file. It holds zero records, so a caller scans
  // nothing and goes on to its next file.
  static const auto none = std::make_shared<const std::string>();
  if (path.empty()) return none;
  std::shared_ptr<const std::string> bytes = StoreBytesAt(path, faults);
  // A null without a noted fault means that the file is missing; with a fault the null is passed
  // on, and callers take it as the end of the search.
  if (!bytes && !faults.Any()) return none;
  return bytes;
}

// Calls visit on each live record of bytes, the last one first when
// backwards; stops when visit says so.
template <class Visit>
Scan EachRecord(const std::string& bytes, std::size_t length, bool backwards, Visit visit) {
  // The division drops a tail shorter than one record: 2500 bytes with a length of 1000 give two
  // records. Empty bytes give none.
  const std::size_t count = bytes.size() / length;
  for (std::size_t k = 0; k < count; ++k) {
    // With three records, backwards visits 2, 1, 0. Counting k upwards avoids running an unsigned
    // index below zero.
    const std::size_t i = backwards ? count - 1 - k : k;
    // The view points into bytes, so visit has to copy whatever it wants to keep beyond the scan.
    const std::string_view rec(bytes.data() + i * length, length);
    if (DataKind(rec) == '0') continue;
    if (visit(rec) == Scan::kStop) return Scan::kStop;
  }
  return Scan::kGoOn;
}

// "1986年生", or "生年不明" for a year that is no year.
std::string BornText(std::string_view year) {
  const std::int32_t y = ValInt(std::string(year));
  return y >= 1000 && y <= 9999 ? std::to_string(y) + "年生" : "生年不明";
}

// "2019年生 牝 池田健一" of a horse record: birth year (from the horse id),
// sex, trainer (none for a horse without a stable).
std::string UmaDetail(std::string_view rec) {
  const std::string_view sex = FieldText(rec, UM::SexCD);
  std::string detail = BornText(FieldText(rec, UM::KettoNum).substr(0, 4)) + " " +
                       (sex == "1" ? "牡" : sex == "2" ? "牝" : sex == "3" ? "ｾﾝ" : "？");
  const std::string trainer = TrimRightZen(std::string(FieldText(rec, UM::ChokyosiRyakusyo)));
  if (!trainer.empty()) detail += " " + trainer;
  return detail;
}

// "1986年生 牡" of a breeding-horse record.
std::string HansyokuDetail(std::string_view rec) {
  const std::string_view sex = FieldText(rec, HN::SexCD);
  return BornText(FieldText(rec, HN::BirthYear)) + " " + (sex == "1" ? "牡" : sex == "2" ? "牝" : "？");
}

// "1989年生 美浦" of a jockey or trainer record: birth year and
// affiliation (美浦, 栗東, 地方, 外国; none for another code).
std::string PersonDetail(std::string_view rec, bool kishu) {
  std::string detail = BornText(FieldText(rec, kishu ? KS::BirthDate : CH::BirthDate).substr(0, 4));
  static const char* const kAffiliations[] = {"美浦", "栗東", "地方", "外国"};
  const std::string_view tozai = FieldText(rec, kishu ? KS::TozaiCD : CH::TozaiCD);
  // The size and range test guards the array index: code "3" picks entry 2, 地方, while an empty or
  // other code leaves the birth year alone.
  if (tozai.size() == 1 && tozai[0] >= '1' && tozai[0] <= '4')
    detail += std::string(" ") + kAffiliations[tozai[0] - '1'];
  return detail;
}

// A year outside four digits gives an empty text, which callers use to skip the year or its path.
std::string YearText(std::int32_t year) { return year >= 1000 && year <= 9999 ? std::to_string(year) : ""; }

// The smallest year folder under the store below `below`; 0 when none.
std::int32_t OldestYearFolder(std::int32_t below) {
  std::int32_t oldest = 0;
  for (const std::string& name : sys::ListDirs(JraDataDir)) {
    const std::int32_t year = ValInt(name);
    // Names whose number is not positive are passed over. Since 0 means nothing found yet, the
    // first fitting year is taken whatever its size.
    if (year > 0 && year < below && (oldest == 0 || year < oldest)) oldest = year;
  }
  return oldest;
}

}  // namespace

// Sorts through separate keys, so the inserted ウ affects the order but does not show up in the
// entries. The texts are moved into the pairs and back, not copied.
void SortKensakuTbl(std::vector<std::string>& entries) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(entries.size());
  for (std::string& entry : entries) {
    std::string key;
    for (std::size_t i = 0; i < entry.size();) {
      // Stepping by whole characters keeps the comparison with ヴ from matching the trail byte of
      // one character and the lead byte of the next.
      const int len = sys::SjisCharLength(entry, i);
      if (entry.compare(i, static_cast<std::size_t>(len), "ヴ") == 0) key += "ウ";
      key.append(entry, i, static_cast<std::size_t>(len));
      i += static_cast<std::size_t>(len);
    }
    keyed.emplace_back(std::move(key), std::move(entry));
  }
  // Comparing only the keys, together with the stable sort, leaves entries with equal keys in the
  // order in which the scan found them.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) entries[i] = std::move(keyed[i].second);
}

// For the year 2024, index 0 gives 2022, index 1 gives 2021, index 2 gives 2020 down to 2008 and
// index 3 gives 2022 down to 2008. Both ends are included.
std::vector<std::int32_t> UmaKensakuYears(std::int32_t bareiIndex, std::int32_t year) {
  std::int32_t newest = year - 2, oldest = year - 2;
  switch (bareiIndex) {
    case 0: break;
    case 1: newest = oldest = year - 3; break;
    case 2: newest = year - 4, oldest = year - 16; break;
    case 3: oldest = year - 16; break;
    default:
      // The folder found lies below year - 2, so the range runs downwards from newest. With no
      // such folder, year - 2 remains as the single year.
      if (const std::int32_t found = OldestYearFolder(year - 2); found > 0) oldest = found;
      break;
  }
  std::vector<std::int32_t> years;
  for (std::int32_t y = newest; y >= oldest; --y) years.push_back(y);
  return years;
}

KensakuResult GUmaInKensaku(const std::string& text, std::int32_t bareiIndex) {
  KensakuResult result;
  const std::string key = sys::SjisSafeLeft(text, 36);
  if (key.empty()) return result;
  // The bucket comes from the key and names one file per year, so a search reads a single file for
  // each birth year.
  const std::string bucket = KanaFileCode(key);
  for (const std::int32_t year : UmaKensakuYears(bareiIndex, TodayYear)) {
    const std::string yyyy = YearText(year);
    if (yyyy.empty()) continue;
    const std::shared_ptr<const std::string> bytes = ReadRecords(UMFilePath(JraDataDir, yyyy, bucket), result.faults);
    // The fault is already in result.faults; the hits from newer years are kept, sorted and
    // returned.
    if (!bytes) break;
    const Scan scan = EachRecord(*bytes, UM::kLength, true, [&](std::string_view rec) {
      const std::string_view name = FieldText(rec, UM::Bamei);
      if (!BeginsWith(name, key)) return Scan::kGoOn;
      // The limit is tested after the name has matched and before the hit is added. Exactly 5000
      // matches therefore leave tooMany false, and the 5001st sets it.
      if (result.entries.size() >= kUmaKensakuMax) {
        result.tooMany = true;
        return Scan::kStop;
      }
      const std::string id(FieldText(rec, UM::KettoNum));
      // The entry is 18 name bytes followed by the id. A longer name is cut here, although the
      // match was made on the full field.
      result.entries.push_back(Fixed(name, kUmaEntryName) + id);
      // A second record with the same id overwrites the detail but still adds its own entry.
      result.details[id] = UmaDetail(rec);
      return Scan::kGoOn;
    });
    if (scan == Scan::kStop) break;
  }
  SortKensakuTbl(result.entries);
  return result;
}

KensakuResult GShubobaInKensaku(const std::string& text, std::uint8_t kubun) {
  KensakuResult result;
  const std::string key = sys::SjisSafeLeft(text, 36);
  if (key.empty()) return result;
  std::vector<const char*> sexes;
  // kubun 1 leaves only "1" and kubun 2 only "2"; 0, or another value, keeps both, with "1"
  // searched first.
  if (kubun != 2) sexes.push_back("1");
  if (kubun != 1) sexes.push_back("2");
  bool stop = false;
  for (const char* sex : sexes) {
    // The breeding horses of one sex are spread over files numbered 00 to 99. A missing number
    // counts as empty and the loop goes on to the next.
    for (int nn = 0; nn < 100 && !stop; ++nn) {
      const std::string number = (nn < 10 ? "0" : "") + std::to_string(nn);
      const std::shared_ptr<const std::string> bytes = ReadRecords(HNFilePath(JraDataDir, sex, number), result.faults);
      if (!bytes) {
        stop = true;
        break;
      }
      // stop is true when the hit limit ended the scan; it is declared outside both loops so that
      // it ends the remaining files and the other sex too.
      stop = EachRecord(*bytes, HN::kLength, true, [&](std::string_view rec) {
               const std::string_view name = FieldText(rec, HN::Bamei);
               if (!BeginsWith(name, key)) return Scan::kGoOn;
               if (result.entries.size() >= kPersonKensakuMax) {
                 result.tooMany = true;
                 return Scan::kStop;
               }
               // Inside the callback this number is the breeding number and hides the file number
               // of the enclosing loop.
               const std::string number(FieldText(rec, HN::HansyokuNum));
               result.entries.push_back(Fixed(name, kShubobaEntryName) + number);
               result.details[number] = HansyokuDetail(rec);
               return Scan::kGoOn;
             }) == Scan::kStop;
    }
    if (stop) break;
  }
  SortKensakuTbl(result.entries);
  return result;
}

std::string PersonKensakuFile(PersonFile kind) {
  const char* type = kind == PersonFile::kKishu ? "KS" : "CH";
  for (const std::int32_t year : {static_cast<std::int32_t>(TodayYear), TodayYear - 1}) {
    const std::string path = YearFilePath(JraDataDir, type, YearText(year));
    // The file must exist, not merely have a path, so that early in a year, before the new file is
    // there, last year's is used.
    if (!path.empty() && sys::FileExists(path)) return path;
  }
  return {};
}

KensakuResult GPersonInKensaku(PersonFile kind, const std::string& text, bool activeOnly) {
  KensakuResult result;
  const std::string key = sys::SjisSafeLeft(text, 20);
  if (key.empty()) return result;
  const bool kishu = kind == PersonFile::kKishu;
  // With neither year's file present the path is empty, ReadRecords gives no records, and the
  // result is empty without a fault.
  const std::shared_ptr<const std::string> bytes = ReadRecords(PersonKensakuFile(kind), result.faults);
  if (!bytes) return result;
  const std::size_t length = kishu ? KS::kLength : CH::kLength;
  EachRecord(*bytes, length, false, [&](std::string_view rec) {
    // The trailing full-width spaces are taken off first so that the search text cannot match the
    // padding and Fixed can pad with half-width blanks instead.
    const std::string name = TrimRightZen(std::string(FieldText(rec, kishu ? KS::KisyuName : CH::ChokyosiName)));
    if (!SjisHolds(name, key)) return Scan::kGoOn;
    if (result.entries.size() >= kPersonKensakuMax) {
      result.tooMany = true;
      return Scan::kStop;
    }
    if (activeOnly && FieldText(rec, kishu ? KS::DelKubun : CH::DelKubun) == "1") return Scan::kGoOn;
    const std::string code(FieldText(rec, kishu ? KS::KisyuCode : CH::ChokyosiCode));
    result.entries.push_back(Fixed(name, kPersonEntryName) + code);
    result.details[code] = PersonDetail(rec, kishu);
    return Scan::kGoOn;
  });
  SortKensakuTbl(result.entries);
  return result;
}

}  // namespace tavrin
