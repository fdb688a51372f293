/*
 * Keeps the watch list of horses in one file per year: a header line, then records of fixed
 * length. Reading yields the records that are whole and a status that tells of damage. An edit
 * reads a year, changes its records in memory and has WriteYear replace the file, after a copy of
 * it is put aside if it was damaged. Edits over several years run from the newest back and stop at
 * the first failure, with the years before it already written. LoadNeraiumaIds fills the
 * program-wide NeraiumaIds, which the edits do not touch.
 */
#include "store/watch_file.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "core/race_key.h"
#include "core/watch_lists.h"
#include "store/layouts_user.h"
#include "store/record.h"
#include "store/record_checks.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

const std::string kHeader = "100\r\n";
// Fit counts on this being two bytes, as it is in Shift-JIS.
const std::string kZenSpace = "　";
// A record whose rank is none of these does not count as whole when it is read back.
const std::string kRanks[] = {"Ｓ", "Ａ", "Ｂ", "Ｃ"};
// The copies of damaged files kept beside them: .damaged, .damaged2, ...
constexpr int kKeptCopies = 99;

// text cut to width bytes at a character boundary, then padded with pad
// (full-width spaces, a blank for an odd byte left) to width.
std::string Fit(const std::string& text, int width, bool zen) {
  std::string out = sys::SjisSafeLeft(text, static_cast<std::size_t>(width));
  // With width 5 and a text of one two-byte character, the loop adds one full-width space (4
  // bytes) and the resize below the last blank.
  if (zen)
    while (static_cast<int>(out.size()) + 2 <= width) out += kZenSpace;
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

// An empty list would give the header alone; WriteYear deletes the file instead of writing that.
std::string Bytes(const std::vector<NeraiumaRecord>& records) {
  std::string bytes = kHeader;
  bytes.reserve(kHeader.size() + records.size() * NR::kLength);
  for (const NeraiumaRecord& r : records) bytes += NeraiumaRecordBytes(r);
  return bytes;
}

// The start of the first whole record at or after from. A record ends in
// CR LF, so the places looked at are the 118 bytes that end at each line
// break from there on. bytes.size() when there is none.
std::size_t NextRecordStart(std::string_view bytes, std::size_t from) {
  const std::size_t length = NR::kLength;
  for (std::size_t br = bytes.find("\r\n", from); br != std::string_view::npos; br = bytes.find("\r\n", br + 1)) {
    // The record ending at this break would begin before from, in bytes already passed. With from
    // 241, a break at 300 is skipped (302 < 359), while one at 357 gives the start 241.
    if (br + 2 < from + length) continue;
    const std::size_t at = br + 2 - length;
    // A stray line break fails this test and the search goes on, so a record of the wrong length
    // does not hide the good ones after it.
    if (IsWholeNeraiumaRecord(bytes.substr(at, length))) return at;
  }
  return bytes.size();
}

// What a damaged file is told to hold wrong: the header, or the first
// record by its place, and how many places more; and what is used of it.
std::string DamageText(bool header, std::size_t firstRecord, int places, std::size_t whole) {
  // A bad header is itself one of the places, and firstRecord is then not used. Without one,
  // firstRecord 3 and places 2 name the third record and one place more.
  std::string text = header ? "先頭の行が「100」ではありません"
                            : std::to_string(firstRecord) + "件目の登録が正しくありません";
  if (places > 1) text += "（ほか" + std::to_string(places - 1) + "か所）";
  return text + "。\nファイルはそのまま残し、正しく読めた" + std::to_string(whole) + "件の登録だけを使います。";
}

// A name beside path that holds no file yet, for the damaged file's copy.
std::optional<std::string> FreeCopyName(const std::string& path) {
  for (int n = 1; n <= kKeptCopies; ++n) {
    const std::string name = path + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
    // A folder of that name counts as taken too. With all the names in use the answer is none, and
    // WriteYear gives up the edit rather than the damaged bytes.
    if (!sys::FileExists(name) && !sys::DirectoryExists(name)) return name;
  }
  return std::nullopt;
}

// Replaces the file of file.year with records, or deletes it when there
// are none. A damaged file is first copied beside it, the copy's name
// added to w.keptCopies. On failure w says what failed.
void WriteYear(const NeraiumaYear& file, const std::vector<NeraiumaRecord>& records, NeraiumaWrite& w) {
  const std::string& path = file.status.path;
  w.path = path;
  // An error code of 0 becomes EIO, so a failure never carries the code of success.
  const auto fail = [&](const std::string& where, int error) {
    w.result = NeraiumaResult::kFailed;
    w.status = OperationFault(where, FileOperation::kWrite, error != 0 ? error : EIO);
  };
  // The copy comes before any change, because records holds only what could be parsed and the
  // rewrite drops the rest. If the copy fails, the edit ends with the file as it was.
  if (file.status.kind == FileFault::Kind::kDamaged) {
    const std::optional<std::string> copy = FreeCopyName(path);
    if (!copy) return fail(path + ".damaged", EEXIST);
    if (const sys::IoStatus copied = sys::CopyFile(path, *copy, true); !copied) return fail(*copy, copied.Error());
    w.keptCopies.push_back(*copy);
  }
  if (records.empty()) {
    if (!sys::FileExists(path)) return;
    if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted) fail(path, deleted.Error());
    return;
  }
  const std::string folder = path.substr(0, path.find_last_of('/'));
  // The first registration may come before the folder exists.
  if (!sys::DirectoryExists(folder)) {
    if (const sys::IoStatus made = sys::ForceDirectories(folder); !made) return fail(folder, made.Error());
  }
  const int error = sys::WriteFilesTogether({{path, Bytes(records)}}).front();
  if (error != 0) fail(path, error);
}

