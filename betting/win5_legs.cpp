/*
 * Ties the five WIN5 legs to races of the loaded day and fills each leg's tables of odds,
 * withdrawals and marks, from which the rows and captions are made. The legs come from the day's
 * WF file or, when there is none, from a pattern built on each venue's main race. SetWin5Leg has
 * to run before LoadWin5LegData for a leg, because it stores the record offsets and the runner
 * count that the loading uses. Legs and horses are counted from 1 in the tables.
 */
#include "betting/win5_legs.h"

#include <algorithm>

#include "betting/win5_kaime.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_names.h"
#include "core/text_routines.h"
#include "prediction/prediction_file_state.h"
#include "racecard/race_day_state.h"
#include "store/kol_day_files.h"
#include "store/kol_odds.h"
#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// What the race card shows for odds that are no figure: "50～" for the KOL
// file's capped value, which counts as 50.0 in Win5Odds; empty otherwise.
// Loaded and cleared with the leg's other data.
Win5HorseTable<std::string> Win5OddsShownAs;

constexpr std::size_t kLegNameBytes = 66;

std::string_view LegRA(std::int32_t leg) { return DayRecord(DayRAText, Win5LegRAOffset[leg], RA::kLength); }

std::int32_t ScheduledPost(std::int32_t v, std::int32_t race) {
  if (!InDayTables(v, race)) return 0;
  // Hour and minute become one comparable number: 15:40 is 1540.
  return MaeHassouHourTbl[v][race] * 100 + MaeHassouMinTbl[v][race];
}

// The venue of 1..count with the latest scheduled main-race post time, other
// than skip; a tie keeps the earlier venue.
std::int32_t LatestVenue(std::int32_t count, std::int32_t skip1, std::int32_t skip2) {
  std::int32_t best = 0;
  for (std::int32_t v = 1; v <= count; ++v) {
    if (v == skip1 || v == skip2) continue;
    // The first venue not skipped is taken even with a post time of 0, so 0 is returned only when
    // no venue is left.
    if (best == 0 || ScheduledPost(v, KaisaiDefRace[v]) > ScheduledPost(best, KaisaiDefRace[best])) best = v;
  }
  return best;
}

// venue and race index, or no race when the index is outside the venue.
Win5LegPlace Place(std::int32_t venue, std::int32_t race) {
  // Callers pass computed race indexes that may be below 1 or past the venue's last race; those
  // become an empty place. The venue is tested first because it indexes KaisaiRaceCount.
  if (venue < 1 || venue > KaisaiCount || venue > kMaxVenues || race < 1 || race > KaisaiRaceCount[venue] ||
      !InDayTables(venue, race))
    return {};
  return {venue, race};
}

// The text before the first two consecutive full-width spaces.
std::string BeforeDoubleSpace(std::string_view name) {
  static const std::string kSpace = "　";
  std::size_t pos = 0;
  while (pos < name.size()) {
    if (name.substr(pos, 2 * kSpace.size()) == kSpace + kSpace) break;
    // Steps by whole characters, so that the second byte of one is not taken for the start of a
    // space. The minimum of 1 keeps the loop moving.
    pos += static_cast<std::size_t>(std::max(1, sys::SjisCharLength(name, pos)));
  }
  return std::string(name.substr(0, std::min(pos, name.size())));
}

// A mark as a row shows it: "　" for none.
std::string ShownMark(const std::string& mark) {
  // Anything but a two-byte mark becomes one full-width space, which keeps the columns of the rows
  // in line.
  if (mark.size() != 2 || mark == "  " || mark == "　") return "　";
  return mark;
}

// Empties all that LoadWin5LegData fills, so nothing of an earlier race stays when the loading
// stops early.
void ClearLegData(std::int32_t leg) {
  for (int k = 0; k <= kWin5Horses; ++k) {
    Win5Odds[leg][k] = 0;
    Win5OddsShownAs[leg][k].clear();
    Win5Ijou[leg][k] = 0;
    Win5Shirushi[leg][k].clear();
    Win5UserShirushi[leg][k].clear();
  }
  Win5UserShirushiAri[leg] = false;
}

