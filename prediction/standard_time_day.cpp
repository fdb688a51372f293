#include "prediction/standard_time_day.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/wait.h"
#include "racecard/corrected_time.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr int kMaxRaces = 12;
constexpr std::int32_t kMaxRunners = 18;

// The first live race record of jyoCD and race number num in the day's
// race file; empty when there is none.
std::string_view FindRace(std::string_view races, std::string_view dateJyo, int num) {
  char number[3] = {static_cast<char>('0' + num / 10), static_cast<char>('0' + num % 10), '\0'};
  for (std::size_t at = 0; at + RA::kLength <= races.size(); at += RA::kLength) {
    const std::string_view rec = races.substr(at, RA::kLength);
    if (DataKind(rec) == '0' || FieldText(rec, RA::RaceNum) != number) continue;
    if (FieldText(rec, RA::RaceKey).starts_with(dateJyo)) return rec;
  }
  return {};
}

// A damage of the race or runner file of files touches a race of the
// racecourse of dateJyo (yyyymmdd JJ), or a file as a whole.
bool DamageTouches(const RaceDayFiles& files, std::string_view dateJyo) {
  for (const DayFileKind kind : {kRaceFile, kRunnerFile}) {
    const CheckedDayFile& file = files.File(kind);
    if (!file.fault.Failed()) continue;
    if (file.whole) return true;
    for (const std::string& race : file.races)
      if (race.starts_with(dateJyo)) return true;
  }
  return false;
}

// A digits field as a number; nullopt when it is not all digits.
std::optional<std::int32_t> Number(std::string_view rec, Field f) {
  const std::string_view text = FieldText(rec, f);
  if (!sys::IsAllDigits(text)) return std::nullopt;
  return FieldInt(rec, f);
}

bool IsMajorCourse(std::string_view jyoCD) {
  return jyoCD == "05" || jyoCD == "06" || jyoCD == "08" || jyoCD == "09";
}

// 外 and 直 share the plain table.
bool SameTable(KijunVariant a, KijunVariant b) {
  auto plain = [](KijunVariant v) { return v == KijunVariant::kOuter || v == KijunVariant::kStraight; };
  return a == b || (plain(a) && plain(b));
}

// The value in tenths of one timed runner of a race of distance metres;
// nullopt when it has no last-3-furlong time or its times do not convert.
std::optional<std::int32_t> RunnerValue(std::string_view se, std::int32_t distance) {
  const std::optional<std::int32_t> last3f = Number(se, SE::HaronTimeL3);
  if (!last3f || *last3f <= 0) return std::nullopt;
  const std::string figure = EarlyPaceFigure(FieldText(se, SE::Time), *last3f, distance, false);
  if (figure.empty()) return std::nullopt;
  const std::int32_t x = BlendedSixHundred(std::stoi(figure), *last3f, distance / 100);
  return std::max((x + 5) / 10, 1);
}

// The class adjustment in tenths of a race.
std::int32_t ClassAdjustment(std::int32_t raceType, std::int32_t condition, char grade, std::string_view jyoCD) {
  std::int32_t adjust = 0;
  if (raceType == 13 || raceType == 14) {
    adjust += 4;
    if (condition == 999) adjust += 5;
    else if (condition >= 14 && condition <= 16) adjust += 4;
    else if (condition >= 4 && condition <= 7) adjust -= 4;
  } else if (raceType == 12) {
    if (condition == 999) adjust += 5;
    else if (condition >= 8 && condition <= 13) adjust += 4;
  }
  if (grade == 'A') adjust += 1;
  if (!IsMajorCourse(jyoCD) && grade != 'A' && grade != 'B') adjust -= 2;
  return adjust;
}

}  // namespace

KijunVariant TrackVariant(std::string_view trackCD) {
  for (std::string_view inner : {"11", "14", "15", "17", "20", "21"}) {
    if (trackCD == inner) return KijunVariant::kInner;
  }
  if (trackCD == "10" || trackCD == "29") return KijunVariant::kStraight;
  return KijunVariant::kOuter;
}

std::optional<std::int32_t> KijunRaceValue(std::vector<std::int32_t> runnerValues, std::int32_t starters) {
  const std::size_t taken = starters > 14 ? 3 : 2;
  if (runnerValues.size() < taken) return std::nullopt;
  std::sort(runnerValues.begin(), runnerValues.end());
  std::int32_t sum = 1;
  for (std::size_t i = 0; i < taken; ++i) sum += runnerValues[i];
  return sum / static_cast<std::int32_t>(taken);
}

