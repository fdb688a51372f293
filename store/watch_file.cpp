#include "store/watch_file.h"

#include <algorithm>

#include "core/watch_lists.h"
#include "store/layouts_user.h"
#include "store/record.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

const std::string kHeader = "100\r\n";
const std::string kZenSpace = "　";

// text cut to width bytes at a character boundary, then padded with pad
// (full-width spaces, a blank for an odd byte left) to width.
std::string Fit(const std::string& text, int width, bool zen) {
  std::string out = sys::SjisSafeLeft(text, static_cast<std::size_t>(width));
  if (zen)
    while (static_cast<int>(out.size()) + 2 <= width) out += kZenSpace;
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

std::string Bytes(const std::vector<NeraiumaRecord>& records) {
  std::string bytes = kHeader;
  bytes.reserve(kHeader.size() + records.size() * NR::kLength);
  for (const NeraiumaRecord& r : records) bytes += NeraiumaRecordBytes(r);
  return bytes;
}

// Replaces year's file with records, or deletes it when there are none.
bool WriteYear(const std::string& path, const std::vector<NeraiumaRecord>& records) {
  if (records.empty()) return !sys::FileExists(path) || sys::DeleteFile(path);
  const std::string folder = path.substr(0, path.find_last_of('/'));
  if (!sys::DirectoryExists(folder) && !sys::ForceDirectories(folder)) return false;
  return sys::WriteWholeFile(path, Bytes(records));
}

NeraiumaWrite Written(const std::string& path, bool ok) {
  return {ok ? NeraiumaResult::kDone : NeraiumaResult::kFailed, path, false};
}

}  // namespace

std::string NeraiumaFilePath(const std::string& yosouDir, std::int32_t year) {
  std::string y = std::to_string(year);
  if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
  return yosouDir + "/Neraiuma/Nerai" + y + ".dat";
}

std::int32_t NeraiumaFileYear(const std::string& raceKey, std::int32_t currentYear) {
  if (raceKey.size() < 8 || !sys::IsAllDigits(raceKey.substr(0, 8)) || raceKey.substr(0, 4) == "0000")
    return currentYear;
  return std::stoi(raceKey.substr(0, 4));
}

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

NeraiumaYear ReadNeraiumaYear(const std::string& yosouDir, std::int32_t year) {
  NeraiumaYear y;
  y.year = year;
  const std::string path = NeraiumaFilePath(yosouDir, year);
  if (!sys::FileExists(path)) return y;
  y.exists = true;
  const auto bytes = sys::ReadWholeFile(path);
  if (!bytes) {
    y.readFailed = true;
    return y;
  }
  for (std::size_t at = NR::kHeaderLength; at + NR::kLength <= bytes->size(); at += NR::kLength) {
    if (static_cast<std::int32_t>(y.records.size()) == kNeraiumaYearLimit) {
      y.cut = true;
      break;
    }
    y.records.push_back(ParseNeraiumaRecord(bytes->substr(at, NR::kLength)));
  }
  return y;
}

NeraiumaWrite RegisterNeraiumaRecord(const std::string& yosouDir, std::int32_t currentYear,
                                     const NeraiumaRecord& r) {
  const std::int32_t year = NeraiumaFileYear(r.raceKey, currentYear);
  NeraiumaYear file = ReadNeraiumaYear(yosouDir, year);
  const std::string path = NeraiumaFilePath(yosouDir, year);
  if (file.readFailed) return {NeraiumaResult::kFailed, path, false};
  if (file.cut || static_cast<std::int32_t>(file.records.size()) >= kNeraiumaYearLimit)
    return {NeraiumaResult::kFull, path, false};
  NeraiumaRecord fitted = ParseNeraiumaRecord(NeraiumaRecordBytes(r));
  auto same = std::find_if(file.records.begin(), file.records.end(), [&](const NeraiumaRecord& o) {
    return o.horseId == fitted.horseId && o.raceKey == fitted.raceKey;
  });
  const bool appended = same == file.records.end();
  if (appended)
    file.records.push_back(fitted);
  else
    *same = fitted;
  NeraiumaWrite w = Written(path, WriteYear(path, file.records));
  w.appended = appended && w.result == NeraiumaResult::kDone;
  return w;
}

