// The 競馬道OnLine records the race card reads: the card file (B32, older B2)
// and the results file (A32, older A2) with the runners' workouts, and the
// comment files (MB3 and LB3, older MB and LB). Positions are 1-based as in
// store/record_layout.h; the fields of a workout block are 1-based within
// the block. Every record is one runner.
#pragma once

#include "store/record_layout.h"

namespace tavrin::KOL {

using enum FieldKind;

// Fields at the same place in the card and the results records.
inline constexpr Field JouCD{1, 2, kText};      // KOL place code
inline constexpr Field RaceNum{11, 2, kDigits};
inline constexpr Field Date{13, 8, kDigits};    // yyyymmdd

// One of the four training files.
struct TrainingLayout {
  int length;      // record length
  // The evaluation code ("0" ◎ .. "4" ×); in a results record the bytes
  // that move to end at the card's code.
  Field hyouka;
  int firstBlock;  // position of the first workout block
  int blockCount;
};
inline constexpr TrainingLayout kCard3{1000, {256, 1, kText}, 257, 3};
inline constexpr TrainingLayout kCard2{743, {255, 1, kText}, 256, 3};
inline constexpr TrainingLayout kSeiseki3{600, {266, 2, kText}, 308, 1};
inline constexpr TrainingLayout kSeiseki2{474, {266, 1, kText}, 308, 1};
inline constexpr Field SeisekiGrade{384, 1, kText};  // the results file's grade code

// A workout block, 117 bytes.
inline constexpr int kBlockLength = 117;
namespace Block {
inline constexpr Field Kind{1, 1, kText};         // "0" before the previous race, "1" for this race
inline constexpr Field Rider{2, 6, kText};
inline constexpr Field Date{14, 4, kDigits};      // mmdd
inline constexpr Field Course{18, 6, kText};
inline constexpr Field Completion{24, 2, kText};  // "坂" for a slope workout
inline constexpr Field Condition{26, 2, kText};   // track condition
// Split times from 8 furlongs down to 3, then the last furlong (no 2F field).
inline constexpr Field Time8F{28, 6, kText};
inline constexpr Field Time7F{34, 6, kText};
inline constexpr Field Time6F{40, 6, kText};
inline constexpr Field Time5F{46, 6, kText};
inline constexpr Field Time4F{52, 6, kText};
inline constexpr Field Time3F{58, 6, kText};
inline constexpr Field Time1F{64, 6, kText};
inline constexpr Field SlopeRuns{42, 2, kDigits};  // inside the 6F field of a slope workout
inline constexpr Field Term{71, 6, kText};         // training term
inline constexpr Field Grade{77, 1, kText};        // grade and comment code
}  // namespace Block

// A runner's part of KOLChoukyouText: a record in the card layout of its
// version, blank-padded to 1000 bytes, with the version digit at the end.
inline constexpr int kPartLength = 1000;
inline constexpr Field PartVersion{1000, 1, kDigits};  // "3" or "2"
inline constexpr Field PartNoteBlock{607, 1, kText};   // "2" or "3": the block the note is about
inline constexpr Field PartNote{608, 86, kText};

// Comment record: 3010 bytes in the MB3/LB3 files, 2050 in the older ones.
namespace Comment {
inline constexpr int kLength = 3010;
inline constexpr int kOldLength = 2050;
inline constexpr Field Bamei{28, 18, kText};  // two blanks stand for one "　"
inline constexpr Field RaceName{46, 18, kText};
inline constexpr Field Ninki{77, 2, kDigits};  // popularity in that race
inline constexpr Field KishuComment{92, 960, kText};
inline constexpr Field BookComment{1052, 960, kText};
}  // namespace Comment

}  // namespace tavrin::KOL
