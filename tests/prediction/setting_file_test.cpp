// The setting file of a user prediction setting: its lines and positions, a
// byte-for-byte round trip, damaged input and failing writes.
#include "prediction/setting_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prediction/standard_setting.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/prediction/setting_folder_fixture.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

constexpr char kStamp[] = "20261213154501234";

std::string Repeat(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// A setting whose fields differ from the standard and from one another,
// every value within its field's values.
YosouSettei Varied() {
  // Starts from a default setting, not the standard one, so a field that is not carried through
  // the file cannot match by chance with the standard's value.
  YosouSettei s;
  s.Version = "2.1a ";
  s.Sakusha = "競馬太郎          ";
  for (int slot = 0; slot < kScenarioSlots; ++slot) {
    YosouSlot& r = s.Slot[slot];
    for (int k = 0; k < kShisuKinds; ++k) {
      // The pattern shifts with the slot, so swapped slots or kinds show up: slot 0 sets kinds 0,
      // 3, 6 and 9, slot 1 sets 2, 5 and 8.
      r.NShisu[k] = (k + slot) % 3 == 0;
      r.MShisu[k] = (k + slot) % 2 == 1;
      // Runs from 999 down to 999 - 333 - 4 = 662, so the weights fill their three digits.
      r.NOmomi[k] = 999 - 37 * k - slot;
      // Runs from 0 to 5 * 9 + 4 = 49 without a repeat, so these weights need leading zeros in the
      // file.
      r.MOmomi[k] = 5 * k + slot;
    }
    for (int k = 0; k < kKyakushitsuKinds; ++k) {
      r.NKyakushitsu[k] = (k + slot) % 2 == 0;
      // The four style lists differ within a slot. In slot 2, M gives 11000, K 00111, S 00100 and
      // B 11011.
      r.MKyakushitsu[k] = k < slot;
      r.KKyakushitsu[k] = k >= slot;
      r.SKyakushitsu[k] = k == slot;
      r.BKyakushitsu[k] = k != slot;
    }
    r.NJuniAtai = 2;
    r.MJuniAtai = 1 + slot % 2;
    // Slot 0 takes the highest fallback kind, 10; the damage cases show 11 being refused.
    r.NYobi = 10 - slot;
    r.MYobi = slot;
    r.NZensou = 11 - slot;
    r.NZenzensou = 22 - slot;
    r.NRotation = 18 + slot;
    r.MZensou = slot + 4;
    r.MZenzensou = slot + 12;
    r.MRotation = slot + 1;
    r.KSanshou1 = 9 - slot;
    r.KSanshou2 = slot + 3;
    r.KZensou = 10;
    r.KZenzensou = 11;
    r.KRotation = 22;
    r.SSanshou1 = 8;
    r.SSanshou2 = slot;
    r.SZensou = 1;
    r.SZenzensou = 21;
    r.SRotation = 9;
    r.BJouken1 = 13 - slot;
    // Slot 0 takes 31, the last condition of its list; 32 is refused.
    r.BJouken2 = 31 - slot;
    r.BJouken3 = 11 - slot;
    r.CJouken = {12, 30 - slot, 10, 9, 8, 7 + slot % 2};
    r.Kaikata = slot % 2;
  }
  s.STMode = 2;
  s.STShiba = 1;
  s.STDart = 3;
  s.STSKyori = 2400;
  s.STDKyori = 1700;
  // The counter runs on through both tables. STPace has 2 * 2 * 2 * 5 = 40 cells, so each band
  // reads 0 1 2 3 4, and STPYuusen starts at 40 and alternates 0 and 1.
  int n = 0;
  for (auto& going : s.STPace)
    for (auto& surface : going)
      for (auto& band : surface)
        for (auto& cell : band) cell = n++ % 5;
  for (auto& surface : s.STPYuusen)
    for (auto& band : surface)
      for (auto& cell : band) cell = n++ % 2;
  return s;
}

// The last line gets its CRLF as well, as in the file on disk, so the length can be compared with
// the file's size.
std::string FileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(SettingFile, StandardSettingLinesHoldEveryFieldAtItsPosition) {
  const std::vector<std::string> lines = YosouSetteiFileLines(StandardYosouSettei(), kStamp);
  ASSERT_EQ(lines.size(), kYosouSetteiLineCount);
  EXPECT_EQ(lines[0], "100");
  EXPECT_EQ(lines[1], kStamp);
  EXPECT_EQ(lines[2], "1.00 ");
  EXPECT_EQ(lines[3], "名無しさん        ");
  // ◎ and ○ kind, mode, weights, fallback, styles and filters; ▲ △ × 注; 買い方.
  const auto slotLine = [](const char* shisu, const char* yobi, const char* styles, const char* sSanshou2,
                           const char* cJouken5) {
    // Ten weights of three digits each, 30 bytes.
    const std::string weights = Repeat("100", 10);
    // The parts add up to 163 bytes: 54 each for ◎ and ○, 15 each for ▲ and △, 11 for ×, 12 for 注
    // and 2 for 買い方.
    return std::string(shisu) + "1" + weights + yobi + styles + "000015" +  //
           shisu + "1" + weights + yobi + styles + "000000" +              //
           "0000" + "11111" + "000000" +                                   // ▲
           "00" + sSanshou2 + "11111" + "000000" +                         // △
           "010306" + "11111" +                                            // ×
           "021305" + "01" + cJouken5 + "00" +                             // 注
           "00";
  };
  const char kSueashi[] = "0100000000";
  const char kSpeed[] = "0010000000";
  // The slot lines follow the four header lines, so slot 0 is lines[4]. The arguments are the
  // parts in which the standard slots differ; all else is shared.
  EXPECT_EQ(lines[4], slotLine(kSueashi, "03", "11111", "01", "00"));
  EXPECT_EQ(lines[5], slotLine(kSpeed, "02", "11000", "02", "00"));
  EXPECT_EQ(lines[6], slotLine(kSpeed, "02", "11100", "02", "00"));
  EXPECT_EQ(lines[7], slotLine(kSueashi, "03", "00111", "01", "07"));
  EXPECT_EQ(lines[8], slotLine(kSueashi, "03", "00011", "01", "07"));
  for (int slot = 0; slot < kScenarioSlots; ++slot) EXPECT_EQ(lines[4 + slot].size(), kYosouSlotLineBytes);
  // Mode, goings, distances; STPace by going and surface, bands above and
  // below; STPYuusen by surface.
  EXPECT_EQ(lines[9], "030" "1500" "1400" + Repeat("12030" "11202", 4) + Repeat("00" "10", 2));
  // 59 bytes: 3 for mode and goings, 8 for the distances, 40 for STPace and 8 for STPYuusen.
  EXPECT_EQ(lines[9].size(), kYosouPaceLineBytes);
  // 937 bytes with a CRLF per line: 5 + 19 + 7 + 20 for the header, 5 * 165 for the slots and 61
  // for the pace line.
  EXPECT_EQ(FileText(lines).size(), kYosouSetteiFileBytes);
}

// One field set apart and where it must land: line (1-based) and position.
struct PositionCase {
  const char* name;
  std::function<void(YosouSettei&)> set;
  std::size_t line;
  std::size_t position;  // 1-based
  // Its length also sets how many bytes are compared, so leading zeros count.
  const char* text;
};

TEST(SettingFile, FieldsLandAtTheirPositions) {
  const PositionCase cases[] = {
      {"NShisu of 総合先行指数", [](YosouSettei& s) { s.Slot[0].NShisu[kShisuSouSenkou] = true; }, 5, 10, "1"},
      {"NOmomi of 総合先行指数", [](YosouSettei& s) { s.Slot[0].NOmomi[9] = 7; }, 5, 39, "007"},
      {"NYobi", [](YosouSettei& s) { s.Slot[0].NYobi = 10; }, 5, 42, "10"},
      {"NRotation", [](YosouSettei& s) { s.Slot[0].NRotation = 22; }, 5, 53, "22"},
      {"MJuniAtai", [](YosouSettei& s) { s.Slot[1].MJuniAtai = 2; }, 6, 65, "2"},
      {"MOmomi of 底力指数", [](YosouSettei& s) { s.Slot[1].MOmomi[0] = 45; }, 6, 66, "045"},
      {"MRotation", [](YosouSettei& s) { s.Slot[1].MRotation = 21; }, 6, 107, "21"},
      {"KSanshou1", [](YosouSettei& s) { s.Slot[2].KSanshou1 = 9; }, 7, 109, "09"},
      {"KKyakushitsu of 追込", [](YosouSettei& s) { s.Slot[2].KKyakushitsu[kKyakuOikomi] = false; }, 7, 117, "0"},
      {"SSanshou1", [](YosouSettei& s) { s.Slot[3].SSanshou1 = 4; }, 8, 124, "04"},
      {"SRotation", [](YosouSettei& s) { s.Slot[3].SRotation = 12; }, 8, 137, "12"},
      {"BJouken2", [](YosouSettei& s) { s.Slot[4].BJouken2 = 31; }, 9, 141, "31"},
      {"BKyakushitsu of 逃げ", [](YosouSettei& s) { s.Slot[4].BKyakushitsu[kKyakuNige] = false; }, 9, 145, "0"},
      {"CJouken6", [](YosouSettei& s) { s.Slot[4].CJouken[5] = 11; }, 9, 160, "11"},
      {"Kaikata", [](YosouSettei& s) { s.Slot[4].Kaikata = 1; }, 9, 162, "01"},
      {"STMode", [](YosouSettei& s) { s.STMode = 2; }, 10, 1, "2"},
      {"STDart", [](YosouSettei& s) { s.STDart = 3; }, 10, 3, "3"},
      {"STDKyori", [](YosouSettei& s) { s.STDKyori = 2100; }, 10, 8, "2100"},
      {"STPace good turf long 超Ｓ", [](YosouSettei& s) { s.STPace[0][0][0][0] = 4; }, 10, 12, "4"},
      {"STPace off dirt short ？", [](YosouSettei& s) { s.STPace[1][1][1][4] = 4; }, 10, 51, "4"},
      {"STPace off turf long Ｈ", [](YosouSettei& s) { s.STPace[1][0][0][3] = 2; }, 10, 35, "2"},
      {"STPYuusen turf long Ｍ/Ｓ", [](YosouSettei& s) { s.STPYuusen[0][0][0] = 1; }, 10, 52, "1"},
      {"STPYuusen dirt short Ｍ/Ｈ", [](YosouSettei& s) { s.STPYuusen[1][1][1] = 1; }, 10, 59, "1"},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from the standard setting, so a change does not carry over into the
    // next one.
    YosouSettei s = StandardYosouSettei();
    c.set(s);
    const std::vector<std::string> lines = YosouSetteiFileLines(s, kStamp);
    ASSERT_LT(c.line - 1, lines.size());
    EXPECT_EQ(lines[c.line - 1].substr(c.position - 1, std::string(c.text).size()), c.text);
    // Nothing else moved.
    const std::vector<std::string> standard = YosouSetteiFileLines(StandardYosouSettei(), kStamp);
    // Compares the length of the changed line with that of the standard one; a field written too
    // wide or too narrow would shift what follows it.
    EXPECT_EQ(lines[c.line - 1].size(), standard[c.line - 1].size());
  }
}

class SettingFileTest : public test::SettingFolderTest {};

TEST_F(SettingFileTest, WrittenFileReadsBackAndWritesTheSameBytes) {
  const YosouSettei setting = Varied();
  // The name is passed with its padding, and the path shows that the trailing blanks do not reach
  // the file name.
  const std::string path = YosouSetteiFilePath("逃げ重視    ");
  EXPECT_EQ(path, dir.Path("Yosou/UserMake/UM-逃げ重視.dat"));
  ASSERT_TRUE(WriteYosouSetteiFile(path, setting, kStamp));
  // A failed read becomes an empty string, which the size check below then turns into a test
  // failure.
  const std::string bytes = sys::ReadWholeFile(path).value_or("");
  EXPECT_EQ(bytes.size(), kYosouSetteiFileBytes);
  EXPECT_EQ(bytes.substr(0, 5), "100\r\n");

  std::string error;
  const std::optional<YosouSettei> read = DecodeYosouSetteiLines(sys::ReadLines(path).value(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, setting);
  const std::string copy = dir.Path("copy.dat");
  // The decoded setting does not carry the stamp, so the same one has to be passed again for the
  // bytes to match.
  ASSERT_TRUE(WriteYosouSetteiFile(copy, *read, kStamp));
  EXPECT_EQ(sys::ReadWholeFile(copy).value_or(""), bytes);
}

TEST(SettingFile, LinesAreReadByTheirLayoutWhateverTheirHeader) {
  std::vector<std::string> lines = YosouSetteiFileLines(Varied(), kStamp);
  // The format number and the stamp are not checked on reading, and a version or author shorter
  // than its field is taken as it stands, without padding.
  lines[0] = "099";
  lines[1] = "stamp";
  lines[2] = "1.0";
  lines[3] = "作者";
  lines[4][0] = 'x';                    // a flag that is not "1" is cleared
  lines[9] += "0000";                   // bytes past the layout are not read
  lines.push_back("an eleventh line");  // nor lines past the tenth
  std::string error;
  const std::optional<YosouSettei> read = DecodeYosouSetteiLines(lines, error);
  ASSERT_TRUE(read) << error;
  YosouSettei expected = Varied();
  expected.Version = "1.0";
  expected.Sakusha = "作者";
  // Varied() sets this flag in slot 0, so the 'x' put in its place makes a visible difference.
  expected.Slot[0].NShisu[0] = false;
  EXPECT_EQ(*read, expected);
}

TEST(SettingFile, OverlongVersionAndAuthorAreCutBeforeADoubleByteCharacter) {
  // The fields hold 5 and 18 bytes, and a kana takes two. "12あい" has 6 bytes, and a cut at 5 would
  // split い, so 4 bytes remain; "1.0あ" fits exactly. The author with a leading "a" has 19 bytes
  // and is cut to 17, not 18.
  struct Case {
    std::string version, sakusha, expectedVersion, expectedSakusha;
  } cases[] = {
      {"12あい", "aあいうえおかきくけ", "12あ", "aあいうえおかきく"},
      {"1.0あ", "あいうえおかきくけこ", "1.0あ", "あいうえおかきくけ"},
      {"123456", "abcdefghijklmnopqrst", "12345", "abcdefghijklmnopqr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedSakusha);
    std::vector<std::string> lines = YosouSetteiFileLines(Varied(), kStamp);
    lines[2] = c.version;
    lines[3] = c.sakusha;
    std::string error;
    const std::optional<YosouSettei> read = DecodeYosouSetteiLines(lines, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Version, c.expectedVersion);
    EXPECT_EQ(read->Sakusha, c.expectedSakusha);
  }
}

// Damaged lines of a setting file and the reason the reading gives.
struct DamageCase {
  const char* name;
  // Changes the standard setting's lines in place. Offsets count from 0, so replace(41, 2, ...)
  // hits position 42, NYobi.
  std::function<void(std::vector<std::string>&)> damage;
  const char* error;
};

TEST(SettingFile, DamagedLinesAreRefusedWithTheirReason) {
  // The cases fall into three groups, each with its own message: a missing line, text that is not
  // a number of the field's width, and a number outside the field's values. A two-digit field with
  // one digit left is refused as well, so '0' counts as no number there, while '-1' is read as a
  // number and fails on its range.
  const DamageCase cases[] = {
      {"no lines", [](auto& l) { l.clear(); }, "リストのインデックスが範囲を超えています (0)"},
      {"nine lines", [](auto& l) { l.pop_back(); }, "リストのインデックスが範囲を超えています (9)"},
      {"letters in a weight", [](auto& l) { l[4].replace(11, 3, "1O0"); }, "'1O0' は整数ではありません"},
      {"slot line cut in 買い方", [](auto& l) { l[8].pop_back(); }, "'0' は整数ではありません"},
      {"slot line cut before 注", [](auto& l) { l[6].resize(140); }, "'' は整数ではありません"},
      {"empty pace line", [](auto& l) { l[9].clear(); }, "'' は整数ではありません"},
      {"fallback kind past 10", [](auto& l) { l[5].replace(41, 2, "11"); }, "'11' は範囲外の値です"},
      {"negative rotation", [](auto& l) { l[5].replace(52, 2, "-1"); }, "'-1' は範囲外の値です"},
      {"▲ kind past 総合先行指数", [](auto& l) { l[7].replace(108, 2, "10"); }, "'10' は範囲外の値です"},
      {"× condition past its list", [](auto& l) { l[8].replace(140, 2, "32"); }, "'32' は範囲外の値です"},
      {"pace mode 3", [](auto& l) { l[9][0] = '3'; }, "'3' は範囲外の値です"},
      {"scenario 6 in STPace", [](auto& l) { l[9][30] = '5'; }, "'5' は範囲外の値です"},
      {"preference 2 in STPYuusen", [](auto& l) { l[9][58] = '2'; }, "'2' は範囲外の値です"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = YosouSetteiFileLines(StandardYosouSettei(), kStamp);
    c.damage(lines);
    std::string error;
    EXPECT_FALSE(DecodeYosouSetteiLines(lines, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(SettingFileTest, FailingWriteKeepsTheOldFileAndIsReported) {
  const std::string path = YosouSetteiFilePath("逃げ重視");
  ASSERT_TRUE(WriteYosouSetteiFile(path, StandardYosouSettei(), kStamp));
  const std::string before = sys::ReadWholeFile(path).value_or("");
  {
    // A setting file takes 937 bytes, so under a limit of 100 the write cannot finish.
    sys::test::FileSizeLimit limit(100);
    ut::ModalScript script;
    AnswerErrorBox(script);
    EXPECT_FALSE(WriteYosouSetteiFile(path, Varied(), kStamp));
    EXPECT_EQ(script.Pending(), 0u);
  }
  // Has to stop the test here, since errorLines[0] on an empty vector is undefined.
  ASSERT_FALSE(errorLines.empty());
  EXPECT_EQ(errorLines[0], "ファイルに書き込めません: " + path);
  // Varied() differs from the standard values, so a partly or fully replaced file would show.
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), before);
}

TEST_F(SettingFileTest, FolderThatCannotBeMadeIsReported) {
  // A plain file takes the name of the prediction folder, so UserMake cannot be created beneath
  // it.
  ASSERT_TRUE(sys::WriteWholeFile(dir.Path("Yosou"), "a file where the folder goes"));
  ut::ModalScript script;
  AnswerErrorBox(script);
  EXPECT_FALSE(WriteYosouSetteiFile(YosouSetteiFilePath("逃げ重視"), StandardYosouSettei(), kStamp));
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_FALSE(errorLines.empty());
  // The message names the folder that could not be made, not the setting file.
  EXPECT_EQ(errorLines[0], "フォルダを作成できません: " + dir.Path("Yosou/UserMake"));
}

}  // namespace
}  // namespace tavrin
