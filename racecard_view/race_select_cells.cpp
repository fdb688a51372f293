#include "racecard_view/race_select_cells.h"

#include <string_view>

#include "core/keibajou_codes.h"
#include "core/text_routines.h"
#include "racecard/race_box_text.h"
#include "racecard/race_day_state.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

struct GradeColors {
  ui::TColor normal, hovered;
};

GradeColors ColorsOfGrade(std::string_view grade) {
  if (grade == "A") return {ui::RGB(255, 208, 208), ui::RGB(255, 224, 224)};
  if (grade == "B") return {ui::RGB(208, 208, 255), ui::RGB(224, 224, 255)};
  if (grade == "C" || grade == "D") return {ui::RGB(192, 255, 192), ui::RGB(208, 255, 208)};
  return {ui::clWhite, ui::RGB(255, 255, 192)};
}

// The race's record in the day's text (a special-registration record on
// such a card); empty when it is not kept.
std::string_view DayRaceRecord(std::int32_t venue, std::int32_t race) {
  const bool special = CardKind == kCardExpected;
  return DayRecord(DayRAText, RAOffsetTbl[venue][race], special ? TK::kLength : RA::kLength);
}

}  // namespace

bool RaceSelectable(std::int32_t venue, std::int32_t race) {
  return venue >= 1 && venue <= kRaceSelectVenues && venue <= KaisaiCount && race >= 1 &&
         race <= kRaceSelectRaces && race <= KaisaiRaceCount[venue];
}

RaceSelectCell RaceSelectCellOf(std::int32_t venue, std::int32_t race, bool hovered) {
  RaceSelectCell cell;
  if (!RaceSelectable(venue, race)) return cell;
  cell.exists = true;
  // Race number and grade code stand at the same places in both record kinds.
  const std::string_view rec = DayRaceRecord(venue, race);
  const std::int32_t number = rec.empty() ? race : FieldInt(rec, RA::RaceNum);
  cell.jouRace = GetKeibajouName(KaisaiJyoCD[venue]) + ZenkakuBelow10(number) + "Ｒ";
  RaceBoxItemText(venue, race, 0, cell.race);
  const GradeColors colors = ColorsOfGrade(rec.empty() ? std::string_view() : FieldText(rec, RA::GradeCD));
  cell.color = hovered ? colors.hovered : colors.normal;
  return cell;
}

}  // namespace tavrin
