#include "racecard/expected_runners.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <optional>

#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "racecard/day_file_cache.h"
#include "racecard/nominee_weight_points.h"
#include "racecard/past_runs.h"
#include "racecard/trial_priority.h"
#include "store/derived_files.h"
#include "store/earned_prize.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr Field kTKDate{TK::RaceKey.pos, 8, FieldKind::kDigits};
constexpr Field kTKYear{TK::RaceKey.pos, 4, FieldKind::kDigits};
// The horse id starts with the year of birth.
constexpr std::size_t kRaceKeyBytes = 16;
constexpr std::size_t kRaceDateBytes = 8;

constexpr std::int64_t kUnranked = 999999999;  // no horse record, or a horse of a foreign symbol
constexpr std::int64_t kGradedBase = 800000000;  // scores from here on are not raised
constexpr std::int64_t kHandicapTop = 949999999;
constexpr std::int32_t kNoPosition = 99;

const std::string kFreeLine = [] {
  std::string line;
  for (std::size_t i = 0; i < kExpectedNameBytes / 2; ++i) line += "　";
  return line;
}();

bool IsJump(std::string_view syubetu) { return syubetu == "18" || syubetu == "19"; }

struct Nominee {
  std::string name;
  std::int64_t score = 0;
  std::int32_t last = kNoPosition;
  std::int32_t margin = 0;
  std::int32_t points = 0;
};

// The race keys of a horse's index file, newest first; none when there is no file.
std::vector<std::string> RaceKeysNewestFirst(const std::string& horseId) {
  std::vector<std::string> keys;
  const std::optional<std::vector<std::string>> entries = HorseRaceIndex(horseId);
  if (!entries) return keys;
  for (auto it = entries->rbegin(); it != entries->rend(); ++it) keys.push_back(it->substr(0, kRaceIndexKeySize));
  return keys;
}

// A past run: the runner record and, when readable, the race record.
struct PastRun {
  std::string se;
  std::optional<std::string> ra;
};

std::optional<PastRun> ReadPastRun(const std::string& key, const std::string& horseId) {
  std::string se = CachedSERecord(key, horseId);
  if (se.empty() || FieldInt(se, SE::KakuteiJyuni) == 0) return std::nullopt;
  std::string ra = CachedRARecord(key);
  return PastRun{std::move(se), ra.empty() ? std::nullopt : std::optional<std::string>(std::move(ra))};
}

// The earned prize the past run adds, from its runner and race records.
std::int64_t AddedPrize(const std::string& key, const PastRun& run, std::int64_t earnedBefore) {
  const std::string& ra = *run.ra;
  const std::string prize = CalcShuutokuShoukin(
      key, std::string(FieldText(ra, RA::SyubetuCD)), std::string(FieldText(ra, RA::KigoCD)),
      std::string(FieldText(ra, RA::GradeCD)), std::string(FieldText(ra, RA::JyokenCD.At(5))),
      std::string(FieldText(run.se, SE::KakuteiJyuni)), std::string(FieldText(run.se, SE::DochakuTosu)),
      std::string(FieldText(run.se, SE::Honsyokin)), static_cast<std::int32_t>(earnedBefore), false,
      std::string(FieldText(ra, RA::Hondai)));
  return ValInt(prize);
}

bool IsResultKind(char kind) { return kind >= '3' && kind <= '6'; }

}  // namespace

