/*
 * Builds the results view from the store's day files. ReadSeisekiDay scans the race records twice,
 * once to find the venues and once to fill their columns. SummarizeSeisekiRace picks one race out
 * of the same kind of files, ranks its runners, formats the payouts and passes the winner's time,
 * last 600 m and corners to WinnerSpeedFigure. Damaged files travel along as fault lists in the
 * results, and a missing value leaves its text empty.
 */
#include "prediction/seiseki_summary.h"

#include <algorithm>
#include <vector>

#include "core/finishing_counts.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/race_names.h"
#include "core/text_routines.h"
#include "core/track_surface.h"
#include "prediction/standard_times.h"
#include "racecard/corrected_time.h"
#include "store/day_files.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

// Upper bound on the runners collected for a race, whatever its record says.
constexpr int kMaxRunners = 28;

std::string WeekdayName(std::string_view code) {
  static const char* const kNames[] = {"土曜日", "日曜日", "祝日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日"};
  // Codes "1" to "8" index the table from 0, so "2" gives 日曜日; anything else falls through to "？".
  if (code.size() == 1 && code[0] >= '1' && code[0] <= '8') return kNames[code[0] - '1'];
  return "？";
}

std::string GoingText(std::string_view code) {
  if (code == "1") return "良";
  if (code == "2") return "稍";
  if (code == "3") return "重";
  if (code == "4") return "不";
  return "";
}

// Corner positions with leading zeros as blanks: "05" " 5", "00" "  ".
std::string Corners(std::string_view se) {
  std::string out;
  for (int i = 1; i <= SE::Jyuni.count; ++i) {
    std::string pair(FieldText(se, SE::Jyuni.At(i)));
    // Fixes each corner at two characters, so the positions stay aligned whatever length the field
    // text has.
    pair.resize(2, ' ');
    if (pair[0] == '0') {
      pair[0] = ' ';
      if (pair[1] == '0') pair[1] = ' ';
    }
    out += pair;
  }
  return out;
}

struct Runner {
  std::int32_t umaban = 0;
  std::string name;
  std::int32_t position = 0;
};

}  // namespace

SeisekiDay ReadSeisekiDay(const std::string& date) {
  SeisekiDay day;
  for (auto& column : day.cells) column.fill(" ");
  // The day's files as a whole: a damage of any of them is told once, when
  // the day is shown, and its races tell it again when opened.
  const RaceDayFiles files = ReadRaceDayFiles(date, "01", kRaceFile | kRunnerFile | kPayoutFile);
  // Noted before the early return, so damage is reported even when no race could be read.
  day.faults.Note(files);
  const std::string_view all = files.Records(kRaceFile);
  if (all.empty()) return day;
  day.found = true;
  // The division drops an incomplete record at the end of the data.
  const std::size_t count = all.size() / RA::kLength;
  auto record = [&](std::size_t i) { return all.substr(i * RA::kLength, RA::kLength); };
  day.hidukeLabel = date.substr(0, 4) + "/" + date.substr(4, 2) + "/" + date.substr(6, 2) + " " +
                    WeekdayName(FieldText(record(0), RA::YoubiCD));
  int used = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string code(FieldText(record(i), RA::JyoCD));
    // Searches only the filled columns; an unused, empty entry must not count as a venue.
    if (std::find(day.venueCode.begin(), day.venueCode.begin() + used, code) != day.venueCode.begin() + used) continue;
    // A fourth venue gets no column, and the second scan skips its races.
    if (used == 3) continue;
    day.venueCode[used] = code;
    day.keyBase[used] = RaceKey::OfDay(FieldText(record(i), RA::RaceKey), 0).Text();
    ++used;
  }
  // Unused columns get 999 to stay behind the real venues; the loops below rely on columns 0 to
  // used - 1 being the filled ones.
  auto order = [](const std::string& code) { return code.empty() ? 999 : JouOrder(code); };
  // Two passes of neighbour swaps sort three entries: orders 3, 2, 1 become 2, 1, 3 and then 1, 2,
  // 3. Code and key base must move together.
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 0; k < 2; ++k)
      if (order(day.venueCode[k]) > order(day.venueCode[k + 1])) {
        std::swap(day.venueCode[k], day.venueCode[k + 1]);
        std::swap(day.keyBase[k], day.keyBase[k + 1]);
      }
  for (int k = 0; k < used; ++k) {
    day.venueName[k] = GetKeibajouName(day.venueCode[k]);
    day.cells[k][0] = day.venueName[k];
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view ra = record(i);
    const std::string code(FieldText(ra, RA::JyoCD));
    const auto k = std::find(day.venueCode.begin(), day.venueCode.begin() + used, code) - day.venueCode.begin();
    if (k >= used) continue;
    const std::string num(FieldText(ra, RA::RaceNum));
    const std::int32_t r = ValInt(num);
    // The two-digit check matters for the next line, which drops the first digit: "05" becomes
    // "５Ｒ", while "11" stays as it is.
    if (r < 1 || r > 12 || num.size() != 2) continue;
    std::string text = (r < 10 ? ToZenkaku(num.substr(1)) : num) + "Ｒ";
    const std::string name(FieldText(ra, RA::Hondai));
    // A title starting with two full-width blanks (four bytes in Shift-JIS) counts as none, and
    // the cell shows the race number alone.
    if (name.compare(0, 4, "　　") != 0) text += " " + AbbrevRaceName(name);
    day.cells[k][r] = text;
  }
  return day;
}

