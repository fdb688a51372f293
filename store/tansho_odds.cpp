#include "store/tansho_odds.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "store/kol_day_files.h"
#include "store/kol_odds.h"
#include "store/layouts_odds.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/whole_file.h"

namespace tavrin {

namespace {

constexpr int kMaxUmaban = 28;

// Whole odds right-aligned in four characters.
std::string WholeOdds(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", std::min(value, 9999));
  return text;
}

// Odds in tenths below 100.0 as "12.3", a leading "0" shown as a blank.
std::string TenthsOdds(const std::string& twoDigits, char tenth) {
  std::string text = twoDigits + "." + tenth;
  if (text[0] == '0') text[0] = ' ';
  return text;
}

std::string StoredOddsText(std::string raw) {
  if (raw == "    ") raw = "0000";
  if (raw.size() != 4 || raw.find_first_of("-* ") != std::string::npos) return "    ";
  if (raw == "9999") return "999-";
  if (raw[0] == '0') return TenthsOdds(raw.substr(1, 2), raw[3]);
  return WholeOdds((ValInt(raw) + 5) / 10);
}

std::string StoredNinkiText(const std::string& raw) {
  if (raw.size() != 2 || raw == "--" || raw == "**" || raw == "  ") return "00";
  return raw;
}

// The stored win odds of the race, when a live O1 record of it exists. A
// damaged odds file holds none (noted in met).
bool FromStoredOdds(const std::string& key, int umaban, TanshoOdds& out, StoreFaults& met) {
  const std::string path = RaceDayFilePath(JraDataDir, "O1", RaceKey(key));
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, met, RaceKey(key).Hiduke());
  if (!bytes) return false;
  const std::string_view all = *bytes;
  for (size_t at = 0; at + O1::kLength <= all.size(); at += O1::kLength) {
    const std::string_view rec = all.substr(at, O1::kLength);
    // A deleted record (data kind "0") holds no odds.
    if (FieldText(rec, O1::RaceKey) != key || DataKind(rec) == '0') continue;
    out.Odds = StoredOddsText(std::string(FieldText(rec, O1::TansyoOdds.At(umaban))));
    out.Ninki = StoredNinkiText(std::string(FieldText(rec, O1::TansyoNinki.At(umaban))));
    return true;
  }
  return false;
}

// A KOL win value for the popularity ranks: odds in tenths, no odds last.
int KolRankValue(std::string_view field) {
  const std::string raw = ReadKolWinOdds(field).raw;
  return raw == "----" || raw == "0000" ? 100000 : ValInt(raw);
}

// The KOL predicted odds of the race, from the day file of the race day or
// of the day before.
bool FromKolOdds(const std::string& key, int umaban, TanshoOdds& out) {
  const RaceKey race(key);
  const std::string path = FindKOLOddsFile(race.Hiduke());
  if (path.empty()) return false;
  const std::optional<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) return false;
  const Field tosu = KolDayFileVersion(path) == 3 ? KolJ31::Tosu3 : KolJ31::Tosu2;
  const std::string_view all = *bytes;
  for (size_t at = 0; at + KolJ31::kLength <= all.size(); at += KolJ31::kLength) {
    const std::string_view rec = all.substr(at, KolJ31::kLength);
    if (!IsKolOddsRecordOf(rec, race.Hiduke(), race.JyoCD(), race.RaceNum())) continue;
    const int count = std::clamp(FieldInt(rec, tosu), 0, KolJ31::TanOdds.count);
    const std::string_view own = FieldText(rec, KolJ31::TanOdds.At(umaban));
    out.Odds = ReadKolWinOdds(own).shown;
    const int value = KolRankValue(own);
    int place = 1;
    for (int n = 1; n <= count; ++n) {
      if (KolRankValue(FieldText(rec, KolJ31::TanOdds.At(n))) < value) ++place;
    }
    char ninki[16];
    std::snprintf(ninki, sizeof ninki, "%02d", std::min(place, 99));
    out.Ninki = ninki;
    return true;
  }
  return false;
}

}  // namespace

TanshoOdds GetTanshoOdds(const std::string& key, std::uint8_t umaban, StoreFaults& faults) {
  TanshoOdds out;
  if (key.size() != 16 || umaban < 1 || umaban > kMaxUmaban) return out;
  StoreFaults met;
  if (FromStoredOdds(key, umaban, out, met)) return out;
  // The stored odds lost to damage are not stood in for by predicted ones.
  faults.Add(met);
  if (!met.Any()) FromKolOdds(key, umaban, out);
  return out;
}

}  // namespace tavrin