// The year file read for an edit; false, with w saying why, when it cannot
// be edited: unreadable, or more records than a year holds (they would be
// lost by a rewrite).
bool ReadForEdit(const std::string& yosouDir, std::int32_t year, NeraiumaYear& file, NeraiumaWrite& w) {
  file = ReadNeraiumaYear(yosouDir, year);
  w.path = file.status.path;
  // A missing file passes with no records and a damaged one with its whole records; WriteYear
  // deals with both.
  if (file.status.kind == FileFault::Kind::kRead) {
    w.result = NeraiumaResult::kFailed;
    w.status = file.status;
    return false;
  }
  if (file.cut) {
    w.result = NeraiumaResult::kFailed;
    w.status = DamagedFault(w.path, "登録が" + std::to_string(kNeraiumaYearLimit) + "件を超えています");
    return false;
  }
  return true;
}

}  // namespace

std::string NeraiumaFilePath(const std::string& yosouDir, std::int32_t year) {
  std::string y = std::to_string(year);
  // Padded to four digits: year 987 gives Nerai0987.dat.
  if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
  return yosouDir + "/Neraiuma/Nerai" + y + ".dat";
}

std::int32_t NeraiumaFileYear(const std::string& raceKey, std::int32_t currentYear) {
  const RaceKey key(raceKey);
  // A key without a usable date, or with the year 0000, is filed under the current year. The
  // digits are checked before std::stoi, which throws on text that is no number.
  if (raceKey.size() < 8 || !sys::IsAllDigits(key.Hiduke()) || key.Year() == "0000") return currentYear;
  return std::stoi(key.Year());
}

// The fields must follow the order of their positions in NR, and their widths with CR LF must add
// up to NR::kLength, else the file no longer parses. Only the name is padded with full-width
// spaces.
std::string NeraiumaRecordBytes(const NeraiumaRecord& r) {
  std::string out;
  out.reserve(NR::kLength);
  out += Fit(r.raceKey, NR::RaceKey.width, false);
  out += Fit(r.stopDate, NR::StopDate.width, false);
  out += Fit(r.horseId, NR::KettoNum.width, false);
  out += Fit(r.name, NR::Bamei.width, true);
  out += Fit(r.sex, NR::Sex.width, false);
  out += Fit(r.rank, NR::Rank.width, false);
  out += Fit(r.comment, NR::Comment.width, false);
  out += "\r\n";
  return out;
}

// Checks nothing itself: ParseNeraiumaYear passes it records already found whole,
// RegisterNeraiumaRecord one just built by NeraiumaRecordBytes.
NeraiumaRecord ParseNeraiumaRecord(const std::string& rec) {
  NeraiumaRecord r;
  r.raceKey = std::string(FieldText(rec, NR::RaceKey));
  r.stopDate = std::string(FieldText(rec, NR::StopDate));
  r.horseId = std::string(FieldText(rec, NR::KettoNum));
  r.name = std::string(FieldText(rec, NR::Bamei));
  r.sex = std::string(FieldText(rec, NR::Sex));
  r.rank = std::string(FieldText(rec, NR::Rank));
  r.comment = std::string(FieldText(rec, NR::Comment));
  return r;
}

