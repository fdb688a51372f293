// Labels of the race record's codes: the class and grade labels and the
// class's numeric rank, the full conditions text, the "Jpn" grade rule, the
// label of a horse's symbol code, the code of the going, and the texts of
// the weather, going and surface codes. Codes are compared as whole texts;
// none of these routines fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// Class label of at most 4 bytes from the condition code (class), the grade
// code and the racecourse code: "ＧⅠ".."ＪⅢ", "重賞", " Ｌ " for a grade;
// otherwise "ＯＰ", "新馬", "未出", "未勝", "地方"/"海外" (class "000" at a
// local/overseas course), "　　" (class of three blanks) or the class number
// × 100 in decimal, with a half-width blank before it when below 1000.
std::string GetClassLabel(const std::string& jouken, const std::string& grade,
                          const std::string& keibajou);

// The long form of the class label, at most 6 bytes: "J・GⅠ" for a jump
// grade, "未出走", "未勝利", "Ｌ", the class number followed by "00万", and
// empty for a class of three blanks.
std::string GetClassLabelLong(const std::string& jouken, const std::string& grade,
                              const std::string& keibajou);

// The long form of the label of a grade code alone ("ＧⅠ", "重賞", "J・GⅠ",
// "Ｌ"); empty for a code that is no grade.
std::string GetGradeLabelLong(const std::string& grade);

// Class rank 0..13 of a label made by GetClassLabel, for the prediction
// engine. With ageFlag 1, classes of two- and three-year-old races rank
// higher; handicaps, races for fillies and marked races rank one lower each.
int GetClassRank(const std::string& label, const std::string& raceType, const std::string& symbol,
                 const std::string& weightRule, std::uint8_t ageFlag);

// Label of a horse's 2-digit symbol code ("（抽）", "［地］（外）", ...); empty
// for a code not in the table.
std::string GetKigouLabel(const std::string& code);

// The full conditions text of a race: symbol marks, sex limit and designation,
// age group, class (in "万下" before 2019-06-01, in "勝ｸﾗｽ" from then on),
// weight rule and "地方"/"海外", joined by "，".
std::string GetJoukenText(const std::string& raceType, const std::string& symbol,
                          const std::string& weightRule, const std::string& jouken,
                          const std::string& date, const std::string& keibajou);

// True when a graded race shows its grade as "Jpn": from the race date
// (yyyymmdd), its 3-character short name, its conditions text (as made by
// GetJoukenText) and the edition number of the graded race.
bool IsJpnGrade(const std::string& date, const std::string& shortName,
                const std::string& joukenText, int edition);

// Going code of a going kanji: "良" 1, "稍" 2, "重" 3, "不" 4, any other text 0.
int BabaCode(const std::string& baba);

// The weather of a weather code ("1" 晴 .. "6" 小雪); empty for any other.
std::string WeatherText(std::string_view code);
// The going of a going code (1 良 .. 4 不良); empty for any other.
std::string BabaText(std::int32_t code);
// The surface of a track code: "ダ" for 23 and 24, "障" above 50, else "芝".
std::string SurfaceText(std::int32_t track);
// True when a track code's going is read from the dirt going (23, 24, 52).
bool DirtGoingTrack(std::int32_t track);

}  // namespace tavrin