void LoadLegMarks(std::int32_t leg, std::string_view ra, const std::string& date) {
  // For 20241222, course 06 and race 11 the path ends in 2024/YO/YO202412220611.dat.
  const std::string path = YosouDir + "/" + date.substr(0, 4) + "/YO/YO" + date + std::string(FieldText(ra, RA::JyoCD)) +
                           std::string(FieldText(ra, RA::RaceNum)) + ".dat";
  if (!sys::FileExists(path)) return;
  const auto lines = sys::ReadLines(path);
  if (!lines) return;
  const int marksLine = Win5MarksLine(RaceBabaKijun, Win5LegGoing(ra));
  for (int k = 1; k <= kWin5Horses; ++k) {
    const std::size_t at = static_cast<std::size_t>(2 * (k - 1));
    if (marksLine > 0 && lines->size() >= static_cast<std::size_t>(marksLine))
      Win5Shirushi[leg][k] = Win5MarkAt((*lines)[marksLine - 1], 63 + at);
    if (lines->size() >= 32) Win5UserShirushi[leg][k] = Win5MarkAt((*lines)[31], 4 + at);
  }
}

// Win odds of the leg from the odds day file; false when it lacks the race,
// or is damaged or cannot be read (noted in faults).
bool OddsFromO1(std::int32_t leg, std::string_view ra, const std::string& date, StoreFaults& faults) {
  const std::string path = DayKindFilePath(JraDataDir, "O1", date);
  if (path.empty() || !sys::FileExists(path)) return false;
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, faults, date);
  if (!bytes) return false;
  const std::string_view key = FieldText(ra, RA::RaceKey);
  // Records have a fixed length; an incomplete one at the end is not read.
  for (std::size_t at = 0; at + O1::kLength <= bytes->size(); at += O1::kLength) {
    const std::string_view rec = std::string_view(*bytes).substr(at, O1::kLength);
    if (FieldText(rec, O1::RaceKey) != key) continue;
    for (int k = 1; k <= Win5Tousuu[leg]; ++k) {
      // Overwrites the odds of all entered runners, also those the runner records had given, so
      // that the leg's figures come from one source.
      Win5Odds[leg][k] = Win5OddsFactor(ValInt(std::string(FieldText(rec, O1::TansyoOdds.At(k)))));
      Win5OddsShownAs[leg][k].clear();
    }
    // Finding the race is enough: true is returned even if some odds are still 0, and the KOL file
    // is then not tried.
    return true;
  }
  return false;
}

// Fills the leg's odds from the KOL odds file of the day. On false the odds are left as they were;
// problems with this file are not noted as faults.
bool OddsFromKol(std::int32_t leg, std::string_view ra, const std::string& date) {
  const std::string path = FindKOLOddsFile(date);
  if (path.empty() || !sys::FileExists(path)) return false;
  const auto bytes = sys::ReadWholeFile(path);
  if (!bytes) return false;
  const std::string_view jyo = FieldText(ra, RA::JyoCD);
  const std::string_view num = FieldText(ra, RA::RaceNum);
  for (std::size_t at = 0; at + KolJ31::kLength <= bytes->size(); at += KolJ31::kLength) {
    const std::string_view rec = std::string_view(*bytes).substr(at, KolJ31::kLength);
    if (!IsKolOddsRecordOf(rec, date, jyo, num)) continue;
    for (int k = 1; k <= Win5Tousuu[leg]; ++k) {
      const std::string_view field = FieldText(rec, KolJ31::TanOdds.At(k));
      Win5Odds[leg][k] = Win5KolOdds(field);
      // A capped value reads as the race card shows it, not as 50.0.
      Win5OddsShownAs[leg][k] = !field.empty() && field[0] == '*' ? ReadKolWinOdds(field).shown : std::string();
    }
    return true;
  }
  return false;
}

std::string PostTime(std::string_view ra, const char* colon) {
  const std::string_view hhmm = FieldText(ra, RA::HassoTime);
  // Anything but four bytes, such as the field of a leg without a race, shows as dashes.
  if (hhmm.size() != 4) return std::string("--") + colon + "--";
  return std::string(hhmm.substr(0, 2)) + colon + std::string(hhmm.substr(2, 2));
}

}  // namespace