// This one test both tells damage in ParseNeraiumaYear and finds the next good record in
// NextRecordStart. Loosened, it could let a slice that starts in the middle of a record pass as
// one.
bool IsWholeNeraiumaRecord(std::string_view rec) {
  // The length is tested first, so the fields read below lie inside rec.
  if (rec.size() != static_cast<std::size_t>(NR::kLength) || rec.substr(NR::kLength - 2) != "\r\n") return false;
  const std::string_view key = FieldText(rec, NR::RaceKey);
  const std::string_view stop = FieldText(rec, NR::StopDate);
  const std::string_view rank = FieldText(rec, NR::Rank);
  return (key == kNeraiumaNoRace || IsRaceKey(key)) && (stop == kNeraiumaWatched || IsRealDate(stop)) &&
         sys::IsAllDigits(FieldText(rec, NR::KettoNum)) && IsSjisText(FieldText(rec, NR::Bamei)) &&
         IsSjisText(FieldText(rec, NR::Sex)) && std::find(std::begin(kRanks), std::end(kRanks), rank) != std::end(kRanks) &&
         IsSjisText(FieldText(rec, NR::Comment));
}

NeraiumaYear ParseNeraiumaYear(std::string_view bytes, const std::string& path, std::int32_t year) {
  NeraiumaYear y;
  y.year = year;
  y.status.path = path;
  const bool header = bytes.substr(0, kHeader.size()) != kHeader;
  // Without the header nothing says where the first record starts, so it is searched for from byte
  // 0.
  std::size_t at = header ? NextRecordStart(bytes, 0) : kHeader.size();
  std::size_t firstBad = 0;  // the place (from 1) of the first record that is not whole
  int places = header ? 1 : 0;
  while (at < bytes.size()) {
    if (at + NR::kLength <= bytes.size() && IsWholeNeraiumaRecord(bytes.substr(at, NR::kLength))) {
      // Tested only when one more whole record turns up, so a file of exactly kNeraiumaYearLimit
      // records is not cut.
      if (static_cast<std::int32_t>(y.records.size()) == kNeraiumaYearLimit) {
        y.cut = true;
        break;
      }
      y.records.push_back(ParseNeraiumaRecord(std::string(bytes.substr(at, NR::kLength))));
      at += NR::kLength;
      continue;
    }
    // Noted for the first bad place only, and not after a bad header, which DamageText names
    // instead. With the 5-byte header and records of 118 bytes, at 241 gives (241 - 5) / 118 + 1 =
    // 3.
    if (places == 0) firstBad = (at - std::min(at, kHeader.size())) / NR::kLength + 1;
    ++places;
    // The bytes up to the next whole record count as one place, however many records they held.
    // The slice at this position has just failed, so the search ends further on and the loop
    // cannot stall; a short tail leads to the end of bytes.
    at = NextRecordStart(bytes, at);
  }
  if (places > 0) y.status = DamagedFault(path, DamageText(header, firstBad, places, y.records.size()));
  return y;
}

NeraiumaYear ReadNeraiumaYear(const std::string& yosouDir, std::int32_t year) {
  const std::string path = NeraiumaFilePath(yosouDir, year);
  std::string bytes;
  const int error = sys::ReadWholeFileInto(path, bytes);
  if (error != 0) {
    NeraiumaYear y;
    y.year = year;
    y.status = sys::IsNoFileError(error) ? MissingFault(path) : OperationFault(path, FileOperation::kRead, error);
    return y;
  }
  return ParseNeraiumaYear(bytes, path, year);
}

NeraiumaWrite RegisterNeraiumaRecord(const std::string& yosouDir, std::int32_t currentYear,
                                     const NeraiumaRecord& r) {
  NeraiumaWrite w;
  NeraiumaYear file;
  if (!ReadForEdit(yosouDir, NeraiumaFileYear(r.raceKey, currentYear), file, w)) {
    // A cut file is a full year to the caller, so the damage text set by ReadForEdit is dropped.
    if (file.cut) w = {NeraiumaResult::kFull, w.path, false, {}, {}};
    return w;
  }
  // Tested before the search for the same registration, so a full year takes no replacement
  // either.
  if (static_cast<std::int32_t>(file.records.size()) >= kNeraiumaYearLimit) {
    w.result = NeraiumaResult::kFull;
    return w;
  }
  // Turned into bytes and back, so that the comparison below sees fields cut and padded like those
  // read from the file.
  NeraiumaRecord fitted = ParseNeraiumaRecord(NeraiumaRecordBytes(r));
  auto same = std::find_if(file.records.begin(), file.records.end(), [&](const NeraiumaRecord& o) {
    return o.horseId == fitted.horseId && o.raceKey == fitted.raceKey;
  });
  const bool appended = same == file.records.end();
  if (appended)
    file.records.push_back(fitted);
  else
    *same = fitted;
  WriteYear(file, file.records, w);
  w.appended = appended && w.result == NeraiumaResult::kDone;
  return w;
}

