/*
 * Works in two steps around each write of a UM record: Prepare turns the horse's live records in
 * other files into tombstones, and Stored then notes where the record went. Both use a table per
 * birth year, which YearOf fills from the year's files on first need. Prepare leaves a horse's
 * entry as it was, so Stored must follow each successful write or the table falls behind the
 * files.
 */
#include "store/horse_files.h"

#include <optional>

#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// The key of the UM files, as the writer looks them up.
constexpr KeyParts kHorseKey = {{UM::KettoNum}, 1};
// The length is given because a plain literal would end at its first NUL; entries must stay two
// bytes wide.
constexpr std::string_view kNowhere("\0\0", 2);

// Expects digits only; nothing is checked here.
int YearNumber(std::string_view year) {
  int n = 0;
  for (char c : year) n = n * 10 + (c - '0');
  return n;
}

// The KanaFileCode of a UM file path (".../UM<yyyy><kana>.dat").
std::string_view KanaOf(std::string_view path) { return path.substr(path.size() - 6, 2); }

// Turns every live record of the horse in the UM file at path into a
// tombstone. False on a file error.
bool Bury(StoreFiles& files, const std::string& path, std::string_view code) {
  StoreFile* file = files.Open(path, UM::kLength);
  if (!file) return false;
  std::int64_t slot = file->Find(kHorseKey, code);
  // Any negative slot ends the loop, but only -2 is reported as a file error.
  for (; slot >= 0; slot = file->FindNext(kHorseKey, code, slot)) {
    const std::optional<char> kind = file->StoredKind(slot);
    // A record that is already a tombstone is not written again, so burying twice does no harm.
    if (!kind || (*kind != '0' && !file->SetKind(slot, '0'))) return false;
  }
  return slot != -2;
}

}  // namespace

// Slot n of codes owns bytes 2n and 2n+1 of kana (slot 3: bytes 6 and 7), so both must grow
// together.
void HorseFiles::SetLive(Year& year, std::string_view code, std::string_view kana) {
  const std::int64_t slot = year.codes.Find(code);
  if (slot < 0) {
    year.codes.Add(code);
    year.kana.append(kana);
  } else {
    year.kana.replace(static_cast<size_t>(slot) * 2, 2, kana);
  }
}

HorseFiles::Year* HorseFiles::YearOf(StoreFiles& files, const std::string& jraDataDir, std::string_view year) {
  const int number = YearNumber(year);
  if (auto it = years_.find(number); it != years_.end()) return &it->second;
  Year loaded;
  loaded.codes.Reset(static_cast<size_t>(UM::KettoNum.width));
  const std::string folder = jraDataDir + "/" + std::string(year) + "/UM";
  for (const std::string& name : sys::ListFiles(folder, "UM" + std::string(year) + "??.dat")) {
    StoreFile* file = files.Open(folder + "/" + name, UM::kLength);
    const std::string_view kana = KanaOf(name);
    const bool read = file && file->ForEachLive(kHorseKey, [&](std::uint64_t, std::string_view code) {
      const std::int64_t slot = loaded.codes.Find(code);
      // The first file met keeps the slot; further live records go to more.
      if (slot >= 0 && loaded.kana.compare(static_cast<size_t>(slot) * 2, 2, kNowhere) != 0) {
        loaded.more.emplace_back(code, kana);
      } else {
        SetLive(loaded, code, kana);
      }
    });
    if (!read) return nullptr;
  }
  // Kept only once every file was read, so a failed load is tried afresh next time.
  return &years_.emplace(number, std::move(loaded)).first->second;
}

bool HorseFiles::Prepare(StoreFiles& files, const std::string& jraDataDir, std::string_view rec, std::string& path) {
  const std::string_view code = FieldText(rec, UM::KettoNum);
  const std::string_view yearText = code.substr(0, 4);
  Year* year = YearOf(files, jraDataDir, yearText);
  if (!year) return false;
  const std::int64_t slot = year->codes.Find(code);
  if (slot < 0) return true;
  const std::string live = year->kana.substr(static_cast<size_t>(slot) * 2, 2);
  const bool isLive = live != kNowhere;
  // Must precede target: with path redirected, the live file counts as the target and is not
  // buried.
  if (isLive && DataKind(rec) == '0') path = UMFilePath(jraDataDir, yearText, live);
  const std::string_view target = KanaOf(path);
  if (isLive && live != target && !Bury(files, UMFilePath(jraDataDir, yearText, live), code)) return false;
  for (const auto& [other, kana] : year->more) {
    if (other == code && kana != target && !Bury(files, UMFilePath(jraDataDir, yearText, kana), code)) return false;
  }
  return true;
}

void HorseFiles::Stored(std::string_view rec, const std::string& path) {
  const std::string_view code = FieldText(rec, UM::KettoNum);
  const auto it = years_.find(YearNumber(code.substr(0, 4)));
  if (it == years_.end()) return;
  Year& year = it->second;
  // A deleted horse keeps its slot, so the other slots' numbers still hold.
  SetLive(year, code, DataKind(rec) == '0' ? kNowhere : KanaOf(path));
  std::erase_if(year.more, [&](const auto& entry) { return entry.first == code; });
}

}  // namespace tavrin