// Turns a race number into its index in the venue's tables, by comparing the number in each race
// record; 0 when the venue has no such race.
std::int32_t Win5RaceIndex(std::int32_t venue, std::int32_t num) {
  if (venue < 1 || venue > KaisaiCount || venue > kMaxVenues) return 0;
  for (std::int32_t r = 1; r <= KaisaiRaceCount[venue] && r <= kMaxVenueRaces; ++r)
    if (FieldInt(DayRecord(DayRAText, RAOffsetTbl[venue][r], RA::kLength), RA::RaceNum) == num) return r;
  return 0;
}

Win5LegPlaces Win5LegsFromRecord(std::string_view wf) {
  Win5LegPlaces legs{};
  for (int n = 1; n <= kWin5Legs; ++n) {
    const std::string_view jyo = FieldText(wf, WF::RaceJyoCD.At(n));
    for (std::int32_t v = 1; v <= KaisaiCount && v <= kMaxVenues; ++v) {
      if (KaisaiJyoCD[v] != jyo) continue;
      // An index of 0 for an unknown race becomes an empty place here. A leg whose course is not
      // among the day's venues stays empty as well.
      legs[n] = Place(v, Win5RaceIndex(v, FieldInt(wf, WF::RaceNum.At(n))));
      break;
    }
  }
  return legs;
}

Win5LegPlaces Win5LegsByFallback() {
  Win5LegPlaces legs{};
  const std::int32_t count = std::min<std::int32_t>(KaisaiCount, kMaxVenues);
  const std::int32_t V = LatestVenue(count, 0, 0);
  if (V == 0) return legs;
  // Signed, so that taking races off a low index gives a value below 1, which Place rejects,
  // instead of wrapping.
  auto m = [](std::int32_t v) { return static_cast<std::int32_t>(KaisaiDefRace[v]); };
  legs[5] = Place(V, m(V));
  if (count == 1) {
    // With main race 11, legs 1 to 4 are races 7 to 10 and leg 5 is race 11.
    for (int n = 1; n <= 4; ++n) legs[n] = Place(V, m(V) - 5 + n);
  } else if (count == 2) {
    // With main race 11 at both venues the legs are V9, W10, V10, W11 and V11.
    const std::int32_t W = V == 1 ? 2 : 1;
    legs[1] = Place(V, m(V) - 2);
    legs[2] = Place(W, m(W) - 1);
    legs[3] = Place(V, m(V) - 1);
    legs[4] = Place(W, m(W));
  } else if (count == 3) {
    // V, W and X are the venues from the latest main race to the earliest. With main race 11 at
    // each, the legs are W10, V10, X11, W11 and V11.
    const std::int32_t W = LatestVenue(count, V, 0);
    const std::int32_t X = LatestVenue(count, V, W);
    legs[1] = Place(W, m(W) - 1);
    legs[2] = Place(V, m(V) - 1);
    legs[3] = Place(X, m(X));
    legs[4] = Place(W, m(W));
  }
  return legs;
}

Win5LegPlaces ChooseWin5Legs(const std::string& date, StoreFaults& faults) {
  const std::string path = DayKindFilePath(JraDataDir, "WF", date);
  // Only an absent file leads to the pattern. One that cannot be read or is too short gives five
  // empty legs, so that guessed races do not stand in for damaged data.
  if (path.empty() || !sys::FileExists(path)) return Win5LegsByFallback();
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, faults, date);
  if (!bytes || bytes->size() < static_cast<std::size_t>(WF::kLength)) return Win5LegPlaces{};
  return Win5LegsFromRecord(std::string_view(*bytes).substr(0, WF::kLength));
}

std::string Win5LegCaption(std::string_view ra) {
  const std::string course = GetKeibajouName(std::string(FieldText(ra, RA::JyoCD)));
  const std::string num(FieldText(ra, RA::RaceNum));
  const std::string_view name = FieldText(ra, RA::Hondai);
  std::string caption;
  // A name that starts with two full-width spaces counts as no name, and the caption is then just
  // course and race number.
  if (name.size() >= 4 && name.substr(0, 4) != "　　") {
    const std::string t = AbbrevRaceName(BeforeDoubleSpace(name));
    // "09" becomes one full-width 9, while "11" stays as it is.
    const std::string shown = !num.empty() && num[0] == '0' ? ToZenkaku(num.substr(1)) : num;
    caption = course + shown + "R " + t;
  } else {
    caption = course + ToZenkaku(std::to_string(ValInt(num))) + "R";
  }
  return sys::SjisSafeLeft(caption, kLegNameBytes);
}

