// The race card of the one open race: header fields about the race, arrays
// per card row (1..18), the nominees of a special-registration card (1..300),
// the past five runs of every row and the work values of the build. Element 0
// of every 1-based table is unused. Texts are Shift-JIS strings cut to the
// capacity noted beside them (in bytes) where they are filled. The day's
// horse-record cache (CardUMText, CardUMLen) and the expected runners
// (TKSouteiText) belong to the loaded race day (racecard/race_day_state.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "racecard/card_tables.h"
#include "ui/graphics.h"

namespace tavrin {

// Venue (1..4) and race index (1..15) of the loaded day that the card shows.
inline std::int32_t CardKeibajou = 0;
inline std::int32_t CardRace = 0;

// Header of the race.
inline bool CardOpen = false;                // a race card is on the race-card tab
inline std::string RaceDataKubun;            // [1] data kind of the race record
inline std::string RaceHiduke = "00000000";  // [8] race date yyyymmdd
inline std::string RaceYear = "0000";        // [4] year of RaceHiduke
inline std::string OpenRaceKey;              // [16] the race's key
inline std::string RaceNumStr;               // [2] race number
inline std::int32_t RaceNum = 0;
inline std::string RaceYoubi;                // [2] weekday kanji
inline std::string RaceHassou = "00000000";  // [8] post time, four full-width digits
inline std::string RaceJuushouKai;           // [3] edition of a graded race
inline std::string RaceGrade;                // [6] grade label, "[ＧⅠ]" ...
inline std::int32_t RaceKyori = 0;           // distance in metres
inline std::string RaceShubetsuCD;           // [2] race type code
inline std::string RaceKigouCD;              // [3] race symbol code
inline std::string RaceJuuryouCD;            // [1] weight rule code
inline std::string RaceJoukenCD;             // [3] youngest-age condition code
inline std::string RaceJyoCD;                // [2] racecourse code
inline std::string RaceKeibajouName;         // [4] racecourse name
inline std::string RaceClass;                // [4] class label
inline std::string RaceJouken;               // [80] full conditions text
inline std::string RaceHondai;               // [60] main race name, empty without one
inline std::string RaceName;                 // [60] name as shown
inline std::string RaceTitle;                // [60] display title
inline std::string RaceRyaku6;               // [12] six-character short name
inline std::string RaceRyaku3;               // [6] three-character short name
inline std::string RaceTrackCD;              // [2] track code
inline std::string RaceShibaDa = "芝";       // [2] "芝", "ダ" or "障"
inline std::string RaceMawari;               // [6] turn direction text
inline std::string RaceTenkou;               // [4] weather
inline std::string RaceBaba = "良";          // [4] going: "良", "稍重", "重" or "不良"
inline std::string YosouBaba;                // [4] going of the held prediction
inline PlaceArray<std::int32_t> RaceHonShoukin{};  // prize of places 1..5, hundreds of yen
inline PlaceArray<std::int32_t> RaceShoukinKei{};  // the same with added money of places 1..3
inline std::string RaceRecordText1;          // course-record texts of the race's course
inline std::string RaceRecordText2;
inline std::int32_t RunnerCount = 0;         // card rows, 0..18
// RunnerCount on a regular card; the nominee count (0..300) on a
// special-registration card.
inline std::int32_t EntryCount = 0;
// Source of each row: the row itself on a regular card, the nominee number
// on a special-registration card; 0 after the last row.
inline RowArray<std::int32_t> CardOrder{};
// The runners are not final: entries without drawn numbers, or a
// special-registration card.
inline bool MokuyouCard = false;
// Offset of each row's horse record in CardUMText; -1 without one.
inline RowArray<std::int32_t> CardUMOffset{};
inline std::int32_t KyoriWindowLow = 0;      // comparable distances of RaceKyori
inline std::int32_t KyoriWindowHigh = 0;
inline std::int32_t KyoriWindowLow2 = 0;     // the same widened by 200 m each side
inline std::int32_t KyoriWindowHigh2 = 0;
inline std::uint8_t ResultAri = 0;           // 1: a runner has an official position
inline std::uint8_t BataijuuAri = 0;         // 1: a runner has a body weight

// Rows of the card.
inline RowArray<std::uint8_t> WakubanArr{};       // bracket 1..8
inline RowArray<std::string> UmaNameArr;          // [36] horse name
inline RowArray<std::string> KettouNumArr;        // [10] horse id
inline RowArray<std::string> KishuNameArr;        // [8] jockey short name
inline RowArray<std::string> KishuCodeArr;        // [5]
inline RowArray<std::string> FutanArr;            // [4] weight carried as shown
inline RowArray<std::int32_t> KishuShouritsuArr{};  // jockey win rate, tenths of a %, -1 none
inline RowArray<std::int32_t> KishuFukushouArr{};   // jockey top-three rate, the same
inline RowArray<std::string> KishuShozokuArr;     // jockey's affiliation text
inline RowArray<std::string> FukushokuArr;        // [60] racing silks
inline RowArray<std::string> BlinkerArr;          // [1]
inline RowArray<std::string> ChouNameArr;         // [8] trainer short name
inline RowArray<std::string> ChouCodeArr;         // [5]
inline RowArray<std::string> ShozokuArr;          // [6] stable affiliation
inline RowArray<std::string> ChakujunArr;         // [2] official finishing position
inline RowArray<std::string> TanOddsArr;          // [4] win odds, four digits in tenths
inline RowArray<std::string> TanOddsDispArr;      // [4] win odds as shown
inline RowArray<std::string> FukuLowArr;          // [4] place odds, lower, in tenths
inline RowArray<std::string> FukuHighArr;         // [4] place odds, upper
inline RowArray<std::string> GouseiUmatanArr;     // [4] synthetic exacta-wheel odds
inline RowArray<std::string> GouseiUmarenArr;     // [4] synthetic quinella-wheel odds
inline RowArray<std::string> OddsHendouArr;       // [2] odds movement grade
inline RowArray<std::string> NinkiArr;            // [2] win popularity as shown
inline RowArray<std::uint8_t> IjouArr{};          // 0 none, 1 scratched, 2/3 excluded
inline RowArray<std::string> MaeKishuNameArr;     // [8] jockey before a race-day change
inline RowArray<std::string> MaeKishuCodeArr;     // [5]
inline RowArray<std::string> MaeFutanArr;         // [4] weight before a change
inline RowArray<std::uint8_t> HenkouArr{};        // 1: jockey changed on race day
inline RowArray<std::string> BataijuuArr;         // [8] "480(＋4)", "--------" without
inline RowArray<std::string> SeireiArr;           // [4] sex kanji and age
inline RowArray<std::int32_t> BirthYearArr{};
inline RowArray<std::string> FuNameArr;           // [36] sire name
inline RowArray<std::string> FuNumArr;            // [10] sire breeding number
inline RowArray<std::string> UmaKigouArr;         // [2] horse symbol code
inline RowArray<std::string> UmaKigouText1Arr;    // [6] parts of the symbol's label
inline RowArray<std::string> UmaKigouText2Arr;    // [6]
inline RowArray<std::string> UmaKigouText3Arr;    // [6]
inline RowArray<std::string> BanushiArr;          // [12] owner, compacted
inline RowArray<std::string> ShuutokuArr;         // [9] earned prize as of the race date
inline RowArray<std::string> HonShoukinArr;       // [9] total prize as of the race date
// Finishing counts "a.b.c.d" [12] by surface and going, direction, jump, career.
inline RowArray<std::string> SeisekiShibaRyouArr;
inline RowArray<std::string> SeisekiShibaJuuArr;
inline RowArray<std::string> SeisekiDaRyouArr;
inline RowArray<std::string> SeisekiDaJuuArr;
inline RowArray<std::string> SeisekiMigiArr;
inline RowArray<std::string> SeisekiHidariArr;
inline RowArray<std::string> SeisekiShougaiArr;
inline RowArray<std::string> SeisekiSougouArr;
// Totals of the runner being built: career runs, wins plus seconds.
inline double SeisekiRunCount = 0;
inline double SeisekiRentaiCount = 0;
inline RowArray<std::string> RentaiRitsuArr;      // [4] top-two rate, "33.3"
// Past-run columns that stand for runs the race index lacks.
inline std::uint8_t GosouMissingCount = 0;
inline RowArray<std::string> KinsouKyakushitsuArr;  // [2] running style of recent races
inline RowArray<std::string> KyakushitsuArr;        // [2] running style chosen for the race
inline RowArray<std::string> RotationArr;           // [10] interval text
inline RowArray<std::int32_t> KankakuTsukiArr{};    // months of the interval, -1 back-to-back
inline RowArray<std::int32_t> ChuuShuuArr{};        // weeks of the interval
inline RowArray<std::int32_t> BataijuuMinArr{};     // body weight range of past top-two runs
inline RowArray<std::int32_t> BataijuuMaxArr{};
inline RowArray<std::string> ShirushiArr;           // [2] program mark

// Nominees of a special-registration card, and the user's marks and comments
// of each row (1..300).
inline NomineeArray<std::string> TokuKettouArr;   // [10] horse id
inline NomineeArray<std::string> TokuNameArr;     // [36] horse name
inline NomineeArray<std::int32_t> TokuFutanPt{};  // weight points
inline NomineeArray<std::string> UserShirushiArr;  // [2]
inline NomineeArray<std::string> YCommentArr;      // [200]

// Past five runs of each row.
inline GosouTable<std::string> GosouRaceKey;        // [16]
inline GosouTable<std::string> GosouHiduke;         // [8]
inline GosouTable<std::string> GosouJyoCD;          // [2]
inline GosouTable<std::string> GosouKeibajou;       // [4]
inline GosouTable<std::string> GosouRaceNum;        // [2]
inline GosouTable<std::string> GosouRyaku3;         // [6]
inline GosouTable<std::string> GosouGradeCD;        // [4]
inline GosouTable<std::string> GosouShubetsuCD;     // [2]
inline GosouTable<std::string> GosouKigouCD;        // [3]
inline GosouTable<std::string> GosouJuuryouCD;      // [1]
inline GosouTable<std::string> GosouClass;          // [4]
inline GosouTable<std::int32_t> GosouKyori{};
inline GosouTable<std::string> GosouTrackCD;        // [2]
inline GosouTable<std::string> GosouShibaDa;        // [2]
inline GosouTable<std::string> GosouBaba;           // [2] "良", "稍", "重", "不"
inline GosouTable<std::string> GosouTourokuTousuu;  // [2] registered runners
inline GosouTable<std::string> GosouTousuu;         // [2] starting runners
inline GosouTable<std::string> GosouPace;           // [4]
inline GosouTable<std::string> GosouTsuukaJun;      // [70] corner passing order
inline GosouTable<std::string> GosouDataKubun;      // [1]
inline GosouTable<std::string> GosouUmaban;         // [2]
inline GosouTable<std::string> GosouBlinker;        // [1]
inline GosouTable<std::string> GosouKishuCode;      // [5]
inline GosouTable<std::string> GosouKishu;          // [12] weight and jockey name
inline GosouTable<std::string> GosouBataijuu;       // [3]
inline GosouTable<std::string> GosouChakujun;       // [2] arrival order or mark
inline GosouTable<std::string> GosouIjou;           // [2] official position or mark
inline GosouTable<ui::TColor> GosouCellColor{};     // past-race cell colour
inline GosouTable<std::string> GosouTime;           // [4] mss.s as digits
inline GosouTable<std::string> GosouCorner;         // [8]
inline GosouTable<std::string> GosouKyakushitsu;    // [2]
inline GosouTable<std::string> GosouNinki;          // [2]
inline GosouTable<std::string> GosouAgari;          // [3]
inline GosouTable<std::uint8_t> GosouAgariTop{};    // 1: fastest last 3 furlongs
inline GosouTable<std::string> GosouZenhan;         // [4]
inline GosouTable<std::string> GosouIchiPace;       // [4]
inline GosouTable<std::string> GosouAiteName;       // [36] winner, or second for a winner
inline GosouTable<std::string> GosouTimeSa;         // [3] time difference, at most "9.9"

// Prize won in the last loaded past race, and the earned prize it adds.
inline std::string GosouShoukinText;   // [8]
inline std::string GosouShuutokuText;  // [8]

// Puts the whole race card back to its start values.
void ResetRaceCardState();

// The open race as a cleared card shows it: no card open, no runners, the
// start date, going, surface and distance, and no day kind (CardKind).
void ClearOpenRace();

}  // namespace tavrin
