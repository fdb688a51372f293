/*
 * Turns one fixed-width win-odds value into a sortable raw form and a four-column display form,
 * and matches a record's key fields against a wanted race.
 */
#include "store/kol_odds.h"

#include <algorithm>
#include <cstdio>

#include "core/keibajou_codes.h"
#include "store/record.h"
#include "sys/text.h"

namespace tavrin {

KolWinOdds ReadKolWinOdds(std::string_view field) {
  KolWinOdds out;
  std::string& raw = out.raw;
  std::string& shown = out.shown;
  std::string value(field);
  if (!value.empty() && value[0] == '/') value = "-----";
  // Blanks therefore end as raw "0000" and shown " 0.0", not as dashes.
  if (value == "     ") value = "00000";
  if (!value.empty() && value[0] == '*') {
    raw = "0500";
    shown = "50～";
  } else if (value.size() != 5 || !sys::IsAllDigits(value)) {
    raw = "----";
    shown = "----";
  } else if (value.compare(0, 2, "00") != 0) {
    // 1000.0 and more does not fit four raw digits: it ranks as 999.9.
    raw = value[0] == '0' ? value.substr(1) : "9999";
    // Odds from 10.0 up are shown rounded to whole numbers: "01235" gives raw "1235" but shown "
    // 124". The cap keeps "99999" at four columns.
    const int whole = std::min(std::stoi(value.substr(0, 4)) + (value[4] >= '5' ? 1 : 0), 9999);
    char text[16];
    std::snprintf(text, sizeof text, "%4d", whole);
    shown = text;
  } else {
    raw = value.substr(1);
    // "00053" gives raw "0053" and shown " 5.3".
    shown = value.substr(2, 2) + "." + value[4];
    if (shown[0] == '0') shown[0] = ' ';
  }
  return out;
}

bool IsKolOddsRecordOf(std::string_view rec, std::string_view date, std::string_view jyoCD,
                       std::string_view raceNum) {
  // The place code is converted only once date and race number match.
  return FieldText(rec, KolJ31::Date) == date && FieldText(rec, KolJ31::RaceNum) == raceNum &&
         KOLJouToJVJou(std::string(FieldText(rec, KolJ31::Place))) == jyoCD;
}

}  // namespace tavrin
