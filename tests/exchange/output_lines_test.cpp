// The lines of the prediction and balance exports, from small models of the
// three pages; the balance of a year as golden files.
#include "exchange/output_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Holds the text and CSV exports to exact lines. Race, Day and Balance each build a new model by
// value, so a test can change its copy without affecting another, and the line builders turn it
// into a list of strings that is checked by position or as a whole. The expected widths count
// bytes, of which a full-width character takes two. The golden files are looked up beside this
// source through __FILE__, so the source folder has to exist where the test runs.
std::string Golden(const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

// Compares lines with a golden file (Shift-JIS, CR LF); with
// TAVRIN_WRITE_GOLDEN set, writes the file instead.
void ExpectGolden(const std::vector<std::string>& lines, const std::string& name) {
  // Setting the variable to anything, even an empty value, is enough. The run then goes on to read
  // the new file back and compare it, so lines that do not survive the write still fail.
  if (std::getenv("TAVRIN_WRITE_GOLDEN")) {
    ASSERT_TRUE(sys::WriteLines(Golden(name), lines));
  }
  const auto golden = sys::ReadLines(Golden(name));
  // Guards the dereference below; it ends only this function, and the caller goes on to its next
  // file.
  ASSERT_TRUE(golden.has_value()) << name;
  EXPECT_EQ(lines, *golden) << name;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

TEST(OutputFigures, IndexFiguresAndCsvFields) {
  // Values are tenths in a field of four characters: 85 gets a leading blank, 7 has no zero before
  // the point, and 1234 loses its first digit to give 23.4. A zero reads as no figure, the same as
  // one not ready.
  const struct {
    std::int32_t value;
    bool ready;
    const char* text;
  } figures[] = {{523, true, "52.3"}, {85, true, " 8.5"}, {7, true, "  .7"}, {1234, true, "23.4"},
                 {0, true, "----"}, {523, false, "----"}};
  for (const auto& f : figures) EXPECT_EQ(OutputIndexFigure(f.value, f.ready), f.text) << f.value;
  EXPECT_EQ(CsvField("ディープ"), "ディープ");
  // A comma or a quotation mark makes the field quoted, and inner marks are doubled, so the single
  // marks around 大物 become three on each side.
  EXPECT_EQ(CsvField("差し,届かず"), "\"差し,届かず\"");
  EXPECT_EQ(CsvField("\"大物\""), "\"\"\"大物\"\"\"");
  EXPECT_EQ(BalanceCellNumber("   1234567円"), "1234567");
  EXPECT_EQ(BalanceCellNumber("     88%"), "88");
}

OutputRunner Runner(int number, const std::string& name, const std::string& mark, std::int32_t soko,
                    std::int32_t sue, std::int32_t sp, std::int32_t best, std::int32_t rank) {
  OutputRunner r;
  r.number = number;
  r.name = name;
  r.futan = "57.0";
  r.kishu = "勝航";
  r.style = "先";
  r.styleSub = "逃";
  r.sokodikara = soko;
  r.sue = sue;
  r.sp = sp;
  r.bestSp = best;
  r.spSub = 498;
  r.senkou = 512;
  // One rank serves all four indices, so rank 1 puts all four figures of the first runner in
  // asterisks.
  r.sokodikaraRank = r.sueRank = r.spRank = r.bestSpRank = rank;
  r.programMark = mark;
  r.honmei = mark == "◎";
  r.odds = " 3.4";
  r.ninki = "１";
  r.trainingRank = "Ａ";
  r.bestWeight = 480;
  return r;
}

OutputRaceSource Race() {
  OutputRaceSource race;
  race.dateLabel = "2026年12月13日(日)";
  race.jouLabel = "中山";
  race.raceNum = 11;
  race.raceName = "カペラＳ";
  race.raceHondai = "カペラステークス";
  race.raceHiduke = "20261213";
  race.courseLabel = "ダ1200m";
  race.going = "良";
  race.timeLabel = "15:25";
  race.setting = " 標準予想   ";
  race.pace = "Ｈ";
  race.shisuZumi = race.shisuZumiPart = race.yosouZumi = true;
  race.sueTop = 560;
  race.spTop = 530;
  race.bestSpTop = 540;
  race.pickConfidence = 90;
  // The first three belong to ◎ and the last two to ○, in the order the standout line prints them.
  race.standouts = {12, 5, 30, 8, 11};
  race.grade = "勝負";
  race.runners = {Runner(1, "ドウレイザー", "◎", 612, 560, 530, 540, 1),
                  Runner(2, "リバーサイドランド", "○", 520, 500, 516, 526, 3),
                  Runner(10, "ソレイユオリンズ", "▲", 510, 548, 470, 0, 5)};
  race.runners[2].ijou = 1;
  race.runners[1].userMark = "◎";
  race.runners[1].comment = "末脚,確か。直線の長いコースで";
  // The empty label between the two gives no line, so the tickets follow each other at indices 8
  // and 9 of the output.
  race.ticketLabels = {"馬連 1-2 1-10", "", "ワイド 1-2"};
  race.programMarks = true;
  return race;
}

TEST(RaceOutput, RunnerColumnsMarksAndTickets) {
  const auto lines = RaceOutputLines(Race());
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "2026年12月13日(日) 中山１１Ｒ カペラＳ ダ1200m良   発走15:25  予想ペース…Ｈ ［標準予想］");
  // ◎ at confidence 90 framed by "*"; indices of the first two "*", near the top "+".
  EXPECT_EQ(lines[3], "１ ドウレイザー      57.0勝航   +先ﾆ *61.2* *56.0* *53.0* *54.0* *◎*  　   3.4 +Ａ+  １  Best480㌔");
  // 末脚 of 500 gets no mark; SP near the top does at any value.
  EXPECT_TRUE(lines[4].starts_with("２ リバーサイドランド57.0勝航   +先ﾆ +52.0+  50.0  +51.6+ +52.6+")) << lines[4];
  // A scratched runner: "消" in both mark columns, its figures without marks.
  EXPECT_NE(lines[5].find(" 51.0   54.8   47.0   ----   消   消 "), std::string::npos) << lines[5];
  // Number 10 uses half-width digits and number 1 a full-width one; each fills two bytes, so the
  // names stay aligned.
  EXPECT_EQ(lines[5].substr(0, 3), "10 ");
  EXPECT_EQ(lines[7], "～タヴリン予想～ ﾀｳﾞﾘﾝ勝負度「勝負」◎突出度…単勝[12p],連軸[５p],複軸[30p]，○突出度…２着[８p],３着[11p]");
  EXPECT_EQ(lines[8], "馬連 1-2 1-10");
  EXPECT_EQ(lines[9], "ワイド 1-2");

  const auto csv = RaceOutputCsvLines(Race());
  EXPECT_EQ(csv[2], "番,馬名,重量,騎手,脚質,底力指数,末脚指数,SP指数,SPﾍﾞｽﾄ,ﾀｳﾞﾘﾝ,ﾕｰｻﾞｰ,単ｵｯｽﾞ,調教,人気,先行指数,Best体重");
  // The CSV drops the marks around the figures but keeps the frame of ◎. The 51.2 near the end is
  // senkou 512.
  EXPECT_EQ(csv[3], "1,ドウレイザー,57.0,勝航    ,先ﾆ,61.2,56.0,53.0,54.0,*◎*, 　 , 3.4,Ａ,１,51.2,480");
  EXPECT_TRUE(Holds(csv, "ﾀｳﾞﾘﾝ勝負度「勝負」◎突出度…単勝[12p]，連軸[５p]，複軸[30p]，○突出度…２着[８p]，３着[11p]") ||
              Holds(csv, " ﾀｳﾞﾘﾝ勝負度「勝負」◎突出度…単勝[12p]，連軸[５p]，複軸[30p]，○突出度…２着[８p]，３着[11p]"));
}

TEST(RaceOutput, CommentsProvisionalCardsAndIndicesNotComputed) {
  OutputRaceSource race = Race();
  // Comment mode puts コメント in place of the last two CSV columns. In the text, 末脚,確か。直線 takes 15 of
  // the 16 bytes and の would need bytes 16 and 17, so a blank fills the last one.
  race.commentMode = 1;
  race.provisional = true;
  race.shisuZumi = race.shisuZumiPart = false;
  // With all five at -1 the standout line is left out.
  race.standouts = {-1, -1, -1, -1, -1};
  // Switches the tickets from ticketLabels to freeTickets, under a heading of their own.
  race.userTickets = true;
  race.freeTickets = {"三連複 1-2-10"};
  const auto lines = RaceOutputLines(race);
  EXPECT_EQ(lines[0].substr(0, std::string("[仮想馬番］2026").size()), "[仮想馬番］2026");
  // Every index "----" without marks; the marks of the prediction stay.
  EXPECT_NE(lines[3].find(" ----   ----   ----   ----  *◎* "), std::string::npos) << lines[3];
  // The comment cut to 16 bytes in the text, whole and quoted in the CSV.
  EXPECT_NE(lines[4].find("１  末脚,確か。直線 "), std::string::npos) << lines[4];
  EXPECT_EQ(lines[7], "～ユーザー任意買い目～");
  EXPECT_EQ(lines[8], "三連複 1-2-10");
  const auto csv = RaceOutputCsvLines(race);
  EXPECT_EQ(csv[2], "番,馬名,重量,騎手,脚質,底力指数,末脚指数,SP指数,SPﾍﾞｽﾄ,ﾀｳﾞﾘﾝ,ﾕｰｻﾞｰ,単ｵｯｽﾞ,調教,人気,コメント");
  EXPECT_EQ(csv[4].substr(csv[4].size() - std::string(",\"末脚,確か。直線の長いコースで\"").size()),
            ",\"末脚,確か。直線の長いコースで\"");
  EXPECT_EQ(csv[6], "");  // no standout line: the closing lines follow
}

OutputDaySource Day() {
  OutputDaySource day;
  day.dateLabel = "2026年12月13日(日)";
  day.raceHiduke = "20261213";
  OutputDayVenue& v = day.venues[0];
  v.label = "中山";
  v.turfGoing = "良";
  v.dirtGoing = "稍重";
  v.headings = {"コース", "ﾍﾟｰｽ", "１人気", "◎単勝", "◎突出", "勝負度", "User"};
  // Cell 0 is the race, 1 to 18 are the mark columns and 19 to 25 belong to the seven headings
  // above; a single blank is an empty cell.
  std::array<std::string, 26> race;
  race.fill(" ");
  race[0] = " 1R";
  race[1] = " *３*";
  race[2] = " １ ";
  race[3] = "ﾁ12 ";
  race[4] = "?５ ";
  race[19] = " ダ12";
  race[20] = "Ｍ";
  race[21] = " ◎ 2.1";
  race[22] = "  2.1";
  race[23] = " 12";
  race[24] = " 勝負";
  race[25] = " ◎";
  v.rows.push_back(race);
  // Differs from the race above only in its blank ◎ cell, which is what makes the row count as one
  // without a prediction.
  std::array<std::string, 26> none = race;
  none[1] = "  ";
  v.rows.push_back(none);
  day.venues[2].label = "阪神";
  day.venues[2].rows.push_back(race);
  return day;
}

TEST(DayOutput, VenuesRowsAndMarkPrefixes) {
  const auto lines = DayOutputLines(Day());
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[0], "2026年12月13日(日)「タヴリン予想」");
  EXPECT_EQ(lines[2], "中山競馬場　芝・良　ダ・稍重");
  EXPECT_EQ(lines[3], "レース　　 ◎  ○ ▲ △ △ × × × 注 注 注 注 注 注 注 注 注 注 コース ﾍﾟｰｽ １人気 ◎単勝 ◎突出 勝負度 User");
  EXPECT_EQ(lines[4], " 1R *３* １ﾁ12?５" + std::string(14 * 3, ' ') + " ダ12Ｍ ◎ 2.1    2.1   12  勝負  ◎ ");
  // The race without a prediction is left out; the empty venue is skipped.
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "阪神競馬場　芝・　ダ・");
  const auto csv = DayOutputCsvLines(Day());
  EXPECT_EQ(csv[3], "レース,◎,○,▲,△,△,×,×,×,注,注,注,注,注,注,注,注,注,注,コース,ﾍﾟｰｽ,１人気,◎単勝,◎突出,勝負度,User");
  // 18 mark columns less the 4 filled leave 14 empty fields. The prefixes and asterisks are gone,
  // and the full-width ３ and Ｍ have become half-width.
  EXPECT_EQ(csv[4], "1R,3,1,12,5" + std::string(14, ',') + ",ダ12,M,◎ 2.1,2.1,12,勝負,◎");
}