std::vector<std::string> RankNominees(std::string_view tkRec) {
  const std::string date(FieldText(tkRec, kTKDate));
  const std::string grade(FieldText(tkRec, TK::GradeCD));
  const std::string syubetu(FieldText(tkRec, TK::SyubetuCD));
  const bool jump = IsJump(syubetu);
  const std::string youngest(FieldText(tkRec, TK::JyokenCD.At(5)));
  const std::int32_t year = FieldInt(tkRec, kTKYear);
  const std::int32_t distance = FieldInt(tkRec, TK::Kyori);
  const std::int32_t count = std::clamp(FieldInt(tkRec, TK::TorokuTosu), 0, TK::UmaNum.count);
  const std::string monthDay = date.size() == kRaceDateBytes ? date.substr(4) : "";
  const std::string oneYearBefore = std::to_string(year - 1) + monthDay;
  const std::string twoYearsBefore = std::to_string(year - 2) + monthDay;

  std::vector<Nominee> nominees(static_cast<std::size_t>(count));
  std::vector<std::string> ids(nominees.size());
  for (std::int32_t n = 1; n <= count; ++n) {
    Nominee& nominee = nominees[n - 1];
    ids[n - 1] = std::string(FieldText(tkRec, TK::UmaKettoNum.At(n)));
    nominee.name = std::string(FieldText(tkRec, TK::UmaBamei.At(n)));
    nominee.points = NomineeWeightPoints(FieldInt(tkRec, TK::UmaFutan.At(n)),
                                         std::string(FieldText(tkRec, TK::UmaSexCD.At(n))), ids[n - 1], date,
                                         distance, youngest);
  }

  for (std::size_t i = 0; i < nominees.size(); ++i) {
    WaitPump();
    Nominee& nominee = nominees[i];
    const std::string& id = ids[i];
    const std::string um = CachedUMRecord(nominee.name, id);
    const std::string_view symbol = FieldText(um, UM::UmaKigoCD);
    if (um.empty() || (symbol >= "21" && symbol <= "27") || symbol == "41") {
      nominee.score = kUnranked;
      continue;
    }
    nominee.score = FieldInt(um, jump ? UM::RuikeiSyutokuSyogai : UM::RuikeiSyutokuHeichi);
    std::int64_t earned = nominee.score;
    const std::vector<std::string> keys = RaceKeysNewestFirst(id);

    // The last run before the race: its position, margin and what it earned.
    for (const std::string& key : keys) {
      if (key.substr(0, kRaceDateBytes) >= date) continue;
      const std::optional<PastRun> run = ReadPastRun(key, id);
      if (!run) continue;
      nominee.last = FieldInt(run->se, SE::KakuteiJyuni);
      if (run->ra) {
        if (IsResultKind(DataKind(run->se)) && IsJump(FieldText(*run->ra, RA::SyubetuCD)) == jump) {
          const std::int64_t added = AddedPrize(key, *run, nominee.score);
          nominee.score += added;
          earned += added;
        }
        nominee.margin = ValInt(std::string(FieldText(run->se, SE::TimeDiff).substr(1)));
        if (nominee.last == 1) nominee.margin = -nominee.margin;
        const std::int64_t priority = GetTrialPriority(
            std::string(FieldText(tkRec, TK::Ryakusyo3)), std::string(FieldText(tkRec, TK::Ryakusyo6)), date,
            std::string(FieldText(*run->ra, RA::Ryakusyo3)), key.substr(0, kRaceDateBytes), nominee.last);
        if (priority > 0) nominee.score = priority;
      }
      break;
    }

    // Graded races: the earned prize sets the band, the last two years'
    // prizes order the horses inside it.
    const bool graded = (grade >= "A" && grade <= "D") || (grade >= "F" && grade <= "H");
    const bool restricted = syubetu == "11" || syubetu == "12" || syubetu == "21" || syubetu == "22";
    if (graded && !restricted && nominee.score < kGradedBase) {
      if (earned >= 1600)
        nominee.score += 700000000;
      else if (earned >= 1000)
        nominee.score += 600000000;
      else if (earned >= 500)
        nominee.score += 500000000;
      else if (earned > 0)
        nominee.score += 400000000;
      std::int64_t running = nominee.score;
      for (const std::string& key : keys) {
        const std::string raceDate = key.substr(0, kRaceDateBytes);
        if (raceDate < twoYearsBefore) break;
        if (raceDate >= date) continue;
        const std::optional<PastRun> run = ReadPastRun(key, id);
        if (!run || !run->ra) continue;
        const char kind = DataKind(*run->ra);
        if (!((kind >= '3' && kind <= '7') || kind == 'A' || kind == 'B')) continue;
        if (IsJump(FieldText(*run->ra, RA::SyubetuCD)) != jump) continue;
        const std::int64_t prize = AddedPrize(key, *run, IsResultKind(kind) ? nominee.score : running);
        running -= prize;
        if (raceDate >= oneYearBefore) {
          nominee.score += prize;
          if (FieldText(*run->ra, RA::GradeCD) == "A") nominee.score += prize;
        }
      }
    }
    if (nominee.last == kNoPosition) nominee.margin = 0;
  }

  // Handicaps: the three horses with the most weight points lead.
  if (FieldText(tkRec, TK::JyuryoCD) == "1") {
    for (Nominee& nominee : nominees) {
      if (nominee.score >= kGradedBase || nominee.points <= 0) continue;
      const auto heavier = std::count_if(nominees.begin(), nominees.end(),
                                         [&](const Nominee& other) { return other.points > nominee.points; });
      if (heavier < 3) nominee.score = kHandicapTop - heavier;
    }
  }

  std::stable_sort(nominees.begin(), nominees.end(), [](const Nominee& a, const Nominee& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.last != b.last) return a.last < b.last;
    return a.margin < b.margin;
  });
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kExpectedRunners; ++i)
    lines.push_back(i < nominees.size() && nominees[i].name.size() == kExpectedNameBytes ? nominees[i].name
                                                                                         : kFreeLine);
  return lines;
}

