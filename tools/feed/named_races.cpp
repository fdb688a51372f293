/*
 * Decides which named races a day has, where the weekend's racing takes place and under what
 * conditions the races are run. Everything hangs on the week of the year: it picks the row of the
 * graded table and a season month, and the month picks the venues and the words for the special
 * races. Nothing is stored between calls, and the choices left open are drawn from a hash of the
 * race's place in the calendar, so the same arguments give the same race again.
 */
#include "tools/feed/named_races.h"

#include <algorithm>
#include <cstdint>

#include "core/race_names.h"
#include "tools/feed/calendar.h"
#include "tools/feed/rng.h"

namespace tavrin::feed {

namespace {

// Venues of each month: the first two race every weekend, the third on
// every other weekend.
const char* const kVenues[12][3] = {
    {"06", "08", "07"}, {"05", "08", "10"}, {"06", "09", "07"}, {"06", "09", "03"},
    {"05", "08", "04"}, {"05", "09", "02"}, {"03", "07", "02"}, {"04", "10", "01"},
    {"06", "09", "01"}, {"05", "08", "04"}, {"05", "08", "03"}, {"06", "09", "07"}};

// A graded race of the table: surface 'T' turf, 'D' dirt, 'S' the straight
// turf course; handicap races weigh their runners by their class.
struct Graded {
  const char* name;
  const char* jyo;
  char surface;
  int kyori;
  // The age group as KolRaceName reads it: 11 two-year-olds, 12 three-year-olds, 13 three and up,
  // 14 four and up. It also takes part in choosing the weight rule in GradedRaceOf.
  int syubetu;
  char sex;
  char grade;
  bool handicap;
};
struct GradedWeek {
  Graded saturday, sunday;
};

// Short names for the sex column of the table; O is the letter, not a zero.
constexpr char F = kFilliesOnly, N = kNoGeldings, O = kAnySex;

// By the week of the year (WeekOfYear); the week after the table (a
// Saturday on 30 or 31 December) has no graded races.
constexpr GradedWeek kGraded[] = {
    {{"京都金杯", "08", 'T', 1600, 14, O, 'C', true}, {"中山金杯", "06", 'T', 2000, 14, O, 'C', true}},
    {{"フェアリーステークス", "06", 'T', 1600, 12, F, 'C', false}, {"シンザン記念", "08", 'T', 1600, 12, O, 'C', false}},
    {{"京成杯", "06", 'T', 2000, 12, O, 'C', false}, {"日経新春杯", "08", 'T', 2400, 14, O, 'B', true}},
    {{"東海ステークス", "07", 'D', 1800, 14, O, 'C', false},
     {"アメリカジョッキークラブカップ", "06", 'T', 2200, 14, O, 'B', false}},
    {{"シルクロードステークス", "08", 'T', 1200, 14, O, 'C', true}, {"根岸ステークス", "05", 'D', 1400, 14, O, 'C', false}},
    {{"きさらぎ賞", "08", 'T', 1800, 12, O, 'C', false}, {"東京新聞杯", "05", 'T', 1600, 14, O, 'C', false}},
    {{"共同通信杯", "05", 'T', 1800, 12, O, 'C', false}, {"京都記念", "08", 'T', 2200, 14, O, 'B', false}},
    {{"京都牝馬ステークス", "08", 'T', 1400, 14, F, 'C', false}, {"フェブラリーステークス", "05", 'D', 1600, 14, O, 'A', false}},
    {{"阪急杯", "09", 'T', 1400, 14, O, 'C', false}, {"中山記念", "06", 'T', 1800, 14, O, 'B', false}},
    {{"オーシャンステークス", "06", 'T', 1200, 14, O, 'C', false}, {"弥生賞", "06", 'T', 2000, 12, O, 'B', false}},
    {{"中山牝馬ステークス", "06", 'T', 1800, 14, F, 'C', true}, {"金鯱賞", "07", 'T', 2000, 14, O, 'B', false}},
    {{"フィリーズレビュー", "09", 'T', 1400, 12, F, 'B', false}, {"阪神大賞典", "09", 'T', 3000, 14, O, 'B', false}},
    {{"毎日杯", "09", 'T', 1800, 12, O, 'C', false}, {"高松宮記念", "07", 'T', 1200, 14, O, 'A', false}},
    {{"ダービー卿チャレンジトロフィー", "06", 'T', 1600, 14, O, 'C', true}, {"大阪杯", "09", 'T', 2000, 14, O, 'A', false}},
    {{"ニュージーランドトロフィー", "06", 'T', 1600, 12, O, 'B', false}, {"桜花賞", "09", 'T', 1600, 12, F, 'A', false}},
    {{"アーリントンカップ", "09", 'T', 1600, 12, O, 'C', false}, {"皐月賞", "06", 'T', 2000, 12, N, 'A', false}},
    {{"福島牝馬ステークス", "03", 'T', 1800, 14, F, 'C', false}, {"フローラステークス", "05", 'T', 2000, 12, F, 'B', false}},
    {{"青葉賞", "05", 'T', 2400, 12, O, 'B', false}, {"天皇賞（春）", "08", 'T', 3200, 14, O, 'A', false}},
    {{"京都新聞杯", "08", 'T', 2200, 12, O, 'B', false}, {"ＮＨＫマイルカップ", "05", 'T', 1600, 12, N, 'A', false}},
    {{"京王杯スプリングカップ", "05", 'T', 1400, 14, O, 'B', false}, {"ヴィクトリアマイル", "05", 'T', 1600, 14, F, 'A', false}},
    {{"平安ステークス", "08", 'D', 1900, 14, O, 'C', false}, {"オークス", "05", 'T', 2400, 12, F, 'A', false}},
    {{"目黒記念", "05", 'T', 2500, 14, O, 'B', true}, {"日本ダービー", "05", 'T', 2400, 12, N, 'A', false}},
    {{"鳴尾記念", "09", 'T', 2000, 13, O, 'C', false}, {"安田記念", "05", 'T', 1600, 13, O, 'A', false}},
    {{"函館スプリントステークス", "02", 'T', 1200, 13, O, 'C', false}, {"エプソムカップ", "05", 'T', 1800, 13, O, 'C', false}},
    {{"マーメイドステークス", "09", 'T', 2000, 13, F, 'C', true}, {"ユニコーンステークス", "05", 'D', 1600, 12, O, 'C', false}},
    {{"ラジオＮＩＫＫＥＩ賞", "03", 'T', 1800, 12, O, 'C', true}, {"宝塚記念", "09", 'T', 2200, 13, O, 'A', false}},
    {{"ＣＢＣ賞", "07", 'T', 1200, 13, O, 'C', true}, {"七夕賞", "03", 'T', 2000, 13, O, 'C', true}},
    {{"プロキオンステークス", "07", 'D', 1400, 13, O, 'C', false}, {"函館記念", "02", 'T', 2000, 13, O, 'C', true}},
    {{"函館２歳ステークス", "02", 'T', 1200, 11, O, 'C', false}, {"中京記念", "07", 'T', 1600, 13, O, 'C', true}},
    {{"クイーンステークス", "02", 'T', 1800, 13, F, 'C', false}, {"アイビスサマーダッシュ", "04", 'S', 1000, 13, O, 'C', false}},
    {{"レパードステークス", "04", 'D', 1800, 12, O, 'C', false}, {"小倉記念", "10", 'T', 2000, 13, O, 'C', true}},
    {{"エルムステークス", "01", 'D', 1700, 13, O, 'C', false}, {"関屋記念", "04", 'T', 1600, 13, O, 'C', false}},
    {{"北九州記念", "10", 'T', 1200, 13, O, 'C', true}, {"札幌記念", "01", 'T', 2000, 13, O, 'B', false}},
    {{"新潟２歳ステークス", "04", 'T', 1600, 11, O, 'C', false}, {"キーンランドカップ", "01", 'T', 1200, 13, O, 'C', false}},
    {{"小倉２歳ステークス", "10", 'T', 1200, 11, O, 'C', false}, {"新潟記念", "04", 'T', 2000, 13, O, 'C', true}},
    {{"紫苑ステークス", "06", 'T', 2000, 12, F, 'C', false}, {"セントウルステークス", "09", 'T', 1200, 13, O, 'B', false}},
    {{"京成杯オータムハンデキャップ", "06", 'T', 1600, 13, O, 'C', true},
     {"ローズステークス", "09", 'T', 1800, 12, F, 'B', false}},
    {{"セントライト記念", "06", 'T', 2200, 12, O, 'B', false}, {"神戸新聞杯", "09", 'T', 2400, 12, O, 'B', false}},
    {{"シリウスステークス", "09", 'D', 2000, 13, O, 'C', true}, {"スプリンターズステークス", "06", 'T', 1200, 13, O, 'A', false}},
    {{"サウジアラビアロイヤルカップ", "05", 'T', 1600, 11, O, 'C', false}, {"毎日王冠", "05", 'T', 1800, 13, O, 'B', false}},
    {{"京都大賞典", "08", 'T', 2400, 13, O, 'B', false}, {"秋華賞", "08", 'T', 2000, 12, F, 'A', false}},
    {{"府中牝馬ステークス", "05", 'T', 1800, 13, F, 'B', false}, {"菊花賞", "08", 'T', 3000, 12, N, 'A', false}},
    {{"富士ステークス", "05", 'T', 1600, 13, O, 'B', false}, {"天皇賞（秋）", "05", 'T', 2000, 13, O, 'A', false}},
    {{"アルテミスステークス", "05", 'T', 1600, 11, F, 'C', false}, {"アルゼンチン共和国杯", "05", 'T', 2500, 13, O, 'B', true}},
    {{"京王杯２歳ステークス", "05", 'T', 1400, 11, O, 'B', false}, {"エリザベス女王杯", "08", 'T', 2200, 13, F, 'A', false}},
    {{"武蔵野ステークス", "05", 'D', 1600, 13, O, 'C', false}, {"マイルチャンピオンシップ", "08", 'T', 1600, 13, O, 'A', false}},
    {{"東京スポーツ杯２歳ステークス", "05", 'T', 1800, 11, O, 'B', false}, {"ジャパンカップ", "05", 'T', 2400, 13, O, 'A', false}},
    {{"京阪杯", "08", 'T', 1200, 13, O, 'C', false}, {"チャンピオンズカップ", "07", 'D', 1800, 13, O, 'A', false}},
    {{"チャレンジカップ", "09", 'T', 2000, 13, O, 'C', false}, {"阪神ジュベナイルフィリーズ", "09", 'T', 1600, 11, F, 'A', false}},
    {{"中日新聞杯", "07", 'T', 2000, 13, O, 'C', true}, {"朝日杯フューチュリティステークス", "09", 'T', 1600, 11, N, 'A', false}},
    {{"ターコイズステークス", "06", 'T', 1600, 13, F, 'C', true}, {"有馬記念", "06", 'T', 2500, 13, O, 'A', false}},
    {{"阪神カップ", "09", 'T', 1400, 13, O, 'B', false}, {"ホープフルステークス", "06", 'T', 2000, 11, N, 'A', false}},
};
// The row number is the week, so a row added or lost in the middle would move all later races to
// another week. This catches a wrong count, not a wrong order.
static_assert(std::size(kGraded) == 52);

// The words of the special races by month and, within it, by the venue's
// place in the month's venues (two a venue: Saturday's, Sunday's).
const char* const kMonthWords[12][6] = {
    {"初春", "睦月", "寒梅", "新春", "樹氷", "初日"},       {"如月", "節分", "白梅", "早春", "雪割", "春一番"},
    {"菜の花", "春雷", "桃花", "早蕨", "春分", "土筆"},     {"卯月", "桜草", "山吹", "若葉", "春光", "陽春"},
    {"鈴蘭", "藤", "牡丹", "芍薬", "薫風", "新緑"},         {"紫陽花", "水無月", "菖蒲", "蛍", "夏至", "早苗"},
    {"文月", "朝顔", "百合", "白樺", "天の川", "夕立"},     {"葉月", "向日葵", "朱鷺", "八甲田", "鳥海", "立秋"},
    {"長月", "秋桜", "桔梗", "名月", "萩", "秋分"},         {"神無月", "紅葉", "竜胆", "錦秋", "稲穂", "秋晴"},
    {"霜月", "銀杏", "菊", "初霜", "六甲", "比叡"},         {"師走", "椿", "水仙", "冬至", "伊吹", "筑波"}};

// The first `chars` full-width characters of a race's name as the program
// shortens it, without brackets ("天皇賞（春）": "天皇賞春").
std::string ShortRaceName(const std::string& name, std::size_t chars) {
  const std::string abbreviated = AbbrevRaceName(name);
  std::string shortName;
  // Characters are taken as two bytes each, so the name must be full-width throughout; a leftover
  // odd byte is dropped. Brackets are skipped without using up room, so "天皇賞（春）" still gets its
  // fourth character at a limit of 6.
  for (std::size_t at = 0; at + 1 < abbreviated.size() && shortName.size() < 2 * chars; at += 2) {
    const std::string ch = abbreviated.substr(at, 2);
    if (ch != "（" && ch != "）") shortName += ch;
  }
  return shortName;
}

// Weekday counts from Sunday as 0, so a Saturday goes back 0 days, a Sunday 1 and a Friday 6. Both
// days of a weekend therefore share one Saturday.
int SaturdayOf(int day) { return day - (Weekday(day) + 1) % 7; }

// The older horses' race type of a month: four-year-olds and up until May,
// three-year-olds and up from June.
int OlderType(int month) { return month <= 5 ? 14 : 13; }

}  // namespace

int WeekOfYear(int day) {
  const int saturday = SaturdayOf(day);
  // The year is the Saturday's, so a Sunday on 1 January still belongs to the last week of the old
  // year. Saturdays on 1 to 7 January give week 0, and one on the 8th gives week 1.
  return (saturday - DayNumber(YearOf(saturday), 1, 1)) / 7;
}

// Places the week in one fixed year and takes the month of its fourth day, so that a given week
// has the same month every year and a weekend is never split between two. Week 4 is 28 + 3 = 31
// days after 1 January, which gives February.
int SeasonMonth(int day) { return MonthOf(DayNumber(2001, 1, 1) + 7 * WeekOfYear(day) + 3); }

int TrackCodeAt(const std::string& jyo, bool turf, bool outer) {
  const bool left = jyo == "04" || jyo == "05" || jyo == "07";
  // Dirt is settled first, so outer has no effect there. Racecourse "05" gives 11 on turf and 23
  // on dirt, "06" gives 17 and 24.
  if (!turf) return left ? 23 : 24;
  if (outer) return left ? 12 : 18;
  return left ? 11 : 17;
}

std::optional<NamedRace> GradedRaceOf(int day) {
  const int week = WeekOfYear(day);
  // The last week of some years lies beyond the table; without this test the lookup would read
  // past its end.
  if (week >= static_cast<int>(std::size(kGraded))) return std::nullopt;
  // Any day but a Sunday gets the Saturday race, so callers should pass only race days of the
  // weekend.
  const Graded& g = Weekday(day) == 0 ? kGraded[week].sunday : kGraded[week].saturday;
  NamedRace race;
  race.name = g.name;
  race.shortName6 = ShortRaceName(race.name, 6);
  race.shortName3 = ShortRaceName(race.name, 3);
  race.grade = g.grade;
  race.jyo = g.jyo;
  race.kyori = g.kyori;
  // The straight course has a code of its own and does not go through TrackCodeAt. The table has
  // no outer turf courses, hence the false.
  race.track = g.surface == 'S' ? 10 : TrackCodeAt(g.jyo, g.surface != 'D', false);
  race.syubetu = g.syubetu;
  race.cls = kOpen;
  race.sex = g.sex;
  // The first match wins, so the order matters: a handicap is 1 whatever its grade, and a
  // two-year-old race is 3 even at grade 'A', as with "朝日杯フューチュリティステークス". Other 'A' races get 4
  // and the rest 2.
  race.jyuryo = g.handicap ? 1 : g.syubetu == 11 ? 3 : g.grade == 'A' ? 4 : 2;
  return race;
}

std::vector<std::string> WeekendVenues(int day, int firstDay) {
  const int saturday = SaturdayOf(day);
  const char* const* month = kVenues[SeasonMonth(day) - 1];
  std::vector<std::string> venues = {month[0], month[1]};
  // Counts whole weeks from firstDay, so the third venue is open in weeks 0, 2, 4 and so on.
  // Callers must keep firstDay the same for a whole world, or the rhythm shifts.
  if ((saturday - firstDay) / 7 % 2 == 0) venues.push_back(month[2]);
  // A graded race needs its racecourse open even when the month's rhythm leaves it out: "東海ステークス"
  // at "07" falls in a month where "07" is only the third venue. Both days are looked at, so
  // Saturday and Sunday get the same list.
  for (int d : {saturday, saturday + 1}) {
    const std::optional<NamedRace> graded = GradedRaceOf(d);
    if (graded && std::find(venues.begin(), venues.end(), graded->jyo) == venues.end()) venues.push_back(graded->jyo);
  }
  return venues;
}

std::optional<NamedRace> SpecialRaceOf(int day, const std::string& jyo, int raceNum) {
  if (raceNum < 9 || raceNum > 12) return std::nullopt;
  const int month = SeasonMonth(day);
  const char* const* venues = kVenues[month - 1];
  const int place = static_cast<int>(std::find(venues, venues + 3, jyo) - venues);
  // Place 3 means that the racecourse is not among the month's venues. One that WeekendVenues
  // added for a graded race has no words of its own and so no special races.
  if (place == 3) return std::nullopt;
  const bool sunday = Weekday(day) == 0;
  // Two words a venue: the second venue on a Sunday takes index 2 * 1 + 1 = 3, in January "新春".
  const std::string word = kMonthWords[month - 1][2 * place + (sunday ? 1 : 0)];
  // The course and class follow from the name alone.
  const std::uint64_t key = static_cast<std::uint64_t>(((month * 3 + place) * 2 + (sunday ? 1 : 0)) * 16 + raceNum);
  // The key holds no year, so a race keeps its course and class from year to year. Race numbers
  // stay below 16 and cannot run into the rest: January, second venue, Sunday, race 10 gives ((3 +
  // 1) * 2 + 1) * 16 + 10 = 154. Each property draws under its own number, so adding one with a
  // new number leaves the others as they are.
  const auto draw = [key](std::uint64_t what) { return Hash01(key, what); };
  NamedRace race;
  const char* suffix = "特別";
  race.cls = kTwoWins;
  // Race 9 matches none of these branches and keeps the suffix and class set above.
  if (raceNum == 10) {
    suffix = "賞";
    race.cls = draw(1) < 0.5 ? kTwoWins : kThreeWins;
  } else if (raceNum == 11) {
    suffix = "ステークス";
    race.cls = kOpen;
    race.grade = 'E';
  } else if (raceNum == 12) {
    suffix = "カップ";
    race.cls = draw(1) < 0.5 ? kOneWin : kTwoWins;
  }
  race.name = word + suffix;
  // Twelve bytes are six full-width characters, so "初春ステークス" becomes "初春ステーク". The three-character
  // name below is cut from the word alone and holds no part of the suffix.
  race.shortName6 = race.name.substr(0, std::min<std::size_t>(race.name.size(), 12));
  race.shortName3 = word.substr(0, std::min<std::size_t>(word.size(), 6));
  race.jyo = jyo;
  const bool turf = draw(2) < 0.65;
  const int turfDistances[] = {1200, 1400, 1600, 1800, 2000, 2200, 2400};
  const int dirtDistances[] = {1000, 1200, 1400, 1600, 1700, 1800, 2100};
  // The draw must stay below 1 for pick to lie in 0 to 6. A draw of 0.5 gives 3, which is 1800 on
  // turf and 1600 on dirt; both lists need seven entries.
  const int pick = static_cast<int>(draw(3) * 7);
  race.kyori = turf ? turfDistances[pick] : dirtDistances[pick];
  race.track = TrackCodeAt(jyo, turf, draw(4) < 0.3);
  race.syubetu = OlderType(month);
  // Open races get 2. Of the others only the three-win class can become a handicap (1), in about
  // three of ten cases; the rest get 3.
  race.jyuryo = race.cls == kOpen ? 2 : (race.cls == kThreeWins && draw(5) < 0.3 ? 1 : 3);
  return race;
}

}  // namespace tavrin::feed
