/*
 * Builds the one-line label of a race box from a record of the loaded day. The record is either a
 * special-registration record (TK) or a race record (RA), chosen by CardKind, and every field is
 * picked by that same choice. The label grows from left to right: name or number, age group,
 * class, runner count.
 */
#include "racecard/race_box_text.h"

#include <string_view>

#include "core/race_names.h"
#include "core/text_routines.h"
#include "racecard/race_day_state.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

constexpr char kZenBlanks3[] = "　　　";
// The money classes of a race box before 1 June 2019 read as their amount.
constexpr std::string_view kWinClassesFrom = "20190601";

// The age group does not depend on the first digit in the pairs 11/21 to 14/24; unknown codes give
// an empty text.
std::string AgeGroup(std::string_view typeCode) {
  if (typeCode == "11" || typeCode == "21") return "２歳";
  if (typeCode == "12" || typeCode == "22") return "３歳";
  if (typeCode == "13" || typeCode == "23") return "３歳上";
  if (typeCode == "14" || typeCode == "24") return "４歳上";
  if (typeCode == "18") return "障３上";
  if (typeCode == "19") return "障４上";
  return "";
}

std::string ClassOfCode(std::string_view code, std::string_view created) {
  if (code == "701") return "新馬";
  if (code == "702") return "未出走";
  if (code == "703") return "未勝利";
  if (code == "999") return "ＯＰ";
  if (code < "001" || code > "100" || code.size() != 3) return "";
  // Code "005" gives 500: "500" for a record made before the changeover date, "１勝" from then on.
  // The record's own make date decides.
  const int amount = FieldInt(code, Field{1, 3, FieldKind::kDigits}) * 100;
  if (created < kWinClassesFrom) return std::to_string(amount);
  if (amount == 500) return "１勝";
  if (amount == 1000) return "２勝";
  if (amount == 1600) return "３勝";
  return "";
}

}  // namespace

void RaceBoxItemText(std::int32_t venue, std::int32_t race, std::int32_t withNumber, std::string& text) {
  text.clear();
  if (!InDayTables(venue, race)) return;
  const bool special = CardKind == kCardExpected;
  const std::string_view rec = DayRecord(DayRAText, RAOffsetTbl[venue][race], special ? TK::kLength : RA::kLength);
  if (rec.empty()) return;

  text = FieldText(rec, special ? TK::Ryakusyo3 : RA::Ryakusyo3);
  if (special && IsBlankText(text)) {
    const std::string_view name = FieldText(rec, TK::Hondai);
    // Two names are fixed by hand; the others are abbreviated, and the blanks added first keep the
    // cut at 6 bytes full for short names.
    if (name.starts_with("セントウルステークス"))
      text = "トウル";
    else if (name.starts_with("京都大賞典"))
      text = "京大賞";
    else
      text = (AbbrevRaceName(std::string(name)) + kZenBlanks3).substr(0, 6);
  }
  if (IsBlankText(text)) {
    text.clear();
    if (withNumber == 1) {
      const std::int32_t num = FieldInt(rec, special ? TK::RaceNum : RA::RaceNum);
      text = ZenkakuBelow10(num) + "Ｒ";
    }
  }

  text += "（" + AgeGroup(FieldText(rec, special ? TK::SyubetuCD : RA::SyubetuCD));
  const RepeatedField conditions = special ? TK::JyokenCD : RA::JyokenCD;
  for (int i = 1; i <= 4; ++i) {
    const std::string_view code = FieldText(rec, conditions.At(i));
    // The first code other than "000" settles the class, even if it yields no text.
    if (code == "000") continue;
    text += ClassOfCode(code, MakeDate(rec));
    break;
  }

  std::string runners;
  if (special) {
    runners = std::string(FieldText(rec, TK::TorokuTosu));
    // A count such as "045" shows as "45"; without the leading zero it shows as "99".
    if (runners.starts_with("0"))
      runners.erase(0, 1);
    else
      runners = "99";
  } else {
    runners = std::string(FieldText(rec, RA::TorokuTosu));
  }
  text += "）[" + runners + "]";
}

}  // namespace tavrin
