#include "store/change_records.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/folders.h"
#include "core/settings.h"
#include "store/finders.h"
#include "store/race_index.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_error.h"
#include "store/store_file_patch.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

using enum FieldKind;

// Every change record names the race's date and racecourse at 12-21, WE
// in its day key too.
constexpr Field kDate{WE::DayKey.pos, 8, kDigits};
constexpr Field kJyoCD{WE::DayKey.pos + 8, 2, kDigits};
// The stored race's key without its race number, compared with WE's day key.
constexpr Field kRADayKey{RA::RaceKey.pos, WE::DayKey.width, kDigits};
// The short name of a jockey the store does not hold.
constexpr std::string_view kUnknownJockeyName = "　　　　";

// True when the stored record's data kind is "1" .. last: not final for
// the change at hand.
bool IsOpen(std::string_view stored, char last) {
  const char kind = DataKind(stored);
  return kind >= '1' && kind <= last;
}

// Writes bytes over field to of stored, when they fill it and it lies
// inside stored.
void Put(std::string& stored, Field to, std::string_view bytes) {
  if (to.pos < 1 || bytes.size() != static_cast<size_t>(to.width) || to.pos - 1 + bytes.size() > stored.size())
    return;
  stored.replace(to.pos - 1, bytes.size(), bytes);
}

// What a visit of one stored record tells the scan of its file.
enum class Visit {
  kNext,    // go on with the next record
  kStop,    // the change is done
  kFailed,  // a file error, recorded by the visit (LastStoreError)
};

// Writes the bytes in which patched differs from stored (of the record at
// offset) back in one write. False on a file error (LastStoreError).
bool WriteChange(StoreFilePatch& file, std::size_t offset, const std::string& stored, const std::string& patched) {
  size_t first = 0, end = stored.size();
  while (first < end && stored[first] == patched[first]) ++first;
  if (first == end) return true;
  while (stored[end - 1] == patched[end - 1]) --end;
  file.Bytes().replace(offset + first, end - first, patched, first, end - first);
  return file.Write(offset + first, end - first);
}

// Visits the whole records of the central day file of type ("RA" or "SE",
// records of length bytes) for rec's date, in order, each with a copy the
// visit may patch; what a visit changed is written back at once. A missing
// file stays missing, and a race at another course is not looked for.
// kBadRecord when rec's date is not a date; kFileError when the file cannot
// be opened, read or written, or a visit failed (LastStoreError).
FileResult VisitDayFile(std::string_view type, int length, std::string_view rec,
                        const std::function<Visit(std::string& stored)>& visit) {
  const std::string path = DayFilePath(JraDataDir, type, FieldText(rec, kDate), FieldText(rec, kJyoCD));
  if (path.empty()) return FileResult::kBadRecord;
  if (!IsCentralJyo(FieldText(rec, kJyoCD))) return FileResult::kFiled;
  // Records of the file the writer still holds go to the file first.
  if (RecBatchPath == path && !FlushRecBatch()) return FileResult::kFileError;
  if (!ForgetStoreFile(path)) return FileResult::kFileError;
  StoreFilePatch file(path);
  if (!file.Read()) return file.Missing() ? FileResult::kFiled : FileResult::kFileError;
  const std::size_t count = file.Bytes().size() / static_cast<std::size_t>(length);
  std::string stored, patched;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t offset = i * static_cast<std::size_t>(length);
    stored = file.Bytes().substr(offset, static_cast<std::size_t>(length));
    patched = stored;
    const Visit next = visit(patched);
    if (next == Visit::kFailed) return FileResult::kFileError;
    if (!WriteChange(file, offset, stored, patched)) return FileResult::kFileError;
    if (next == Visit::kStop) break;
  }
  if (!file.Finish()) return FileResult::kFileError;
  return FileResult::kFiled;
}

