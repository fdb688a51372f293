#include "store/derived_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/rank_uma_file.h"
#include "store/record.h"
#include "store/store_error.h"
#include "store/store_file_read.h"
#include "store/store_layout.h"
#include "sys/atomic_file.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr Field kRADate{RA::RaceKey.pos, 8, FieldKind::kDigits};
constexpr Field kTKDate{TK::RaceKey.pos, 8, FieldKind::kDigits};
// The birth year leads the horse id.
constexpr Field kHorseYear{UM::KettoNum.pos, 4, FieldKind::kDigits};
// The part of the horse name the ranking rows are matched on.
constexpr Field kRankedName{UM::Bamei.pos, 18, FieldKind::kZenText};

// A special registration joins the stored week when its date lies this many
// days or fewer from the stored one.
constexpr int kTKWeekDays = 5;

bool IsYear(std::string_view year) { return year.size() == 4 && sys::IsAllDigits(year); }

std::string SeirekiFilePath() { return JraDataDir + "/Seireki.dat"; }

// The race-day lists and the year list an import touches, each read once
// and written once at FlushDayLists: a day's race records come by the
// dozen, and each write of a list syncs the disk.
struct HeldList {
  std::vector<std::string> lines;
  bool changed = false;
};
std::map<std::string, HeldList> heldLists;

// The held lines of the text file at path (none when it is missing), read
// at the first use. nullptr on a read error (LastStoreError).
HeldList* Held(const std::string& path) {
  if (auto it = heldLists.find(path); it != heldLists.end()) return &it->second;
  HeldList list;
  if (sys::FileExists(path)) {
    sys::IoResult<std::vector<std::string>> read = sys::ReadLines(path);
    if (!read) {
      FailStore(path, FileOperation::kRead, read.Error());
      return nullptr;
    }
    list.lines = std::move(*read);
  }
  return &heldLists.emplace(path, std::move(list)).first->second;
}

// Replaces the text files of the changed held lists, in order, each
// through a temporary file, its folder created when missing; the first
// that cannot be written and those after it stay as they were. The files
// are synced as AtomicFile::CommitAll does: one wait for the disk for them
// all. False on a file error (LastStoreError).
bool SaveChangedLists() {
  std::vector<std::unique_ptr<sys::AtomicFile>> files;
  std::vector<const std::string*> paths;
  bool ok = true;
  for (const auto& [path, list] : heldLists) {
    if (!list.changed) continue;
    if (const sys::IoStatus made = sys::ForceDirectories(path.substr(0, path.rfind('/'))); !made) {
      ok = FailStore(path, FileOperation::kCreateFolder, made.Error());
      break;
    }
    auto file = std::make_unique<sys::AtomicFile>();
    sys::IoStatus written = file->Open(path);
    if (written) written = file->Write(sys::JoinLines(list.lines));
    if (!written) {
      ok = FailStore(path, FileOperation::kWrite, written.Error());
      break;
    }
    files.push_back(std::move(file));
    paths.push_back(&path);
  }
  std::vector<sys::AtomicFile*> ready;
  for (const auto& file : files) ready.push_back(file.get());
  const std::vector<int> errors = sys::AtomicFile::CommitAll(ready);
  for (size_t i = 0; i < errors.size(); ++i)
    if (errors[i] != 0 && ok) ok = FailStore(*paths[i], FileOperation::kWrite, errors[i]);
  return ok;
}

// Puts year in the held year list, newest first, before the first older
// year; a line without a year in characters 2-5 is passed over.
bool HoldSeirekiYear(const std::string& year) {
  if (!IsYear(year)) return true;
  HeldList* list = Held(SeirekiFilePath());
  if (!list) return false;
  const std::string entry = " " + year + "年 ";
  if (std::find(list->lines.begin(), list->lines.end(), entry) != list->lines.end()) return true;
  const std::int32_t value = *StrToInt(year);
  const auto older = std::find_if(list->lines.begin(), list->lines.end(), [value](const std::string& line) {
    if (line.size() < 2) return false;
    const std::optional<std::int32_t> listed = StrToInt(line.substr(1, 4));
    return listed && *listed < value;
  });
  list->lines.insert(older, entry);
  list->changed = true;
  return true;
}

// Deletes path when it exists. False when it could not be deleted
// (LastStoreError).
bool DeleteIfExists(const std::string& path) { return DeleteStoreFile(path); }

// The race-day list rec belongs to: RAList of the year for a central race
// with a name, RAbList for any other race with a grade; empty for none.
std::string RaceDayListPath(std::string_view rec, const std::string& year) {
  if (IsCentralJyo(FieldText(rec, RA::JyoCD))) {
    const std::string_view name = FieldText(rec, RA::Hondai);
    if (name.empty() || name.starts_with(" ") || name.starts_with("　")) return "";
    return RaceDayListFilePath(JraDataDir, year);
  }
  const std::string_view grade = FieldText(rec, RA::GradeCD);
  if (grade.empty() || grade == " ") return "";
  return JraDataDir + "/" + year + "/RAb/RAbList" + year + ".dat";
}

