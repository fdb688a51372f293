// The rules a race-day record keeps beyond its layout (record_checks.h).
// The writer refuses a record that breaks one before it is written
// (record_store.h), so a file the program wrote holds only what its
// readers accept; the day file checks (day_file_checks.h) tell a file the
// catalogue does not vouch for as damaged where it holds a drawn runner's
// number outside the rule, a race or payout twice or a record of another
// day. A store from before may hold a runner with results and no horse
// code, and a number above its race's registered runners: the checks pass
// those, the writer no longer writes them.
//
// Rules of a record of a central racecourse ("01".."10") on its own:
//   - a runner (SE) drawn (data kind "2".."7") has a horse number 01..28
//     (fields are 18 at most now; the service's races of earlier years ran
//     up to 28);
//   - a runner with results (data kind "3".."7") has a horse code.
// A runner before the draw (kind "1") has no number yet, and the service
// sends a runner's update known by its number alone (horse code
// "0000000000") before the results; a race cancelled (kind "9") and the
// races abroad and at local courses keep the service's own numbering.
// Rules against what the store holds: a runner's number is not above the
// runners its race registers, a day file holds each race (RA, HR) once,
// and every record of a day file is of the file's day.
#pragma once

#include <string_view>

namespace tavrin {

enum class RuleBreak {
  kNone,
  kRunnerNumber,      // a runner's number outside 01..28
  kAboveRegistered,   // a runner's number above the runners its race registers
  kNoHorseCode,       // a runner with results and no horse code
  kRaceTwice,         // a second race of the same day, racecourse and number
  kPayoutTwice,       // a second payout of the same day, racecourse and number
  kOtherDay,          // a record of another day than its file's
};
inline constexpr int kRuleBreakKinds = 7;

// The rule rec, a whole race-day record, breaks on its own; kNone for a
// record of another type than SE, a delete record (data kind "0") and a
// record of a racecourse outside "01".."10".
RuleBreak OwnRuleBreak(std::string_view rec);

// True for the data kinds of a runner after the draw ("2".."7").
bool IsDrawnKind(char kind);
// True for the data kinds of a race or runner with results ("3".."7").
bool IsResultKind(char kind);

// What the import's report calls the records refused for a break:
// "馬番が正しくない出走馬" ...; empty for kNone.
std::string_view RuleBreakLabel(RuleBreak rule);

}  // namespace tavrin
