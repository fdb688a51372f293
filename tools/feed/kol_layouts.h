// Layouts of the 競馬道OnLine (KOL) archive members that the demo world
// writes: fixed-length records with no line end, Shift-JIS text, 1-based
// byte positions (byte offset = position - 1). Element n of a per-horse
// field is horse number n; element k of a combination field is the k-th
// combination in ascending order of the numbers (the order of ComboIndex in
// tools/feed/odds.h, plus 1).
#pragma once

#include "store/kol_odds.h"
#include "store/record_layout.h"

namespace tavrin::feed {

// The key every KOL race record starts with.
namespace KolKey {
using enum FieldKind;
inline constexpr Field Place{1, 2, kDigits};     // KOL place number "00".."09"
inline constexpr Field RaceNum{11, 2, kDigits};  // race number
inline constexpr Field Date{13, 8, kDigits};     // yyyymmdd
}  // namespace KolKey

// Predicted odds (members "kol_ods.kd3" and "kol_ods2.kd3"): KolJ31 and
// KolJ32 of store/kol_odds.h.

// A workout block, by 1-based position inside the block.
namespace KolWorkout {
using enum FieldKind;
inline constexpr int kLength = 117;
inline constexpr Field Kind{1, 1, kText};  // "0" before the previous race, "1" for this race
inline constexpr Field Rider{2, 6, kZenText};
inline constexpr Field Date{14, 4, kDigits};        // mmdd
inline constexpr Field Course{18, 6, kText};  // "栗ＣＷ"; a slope: the centre and two blanks
inline constexpr Field Completion{24, 2, kZenText};  // "坂" completes the course of a slope workout
inline constexpr Field Going{26, 2, kZenText};      // "良", "稍", "重", "不"
// Split times " 52.3" from 8 furlongs out down to 3, then the last
// furlong; a slope workout holds its 4F to 2F in the 5F to 3F fields.
inline constexpr RepeatedField Times{28, 6, 7, 6, kText};
inline constexpr Field SlopeRuns{42, 2, kDigits};  // slope runs of the day, inside the 6F field
inline constexpr Field Term{71, 6, kZenText};      // "馬なり", "強め　", ...
inline constexpr Field Grade{77, 1, kDigits};      // 1..5: Ｓ Ｂ Ｄ Ａ Ｃ
}  // namespace KolWorkout

// Race card per runner (member "kol_den2.kd3"): runners of a race in
// horse-number order, races in order.
namespace B32 {
using enum FieldKind;
inline constexpr int kLength = 1000;
inline constexpr Field Umaban{21, 2, kDigits};
inline constexpr Field Bamei{23, 18, kZenText};
inline constexpr Field Hyouka{256, 1, kDigits};  // 0..4 = ◎○▲△×, blank none
inline constexpr RepeatedField Workouts{257, KolWorkout::kLength, 3, KolWorkout::kLength, kText};
inline constexpr Field NoteBlock{607, 1, kDigits};  // "2" or "3": the note is on that block
inline constexpr Field Note{608, 86, kZenText};
}  // namespace B32

// Results per runner (member "kol_sei2.kd3"), ordered as B32.
namespace A32 {
using enum FieldKind;
inline constexpr int kLength = 600;
inline constexpr Field Umaban{21, 2, kDigits};
inline constexpr Field Bamei{23, 18, kZenText};
inline constexpr Field Chakujun{41, 2, kDigits};
inline constexpr Field Hyouka{267, 1, kDigits};
inline constexpr Field Workout{308, KolWorkout::kLength, kText};  // its grade lands at 384
}  // namespace A32

// Comments on a runner's race (card comments "kol_com1.kd3" of the MB
// archive, post-race comments of the LB archive); the key is the horse name.
namespace KolComment {
using enum FieldKind;
inline constexpr int kLength = 3010;
// Full-width characters, then half-width blanks; a "　" is written as two blanks.
inline constexpr Field Bamei{28, 18, kText};
inline constexpr Field RaceName{46, 18, kText};
inline constexpr Field Ninki{77, 2, kDigits};
inline constexpr Field Stable{92, 960, kText};     // jockey's and stable's comment
inline constexpr Field Newspaper{1052, 960, kText};
}  // namespace KolComment

// Race header (members "kol_den1.kd3" and "kol_sei1.kd3"), one per race.
namespace KolRace {
using enum FieldKind;
inline constexpr int kLength = 200;
inline constexpr Field Name{21, 40, kZenText};
inline constexpr Field Kyori{61, 4, kDigits};
inline constexpr Field Track{65, 2, kZenText};     // "芝" or "ダ"
inline constexpr Field Tosu{67, 2, kDigits};
inline constexpr Field PostTime{69, 4, kDigits};   // hhmm
inline constexpr Field Going{73, 2, kZenText};     // results only
inline constexpr Field WinnerTime{75, 4, kDigits};  // results only: m ss t
}  // namespace KolRace

// A runner's horse (member "kol_uma.kd3"), one per runner, ordered as B32.
namespace KolUma {
using enum FieldKind;
inline constexpr int kLength = 100;
inline constexpr Field Umaban{21, 2, kDigits};
inline constexpr Field Bamei{23, 18, kZenText};
inline constexpr Field KettoNum{41, 10, kDigits};
inline constexpr Field Sex{51, 1, kDigits};
inline constexpr Field BirthYear{52, 4, kDigits};
inline constexpr Field Jockey{56, 8, kZenText};
inline constexpr Field Trainer{64, 8, kZenText};
}  // namespace KolUma

// Runner's result line (member "kol_sei3.kd3"), ordered as B32.
namespace KolSei3 {
using enum FieldKind;
inline constexpr int kLength = 60;
inline constexpr Field Umaban{21, 2, kDigits};
inline constexpr Field Chakujun{23, 2, kDigits};  // 00 scratched
inline constexpr Field Time{25, 4, kDigits};      // m ss t
inline constexpr Field Ninki{29, 2, kDigits};
inline constexpr Field TanOdds{31, 5, kDigits};   // tenths
}  // namespace KolSei3

}  // namespace tavrin::feed
