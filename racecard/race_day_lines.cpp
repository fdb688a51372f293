#include "racecard/race_day_lines.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/keibajou_codes.h"
#include "core/race_labels.h"
#include "core/race_names.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "store/day_files.h"
#include "store/derived_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// The tables keep the first three central racecourses met and the first 15
// races of each. A race day never has more; TK.dat, a whole weekend, can:
// the records of a fourth racecourse, and races past the fifteenth of one,
// are left out of the line and of its race count.
constexpr size_t kMaxVenues = 3;
constexpr size_t kMaxVenueRaces = 15;

constexpr size_t kEntryNameBytes = 16;  // of the race name in an entry
constexpr size_t kTitleBytes = 24;      // "(" + entry + ")" and blanks
// The feature race of a race day is the first to start at or after 15:15.
constexpr std::int32_t kFeaturePostTime = 1515;
constexpr std::int32_t kFeatureRaceSkipped = 12;  // never a special-registration feature

constexpr Field kTKDate{TK::RaceKey.pos, 8, FieldKind::kDigits};

struct DayRace {
  std::int32_t raceNum;
  std::string entry;
  std::int32_t postTime;  // hhmm; 0 when not known
};

struct TKRace {
  std::string monthDay;
  std::int32_t raceNum;
  std::int32_t condition;  // condition code as a number, newcomer and maiden classes 0
  char grade;              // grade code, "Z" for none
  std::string entry;
};

template <class Race>
struct Venue {
  std::string jyoCD;
  std::vector<Race> races;  // in file order
};

// Adds race to the venue of jyoCD, which is new while fewer than three are
// known; left out when the tables are full.
template <class Race>
void AddRace(std::vector<Venue<Race>>& venues, std::string_view jyoCD, Race race) {
  auto venue = std::find_if(venues.begin(), venues.end(), [jyoCD](const Venue<Race>& v) { return v.jyoCD == jyoCD; });
  if (venue == venues.end()) {
    if (venues.size() >= kMaxVenues) return;
    venue = venues.insert(venues.end(), Venue<Race>{std::string(jyoCD), {}});
  }
  if (venue->races.size() < kMaxVenueRaces) venue->races.push_back(std::move(race));
}

std::string EntryName(std::string_view hondai) {
  return sys::SjisSafeLeft(AbbrevRaceName(std::string(hondai)), kEntryNameBytes);
}

// The class label of a race day's entry: since 2019-06-01 the money classes
// are named by wins.
std::string DayClassLabel(std::string_view rec, const std::string& date) {
  const std::string label = GetClassLabel(std::string(FieldText(rec, RA::JyokenCD.At(5))),
                                          std::string(FieldText(rec, RA::GradeCD)), "00");
  if (date < "20190601") return label;
  if (label == " 500") return "１勝";
  if (label == "1000") return "２勝";
  if (label == "1600") return "３勝";
  return label;
}

// Puts the block of jyoCD with entry before the first block of a racecourse
// later in display order.
void InsertBlock(std::vector<std::string>& blocks, const std::string& jyoCD, const std::string& entry) {
  std::string title = sys::SjisSafeLeft("(" + entry + ")", kTitleBytes);
  title.resize(kTitleBytes, ' ');
  const int order = JouOrder(jyoCD);
  const auto later = std::find_if(blocks.begin(), blocks.end(), [order](const std::string& block) {
    return JouOrderFromName(block.substr(0, 4)) > order;
  });
  blocks.insert(later, GetKeibajouName(jyoCD) + title);
}

// The position (0-based, race-number order) of a race day's feature race:
// the first race at or after 15:15, else the second-to-last; the
// second-to-last too when post times are not known.
size_t DayFeatureRace(const std::vector<DayRace>& races) {
  const size_t n = races.size();
  if (n == 1) return 0;
  if (races[0].postTime == 0) return n - 2;
  // The last of the first n - 1 races to start before 15:15.
  std::optional<size_t> last;
  for (size_t i = 0; i + 1 < n; ++i)
    if (races[i].postTime < kFeaturePostTime) last = i;
  if (!last) return n - 2;
  if (*last < n - 2) return *last + 1;
  return races[n - 1].postTime >= kFeaturePostTime ? n - 1 : n - 2;
}

// The position (0-based, file order) of a special-registration venue's
// feature race: the highest class, among equals the better grade and then
// the later record; never race 12; GⅠ races of one day only, the first
// such day read.
size_t TKFeatureRace(const std::vector<TKRace>& races) {
  size_t choice = 0;
  std::string g1Day = "0000";
  for (size_t i = 0; i < races.size(); ++i) {
    const TKRace& race = races[i];
    const TKRace& chosen = races[choice];
    const bool candidate =
        race.condition > chosen.condition || (race.condition == chosen.condition && race.grade <= chosen.grade);
    if (!candidate || race.raceNum == kFeatureRaceSkipped) continue;
    if (race.grade == 'A') {
      if (g1Day != "0000" && race.monthDay != g1Day) break;
      g1Day = race.monthDay;
    }
    choice = i;
  }
  return choice;
}

std::string Joined(const std::vector<std::string>& blocks) {
  std::string out;
  for (const std::string& block : blocks) out += block;
  return out;
}

}  // namespace