std::string WinnerSpeedFigure(const std::string& raceKey, char dataKind, std::int32_t distance,
                              std::int32_t trackCode, const std::string& going, const std::string& starters,
                              const std::string& timeText, std::int32_t last3f, const std::string& corners,
                              StoreFaults& faults) {
  // Each failed condition from here on returns an empty text, which the caller takes as no figure.
  // The cheap checks come before the standard time, which may have to be built.
  if (dataKind != '7' || last3f <= 0 || distance <= 600) return "";
  const TrackSurface surface = TrackSurfaceOf(trackCode);
  if (surface == TrackSurface::kJump) return "";
  const std::string surfaceText = TrackSurfaceText(surface);
  const std::string pace = EarlyPaceFigure(timeText, last3f, distance, false);
  if (pace.empty()) return "";
  std::string track = std::to_string(trackCode);
  if (track.size() < 2) track.insert(0, 1, '0');
  // A race without a going text is measured against the standard time for 良.
  const std::int32_t standard = GetStandardTime(raceKey, surfaceText, track, going.empty() ? "良" : going, faults);
  if (standard <= 0) return "";
  const std::int32_t corrected =
      GetCorrectedTime(timeText, last3f, surfaceText, distance, pace, GetKyakushitsu(corners, starters));
  if (corrected <= 0) return "";
  // A winner exactly on the standard scores 500, and a smaller corrected time scores higher.
  // Standard 1205 and corrected 1200 give 505, shown as ５１; the clamp keeps the shown figure
  // within 1 to 99.
  const std::int32_t figure = std::clamp(standard - corrected + 500, 10, 990);
  return ToZenkaku(std::to_string(static_cast<std::int32_t>(figure / 10.0 + 0.5)));
}