void SetWin5Leg(std::int32_t leg, Win5LegPlace place) {
  if (leg < 1 || leg > kWin5Legs) return;
  Win5LegVenue[leg] = place.venue;
  Win5LegRace[leg] = place.race;
  // Resets all runner offsets first, so a leg set to no race keeps none from the race before.
  Win5LegSEOffset[leg].fill(-1);
  if (place.venue == 0) {
    Win5LegRAOffset[leg] = -1;
    Win5Tousuu[leg] = 0;
    Win5LegName[leg].clear();
    return;
  }
  Win5LegRAOffset[leg] = RAOffsetTbl[place.venue][place.race];
  for (int k = 1; k <= kWin5Horses; ++k) Win5LegSEOffset[leg][k] = SEOffsetTbl[place.venue][place.race][k];
  const std::string_view ra = LegRA(leg);
  // The clamp keeps later loops over the runners inside tables sized for kWin5Horses.
  Win5Tousuu[leg] = std::clamp<std::int32_t>(FieldInt(ra, RA::TorokuTosu), 0, kWin5Horses);
  Win5LegName[leg] = ra.empty() ? std::string() : Win5LegCaption(ra);
}

std::string Win5LegGoing(std::string_view ra) {
  const std::int32_t track = FieldInt(ra, RA::TrackCD);
  // These track codes read the dirt going, the others the turf going. A going code outside 2 to 4
  // counts as 良.
  const bool dirt = track == 23 || track == 24 || track == 52;
  switch (FieldInt(ra, dirt ? RA::DirtBabaCD : RA::SibaBabaCD)) {
    case 2: return "稍";
    case 3: return "重";
    case 4: return "不";
    default: return "良";
  }
}

// Picks the line of the marks file by comparing the going with the threshold babaKijun: 11 for
// goings better than it, 12 from it on, 0 for an unknown threshold. With 重, the going 稍 gives 11
// and 重 gives 12.
int Win5MarksLine(const std::string& babaKijun, const std::string& going) {
  // The goings that still take the good-going marks of line 11.
  std::vector<std::string> good;
  if (babaKijun == "稍重") good = {"良"};
  else if (babaKijun == "重") good = {"良", "稍"};
  else if (babaKijun == "不良") good = {"良", "稍", "重"};
  else return 0;
  return std::ranges::find(good, going) != good.end() ? 11 : 12;
}

std::string Win5MarkAt(const std::string& line, std::size_t pos) {
  // pos counts from 1 and both bytes must exist: in a line of 5 bytes, pos 4 gives a mark and pos
  // 5 an empty text.
  if (pos < 1 || pos + 1 > line.size()) return {};
  return line.substr(pos - 1, 2);
}

void ForgetWin5OddsShownAs() { Win5OddsShownAs = {}; }

std::int64_t Win5KolOdds(std::string_view field) {
  if (!field.empty() && field[0] == '*') return 500;
  if (field.size() < 2) return 0;
  // The first byte is only tested for the cap sign; the figure is read from the four bytes after
  // it.
  return Win5OddsFactor(ValInt(std::string(field.substr(1, 4))));
}