// The short name of the jockey code on date (KS): its 8 bytes, or four
// full-width blanks for a jockey the store does not hold. False when a
// jockey file is damaged or cannot be read (LastStoreError).
bool JockeyShortName(std::string_view date, std::string_view code, std::string& name) {
  std::string path, rec;
  StoreFaults met;
  const std::int32_t offset = FindKSRecord(std::string(date), std::string(code), path, met);
  if (ReadStoredRecord(path, offset, KS::kLength, rec, met) == ReadResult::kFound) {
    name = FieldText(rec, KS::KisyuRyakusyo);
    return true;
  }
  if (met.Any()) return FailStore(met.Files().front());
  name = kUnknownJockeyName;
  return true;
}

// WH: the body weight, sign and difference of every open runner of the race,
// from the entry of its horse number.
FileResult PatchBodyWeights(std::string_view rec) {
  const std::string_view key = FieldText(rec, WH::RaceKey);
  return VisitDayFile("SE", SE::kLength, rec, [&](std::string& runner) {
    if (FieldText(runner, SE::RaceKey) != key || !IsOpen(runner, '2')) return Visit::kNext;
    if (!sys::IsAllDigits(FieldText(runner, SE::Umaban))) return Visit::kNext;
    const int n = FieldInt(runner, SE::Umaban);
    // Empty when the record has no entry n.
    const std::string_view weight = FieldText(rec, WH::BaTaijyu.At(n));
    const std::string_view sign = FieldText(rec, WH::ZogenFugo.At(n));
    const std::string_view difference = FieldText(rec, WH::ZogenSa.At(n));
    if (weight.empty() || sign.empty() || difference.empty()) return Visit::kNext;
    Put(runner, SE::BaTaijyu, weight);
    Put(runner, SE::ZogenFugo, sign);
    Put(runner, SE::ZogenSa, difference);
    return Visit::kNext;
  });
}

// WE: the weather ("1" or "2" changed) and the going ("1" or "3") of every
// open race of the meeting day.
FileResult PatchWeatherGoing(std::string_view rec) {
  const std::string_view dayKey = FieldText(rec, WE::DayKey);
  const std::string_view change = FieldText(rec, WE::HenkoID);
  const bool weather = change == "1" || change == "2", going = change == "1" || change == "3";
  return VisitDayFile("RA", RA::kLength, rec, [&](std::string& race) {
    if (FieldText(race, kRADayKey) != dayKey || !IsOpen(race, '2')) return Visit::kNext;
    if (weather) Put(race, RA::TenkoCD, FieldText(rec, WE::TenkoCD));
    if (going) {
      Put(race, RA::SibaBabaCD, FieldText(rec, WE::SibaBabaCD));
      Put(race, RA::DirtBabaCD, FieldText(rec, WE::DirtBabaCD));
    }
    return Visit::kNext;
  });
}

// AV: the abnormality code of the runner, the record's data kind: "1"
// scratched, "2" excluded, which is written as "3".
FileResult PatchScratch(std::string_view rec) {
  const std::string_view key = FieldText(rec, AV::RaceKey), umaban = FieldText(rec, AV::Umaban);
  const std::string code(1, DataKind(rec) == '2' ? '3' : DataKind(rec));
  return VisitDayFile("SE", SE::kLength, rec, [&](std::string& runner) {
    if (FieldText(runner, SE::RaceKey) != key || FieldText(runner, SE::Umaban) != umaban) return Visit::kNext;
    if (IsOpen(runner, '4')) Put(runner, SE::IJyoCD, code);
    return Visit::kStop;
  });
}