NeraiumaWrite DeleteNeraiumaRecord(const std::string& yosouDir, std::int32_t year, const std::string& horseId,
                                   const std::string& raceDate) {
  NeraiumaYear file = ReadNeraiumaYear(yosouDir, year);
  const std::string path = NeraiumaFilePath(yosouDir, year);
  if (file.readFailed || file.cut) return {NeraiumaResult::kFailed, path, false};
  auto it = std::find_if(file.records.begin(), file.records.end(), [&](const NeraiumaRecord& o) {
    return o.horseId == horseId && o.RaceDate() == raceDate;
  });
  if (it == file.records.end()) return {NeraiumaResult::kNotFound, path, false};
  file.records.erase(it);
  return Written(path, WriteYear(path, file.records));
}

NeraiumaWrite DeleteNeraiumaHorse(const std::string& yosouDir, std::int32_t currentYear, const std::string& horseId) {
  NeraiumaWrite w{NeraiumaResult::kNotFound, "", false};
  for (std::int32_t year = currentYear; year > currentYear - kNeraiumaYears; --year) {
    NeraiumaYear file = ReadNeraiumaYear(yosouDir, year);
    const std::string path = NeraiumaFilePath(yosouDir, year);
    if (file.readFailed || file.cut) return {NeraiumaResult::kFailed, path, false};
    const auto before = file.records.size();
    std::erase_if(file.records, [&](const NeraiumaRecord& o) { return o.horseId == horseId; });
    if (file.records.size() == before) continue;
    w = Written(path, WriteYear(path, file.records));
    if (w.result != NeraiumaResult::kDone) return w;
  }
  return w;
}

NeraiumaWrite SetNeraiumaStop(const std::string& yosouDir, std::int32_t currentYear, std::int32_t year,
                              const std::string& horseId, const std::string& stopDate, bool allYears) {
  NeraiumaWrite w{NeraiumaResult::kNotFound, "", false};
  const std::int32_t first = allYears ? currentYear : year;
  const std::int32_t last = allYears ? currentYear - kNeraiumaYears + 1 : year;
  for (std::int32_t y = first; y >= last; --y) {
    NeraiumaYear file = ReadNeraiumaYear(yosouDir, y);
    const std::string path = NeraiumaFilePath(yosouDir, y);
    if (file.readFailed || file.cut) return {NeraiumaResult::kFailed, path, false};
    bool changed = false;
    for (NeraiumaRecord& r : file.records) {
      if (r.horseId != horseId) continue;
      r.stopDate = stopDate;
      changed = true;
      if (!allYears) break;
    }
    if (!changed) continue;
    w = Written(path, WriteYear(path, file.records));
    if (w.result != NeraiumaResult::kDone) return w;
  }
  return w;
}

std::optional<NeraiumaRecord> FindNeraiumaRecord(const std::string& yosouDir, std::int32_t currentYear,
                                                 const std::string& horseId, const std::string& raceKey) {
  const NeraiumaYear file = ReadNeraiumaYear(yosouDir, NeraiumaFileYear(raceKey, currentYear));
  for (const NeraiumaRecord& r : file.records)
    if (r.horseId == horseId && r.raceKey == raceKey) return r;
  return std::nullopt;
}

void LoadNeraiumaIds(const std::string& yosouDir, std::int32_t currentYear) {
  for (int k = 1; k <= kNeraiumaYears; ++k) {
    std::vector<std::string>& slot = NeraiumaIds[static_cast<std::size_t>(k)];
    slot.clear();
    for (const NeraiumaRecord& r : ReadNeraiumaYear(yosouDir, currentYear - k + 1).records)
      slot.push_back(r.Watched() ? r.horseId : kNeraiumaStopped);
  }
}

}  // namespace tavrin
