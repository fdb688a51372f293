// Damage done to a stored file for the tests of its readers, as a user's
// store meets it: a file cut at a record's (or an index entry's) end, so
// that every record left is whole; a file emptied; a folder in the file's
// place. Each tells the store that the file changed (ForgetStoreFile), as
// any write through the store would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/record_layout.h"
#include "store/record.h"
#include "store/record_store.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin::test {

// The kinds of damage a reader's table goes through. kRepeated and
// kNotANumber are done to race day files only.
enum class Damage { kCutAtRecord, kEmptied, kFolder, kRepeated, kNotANumber };

// A store folder of its own under home for case n of a table of damage.
inline void UseFreshStore(const std::string& home, int n) {
  JraDataDir = home + "/damage" + std::to_string(n);
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
}

// The file name of path (what a fault names after its folder).
inline std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Drops the records of length bytes in the file at path whose race key
// (date, racecourse and race number) is that of raceKey, as a file cut
// before that race loses them. tellStore: false for damage done behind the
// store's back (a disk's, another program's): what a piece of work holds of
// the file is not dropped.
inline void DropRaceRecords(const std::string& path, int length, std::string_view raceKey, bool tellStore = true) {
  const std::string bytes = sys::ReadWholeFile(path).value_or("");
  std::string kept;
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    const std::string_view rec = std::string_view(bytes).substr(at, size);
    const std::string_view key = FieldText(rec, RA::RaceKey);
    const bool same = key.substr(0, 10) == raceKey.substr(0, 10) && key.substr(14, 2) == raceKey.substr(14, 2);
    if (!same) kept += rec;
  }
  ASSERT_NE(kept.size(), bytes.size()) << path << " holds no record of " << raceKey;
  if (tellStore) {
    ASSERT_TRUE(ForgetStoreFile(path));
  }
  ASSERT_TRUE(sys::WriteWholeFile(path, kept));
}

// Cuts the file at path after its first keep bytes (a record's or an
// entry's end).
inline void CutFile(const std::string& path, std::size_t keep) {
  const std::string bytes = sys::ReadWholeFile(path).value_or("");
  ASSERT_LT(keep, bytes.size()) << path;
  ASSERT_TRUE(ForgetStoreFile(path));
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes.substr(0, keep)));
}

// Each record of raceKey's race (records of length bytes) in the file at
// path twice, the copy right after it, as a write done twice leaves them.
inline void RepeatRaceRecords(const std::string& path, int length, std::string_view raceKey) {
  const std::string bytes = sys::ReadWholeFile(path).value_or("");
  std::string kept;
  bool repeated = false;
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    const std::string_view rec = std::string_view(bytes).substr(at, size);
    const std::string_view key = FieldText(rec, RA::RaceKey);
    kept += rec;
    if (key.substr(0, 10) == raceKey.substr(0, 10) && key.substr(14, 2) == raceKey.substr(14, 2)) {
      kept += rec;
      repeated = true;
    }
  }
  ASSERT_TRUE(repeated) << path << " holds no record of " << raceKey;
  ASSERT_TRUE(sys::WriteWholeFile(path, kept));
}

// Letters in a number field the program computes from, in the records of
// raceKey's race in the race day file at path: the registered runners of a
// race, the finishing position of a runner, the first win pay of a payout.
inline void SpoilNumberField(const std::string& path, int length, std::string_view raceKey) {
  std::string bytes = sys::ReadWholeFile(path).value_or("");
  const std::string_view type = std::string_view(bytes).substr(0, 2);
  const Field field = type == "RA" ? RA::TorokuTosu : type == "SE" ? SE::KakuteiJyuni : HR::PayTansyoPay.At(1);
  bool spoiled = false;
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    const std::string_view key = FieldText(std::string_view(bytes).substr(at, size), RA::RaceKey);
    if (key.substr(0, 10) != raceKey.substr(0, 10) || key.substr(14, 2) != raceKey.substr(14, 2)) continue;
    for (int i = 0; i < field.width; ++i) bytes[at + static_cast<std::size_t>(field.pos - 1 + i)] = static_cast<char>('A' + i);
    spoiled = true;
  }
  ASSERT_TRUE(spoiled) << path << " holds no record of " << raceKey;
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
}

// damage done to the race day file at path: kCutAtRecord drops the
// records of length bytes of raceKey's race (a race index is cut with
// CutFile), kRepeated writes them twice, kNotANumber puts letters in one of
// their number fields. tellStore as DropRaceRecords.
inline void DamageFile(Damage damage, const std::string& path, int length, std::string_view raceKey,
                       bool tellStore = true) {
  if (tellStore) {
    ASSERT_TRUE(ForgetStoreFile(path));
  }
  switch (damage) {
    case Damage::kCutAtRecord:
      DropRaceRecords(path, length, raceKey, tellStore);
      return;
    case Damage::kEmptied:
      ASSERT_TRUE(sys::WriteWholeFile(path, ""));
      return;
    case Damage::kFolder:
      ASSERT_TRUE(sys::DeleteFile(path));
      ASSERT_TRUE(sys::CreateDir(path));
      return;
    case Damage::kRepeated:
      RepeatRaceRecords(path, length, raceKey);
      return;
    case Damage::kNotANumber:
      SpoilNumberField(path, length, raceKey);
      return;
  }
}

}  // namespace tavrin::test
