// The 競馬道OnLine (KOL) records of the daily archives, as the race card
// reads them and the demo feed writes them: the card file (B32, older B2),
// the results file (A32, older A2) with the runners' workouts, the comment
// files (MB3 and LB3, older MB and LB), and the race headers, horses and
// result lines beside them. The predicted odds are in store/kol_odds.h.
// Records are fixed length without line ends, Shift-JIS text; positions
// are 1-based as in store/record_layout.h, those of a workout block 1-based
// within the block.
#pragma once

#include "store/record_layout.h"

namespace tavrin::KOL {

using enum FieldKind;

// The key every race and runner record starts with.
inline constexpr Field JouCD{1, 2, kDigits};  // KOL place code "00".."09"
inline constexpr Field RaceNum{11, 2, kDigits};
inline constexpr Field Date{13, 8, kDigits};  // yyyymmdd

// A workout block, 117 bytes.
inline constexpr int kBlockLength = 117;
namespace Block {
inline constexpr Field Kind{1, 1, kText};  // "0" before the previous race, "1" for this race
inline constexpr Field Rider{2, 6, kZenText};
inline constexpr Field Date{14, 4, kDigits};  // mmdd
inline constexpr Field Course{18, 6, kText};  // "栗ＣＷ"; a slope: the centre and two blanks
inline constexpr Field Completion{24, 2, kZenText};  // "坂" for a slope workout
inline constexpr Field Condition{26, 2, kZenText};   // track condition "良", "稍", "重", "不"
// Split times " 52.3" from 8 furlongs down to 3, then the last furlong (no
// 2F field); a slope workout holds its 4F to 2F in the 5F to 3F fields.
inline constexpr RepeatedField Times{28, 6, 7, 6, kText};
inline constexpr Field Time8F = Times.At(1);
inline constexpr Field Time7F = Times.At(2);
inline constexpr Field Time6F = Times.At(3);
inline constexpr Field Time5F = Times.At(4);
inline constexpr Field Time4F = Times.At(5);
inline constexpr Field Time3F = Times.At(6);
inline constexpr Field Time1F = Times.At(7);
inline constexpr Field SlopeRuns{42, 2, kDigits};  // inside the 6F field of a slope workout
inline constexpr Field Term{71, 6, kZenText};      // training term "馬なり", "強め　", ...
inline constexpr Field Grade{77, 1, kDigits};      // grade and comment code 1..5
}  // namespace Block

// Card per runner, version 3 (member "kol_den2.kd3").
namespace B32 {
inline constexpr int kLength = 1000;
inline constexpr Field Umaban{21, 2, kDigits};
inline constexpr Field Bamei{23, 18, kZenText};
inline constexpr Field Hyouka{256, 1, kDigits};  // "0" ◎ .. "4" ×, blank none
inline constexpr RepeatedField Workouts{257, kBlockLength, 3, kBlockLength, kText};
inline constexpr Field NoteBlock{607, 1, kDigits};  // "2" or "3": the block the note is about
inline constexpr Field Note{608, 86, kZenText};
}  // namespace B32

// Results per runner, version 3 (member "kol_sei2.kd3").
namespace A32 {
inline constexpr int kLength = 600;
inline constexpr Field Umaban{21, 2, kDigits};
inline constexpr Field Bamei{23, 18, kZenText};
inline constexpr Field Chakujun{41, 2, kDigits};
inline constexpr Field Hyouka{267, 1, kDigits};
inline constexpr Field Workout{308, kBlockLength, kText};  // this race's last workout
}  // namespace A32

// One of the four training files.
struct TrainingLayout {
  int length;      // record length
  // The evaluation code ("0" ◎ .. "4" ×); in a results record the bytes
  // that move to end at the card's code.
  Field hyouka;
  int firstBlock;  // position of the first workout block
  int blockCount;
};
inline constexpr TrainingLayout kCard3{B32::kLength, B32::Hyouka, B32::Workouts.pos, B32::Workouts.count};
inline constexpr TrainingLayout kCard2{743, {255, 1, kText}, 256, 3};
inline constexpr TrainingLayout kSeiseki3{A32::kLength, {A32::Hyouka.pos - 1, 2, kText}, A32::Workout.pos, 1};
inline constexpr TrainingLayout kSeiseki2{474, {266, 1, kText}, 308, 1};
// The results file's grade code: that of its workout block.
inline constexpr Field SeisekiGrade{A32::Workout.pos + Block::Grade.pos - 1, 1, kText};

// A runner's part of KOLChoukyouText: a record in the card layout of its
// version, blank-padded to 1000 bytes, with the version digit at the end.
inline constexpr int kPartLength = 1000;
inline constexpr Field PartVersion{1000, 1, kDigits};  // "3" or "2"
inline constexpr Field PartNoteBlock = B32::NoteBlock;
inline constexpr Field PartNote = B32::Note;

// Comment record on a runner's race: 3010 bytes in the MB3/LB3 files
// (member "kol_com1.kd3"), 2050 in the older ones.
namespace Comment {
inline constexpr int kLength = 3010;
inline constexpr int kOldLength = 2050;
// Full-width characters, then blanks; two blanks stand for one "　".
inline constexpr Field Bamei{28, 18, kText};
inline constexpr Field RaceName{46, 18, kText};
inline constexpr Field Ninki{77, 2, kDigits};  // popularity in that race
inline constexpr Field KishuComment{92, 960, kText};  // the jockey's and stable's comment
inline constexpr Field BookComment{1052, 960, kText};  // the newspaper's comment
}  // namespace Comment

// Race header, one per race (members "kol_den1.kd3" and "kol_sei1.kd3").
namespace RaceHeader {
inline constexpr int kLength = 200;
inline constexpr Field Name{21, 40, kZenText};
inline constexpr Field Kyori{61, 4, kDigits};
inline constexpr Field Track{65, 2, kZenText};  // "芝" or "ダ"
inline constexpr Field Tosu{67, 2, kDigits};
inline constexpr Field PostTime{69, 4, kDigits};    // hhmm
inline constexpr Field Going{73, 2, kZenText};      // results only
inline constexpr Field WinnerTime{75, 4, kDigits};  // results only: m ss t
}  // namespace RaceHeader

// A runner's horse (member "kol_uma.kd3"), one per runner, ordered as B32.
namespace Uma {
inline constexpr int kLength = 100;
inline constexpr Field Umaban{21, 2, kDigits};
inline constexpr Field Bamei{23, 18, kZenText};
inline constexpr Field KettoNum{41, 10, kDigits};
inline constexpr Field Sex{51, 1, kDigits};
inline constexpr Field BirthYear{52, 4, kDigits};
inline constexpr Field Jockey{56, 8, kZenText};
inline constexpr Field Trainer{64, 8, kZenText};
}  // namespace Uma

// A runner's result line (member "kol_sei3.kd3"), ordered as B32.
namespace Sei3 {
inline constexpr int kLength = 60;
inline constexpr Field Umaban{21, 2, kDigits};
inline constexpr Field Chakujun{23, 2, kDigits};  // 00 scratched
inline constexpr Field Time{25, 4, kDigits};      // m ss t
inline constexpr Field Ninki{29, 2, kDigits};
inline constexpr Field TanOdds{31, 5, kDigits};  // tenths
}  // namespace Sei3

}  // namespace tavrin::KOL