std::string RAListFilePath(const std::string& year) { return RaceDayListFilePath(JraDataDir, year); }

std::string MakeRAListLine(const std::string& date, StoreFaults& faults) {
  std::string line = date;
  // A race file that lost races (or cannot be taken) would give a line of
  // the races left: the date alone stays, to be built again once mended.
  const RaceDayFiles day = ReadRaceDayFiles(date, "01", kRaceFile);
  faults.Note(day);
  if (day.Damaged()) return line;
  const std::string_view file = day.Records(kRaceFile);
  if (file.empty()) return line;

  // The weekday comes from the first record, whatever it holds.
  line += GetYoubiByCode(std::string(FieldText(file.substr(0, RA::kLength), RA::YoubiCD)));
  std::vector<Venue<DayRace>> venues;
  for (size_t at = 0; at < file.size(); at += RA::kLength) {
    const std::string_view rec = file.substr(at, RA::kLength);
    const std::string_view jyoCD = FieldText(rec, RA::JyoCD);
    if (DataKind(rec) == '0' || !IsCentralJyo(jyoCD)) continue;
    std::string name = EntryName(FieldText(rec, RA::Hondai));
    if (name.empty()) name = "平場戦";
    AddRace(venues, jyoCD,
            DayRace{FieldInt(rec, RA::RaceNum), name + "・" + DayClassLabel(rec, date), FieldInt(rec, RA::HassoTime)});
  }

  size_t total = 0;
  for (Venue<DayRace>& venue : venues) {
    std::stable_sort(venue.races.begin(), venue.races.end(),
                     [](const DayRace& a, const DayRace& b) { return a.raceNum < b.raceNum; });
    total += venue.races.size();
  }
  const std::string count = "0" + std::to_string(total);
  line += count.substr(count.size() - 2);

  std::vector<std::string> blocks;
  for (const Venue<DayRace>& venue : venues) {
    const size_t feature = DayFeatureRace(venue.races);
    InsertBlock(blocks, venue.jyoCD, venue.races[feature].entry);
    if (venue.jyoCD == MainRaceJyoCD) MainRaceIndex = static_cast<std::int32_t>(feature) + 1;
  }
  return line + Joined(blocks);
}

std::string MakeRAListLine(const std::string& date) {
  StoreFaults faults;
  return MakeRAListLine(date, faults);
}

bool MakeTKList(std::string& line) {
  const std::string listPath = TKListFilePath(JraDataDir);
  if (sys::FileExists(listPath)) {
    const sys::IoResult<std::vector<std::string>> lines = sys::ReadLines(listPath);
    if (!lines) {
      ShowFileError(listPath, lines.Error(), FileOperation::kRead);
      return false;
    }
    // An empty list file is built again.
    if (!lines->empty()) {
      line = lines->front();
      return true;
    }
  }
  const std::string tkPath = TKFilePath(JraDataDir);
  if (!sys::FileExists(tkPath)) return false;

  const HourGlassCursor hourGlass;
  const sys::IoResult<std::string> bytes = sys::ReadWholeFile(tkPath);
  if (!bytes) {
    ShowFileError(tkPath, bytes.Error(), FileOperation::kRead);
    return false;
  }
  const std::string_view file = *bytes;
  // A special-registration file without a record has no line.
  if (file.size() < static_cast<size_t>(TK::kLength)) return false;

  std::string earliest = "99999999";
  bool handicap = false;
  std::vector<Venue<TKRace>> venues;
  // A cut-off last record is left out.
  for (size_t at = 0; at + TK::kLength <= file.size(); at += TK::kLength) {
    const std::string_view rec = file.substr(at, TK::kLength);
    if (DataKind(rec) == '2') handicap = true;
    const std::string_view date = FieldText(rec, kTKDate);
    if (date < earliest) earliest = date;
    // A deleted registration is no longer run: it is never the feature.
    const std::string_view jyoCD = FieldText(rec, TK::JyoCD);
    if (DataKind(rec) == '0' || !IsCentralJyo(jyoCD)) continue;
    std::string condition(FieldText(rec, TK::JyokenCD.At(5)));
    if (condition == "701" || condition == "702" || condition == "703") condition = "000";
    const std::string grade(FieldText(rec, TK::GradeCD));
    AddRace(venues, jyoCD,
            TKRace{std::string(FieldText(rec, TK::MonthDay)), FieldInt(rec, TK::RaceNum), ValInt(condition),
                   grade.empty() || grade == " " ? 'Z' : grade[0],
                   EntryName(FieldText(rec, TK::Hondai)) + "・" + GetClassLabel(condition, grade, "00")});
  }

  std::vector<std::string> blocks;
  for (const Venue<TKRace>& venue : venues)
    InsertBlock(blocks, venue.jyoCD, venue.races[TKFeatureRace(venue.races)].entry);
  line = earliest + "特" + (handicap ? "H0" : "00") + Joined(blocks);
  if (const sys::IoStatus written = sys::WriteLines(listPath, {line}); !written)
    ShowFileError(listPath, written.Error(), FileOperation::kWrite);
  return true;
}

void ResetRaceDayLineGlobals() {
  MainRaceJyoCD.clear();
  MainRaceIndex = 0;
}

}  // namespace tavrin