// Fills the summary in stages, name, course, finishers, payouts and speed, and returns early with
// what is filled so far.
SeisekiSummary SummarizeSeisekiRace(const std::string& raceKey, const std::string& caption) {
  SeisekiSummary s;
  s.name = caption;
  const RaceDayFiles day = ReadRaceDayFilesOf(raceKey, kRaceFile | kRunnerFile | kPayoutFile);
  const std::string ra(RaceRecordIn(day.Records(kRaceFile), RA::kLength, raceKey));
  // No figure of a race that a damaged file touches: its name and course
  // alone, and the damage told.
  if (!day.RaceWhole(raceKey)) s.faults.Note(day);
  if (ra.empty()) return s;
  const char kind = DataKind(ra);
  // A cancelled race replaces the caption with the notice and shows nothing else.
  if (kind == '9') {
    s.name = "（降雪・暴風雨等の影響により中止）";
    return s;
  }
  const std::int32_t track = FieldInt(ra, RA::TrackCD);
  const std::int32_t distance = FieldInt(ra, RA::Kyori);
  const bool dirt = TrackSurfaceOf(track) == TrackSurface::kDirt;
  // Dirt reads its own going field; other surfaces, jumps included, read the turf one.
  const std::string going = GoingText(FieldText(ra, dirt ? RA::DirtBabaCD : RA::SibaBabaCD));
  s.course = TrackSurfaceText(TrackSurfaceOf(track)) + std::to_string(distance) + "m" + going;

  std::vector<Runner> runners;
  std::string winnerTime, winnerCorners;
  std::int32_t winnerLast3f = 0;
  bool winnerFound = false;
  // Checked only here so that a race with damaged files still gets its course text.
  if (s.faults.Any()) return s;
  // The scan stops once this many runners are found, so it need not read the rest of the day.
  const std::int32_t wanted = std::min(FieldInt(ra, RA::TorokuTosu), kMaxRunners);
  {
    const std::string_view all = day.Records(kRunnerFile);
    for (std::size_t at = 0; at + SE::kLength <= all.size() && static_cast<std::int32_t>(runners.size()) < wanted;
         at += SE::kLength) {
      const std::string_view rec = all.substr(at, SE::kLength);
      // Runners without a horse number are skipped and do not count towards wanted.
      if (FieldText(rec, SE::RaceKey) != raceKey || FieldInt(rec, SE::Umaban) == 0) continue;
      // Takes only the first 18 bytes of the name field.
      Runner r{FieldInt(rec, SE::Umaban), std::string(FieldText(rec, {SE::Bamei.pos, 18, SE::Bamei.kind})),
               FieldInt(rec, SE::KakuteiJyuni)};
      // In a dead heat the first winner in file order supplies the values for the speed figure.
      if (r.position == 1 && !winnerFound) {
        winnerFound = true;
        winnerTime = std::string(FieldText(rec, SE::Time));
        winnerLast3f = FieldInt(rec, SE::HaronTimeL3);
        winnerCorners = Corners(rec);
      }
      runners.push_back(std::move(r));
    }
  }
  // Runners without a finishing position sort as 1000, behind the placed ones, and ties go by
  // horse number. Positions 2, 0, 1, 1 of horses 4, 1, 7, 3 give the order 3, 7, 4, 1.
  std::stable_sort(runners.begin(), runners.end(), [](const Runner& a, const Runner& b) {
    const std::int32_t pa = a.position > 0 ? a.position : 1000, pb = b.position > 0 ? b.position : 1000;
    return pa != pb ? pa < pb : a.umaban < b.umaban;
  });
  for (std::size_t n = 0; n < 5 && n < runners.size(); ++n) {
    const Runner& r = runners[n];
    // With fewer than five placed runners, the remaining lines keep their empty defaults.
    if (r.position <= 0) continue;
    s.chaku[n] = ToZenkaku(std::to_string(r.position)) + "着 " + r.name;
    s.ban[n] = ZenkakuBelow10(r.umaban);
    s.banLeft[n] = r.umaban < 10 ? 152 : 150;
  }

  if (const std::string_view hr = RaceRecordIn(day.Records(kPayoutFile), HR::kLength, raceKey); !hr.empty()) {
    s.hasPayouts = true;
    s.payouts = FormatPayoutTexts(hr);
  }
  if (winnerFound) {
    // Damage met while building the standard time goes to speedFaults, apart from faults, because
    // it concerns the figure and not the rest of the summary.
    const std::string figure =
        WinnerSpeedFigure(raceKey, kind, distance, track, going, std::string(FieldText(ra, RA::SyussoTosu)),
                          winnerTime, winnerLast3f, winnerCorners, s.speedFaults);
    if (!figure.empty()) s.speed = "１着SP指数…" + figure;
  }
  return s;
}

}  // namespace tavrin
