/*
 * Table-driven tests that pin, byte for byte, how race record codes become Japanese labels, a
 * class rank, a condition text, a grade decision and a ground code. The functions feed one
 * another: GetClassRank reads the short label that GetClassLabel makes, and IsJpnGrade looks for
 * marks in the text that GetJoukenText makes. A new spelling on the making side therefore needs
 * the same change on the reading side, and two tests chain the calls to notice a mismatch.
 */
#include "core/race_labels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tavrin {
namespace {

// One row for both the short and the long label. The codes are text so that blank, empty and
// overlong codes can be rows too. Rows are filled by position, so swapped string columns still
// compile.
struct ClassLabelCase {
  const char* name;
  std::string jouken;
  std::string grade;
  std::string keibajou;
  std::string label;
};

// The grade decides first, then the class, and the course only for class 000. So 703 with grade A
// is ＧⅠ, class 005 stays 500 at course 30, and class 000 there becomes 地方. Grade E and a blank
// grade leave the choice to the class.
TEST(ClassLabelTest, GetClassLabel) {
  // A money class is its number times 100, with one blank in front below 1000: 005 gives a blank
  // and 500, 010 gives 1000. Class 000 gives a blank and one 0, so the blank is no padding to a
  // fixed width. A full-width character takes two bytes, so 新馬 fills the four bytes of a label,
  // and class 100 loses the last digit of 10000.
  const ClassLabelCase cases[] = {
      {"G1", "999", "A", "05", "ＧⅠ"},
      {"G2", "999", "B", "05", "ＧⅡ"},
      {"G3", "999", "C", "05", "ＧⅢ"},
      {"graded without grade", "999", "D", "05", "重賞"},
      {"jump G1", "999", "F", "05", "ＪⅠ"},
      {"jump G2", "999", "G", "05", "ＪⅡ"},
      {"jump G3", "999", "H", "05", "ＪⅢ"},
      {"listed open", "999", "L", "05", " Ｌ "},
      {"listed whatever the class", "005", "L", "05", " Ｌ "},
      {"listed at a local course", "000", "L", "30", " Ｌ "},
      {"grade is over class", "703", "A", "05", "ＧⅠ"},
      {"special race has no grade label", "999", "E", "05", "ＯＰ"},
      {"open", "999", " ", "05", "ＯＰ"},
      {"newcomers", "701", " ", "05", "新馬"},
      {"unraced", "702", " ", "05", "未出"},
      {"maidens", "703", " ", "05", "未勝"},
      {"local course 30", "000", " ", "30", "地方"},
      {"local course 61", "000", " ", "61", "地方"},
      {"local course 9x", "000", " ", "99", "地方"},
      {"overseas A0", "000", " ", "A0", "海外"},
      {"overseas M8", "000", " ", "M8", "海外"},
      {"overseas Z", "000", " ", "Z1", "海外"},
      {"no class at a central course", "000", " ", "01", " 0"},
      {"no class at course 2x", "000", " ", "29", " 0"},
      {"no class, lower-case course", "000", " ", "a1", " 0"},
      {"no class, no course", "000", " ", "", " 0"},
      {"500", "005", " ", "05", " 500"},
      {"900 keeps the blank", "009", " ", "05", " 900"},
      {"1000 has no blank", "010", " ", "05", "1000"},
      {"1600", "016", " ", "05", "1600"},
      {"money class at a local course", "005", " ", "30", " 500"},
      {"cut to four bytes", "100", " ", "05", "1000"},
      {"three blanks", "   ", " ", "05", "　　"},
      {"grade compared whole", "999", "AB", "05", "ＯＰ"},
      {"lower-case grade", "999", "a", "05", "ＯＰ"},
  };
  for (const ClassLabelCase& c : cases) {
    EXPECT_EQ(GetClassLabel(c.jouken, c.grade, c.keibajou), c.label) << c.name;
  }
}

TEST(ClassLabelTest, GetClassLabelLong) {
  // The long label has six bytes and writes the class number, 00 and 万 without a leading blank, so
  // 000 gives 000万. For class 100, 10000万 needs 5 + 2 = 7 bytes; a cut after six would leave half
  // of 万, so the whole character goes. J・GⅠ just fits with 1 + 2 + 1 + 2 bytes.
  const ClassLabelCase cases[] = {
      {"G1", "999", "A", "05", "ＧⅠ"},
      {"graded without grade", "999", "D", "05", "重賞"},
      {"jump G1", "999", "F", "05", "J・GⅠ"},
      {"jump G2", "999", "G", "05", "J・GⅡ"},
      {"jump G3", "999", "H", "05", "J・GⅢ"},
      {"listed", "005", "L", "05", "Ｌ"},
      {"open", "999", " ", "05", "ＯＰ"},
      {"newcomers", "701", " ", "05", "新馬"},
      {"unraced", "702", " ", "05", "未出走"},
      {"maidens", "703", " ", "05", "未勝利"},
      {"local", "000", " ", "45", "地方"},
      {"overseas", "000", " ", "K0", "海外"},
      {"no class at a central course", "000", " ", "01", "000万"},
      {"500", "005", " ", "05", "500万"},
      {"1000", "010", " ", "05", "1000万"},
      {"1600", "016", " ", "05", "1600万"},
      {"cut to six bytes without splitting 万", "100", " ", "05", "10000"},
      {"three blanks", "   ", " ", "05", ""},
  };
  for (const ClassLabelCase& c : cases) {
    EXPECT_EQ(GetClassLabelLong(c.jouken, c.grade, c.keibajou), c.label) << c.name;
  }
}

// The label is the short form including its blanks. ageFlag is a number and not a bool because a
// value such as 2 must count as no age rule.
struct RankCase {
  const char* name;
  std::string label;
  std::string raceType;
  std::string symbol;
  std::string weightRule;
  std::uint8_t ageFlag;
  int rank;
};

// The label gives the starting rank: 1 for newcomers and maidens, 3 up to 600, 5 up to 1100, 7
// above, 9 for open, listed and 重賞, and 11, 12 and 13 for grades 3, 2 and 1. 地方, 海外 and class 000
// start at 0. Age and restrictions then move it, but not below 0.
TEST(ClassLabelTest, GetClassRank) {
  // With ageFlag 1, three-year-old races add 2 and two-year-old races add 4: maidens go from 1 to
  // 3 or 5, and 500 goes from 3 to 7. Open races and rank 0 gain nothing, and grades 1 and 2 lose
  // 1 for two-year-olds. A mark such as B, sex digit 2 and weight rule 1 cost 1 each: open with
  // D21 and rule 1 is 9 - 3 = 6, while newcomers at 1 - 3 stop at 0.
  const RankCase cases[] = {
      {"newcomers", "新馬", "13", "000", "3", 0, 1},
      {"unraced", "未出", "13", "000", "3", 0, 1},
      {"maidens of three-year-olds, age rule", "未勝", "12", "000", "3", 1, 3},
      {"maidens of two-year-olds, age rule", "未勝", "21", "000", "3", 1, 5},
      {"500 of two-year-olds, age rule", " 500", "11", "000", "3", 1, 7},
      {"500 of two-year-olds, no age rule", " 500", "11", "000", "3", 0, 3},
      {"age flag other than 1", " 500", "11", "000", "3", 2, 3},
      {"600 is the top of the lowest band", " 600", "13", "000", "3", 0, 3},
      {"700", " 700", "13", "000", "3", 0, 5},
      {"1100 is the top of the middle band", "1100", "13", "000", "3", 0, 5},
      {"1200", "1200", "13", "000", "3", 0, 7},
      {"1000 of three-year-olds, age rule", "1000", "22", "000", "3", 1, 7},
      {"1600 of three and up, age rule", "1600", "23", "000", "3", 1, 7},
      {"no class adds nothing for age", " 0", "11", "000", "3", 1, 0},
      {"local", "地方", "13", "000", "3", 0, 0},
      {"local of two-year-olds, age rule", "地方", "11", "000", "3", 1, 0},
      {"overseas", "海外", "13", "000", "3", 0, 0},
      {"three blanks", "　　", "13", "000", "3", 0, 0},
      {"open ignores the age rule", "ＯＰ", "11", "000", "3", 1, 9},
      {"listed", " Ｌ ", "13", "000", "3", 0, 9},
      {"graded", "重賞", "13", "000", "3", 0, 9},
      {"G3", "ＧⅢ", "11", "000", "3", 0, 11},
      {"J3", "ＪⅢ", "19", "000", "3", 0, 11},
      {"G2", "ＧⅡ", "13", "000", "3", 0, 12},
      {"G2 of two-year-olds", "ＧⅡ", "11", "000", "3", 0, 11},
      {"J2 of two-year-olds (jump)", "ＪⅡ", "21", "000", "3", 0, 11},
      {"G1", "ＧⅠ", "14", "000", "3", 0, 13},
      {"G1 of two-year-olds", "ＧⅠ", "21", "000", "3", 0, 12},
      {"J1", "ＪⅠ", "19", "000", "3", 0, 13},
      {"G1 handicap for fillies", "ＧⅠ", "13", "020", "1", 0, 11},
      {"mark B", "ＯＰ", "13", "B00", "3", 0, 8},
      {"mark M", "ＯＰ", "13", "M00", "3", 0, 8},
      {"mark A counts nothing", "ＯＰ", "13", "A00", "3", 0, 9},
      {"mark N counts nothing", "ＯＰ", "13", "N00", "3", 0, 9},
      {"all three deductions", "ＯＰ", "13", "D21", "1", 0, 6},
      {"never below 0", "新馬", "13", "B20", "1", 0, 0},
      {"local never below 0", "地方", "13", "B20", "1", 0, 0},
      {"short symbol", "ＯＰ", "13", "B", "3", 0, 8},
      {"empty symbol", "ＯＰ", "13", "", "3", 0, 9},
  };
  for (const RankCase& c : cases) {
    EXPECT_EQ(GetClassRank(c.label, c.raceType, c.symbol, c.weightRule, c.ageFlag), c.rank)
        << c.name;
  }
}

// Ranks labels straight from GetClassLabel. The first is a blank and 500, so the blank must not
// disturb the reading: 3 for the band plus 4 for two-year-olds under the age rule is 7.
TEST(ClassLabelTest, RankOfMadeLabels) {
  EXPECT_EQ(GetClassRank(GetClassLabel("005", " ", "05"), "11", "000", "3", 1), 7);
  EXPECT_EQ(GetClassRank(GetClassLabel("999", "L", "05"), "13", "000", "3", 0), 9);
  EXPECT_EQ(GetClassRank(GetClassLabel("000", " ", "30"), "13", "000", "3", 0), 0);
}

struct KigouCase {
  const char* code;
  std::string label;
};

// The shape of the bracket carries meaning: 01 and 02 differ in nothing else. The codes jump from
// 12 to 15 and from 27 to 40, and the next test checks the edges of these gaps.
TEST(KigouLabelTest, EveryCodeOfTheTable) {
  const KigouCase cases[] = {
      {"01", "（抽）"},         {"02", "［抽］"},
      {"03", "（父）"},         {"04", "（市）"},
      {"05", "（地）"},         {"06", "（外）"},
      {"07", "（抽）（父）"},   {"08", "（市）（父）"},
      {"09", "（地）（父）"},   {"10", "（地）（市）"},
      {"11", "（地）（外）"},   {"12", "（地）（市）（父）"},
      {"15", "（招）"},         {"16", "（招）（外）"},
      {"17", "（招）（父）"},   {"18", "（招）（市）"},
      {"19", "（招）（市）（父）"}, {"20", "（外）（父）"},
      {"21", "［地］"},         {"22", "［地］（外）"},
      {"23", "［地］（父）"},   {"24", "［地］（市）"},
      {"25", "［地］（市）（父）"}, {"26", "［外］"},
      {"27", "［外］（父）"},   {"40", "（地）（外）（父）"},
      {"41", "［地］（外）（父）"},
  };
  for (const KigouCase& c : cases) EXPECT_EQ(GetKigouLabel(c.code), c.label) << c.code;
}

// The code is read as a leading number: blanks before it are skipped and a letter ends it, so a
// blank and 5, 5 alone and 5A all give the label of 05. Unlisted numbers and text without a number
// give an empty label.
TEST(KigouLabelTest, OtherCodesAndTolerantReading) {
  const KigouCase cases[] = {
      {"00", ""}, {"13", ""}, {"14", ""}, {"28", ""}, {"39", ""}, {"42", ""}, {"99", ""},
      {"", ""},   {"  ", ""}, {"ab", ""},
      {" 5", "（地）"},  // blank-padded
      {"5", "（地）"},   // one digit
      {"5A", "（地）"},  // stops at the letter
  };
  for (const KigouCase& c : cases) EXPECT_EQ(GetKigouLabel(c.code), c.label) << "[" << c.code << "]";
}

struct JoukenCase {
  const char* name;
  std::string raceType;
  std::string symbol;
  std::string weightRule;
  std::string jouken;
  std::string date;
  std::string keibajou;
  std::string text;
};

// The symbol code is read by position: a letter, a sex digit and a digit for designation or
// jockeys. One comma closes the parts together, so N31 has no commas between its three marks. A
// position that is unknown or absent adds nothing, and O00 gets no comma at all.
TEST(JoukenTextTest, SymbolCode) {
  const JoukenCase cases[] = {
      {"A", "", "A00", "", "", "20240101", "05", "（混），"},
      {"B", "", "B00", "", "", "20240101", "05", "（父），"},
      {"C", "", "C00", "", "", "20240101", "05", "（市），"},
      {"D", "", "D00", "", "", "20240101", "05", "（抽），"},
      {"E", "", "E00", "", "", "20240101", "05", "［抽］，"},
      {"F", "", "F00", "", "", "20240101", "05", "（抽）（市），"},
      {"G", "", "G00", "", "", "20240101", "05", "（抽）「西」，"},
      {"H", "", "H00", "", "", "20240101", "05", "（抽）「東」，"},
      {"I", "", "I00", "", "", "20240101", "05", "［抽］「西」，"},
      {"J", "", "J00", "", "", "20240101", "05", "［抽］「東」，"},
      {"K", "", "K00", "", "", "20240101", "05", "（抽）（市）「西」，"},
      {"L", "", "L00", "", "", "20240101", "05", "（抽）（市）「東」，"},
      {"M", "", "M00", "", "", "20240101", "05", "九州産馬，"},
      {"N", "", "N00", "", "", "20240101", "05", "（国際），"},
      {"O is no mark", "", "O00", "", "", "20240101", "05", ""},
      {"colts", "", "010", "", "", "20240101", "05", "牡，"},
      {"fillies", "", "020", "", "", "20240101", "05", "牝，"},
      {"colts and geldings", "", "030", "", "", "20240101", "05", "牡・ｾﾝ，"},
      {"colts and fillies", "", "040", "", "", "20240101", "05", "牡・牝，"},
      {"sex 5 is nothing", "", "050", "", "", "20240101", "05", ""},
      {"designated", "", "001", "", "", "20240101", "05", "（指），"},
      {"young jockeys", "", "002", "", "", "20240101", "05", "若手騎手，"},
      {"designated, brackets", "", "003", "", "", "20240101", "05", "［指］，"},
      {"specially designated", "", "004", "", "", "20240101", "05", "（特指），"},
      {"all three in order", "", "N31", "", "", "20240101", "05", "（国際）牡・ｾﾝ（指），"},
      {"short symbol code", "", "N", "", "", "20240101", "05", "（国際），"},
  };
  for (const JoukenCase& c : cases) {
    EXPECT_EQ(GetJoukenText(c.raceType, c.symbol, c.weightRule, c.jouken, c.date, c.keibajou), c.text)
        << c.name;
  }
}

// The text runs from symbol marks through age with class and weight rule to the course. The weight
// rule writes its comma even with nothing before it, giving ，ハンデ, whereas the course drops the
// comma in that case and gives 地方 alone.
TEST(JoukenTextTest, AgeClassWeightAndCourse) {
  // Unlike in GetClassLabel, the course is named whatever the class: the last row has class 999
  // and still ends in 海外. The handicap row is dated 2010 because class 016 reads 1600万下 only
  // before June 2019.
  const JoukenCase cases[] = {
      {"fillies maiden age weights", "12", "020", "3", "703", "20240101", "05",
       "牝，３歳未勝利，馬齢"},
      {"2yo flat", "11", "000", "", "", "20240101", "05", "２歳"},
      {"2yo jump-side code", "21", "000", "", "", "20240101", "05", "２歳"},
      {"3yo", "22", "000", "", "", "20240101", "05", "３歳"},
      {"3yo and up", "13", "000", "", "", "20240101", "05", "３歳以上"},
      {"3yo and up, 23", "23", "000", "", "", "20240101", "05", "３歳以上"},
      {"4yo and up", "14", "000", "", "", "20240101", "05", "４歳以上"},
      {"4yo and up, 24", "24", "000", "", "", "20240101", "05", "４歳以上"},
      {"jump 3yo and up", "18", "000", "", "", "20240101", "05", "障害３歳以上"},
      {"jump 4yo and up", "19", "000", "", "", "20240101", "05", "障害４歳以上"},
      {"unknown race type", "15", "000", "", "", "20240101", "05", ""},
      {"newcomers", "11", "000", "", "701", "20240101", "05", "２歳新馬"},
      {"unraced", "12", "000", "", "702", "20240101", "05", "３歳未出走"},
      {"open, set weights", "13", "000", "2", "999", "20240101", "05", "３歳以上ＯＰ，別定"},
      {"handicap", "14", "000", "1", "016", "20100101", "05", "４歳以上1600万下，ハンデ"},
      {"fixed weights", "14", "000", "4", "999", "20240101", "05", "４歳以上ＯＰ，定量"},
      {"weight rule alone keeps its comma", "", "000", "1", "", "20240101", "05", "，ハンデ"},
      {"local course, text before", "13", "000", "", "000", "20240101", "30", "３歳以上，地方"},
      {"local course alone", "", "000", "", "000", "20240101", "61", "地方"},
      {"overseas, text before", "13", "000", "", "000", "20240101", "A0", "３歳以上，海外"},
      {"overseas alone", "", "000", "", "000", "20240101", "Z9", "海外"},
      {"central course 10", "13", "000", "", "000", "20240101", "10", "３歳以上"},
      {"course 2x", "13", "000", "", "000", "20240101", "29", "３歳以上"},
      {"everything", "14", "N31", "4", "999", "20231126", "J0",
       "（国際）牡・ｾﾝ（指），４歳以上ＯＰ，定量，海外"},
  };
  for (const JoukenCase& c : cases) {
    EXPECT_EQ(GetJoukenText(c.raceType, c.symbol, c.weightRule, c.jouken, c.date, c.keibajou), c.text)
        << c.name;
  }
}

// Up to 20190531 a class from 1 to 100 is written as its number times 100, so 100 gives 10000万下,
// not cut as in the labels. From 20190601 classes 005, 010 and 016 have names, and the other
// amounts tried give nothing. The class must be a whole number: 05 with a blank is refused here.
TEST(JoukenTextTest, MoneyClassRenamedFromJune2019) {
  const JoukenCase cases[] = {
      {"100 before", "", "000", "", "001", "20190531", "05", "100万下"},
      {"500 before", "", "000", "", "005", "20190531", "05", "500万下"},
      {"1000 on the last day before", "", "000", "", "010", "20190531", "05", "1000万下"},
      {"1600 before", "", "000", "", "016", "19980101", "05", "1600万下"},
      {"10000 before", "", "000", "", "100", "20190531", "05", "10000万下"},
      {"500 on the first day", "", "000", "", "005", "20190601", "05", "１勝ｸﾗｽ"},
      {"1000 on the first day", "", "000", "", "010", "20190601", "05", "２勝ｸﾗｽ"},
      {"1600 after", "", "000", "", "016", "20240101", "05", "３勝ｸﾗｽ"},
      {"other amount after", "", "000", "", "020", "20240101", "05", ""},
      {"900 after", "", "000", "", "009", "20190601", "05", ""},
      {"000 is below the range", "", "000", "", "000", "20190531", "05", ""},
      {"101 is above the range", "", "000", "", "101", "20190531", "05", ""},
      {"three blanks", "", "000", "", "   ", "20190531", "05", ""},
      {"not a whole number", "", "000", "", "05 ", "20190531", "05", ""},
  };
  for (const JoukenCase& c : cases) {
    EXPECT_EQ(GetJoukenText(c.raceType, c.symbol, c.weightRule, c.jouken, c.date, c.keibajou), c.text)
        << c.name;
  }
}

struct JpnCase {
  const char* name;
  std::string date;
  std::string shortName;
  std::string joukenText;
  int edition;
  bool jpn;
};

// A central race counts from 2007 to 2009, a local one also from 2010 on. An international race
// needs a listed name in 2007 or 2008, or an edition of at most 3. Overseas races do not count.
// Names come before these rules: 東京大 is false, 南部杯 true, and a name starting with ＪＢ is true even
// overseas.
TEST(JpnGradeTest, IsJpnGrade) {
  const std::string central = "４歳以上ＯＰ，定量";
  const std::string kokusai = "（国際），４歳以上ＯＰ，定量";
  const std::string local = "４歳以上ＯＰ，定量，地方";
  const std::string localKokusai = "（国際），４歳以上ＯＰ，定量，地方";
  const std::string overseas = "４歳以上ＯＰ，定量，海外";
  // The short names are three full-width characters, so 福島記 is what has to match, not the full
  // name. Rows sit on both sides of the year edges, and an empty date gives false.
  const JpnCase cases[] = {
      {"2006 central", "20061224", "有馬記", central, 51, false},
      {"2007 central", "20070101", "有馬記", central, 52, true},
      {"2009 central", "20091231", "有馬記", central, 54, true},
      {"2010 central", "20100101", "有馬記", central, 55, false},
      {"2010 local", "20100101", "帝王賞", local, 33, true},
      {"2020 local", "20200624", "帝王賞", local, 43, true},
      {"2008 kokusai listed name", "20080601", "目黒記", kokusai, 10, true},
      {"2007 kokusai listed name", "20070101", "ＡＪＣ", kokusai, 48, true},
      {"2008 kokusai, last listed name", "20080601", "福島記", kokusai, 44, true},
      {"2008 kokusai other name", "20080601", "中山記", kokusai, 10, false},
      {"2009 kokusai listed name", "20090601", "目黒記", kokusai, 10, false},
      {"kokusai edition 3 keeps true", "20080601", "中山記", kokusai, 3, true},
      {"kokusai edition 4", "20080601", "中山記", kokusai, 4, false},
      {"local kokusai 2015", "20150101", "ＸＸ杯", localKokusai, 5, false},
      {"local kokusai 2015 edition 3", "20150101", "ＸＸ杯", localKokusai, 3, true},
      {"overseas", "20080601", "凱旋門", overseas, 80, false},
      {"東京大 2008", "20081229", "東京大", central, 54, false},
      {"東京大 local", "20151229", "東京大", local, 61, false},
      {"南部杯 2010", "20101011", "南部杯", central, 23, true},
      {"ＪＢ 2010", "20101103", "ＪＢＣ", central, 10, true},
      {"ＪＢ even overseas", "20101103", "ＪＢＣ", overseas, 10, true},
      {"ＪＢ only at the start", "20101103", "ＸＪＢ", central, 10, false},
      {"no date", "", "有馬記", central, 1, false},
  };
  for (const JpnCase& c : cases) {
    EXPECT_EQ(IsJpnGrade(c.date, c.shortName, c.joukenText, c.edition), c.jpn) << c.name;
  }
}

// The text is （国際），３歳以上ＯＰ，別定. If GetJoukenText spelled the mark differently, the second race would
// pass as an ordinary central race of 2008 and come out true.
TEST(JpnGradeTest, JoukenTextOfARace) {
  const std::string text = GetJoukenText("13", "N00", "2", "999", "20080601", "05");
  EXPECT_TRUE(IsJpnGrade("20080601", "目黒記", text, 10));
  EXPECT_FALSE(IsJpnGrade("20080601", "エプソ", text, 10));
}

// Only a complete entry matches, so 稍重 and 不良 give 0 just as an empty or padded text does.
TEST(BabaCodeTest, WholeTextOnly) {
  const struct {
    const char* name;
    std::string baba;
    int code;
  } cases[] = {
      {"good", "良", 1},         {"yielding", "稍", 2}, {"soft", "重", 3},  {"heavy", "不", 4},
      {"two characters", "稍重", 0}, {"不良", "不良", 0}, {"empty", "", 0}, {"padded", "良 ", 0},
      {"other kanji", "雨", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(BabaCode(c.baba), c.code) << c.name;
}

}  // namespace
}  // namespace tavrin