// The date of the first record of the special-registration file at path in
// storedDate; none when the file holds no whole record. False when the file
// is damaged or cannot be read (LastStoreError).
bool ReadStoredTKDate(const std::string& path, std::optional<std::string>& storedDate) {
  storedDate.reset();
  const StoreFileRead read = ReadStoreFile(path);
  if (read.state == StoreFileRead::State::kDamaged || read.state == StoreFileRead::State::kUnreadable)
    return FailStore(read.fault);
  if (read.bytes.size() < static_cast<std::size_t>(TK::kLength)) return true;
  storedDate = std::string(FieldText(read.bytes, kTKDate));
  return true;
}

// Whether the week stored from storedDate goes on with a registration of
// date and grade: the same date, up to five days either way, or a GⅠ
// (grade "A") before the stored week.
bool TKWeekGoesOn(const std::string& storedDate, const std::string& date, std::string_view grade) {
  if (storedDate == date) return true;
  if (storedDate >= DateMinusDays(date, kTKWeekDays) && storedDate <= DatePlusDays(date, kTKWeekDays))
    return true;
  return grade == "A" && storedDate > date;
}

}  // namespace

bool UpdateRaceDayList(std::string_view rec, const std::string& spec) {
  if (spec == "0B12") return true;
  const std::string date(FieldText(rec, kRADate));
  if (date.size() != 8 || !sys::IsAllDigits(date)) return true;
  const std::string year = date.substr(0, 4);
  const std::string path = RaceDayListPath(rec, year);
  if (path.empty()) return true;

  HeldList* list = Held(path);
  if (!list) return false;
  std::vector<std::string>& lines = list->lines;
  // Newest first: the day's line becomes its bare date, or the date goes in
  // before the first older day.
  size_t i = 0;
  for (; i < lines.size(); ++i) {
    const std::string_view lineDate = std::string_view(lines[i]).substr(0, 8);
    if (lineDate == date) {
      if (lines[i] != date) list->changed = true;
      lines[i] = date;
      break;
    }
    if (lineDate < date) {
      lines.insert(lines.begin() + i, date);
      list->changed = true;
      break;
    }
  }
  if (i == lines.size()) {
    lines.push_back(date);
    list->changed = true;
  }
  return HoldSeirekiYear(year);
}

bool AddSeirekiYear(const std::string& year) { return HoldSeirekiYear(year) && FlushDayLists(); }

bool FlushDayLists() {
  const bool ok = SaveChangedLists();
  heldLists.clear();
  return ok;
}

FileResult FileTKRecord(std::string_view rec) {
  const std::string path = RecordFilePath(JraDataDir, rec);
  if (path.empty()) return FileResult::kBadRecord;
  // The writer keeps TK.dat open; it is read and maybe deleted here.
  if (!ForgetStoreFile(path)) return FileResult::kFileError;
  std::optional<std::string> storedDate;
  if (!ReadStoredTKDate(path, storedDate)) return FileResult::kFileError;
  const std::string date(FieldText(rec, kTKDate));
  if (storedDate && !TKWeekGoesOn(*storedDate, date, FieldText(rec, TK::GradeCD)) && !DeleteIfExists(path))
    return FileResult::kFileError;

  const FileResult filed = StoreKeyedRecord(path, rec, RecordKeyParts(rec));
  if (filed != FileResult::kFiled) return filed;
  // The week's summary line and the runners picked from it are out of date.
  if (sys::FileExists(TKListFilePath(JraDataDir)) &&
      (!DeleteIfExists(TKListFilePath(JraDataDir)) || !DeleteIfExists(TKSouteiFilePath(JraDataDir))))
    return FileResult::kFileError;
  return AddSeirekiYear(date.substr(0, 4)) ? FileResult::kFiled : FileResult::kFileError;
}

bool MarkRetiredHorse(std::string_view rec) {
  const std::string year(FieldText(rec, kHorseYear));
  const std::string_view name = FieldText(rec, kRankedName);
  if (!IsYear(year) || name.empty()) return true;
  const std::string path = RankUmaFilePath(JraDataDir, year);
  if (!sys::FileExists(path)) return true;
  const sys::IoResult<std::string> ranking = sys::ReadWholeFile(path);
  if (!ranking) return FailStore(path, FileOperation::kRead, ranking.Error());
  // A ranking of other versions is computed again later; a damaged one is
  // left as it is, for the horse tab to tell and offer to compute again.
  if (!IsCurrentRanking(*ranking)) return DeleteIfExists(path);
  if (RankFileDamage(*ranking)) return true;

  const size_t rows = RankRowsIn(*ranking);
  for (size_t i = 0; i < rows; ++i) {
    const size_t row = kRankHeaderBytes + kRankRowBytes * i;
    if (FieldText(std::string_view(*ranking).substr(row, kRankRowText), RankRow::Bamei) != name) continue;
    sys::ByteFile file;
    if (const sys::IoStatus opened = file.Open(path, sys::ByteFile::Mode::kOpenExisting); !opened)
      return FailStore(path, FileOperation::kOpen, opened.Error());
    if (const sys::IoStatus moved = file.Seek(row + RankRow::Retired.pos - 1); !moved)
      return FailStore(path, FileOperation::kSeek, moved.Error());
    const sys::IoStatus written = file.Write("1", 1);
    return written || FailStore(path, FileOperation::kWrite, written.Error());
  }
  return true;
}

std::string TKListFilePath(const std::string& jraDataDir) { return jraDataDir + "/TK/TKList.dat"; }
std::string TKSouteiFilePath(const std::string& jraDataDir) { return jraDataDir + "/TK/TKSoutei.dat"; }

}  // namespace tavrin
