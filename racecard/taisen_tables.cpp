/*
 * Compares the runners of the card pairwise through their past races. For each past run of a
 * runner, ScanPastRace looks up every other runner in the same race and passes each pair with two
 * known positions to RecordMeeting. The counters are kept for both sides of a pair, but the
 * meeting itself is stored on one side only.
 */
#include "racecard/taisen_tables.h"

#include <algorithm>

#include "core/race_labels.h"
#include "core/race_names.h"
#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// A shared race turns up again when the scan reaches the opponent's own past runs. If runner 2 met
// runner 5, the meeting lies under [2][5]; the later scan of 5 asks for that entry and skips the
// race, which would otherwise count twice.
bool AlreadyRecorded(int a, int j, const std::string& key) {
  const auto& list = TaisenMeetings[a][j];
  return std::any_of(list.begin(), list.end(), [&](const TaisenMeeting& m) { return m.Key == key; });
}

void RecordMeeting(int j, int a, const TaisenMeeting& m) {
  TaisenMeetings[j][a].push_back(m);
  // Equal positions satisfy both tests, so a dead heat adds a win and a loss to each side.
  if (m.Own <= m.Opp) {
    ++TaisenWin[j][a];
    ++TaisenLose[a][j];
  }
  if (m.Own >= m.Opp) {
    ++TaisenLose[j][a];
    ++TaisenWin[a][j];
  }
}

// The meetings of runner j in its past race k; what the lookups met of
// damaged store files goes into faults.
void ScanPastRace(int j, int k, StoreFaults& faults) {
  const std::int32_t own = ValInt(GosouChakujun[j][k]);
  if (own <= 0) return;
  const std::string& key = GosouRaceKey[j][k];
  const std::string race = CachedRARecord(key, faults);
  if (race.empty() || ValInt(GosouTourokuTousuu[j][k]) <= 0) return;
  TaisenMeeting m;
  m.Key = key;
  m.RaceName = sys::SjisSafeLeft(AbbrevRaceName(FieldTrim(race, RA::Hondai)), 20);
  m.Class = GetClassLabelLong(std::string(FieldText(race, RA::JyokenCD.At(5))), std::string(FieldText(race, RA::GradeCD)),
                              GosouJyoCD[j][k]);
  m.Own = own;
  for (int a = 1; a <= RunnerCount; ++a) {
    if (a == j || KettouNumArr[a].empty()) continue;
    const std::string runner = CachedSERecord(key, KettouNumArr[a], faults);
    if (runner.empty() || AlreadyRecorded(a, j, key)) continue;
    std::int32_t opp = FieldInt(runner, SE::NyusenJyuni);
    if (opp == 0) opp = FieldInt(runner, SE::KakuteiJyuni);
    // Without a position in either field there is nothing to compare, so no meeting is recorded.
    if (opp <= 0) continue;
    m.Opp = opp;
    RecordMeeting(j, a, m);
  }
}

}  // namespace

StoreFaults BuildTaisenTables(void (*pump)()) {
  StoreFaults faults;
  TaisenMeetings = {};
  TaisenWin = {};
  TaisenLose = {};
  for (int j = 1; j <= RunnerCount; ++j) {
    for (int k = 1; k <= kGosouRuns; ++k) {
      if (GosouKeibajou[j][k].empty()) continue;
      if (pump) pump();
      ScanPastRace(j, k, faults);
    }
  }
  return faults;
}

// The tests for a lead of two or more must come first, since the weaker ones would also match: 3-1
// gives "◎", 2-1 "○", 1-1 "□", 1-2 "△" and 0-0 a blank.
std::string TaisenCellText(std::int32_t w, std::int32_t l) {
  const std::string score = std::to_string(w) + "-" + std::to_string(l);
  if (w > l + 1) return "◎" + score;
  if (w + 1 < l) return "×" + score;
  if (w > l) return "○" + score;
  if (w < l) return "△" + score;
  if (w == l && w > 0) return "□" + score;
  return " ";
}

}  // namespace tavrin