std::optional<KijunTimeDay> ComputeKijunTimeDay(const std::string& date, const std::string& jyoCD,
                                                KijunVariant variant, StoreFaults& faults) {
  const std::string dateJyo = date + jyoCD;
  // A table made of the races a damage left would stand as right. The
  // runner file is read only once a race is taken: a day whose races are
  // not final or make no standard needs none of it.
  const RaceDayFiles raceFile = ReadRaceDayFilesOnce(date, jyoCD, kRaceFile);
  if (DamageTouches(raceFile, dateJyo)) {
    faults.Note(raceFile);
    return std::nullopt;
  }
  const std::string_view races = raceFile.Records(kRaceFile);
  if (races.empty()) return std::nullopt;
  std::optional<RaceDayFiles> runnerFile;

  KijunTimeDay day;
  for (int num = 1; num <= kMaxRaces; ++num) {
    WaitPump();
    const std::string_view ra = FindRace(races, dateJyo, num);
    if (ra.empty()) break;
    if (DataKind(ra) != '7') return std::nullopt;
    if (num == 1) {
      day.nichiji = std::string(FieldText(ra, RA::Nichiji));
      if (!sys::IsAllDigits(day.nichiji) || day.nichiji.size() != 2) return std::nullopt;
    }

    // The race's conditions; a field that does not convert leaves it out.
    const std::string_view grade = FieldText(ra, RA::GradeCD);
    const std::optional<std::int32_t> raceType = Number(ra, RA::SyubetuCD);
    const std::string_view symbol = FieldText(ra, RA::KigoCD);
    const std::optional<std::int32_t> condition = Number(ra, RA::JyokenCD.At(5));
    const std::optional<std::int32_t> distance = Number(ra, RA::Kyori);
    const std::string_view trackText = FieldText(ra, RA::TrackCD);
    const std::optional<std::int32_t> track = Number(ra, RA::TrackCD);
    const std::optional<std::int32_t> registered = Number(ra, RA::TorokuTosu);
    const std::optional<std::int32_t> starters = Number(ra, RA::SyussoTosu);
    const std::string_view weather = FieldText(ra, RA::TenkoCD);
    if (!raceType || !condition || !distance || !track || !registered || !starters || grade.size() != 1 ||
        symbol.size() != 3) {
      continue;
    }
    const bool obstacle = *track >= 51;
    const bool dirt = *track >= 23 && *track <= 29;
    const std::string_view goingText = FieldText(ra, dirt ? RA::DirtBabaCD : RA::SibaBabaCD);
    const int going = goingText.size() == 1 ? goingText[0] - '0' : 0;

    // Which races make the standard.
    if (going < 1 || going > 4 || *distance > 1400 || obstacle) continue;
    if (variant != KijunVariant::kAll && !SameTable(variant, TrackVariant(trackText))) continue;
    if (going == 1 && weather != "1" && weather != "2") continue;
    if (*raceType < 12 || *raceType > 14) continue;
    const bool lowClassAllowed = dirt && (*raceType == 13 || *raceType == 14) && !IsMajorCourse(jyoCD);
    if (*condition < 8 && !lowClassAllowed) continue;
    if (*condition >= 701 && *condition <= 703) continue;
    if ((symbol[0] != '0' && symbol[0] != 'A' && symbol[0] != 'N') || symbol[1] == '2') continue;
    if (*starters < 8) continue;

    // Its runners, in file order, at most as many as were registered. The
    // day is not computed until they are stored.
    if (!runnerFile) {
      runnerFile = ReadRaceDayFilesOnce(date, jyoCD, kRunnerFile);
      if (DamageTouches(*runnerFile, dateJyo)) {
        faults.Note(*runnerFile);
        return std::nullopt;
      }
    }
    if (!runnerFile->File(kRunnerFile).found) return std::nullopt;
    const std::string_view runners = runnerFile->Records(kRunnerFile);
    const std::string_view raceKey = FieldText(ra, RA::RaceKey);
    const std::int32_t taken = std::min(*registered, kMaxRunners);
    std::int32_t found = 0;
    std::vector<std::int32_t> values;
    for (std::size_t at = 0; at + SE::kLength <= runners.size() && found < taken; at += SE::kLength) {
      const std::string_view se = runners.substr(at, SE::kLength);
      if (DataKind(se) == '0' || FieldText(se, SE::RaceKey) != raceKey) continue;
      ++found;
      if (const std::optional<std::int32_t> value = RunnerValue(se, *distance)) values.push_back(*value);
    }
    if (found == 0 && taken > 0) return std::nullopt;

    const std::optional<std::int32_t> value = KijunRaceValue(values, *starters);
    if (!value || *value <= 0 || *value >= 999) continue;
    // The adjusted value too stays below 999, so the mean fits its cell.
    const std::int32_t adjusted = *value + ClassAdjustment(*raceType, *condition, grade[0], jyoCD);
    if (adjusted <= 0 || adjusted >= 999) continue;
    day.sum[dirt ? 1 : 0][going - 1] += adjusted;
    ++day.count[dirt ? 1 : 0][going - 1];
  }
  if (day.nichiji.empty()) return std::nullopt;
  AdvanceKTHiduke(date);
  return day;
}

}  // namespace tavrin
