// The workouts of the 競馬道OnLine card and results files: how a runner's
// record is kept in KOLChoukyouText, its grade, term and mark, and the memo
// lines of its workouts. LoadChoukyouKOL (racecard/training.h) fills the
// card's arrays with these; nothing here reads a file or the card.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// The grade of a grade code: "1" Ｓ, "2" Ｂ, "3" Ｄ, "4" Ａ, "5" Ｃ, else "－".
std::string KOLGradeText(std::string_view code);

// The mark of an evaluation code: "0" ◎, "1" ○, "2" ▲, "3" △, "4" ×, else "　".
std::string BookShirushi(std::string_view code);

// A 6-byte training term in its shown form, without padding: "馬ナリ" becomes
// "馬なり", a trailing "　" or two blanks is dropped, a "　" in bytes 3-4 is
// taken out, "強目" (also as bytes 3-6) becomes "強め".
std::string NormalizeChoukyouTerm(std::string_view term);

// A 6-byte time field as the memo shows it: a field ending in two blanks
// moves one place right, and one whose first four bytes are then blank shows
// its digits in bytes 4-5.
std::string KOLTimeText(std::string_view field);

// A runner's part of KOLChoukyouText from its record: a card record as it is,
// a results record brought into the card layout (its evaluation code and
// its one workout block where the card has them, blocks 2 and 3 blank),
// blank-padded to 1000 bytes with version (3 or 2) at the end. Fields that do
// not lie inside a short record stay blank.
std::string KOLChoukyouPart(std::string_view rec, bool results, int version);

// The memo lines of the workouts in a runner's part: one per block with a
// rider, and after block 2 or 3 the note on it when the part has one. Empty
// when no block has a rider or the part is shorter than 1000 bytes.
std::vector<std::string> KOLWorkoutLines(std::string_view part);

// The length of a record of the card file (results false) or the results
// file of version (3 or 2).
int KOLTrainingRecordLength(bool results, int version);

// What the card keeps of one runner's record: its part of KOLChoukyouText
// (KOLChoukyouPart), its grade (the results record's, else that of the last
// card block with one), its strongest training term padded to 6 bytes
// ("　　　" when no block has a ranked term) and its evaluation mark.
struct KOLRunnerTraining {
  std::string part;
  std::string grade;
  std::string term = "　　　";
  std::string mark;
};
KOLRunnerTraining KOLRunnerTrainingOf(std::string_view rec, bool results, int version);

}  // namespace tavrin
