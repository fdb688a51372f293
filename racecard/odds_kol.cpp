/*
 * Fills the odds globals from fixed-length KOL day files. LoadKOLOdds finds the J31 record of the
 * open race, turns its texts into the raw form of the odds arrays, and for version 3 files goes on
 * to the J32 file beside it. None of the odds globals is written here before the J31 record is
 * found, so a false return leaves earlier odds in place.
 */
#include "racecard/odds_kol.h"

#include <optional>
#include <string_view>

#include "core/race_key.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_records.h"
#include "racecard/odds_state.h"
#include "store/kol_day_files.h"
#include "store/kol_odds.h"
#include "store/record.h"

namespace tavrin {

namespace {

bool Has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

bool Clean(std::string_view value) { return !value.empty() && !Has(value, '-') && !Has(value, ' '); }

// A seven-character quinella or trio value as raw odds of six digits.
std::string Raw7(std::string_view value) {
  // The slash is tested before the star, and both before the digits. "0012345" becomes "012345";
  // an unmarked value of another length, or with a blank or dash, gives an empty text.
  if (Has(value, '/')) return "------";
  if (Has(value, '*')) return "010000";
  if (value.size() == 7 && Clean(value)) return std::string(value.substr(1));
  return {};
}

std::string RawWakuren(std::string_view value) {
  if (!value.empty() && value[0] == '/') return "-----";
  if (!value.empty() && value[0] == '*') return "01000";
  if (Clean(value)) return std::string(value);
  return {};
}

std::string RawUmatan(std::string_view value) {
  if (Has(value, '/')) return "------";
  if (Has(value, '*')) return "010000";
  // The zero brings a five-digit value to the six places of the other raw texts: "12345" becomes
  // "012345".
  if (Clean(value)) return "0" + std::string(value);
  return {};
}

// The first record of the race whose file key (date + racecourse code + race
// number) is key. J31 and J32 records start alike.
std::optional<std::string> FindKolRecord(const std::string& path, int length, const std::string& key) {
  const RaceKey race = RaceKey::FromFileKey(key);
  const std::string date = race.Hiduke(), jyoCD = race.JyoCD(), raceNum = race.RaceNum();
  const auto match = [&](std::string_view header) { return IsKolOddsRecordOf(header, date, jyoCD, raceNum); };
  // Field positions count from 1, so this is the number of bytes up to the end of the date, enough
  // for matching without reading whole records.
  const std::size_t headerBytes = KolJ31::Date.pos + KolJ31::Date.width - 1;
  return FindFixedRecord(path, length, headerBytes, match);
}

// Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole path is the name.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The exacta and trio odds of the J32 file beside the J31 file at path.
void LoadJ32(const std::string& path, const std::string& key, std::int32_t runners) {
  const std::string name = FileName(path);
  // Replaces the first three characters of the name and keeps the folder and the rest: "a/J31x"
  // becomes "a/J32x".
  const std::string j32 = path.substr(0, path.size() - name.size()) + "J32" + name.substr(3);
  const std::optional<std::string> rec = FindKolRecord(j32, KolJ32::kLength, key);
  if (!rec) return;
  for (const std::int32_t k : UmatanIndexes(runners)) {
    UmatanArr[k] = RawUmatan(FieldText(*rec, KolJ32::UmatanOdds.At(k)));
  }
  for (const std::int32_t k : SanrenpukuIndexes(runners)) {
    SanrenpukuArr[k] = Raw7(FieldText(*rec, KolJ32::SanrenpukuOdds.At(k)));
  }
}

}  // namespace

bool LoadKOLOdds() {
  const std::string path = FindKOLOddsFile(RaceHiduke);
  if (path.empty()) return false;
  const std::string key = RaceHiduke + RaceJyoCD + RaceNumStr;
  if (key.size() != 12) return false;
  const std::optional<std::string> rec = FindKolRecord(path, KolJ31::kLength, key);
  if (!rec) return false;

  const std::int32_t runners = OddsRunners();
  for (std::int32_t n = 1; n <= runners; ++n) {
    KolWinOdds win = ReadKolWinOdds(FieldText(*rec, KolJ31::TanOdds.At(n)));
    TanOddsArr[n] = std::move(win.raw);
    TanOddsDispArr[n] = std::move(win.shown);
  }
  for (const std::int32_t k : UmarenIndexes(runners)) UmarenArr[k] = Raw7(FieldText(*rec, KolJ31::UmarenOdds.At(k)));
  for (const std::int32_t pair : RunnerBracketPairs()) {
    WakurenArr[pair] = RawWakuren(FieldText(*rec, KolJ31::WakurenOdds.At(pair)));
  }
  const bool version3 = KolDayFileVersion(path) == 3;
  // The flag and time are separate fields for version 3 files, so the version must be known before
  // either is read.
  if (FieldText(*rec, version3 ? KolJ31::ZenjitsuFlag3 : KolJ31::ZenjitsuFlag2) == "1") {
    OddsTimeCode = "1" + std::string(FieldText(*rec, version3 ? KolJ31::ZenjitsuTime3 : KolJ31::ZenjitsuTime2)) + "1";
  } else {
    OddsTimeCode.clear();
  }
  OddsSource = 2;
  OddsKakutei = true;
  if (version3) LoadJ32(path, key, runners);
  return true;
}

}  // namespace tavrin