// A year's balance by sire: a name whose 24th byte starts a double-byte
// character, a row of a horse not bought, the total, and rows after the end.
OutputBalanceSource Balance() {
  OutputBalanceSource b;
  b.yearItem = " 2026年";
  b.koumokuItem = "父馬別";
  b.koushinLabel = "（2026年12月13日更新）";
  b.koumoku = 3;
  b.today = "20261214";
  b.cells = {{" 父馬名", " 購入金額", " 払戻金額", " 回収率", " 購入Ｒ", " 的中Ｒ", " 的中率"},
             {" ディープブレイズン", "      1200円", "      3450円", "      288%", "      12", "       4", "       33%"},
             {" Dr.ロードカミナリの長い名前", "     12000円", "         0円", "        0%", "     100", "       0", "        0%"},
             {" キタカゼブラック", "         0円", " ", " ", "       0", " ", " "},
             {" 2026年合計", "     13200円", "      3450円", "       26%", "     113", "       4", "        4%"},
             {" ", " ", " ", " ", " ", " ", " "},
             {" 残り", "         1円", " ", " ", " ", " ", " "}};
  return b;
}

TEST(BalanceOutput, AYearShownAndMaskedAsGoldenFiles) {
  ExpectGolden(BalanceOutputLines(Balance(), true), "balance_shown.txt");
  ExpectGolden(BalanceOutputCsvLines(Balance(), true), "balance_shown.csv");
  ExpectGolden(BalanceOutputLines(Balance(), false), "balance_masked.txt");
  ExpectGolden(BalanceOutputCsvLines(Balance(), false), "balance_masked.csv");
  const auto masked = BalanceOutputLines(Balance(), false);
  // 1200 also lies inside 12000, so one search covers the purchases of both sires.
  for (const std::string& line : masked) EXPECT_EQ(line.find("1200"), std::string::npos) << line;
}

TEST(BalanceOutput, LabelColumnsKeepTheirWidthWithoutSplittingCharacters) {
  const auto lines = BalanceOutputLines(Balance(), true);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[2].substr(0, 25), "父馬名                   ");
  // "名" would take bytes 24 and 25: the label is cut before it and a blank added.
  EXPECT_EQ(lines[4].substr(0, 24), "Dr.ロードカミナリの長い ");
  EXPECT_EQ(lines[5].substr(0, 24), "キタカゼブラック        ");
  // A blank payout and rate still fill their 10 and 7 bytes, so the races bought stay in their
  // column.
  EXPECT_EQ(lines[5].substr(24), "       0円" + std::string(10 + 7, ' ') + "       0" + std::string(14, ' '));
  EXPECT_FALSE(Holds(lines, "残り"));
  OutputBalanceSource months = Balance();
  months.cells[0][0] = " 月";
  months.cells[1][0] = " 2026年１月";
  // The label takes 4 + 2 + 2 + 2 = 10 bytes, and the blank after it is the eleventh.
  EXPECT_EQ(BalanceOutputLines(months, true)[3].substr(0, 11), "2026年１月 ");
}

}  // namespace
}  // namespace tavrin
