#include "racecard/odds_time_series.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/folders.h"
#include "core/text_routines.h"
#include "racecard/odds_records.h"
#include "racecard/odds_state.h"
#include "racecard/odds_texts.h"
#include "racecard/race_odds.h"
#include "store/layouts_odds.h"
#include "store/odds_snapshot.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {

namespace {

// Reads the snapshot n (70 or 50) into raw and shown win odds; false when
// its file does not exist. A file without a whole record gives empty odds,
// a damaged one too (noted in faults).
bool ReadSnapshot(int n, RowArray<std::string>& raw, RowArray<std::string>& shown, StoreFaults& faults) {
  const std::string path = OddsSnapshotFilePath(JraDataDir, OpenRaceKey, n);
  if (path.empty() || !sys::FileExists(path)) return false;
  const std::string rec =
      FindOddsRecord(path, O1::kLength, [](std::string_view) { return true; }, faults).value_or("");
  for (std::int32_t i = 1; i <= OddsRunners(); ++i) {
    raw[i] = FieldText(rec, O1::TansyoOdds.At(i));
    shown[i] = FormatTanOdds(raw[i]);
  }
  return true;
}

// The movement grade of current win odds c against the snapshot average
// M = (a + b) / 2, compared in whole numbers: 40 % of M or less "Ｓ", 60 %
// "Ａ", 160 % or more "Ｃ", 180 % "Ｄ", else (and without current odds) "Ｂ".
std::string Grade(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t sum = a + b;
  if (c == 0) return "Ｂ";
  if (5 * c <= sum) return "Ｓ";
  if (10 * c <= 3 * sum) return "Ａ";
  if (10 * c >= 9 * sum) return "Ｄ";
  if (5 * c >= 4 * sum) return "Ｃ";
  return "Ｂ";
}

// The race day's time-series file of O1 or O2 records.
std::string TimeSeriesFile(const std::string& type) { return TimeSeriesFilePath(JraDataDir, type, RaceHiduke); }

// The record of the open race's racecourse and race number announced at
// KakoOddsTime (the O1 and O2 layouts place these fields alike).
std::optional<std::string> TimeSeriesRecord(const std::string& path, int length, StoreFaults& faults) {
  return FindOddsRecord(
      path, length,
      [](std::string_view header) {
        return FieldText(header, O1::JyoCD) == RaceJyoCD && FieldText(header, O1::RaceNum) == RaceNumStr &&
               FieldText(header, O1::HappyoTime) == KakoOddsTime;
      },
      faults);
}

}  // namespace

void LoadSnapshotOdds(StoreFaults& faults) {
  const bool have50 = ReadSnapshot(50, Tan50Arr, Tan50DispArr, faults);
  const bool have70 = ReadSnapshot(70, Tan70Arr, Tan70DispArr, faults);
  if (!have50 && !have70) return;
  for (std::int32_t n = 1; n <= OddsRunners(); ++n) {
    std::int64_t a = ValInt(Tan50Arr[n]);
    std::int64_t b = ValInt(Tan70Arr[n]);
    if (a == 0) a = b;
    if (b == 0) b = a;
    OddsHendouArr[n] = a + b == 0 || IjouArr[n] != 0 ? "Ｂ" : Grade(a, b, ValInt(TanOddsArr[n]));
  }
}

void LoadJikeiretsuOdds(StoreFaults& faults) {
  const std::int32_t runners = OddsRunners();
  for (std::int32_t n = 1; n <= runners; ++n) {
    JkTanOddsArr[n].clear();
    JkTanOddsDispArr[n].clear();
    JkFukuLowArr[n].clear();
    JkFukuHighArr[n].clear();
    JkFukuDispArr[n].clear();
    JkGouseiUmarenArr[n].clear();
  }
  JkUmarenArr = {};
  JkWakurenArr = {};
  JkHyouTan = JkHyouFuku = JkHyouWakuren = JkHyouUmaren = 0;

  const std::string jo1 = TimeSeriesFile("O1");
  if (!jo1.empty() && sys::FileExists(jo1)) {
    if (const std::optional<std::string> rec = TimeSeriesRecord(jo1, O1::kLength, faults)) {
      ReadWinPlaceOdds(*rec, {JkTanOddsArr, JkTanOddsDispArr, JkFukuLowArr, JkFukuHighArr, JkFukuDispArr,
                              JkWakurenArr, JkHyouTan, JkHyouFuku, JkHyouWakuren});
    }
    if (const std::optional<std::string> rec = TimeSeriesRecord(TimeSeriesFile("O2"), O2::kLength, faults)) {
      ReadQuinellaOdds(*rec, JkUmarenArr, JkHyouUmaren);
    }
  }
  for (std::int32_t r = 1; r <= runners; ++r) JkGouseiUmarenArr[r] = GouseiUmarenOdds(r, JkUmarenArr);
  RankPopularity(JkTanOddsArr, JkTanOddsDispArr, JkNinkiArr);
}

}  // namespace tavrin