// JC: the new and previous weight, jockey and apprentice code of the
// runner, the jockeys' short names, and the race in the new jockey's index.
FileResult PatchJockeyChange(std::string_view rec) {
  const std::string_view key = FieldText(rec, JC::RaceKey), umaban = FieldText(rec, JC::Umaban);
  bool patched = false;
  const FileResult result = VisitDayFile("SE", SE::kLength, rec, [&](std::string& runner) {
    if (FieldText(runner, SE::RaceKey) != key || FieldText(runner, SE::Umaban) != umaban) return Visit::kNext;
    if (!IsOpen(runner, '4')) return Visit::kStop;
    std::string newName, previousName;
    const std::string_view date = FieldText(rec, kDate);
    if (!JockeyShortName(date, FieldText(rec, JC::KisyuCodeAfter), newName) ||
        !JockeyShortName(date, FieldText(rec, JC::KisyuCodeBefore), previousName))
      return Visit::kFailed;
    Put(runner, SE::Futan, FieldText(rec, JC::FutanAfter));
    Put(runner, SE::FutanBefore, FieldText(rec, JC::FutanBefore));
    Put(runner, SE::KisyuCode, FieldText(rec, JC::KisyuCodeAfter));
    Put(runner, SE::KisyuCodeBefore, FieldText(rec, JC::KisyuCodeBefore));
    Put(runner, SE::MinaraiCD, FieldText(rec, JC::MinaraiCDAfter));
    Put(runner, SE::MinaraiCDBefore, FieldText(rec, JC::MinaraiCDBefore));
    Put(runner, SE::KisyuRyakusyo, newName);
    Put(runner, SE::KisyuRyakusyoBefore, previousName);
    patched = true;
    return Visit::kStop;
  });
  if (result != FileResult::kFiled || !patched) return result;
  const JockeyIndexEntry index = JCJockeyIndexEntry(rec);
  if (!index.path.empty() && !InsertRaceIndexEntry(index.path, index.entry, true, true))
    return FileResult::kFileError;
  return FileResult::kFiled;
}

// TC: the new and previous post time of the race, when it is open.
FileResult PatchPostTime(std::string_view rec) {
  const std::string_view key = FieldText(rec, TC::RaceKey);
  return VisitDayFile("RA", RA::kLength, rec, [&](std::string& race) {
    if (FieldText(race, RA::RaceKey) != key) return Visit::kNext;
    if (IsOpen(race, '2')) {
      Put(race, RA::HassoTime, FieldText(rec, TC::HassoTimeAfter));
      Put(race, RA::HassoTimeBefore, FieldText(rec, TC::HassoTimeBefore));
    }
    return Visit::kStop;
  });
}

// CC: the new and previous distance and track code of the race, when it is
// open.
FileResult PatchCourse(std::string_view rec) {
  const std::string_view key = FieldText(rec, CC::RaceKey);
  return VisitDayFile("RA", RA::kLength, rec, [&](std::string& race) {
    if (FieldText(race, RA::RaceKey) != key) return Visit::kNext;
    if (IsOpen(race, '2')) {
      Put(race, RA::Kyori, FieldText(rec, CC::KyoriAfter));
      Put(race, RA::KyoriBefore, FieldText(rec, CC::KyoriBefore));
      Put(race, RA::TrackCD, FieldText(rec, CC::TrackCDAfter));
      Put(race, RA::TrackCDBefore, FieldText(rec, CC::TrackCDBefore));
    }
    return Visit::kStop;
  });
}

struct ChangeKind {
  std::string_view type;
  int length;
  FileResult (*patch)(std::string_view rec);
};
constexpr ChangeKind kChangeKinds[] = {
    {"WH", WH::kLength, PatchBodyWeights}, {"WE", WE::kLength, PatchWeatherGoing},
    {"AV", AV::kLength, PatchScratch},     {"JC", JC::kLength, PatchJockeyChange},
    {"TC", TC::kLength, PatchPostTime},    {"CC", CC::kLength, PatchCourse},
};

}  // namespace

FileResult PatchChangeRecord(std::string_view rec, const std::string&) {
  const std::string_view type = RecordType(rec);
  for (const ChangeKind& kind : kChangeKinds) {
    if (kind.type != type) continue;
    if (rec.size() != static_cast<size_t>(kind.length)) return FileResult::kBadRecord;
    return kind.patch(rec);
  }
  return FileResult::kOtherKind;
}

JockeyIndexEntry JCJockeyIndexEntry(std::string_view rec) {
  const std::string_view code = FieldText(rec, JC::KisyuCodeAfter);
  if (code == "00000" || !sys::IsAllDigits(code) || KishuChouIndexFrom == "00000000") return {};
  const std::string_view key = FieldText(rec, JC::RaceKey), umaban = FieldText(rec, JC::Umaban);
  if (key.empty() || umaban.empty()) return {};
  return {JraDataDir + "/KSSE/KSSE" + std::string(code) + ".dat", std::string(key) + std::string(umaban)};
}

}  // namespace tavrin
