/*
 * Fills the per-runner training tables from two sources and formats the selected runner's memo
 * from whichever ChoukyouSource names. The slope lines are loaded once and guarded by HanroLoaded,
 * while the KOL data is blanked and loaded anew on each call. KOLChoukyouText joins the runners'
 * parts without separators, so the loader's order and the memo's offset calculation depend on each
 * other.
 */
#include "racecard/training.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/dates.h"
#include "core/hour_glass.h"
#include "core/keibajou_codes.h"
#include "core/settings.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "racecard/kol_training.h"
#include "racecard/odds_state.h"
#include "racecard/race_day_state.h"
#include "racecard/slope_training.h"
#include "store/kol_day_files.h"
#include "store/kol_layouts.h"
#include "store/record.h"
#include "store/shared_store_files.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::size_t kHeaderNameBytes = 26;

// "　" and the horse name up to its first "　" with suffix, cut to 26 bytes.
std::string HeaderName(const std::string& name, const std::string& suffix) {
  const std::size_t space = SjisFind(name, "　");
  const std::string shortName = space == std::string::npos ? name : name.substr(0, space);
  // The blanks at the end of suffix pad short names and the cut trims long ones, which keeps the
  // column titles behind it in line.
  return "　" + sys::SjisSafeLeft(shortName + suffix, kHeaderNameBytes);
}

}  // namespace

void LoadChoukyou(StoreFaults& faults) {
  // HanroLoaded must be false again once the card changes, or the slope lines of the earlier card
  // stay.
  if (ChoukyouSource == 1 && !HanroLoaded) LoadHanroForCard(faults);
  LoadChoukyouKOL(faults);
}

void LoadHanroForCard(StoreFaults& faults) {
  HourGlassCursor hourGlass;
  // Shared by all runners and both windows, so each day file is fetched once per load.
  HanroDayCache days;
  for (std::int32_t n = 1; n <= RunnerCount && n <= kMaxCardRows; ++n) {
    const std::string& last = GosouHiduke[n][1];
    HanroZenkaiArr[n].clear();
    if (ValInt(last) > 0) {
      // The end date is exclusive, hence the added day: for a last race on 20241013 the window
      // runs from 20241013 back to 20241007, seven days in all.
      HanroZenkaiArr[n] = MakeHanroText(DatePlusDays(last, 1), DateMinusDays(last, 6), KettouNumArr[n], days, faults);
    }
    HanroKonshuuArr[n] =
        MakeHanroText(DatePlusDays(RaceHiduke, 1), DateMinusDays(RaceHiduke, 6), KettouNumArr[n], days, faults);
  }
  HanroLoaded = true;
}