NeraiumaWrite DeleteNeraiumaRecord(const std::string& yosouDir, std::int32_t year, const std::string& horseId,
                                   const std::string& raceDate) {
  NeraiumaWrite w;
  NeraiumaYear file;
  if (!ReadForEdit(yosouDir, year, file, w)) return w;
  // The first match is the one erased; a later record of the same horse and date stays.
  auto it = std::find_if(file.records.begin(), file.records.end(), [&](const NeraiumaRecord& o) {
    return o.horseId == horseId && o.RaceDate() == raceDate;
  });
  if (it == file.records.end()) {
    w.result = NeraiumaResult::kNotFound;
    return w;
  }
  file.records.erase(it);
  // If that was the last record, the file itself is deleted.
  WriteYear(file, file.records, w);
  return w;
}

NeraiumaWrite DeleteNeraiumaHorse(const std::string& yosouDir, std::int32_t currentYear, const std::string& horseId) {
  NeraiumaWrite w;
  // Stands until a year is written; from then on w holds the outcome of the last year written, and
  // years without the horse leave it alone.
  w.result = NeraiumaResult::kNotFound;
  for (std::int32_t year = currentYear; year > currentYear - kNeraiumaYears; --year) {
    NeraiumaYear file;
    NeraiumaWrite step;
    if (!ReadForEdit(yosouDir, year, file, step)) {
      // The caller gets one result for all the years, so the names of copies made for newer years
      // are carried into it.
      step.keptCopies = std::move(w.keptCopies);
      return step;
    }
    const auto before = file.records.size();
    std::erase_if(file.records, [&](const NeraiumaRecord& o) { return o.horseId == horseId; });
    // A year without the horse is not written, so a damaged file there is neither copied nor
    // replaced.
    if (file.records.size() == before) continue;
    step.keptCopies = std::move(w.keptCopies);
    WriteYear(file, file.records, step);
    w = std::move(step);
    if (w.result != NeraiumaResult::kDone) return w;
  }
  return w;
}

NeraiumaWrite SetNeraiumaStop(const std::string& yosouDir, std::int32_t currentYear, std::int32_t year,
                              const std::string& horseId, const std::string& stopDate, bool allYears) {
  NeraiumaWrite w;
  w.result = NeraiumaResult::kNotFound;
  const std::int32_t first = allYears ? currentYear : year;
  // Were kNeraiumaYears 3, all years from 2024 would be 2024, 2023 and 2022; for a single year
  // first and last are equal.
  const std::int32_t last = allYears ? currentYear - kNeraiumaYears + 1 : year;
  for (std::int32_t y = first; y >= last; --y) {
    NeraiumaYear file;
    NeraiumaWrite step;
    if (!ReadForEdit(yosouDir, y, file, step)) {
      step.keptCopies = std::move(w.keptCopies);
      return step;
    }
    bool changed = false;
    for (NeraiumaRecord& r : file.records) {
      if (r.horseId != horseId) continue;
      r.stopDate = stopDate;
      changed = true;
      // In a single year only the horse's first registration changes; over all years each one
      // does.
      if (!allYears) break;
    }
    if (!changed) continue;
    step.keptCopies = std::move(w.keptCopies);
    WriteYear(file, file.records, step);
    w = std::move(step);
    if (w.result != NeraiumaResult::kDone) return w;
  }
  return w;
}

std::optional<NeraiumaRecord> FindNeraiumaRecord(const std::string& yosouDir, std::int32_t currentYear,
                                                 const std::string& horseId, const std::string& raceKey) {
  // Looks only in the file where RegisterNeraiumaRecord files this race key. A file that cannot be
  // read gives none, just like no match.
  const NeraiumaYear file = ReadNeraiumaYear(yosouDir, NeraiumaFileYear(raceKey, currentYear));
  for (const NeraiumaRecord& r : file.records)
    if (r.horseId == horseId && r.raceKey == raceKey) return r;
  return std::nullopt;
}

std::vector<FileFault> LoadNeraiumaIds(const std::string& yosouDir, std::int32_t currentYear) {
  std::vector<FileFault> faults;
  // Slot 1 is the current year and each further slot one year earlier: from 2024, slot 3 is 2024 -
  // 3 + 1 = 2022. Slot 0 is left alone.
  for (int k = 1; k <= kNeraiumaYears; ++k) {
    std::vector<std::string>& slot = NeraiumaIds[static_cast<std::size_t>(k)];
    // Emptied before the read, so a year that cannot be read leaves no ids of an earlier load.
    slot.clear();
    const NeraiumaYear file = ReadNeraiumaYear(yosouDir, currentYear - k + 1);
    if (file.Faulty()) faults.push_back(file.status);
    // A stopped horse still takes a place, which keeps the positions in the slot equal to those in
    // the year's records.
    for (const NeraiumaRecord& r : file.records) slot.push_back(r.Watched() ? r.horseId : kNeraiumaStopped);
  }
  return faults;
}

}  // namespace tavrin