void LoadWin5LegData(std::int32_t leg, const std::string& date, StoreFaults& faults) {
  if (leg < 1 || leg > kWin5Legs) return;
  // Cleared before the record is looked up, so a leg without a race ends up empty.
  ClearLegData(leg);
  const std::string_view ra = LegRA(leg);
  if (ra.empty()) return;
  // Has to come before the loop, which reads the user marks to set Win5UserShirushiAri.
  LoadLegMarks(leg, ra, date);
  bool missing = false;
  for (int k = 1; k <= Win5Tousuu[leg]; ++k) {
    const std::string_view se = DayRecord(DaySEText, Win5LegSEOffset[leg][k], SE::kLength);
    const std::string_view ijou = FieldText(se, SE::IJyoCD);
    Win5Ijou[leg][k] = ijou == "1" || ijou == "2" || ijou == "3" ? static_cast<std::uint8_t>(ijou[0] - '0') : 0;
    Win5Odds[leg][k] = Win5OddsFactor(FieldInt(se, SE::Odds));
    const std::string& mark = Win5UserShirushi[leg][k];
    if (!mark.empty() && mark != "　") Win5UserShirushiAri[leg] = true;
    // One runner without odds is enough to turn to the odds files. Runners with code 1 to 3 are
    // left out, as a 0 is no gap for them.
    if (Win5Ijou[leg][k] == 0 && Win5Odds[leg][k] == 0) missing = true;
  }
  if (!missing) return;
  // Collected apart from faults, so that the test below sees only what this odds file met and not
  // faults noted earlier.
  StoreFaults met;
  if (OddsFromO1(leg, ra, date, met)) return;
  // Stored odds lost to damage are not stood in for by predicted ones.
  faults.Add(met);
  if (!met.Any()) OddsFromKol(leg, ra, date);
}

std::string Win5FirstPostText() { return PostTime(LegRA(1), "："); }

std::string Win5PostTimesHint() {
  std::string hint;
  for (int n = 1; n <= kWin5Legs; ++n) hint += (n > 1 ? "→" : "") + PostTime(LegRA(n), ":");
  return hint;
}

std::string Win5OddsText(std::int64_t odds) {
  // The text is four bytes wide: 35 gives " 3.5", 123 gives "12.3", and 1234 gives " 123" with the
  // tenths dropped.
  const std::int64_t o = Win5OddsFactor(odds);
  const std::string tenths = std::to_string(o / 10) + "." + std::to_string(o % 10);
  if (o < 100) return " " + tenths;
  if (o < 1000) return tenths;
  return " " + std::to_string(o / 10);
}

std::vector<std::string> Win5UmaRows(std::int32_t leg, bool hideOwn) {
  std::vector<std::string> rows;
  if (leg < 1 || leg > kWin5Legs) return rows;
  for (std::int32_t k = 1; k <= Win5Tousuu[leg] && k <= kWin5Horses; ++k) {
    std::string row;
    if (!hideOwn) row += ShownMark(Win5Shirushi[leg][k]);
    // The column of user marks appears in all rows of the leg or in none, so the names stay
    // aligned.
    if (Win5UserShirushiAri[leg]) row += ShownMark(Win5UserShirushi[leg][k]);
    row += ZenkakuBelow10(k);
    const std::string_view se = DayRecord(DaySEText, Win5LegSEOffset[leg][k], SE::kLength);
    std::string name = sys::SjisSafeLeft(se.empty() ? std::string_view() : se.substr(40, 18), 18);
    // Fills short or absent names with blanks to 18 bytes, which keeps the odds in one column.
    name.resize(18, ' ');
    const std::string& shownAs = Win5OddsShownAs[leg][k];
    // A withdrawal goes before the odds, and the capped KOL text before the figure that stands for
    // it in Win5Odds.
    row += name + " " +
           (Win5Ijou[leg][k] != 0 ? std::string("取消") : !shownAs.empty() ? shownAs : Win5OddsText(Win5Odds[leg][k]));
    rows.push_back(row);
  }
  return rows;
}

std::int32_t Win5JumpVenue(std::int32_t leg) {
  if (leg < 1 || leg > kWin5Legs) return 0;
  const std::int32_t v = Win5LegVenue[leg];
  // Checks the stored leg against the venues and races now loaded; 0 means there is no race to go
  // to.
  if (v < 1 || v > KaisaiCount || Win5LegRace[leg] < 1 || Win5LegRace[leg] > KaisaiRaceCount[v]) return 0;
  return v;
}

std::string Win5WindowCaption(const std::string& date) {
  if (date.size() != 8) return "WIN5";
  return "WIN5《" + date.substr(0, 4) + "年" + date.substr(4, 2) + "月" + date.substr(6, 2) + "日 " +
         WeekdayOfDate(date) + "曜日》";
}

}  // namespace tavrin