void LoadChoukyouKOL(StoreFaults& faults) {
  KOLChoukyouText.clear();
  // Blanks go into every row before the early returns below, so a card without a KOL file shows
  // nothing of the card before it.
  for (std::int32_t n = 1; n <= kMaxCardRows; ++n) {
    ChoukyouHyoukaArr[n] = "　";
    ChoukyouTermArr[n] = "　　　";
    BookShirushiArr[n] = "　";
  }
  KOLChoukyouFound = false;
  if (CardKind == kCardExpected || MokuyouCard) return;

  // The card file of the day, of the day before for a graded race, else the results.
  bool results = false;
  std::string path = GetKOLShutsubaFile(CardHiduke, false);
  if (!sys::FileExists(path) && !RaceGrade.empty() && RaceGrade != "[ Ｌ ]") {
    path = GetKOLShutsubaFile(DateMinusDays(CardHiduke, 1), true);
  }
  if (!sys::FileExists(path)) {
    path = GetKOLSeisekiFile(CardHiduke);
    // The results file has its own record layout; the flag goes into both the record length and
    // the reading of each runner.
    results = true;
  }
  if (!sys::FileExists(path)) return;
  const int version = KolDayFileVersion(path);
  // The day's file serves every race of the day: one read while it stays.
  SharedStoreFile shared = ReadSharedStoreFile(path);
  faults.Note(shared.fault, CardHiduke);
  // Keeps the bytes alive for the views taken from them below.
  const std::shared_ptr<const std::string> file = std::move(shared.bytes);
  if (!file) return;
  const std::string_view records(*file);
  const std::size_t length = static_cast<std::size_t>(KOLTrainingRecordLength(results, version));

  const auto sameRace = [&](std::string_view rec) {
    return FieldInt(rec, KOL::RaceNum) == RaceNum && FieldText(rec, KOL::Date) == RaceHiduke &&
           KOLJouToJVJou(std::string(FieldText(rec, KOL::JouCD))) == RaceJyoCD;
  };
  std::size_t at = 0;
  while (at + length <= records.size() && !sameRace(records.substr(at, length))) at += length;
  // No whole record belongs to this race; KOLChoukyouFound stays false and the rows stay blank.
  if (at + length > records.size()) return;
  KOLChoukyouFound = true;

  // The runners follow in horse-number order; a record of another race ends them.
  for (std::int32_t n = 1; n <= RunnerCount && at + length <= records.size(); ++n, at += length) {
    const std::string_view rec = records.substr(at, length);
    if (!sameRace(rec)) break;
    KOLRunnerTraining runner = KOLRunnerTrainingOf(rec, results, version);
    ChoukyouHyoukaArr[n] = std::move(runner.grade);
    // Has to be appended for each runner in turn, because ChoukyouLines finds runner s at (s - 1)
    // * KOL::kPartLength; runner 3 starts after two parts.
    KOLChoukyouText += runner.part;
    ChoukyouTermArr[n] = std::move(runner.term);
    BookShirushiArr[n] = std::move(runner.mark);
  }
}

std::vector<std::string> ChoukyouLines() {
  std::vector<std::string> lines;
  const std::int32_t s = OddsSelUma;
  if (s < 1 || s > RunnerCount || s > kMaxCardRows) return lines;
  if (ChoukyouSource == 1) {
    lines.push_back("");
    lines.push_back(HeaderName(UmaNameArr[s], " 調教 　　　　　　　") + "　４Ｆ　３Ｆ　２Ｆ　１Ｆ　本数");
    lines.push_back("");
    if (!HanroZenkaiArr[s].empty()) lines.push_back("　 前回 " + HanroZenkaiArr[s]);
    if (!HanroKonshuuArr[s].empty()) lines.push_back("　 今週 " + HanroKonshuuArr[s]);
  } else if (ChoukyouSource == 2) {
    lines.push_back("");
    lines.push_back(HeaderName(UmaNameArr[s], " 調教　 　　　　　　　") +
                    "　 ８Ｆ　７Ｆ　６Ｆ　５Ｆ　４Ｆ　３Ｆ　２Ｆ　１Ｆ　短評");
    lines.push_back("");
    std::vector<std::string> workouts;
    const std::size_t at = static_cast<std::size_t>(s - 1) * KOL::kPartLength;
    // The size test covers runners for whom no part was appended; they get the placeholder line
    // below.
    if (KOLChoukyouFound && at + KOL::kPartLength <= KOLChoukyouText.size()) {
      workouts = KOLWorkoutLines(std::string_view(KOLChoukyouText).substr(at, KOL::kPartLength));
    }
    if (workouts.empty()) workouts.push_back("　(データ未登録)");
    lines.insert(lines.end(), workouts.begin(), workouts.end());
  }
  return lines;
}

void ResetTrainingState() {
  // Leaves empty strings, unlike LoadChoukyouKOL, which sets full-width blanks.
  HanroKonshuuArr = {};
  HanroZenkaiArr = {};
  ChoukyouHyoukaArr = {};
  ChoukyouTermArr = {};
  BookShirushiArr = {};
  HanroLoaded = false;
  KOLChoukyouFound = false;
  KOLChoukyouText.clear();
}

}  // namespace tavrin