bool LoadExpectedRunners(const std::vector<std::string_view>& keptRecords, std::string& text) {
  const std::string path = TKSouteiFilePath(JraDataDir);
  // The stored blocks by race key.
  std::map<std::string, std::string> stored;
  if (sys::FileExists(path)) {
    const std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
    if (!lines) {
      ShowFileError(path, errno, FileOperation::kRead);
      return false;
    }
    const std::size_t blocks = lines->size() / (kExpectedRunners + 1);
    if (lines->size() == blocks * (kExpectedRunners + 1)) {
      for (std::size_t b = 0; b < blocks; ++b) {
        const std::string& key = (*lines)[blocks * kExpectedRunners + b];
        std::string block;
        for (std::size_t l = 0; l < kExpectedRunners; ++l) {
          const std::string& name = (*lines)[b * kExpectedRunners + l];
          block += name.size() == kExpectedNameBytes ? name : kFreeLine;
        }
        if (key.size() == kRaceKeyBytes) stored.emplace(key, std::move(block));
      }
    }
  }

  std::string blocks;
  bool ranked = false;
  for (std::string_view rec : keptRecords) {
    if (auto it = stored.find(std::string(FieldText(rec, TK::RaceKey))); it != stored.end()) {
      blocks += it->second;
      continue;
    }
    if (!ranked) BeginWait("登録馬を賞金順に並べています");
    ranked = true;
    for (const std::string& line : RankNominees(rec)) blocks += line;
  }
  if (ranked) {
    const bool saved = SaveExpectedRunners(keptRecords, blocks);
    EndWait();
    if (!saved) return false;
  }
  text = std::move(blocks);
  return true;
}

bool SaveExpectedRunners(const std::vector<std::string_view>& keptRecords, const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + kExpectedNameBytes <= text.size(); at += kExpectedNameBytes)
    lines.push_back(text.substr(at, kExpectedNameBytes));
  for (std::string_view rec : keptRecords) lines.emplace_back(FieldText(rec, TK::RaceKey));
  const std::string path = TKSouteiFilePath(JraDataDir);
  if (!sys::ForceDirectories(path.substr(0, path.rfind('/')))) {
    ShowFileError(path, errno, FileOperation::kCreateFolder);
    return false;
  }
  if (!sys::WriteLines(path, lines)) {
    ShowFileError(path, errno, FileOperation::kWrite);
    return false;
  }
  return true;
}

}  // namespace tavrin
