/*
 * Compares the jockey, trainer and special-registration records of the old format with expected
 * texts, most of them byte for byte. A record is filled through RecordBuilder, passed to its
 * BuildOldJravan function, and checked against a text assembled by offset with ExpectedRecord. The
 * builders also draw on the store, so the fixture first stores the races of one day and a jump
 * race. Two smaller tests cover the name split and the shortened placing counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/old_jravan_person_members.h"
#include "exchange/old_jravan_special_member.h"
#include "exchange/old_jravan_run_files.h"
#include "store/record.h"
#include "tests/core/core_fixture.h"
#include "tests/exchange/expected_record.h"
#include "tests/exchange/old_jravan_day_world.h"

namespace tavrin {
namespace {

using namespace test;

class OldJravanPersonSpecialTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    StoreDay();
    // A jump race in the store, the graded win of the people below.
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, "2024041306030811").Set(RA::TrackCD, 51).Set(RA::TorokuTosu, 14).Build());
  }
  OldJravanRunFiles files_;
};

// Three graded-win blocks of a person: a jump race in the store, a race not
// in the store, and an empty block.
template <class Builder>
void SetGradedWins(Builder& b, RepeatedField id, RepeatedField short3, RepeatedField grade, RepeatedField runners,
                   RepeatedField horse, RepeatedField name) {
  // The person's record says 16 runners while the stored race has 14. The difference shows which
  // source the exported number comes from.
  b.Set(id.At(1), "2024041306030811").SetZen(short3.At(1), "テスト").Set(grade.At(1), "B").Set(runners.At(1), 16);
  b.Set(horse.At(1), "2019100009").SetZen(name.At(1), "ジャンパー");
  b.Set(id.At(2), "2023121005030811").SetZen(short3.At(2), "ニバン").Set(grade.At(2), "C").Set(runners.At(2), 16);
  b.Set(horse.At(2), "2019100008").SetZen(name.At(2), "ニバンメ");
}

// Each block takes 54 bytes: race id 16, short name 6, grade 1, jump mark 1, runners 2, horse id
// 10 and name 18. The first race is in the store, which gives mark "1" and 14 runners. The second
// is not, so its mark is "0" and the 16 of the person's record stays. The empty block has zeros
// for its numbers and spaces for its texts.
const std::string kGradedWins = std::string("2024041306030811") + "テスト" + "B" + "1" + "14" + "2019100009" +
                                "ジャンパー" + Zen(4) + "2023121005030811" + "ニバン" + "C" + "0" + "16" +
                                "2019100008" + "ニバンメ" + Zen(5) + Zeros(16) + Zen(3) + " " + "0" + "00" +
                                Zeros(10) + Zen(9);

TEST_F(OldJravanPersonSpecialTest, JockeyRecordByteForByte) {
  // The values are chosen to overflow or mark their target fields: a ten-digit prize, six-digit
  // counts and a ten-character horse name for a field of nine. Fields left unset have to come out
  // as zeros or full-width spaces.
  RecordBuilder b("KS", '1');
  b.Set(KS::KisyuCode, "01111")
      .Set(KS::DelKubun, 0)
      .Set(KS::IssueDate, "19870301")
      .Set(KS::BirthDate, "19690318")
      .SetZen(KS::KisyuName, "勝　航")
      .Set(KS::KisyuNameKana, "ｶﾂ             ﾜﾀﾙ")
      .SetZen(KS::KisyuRyakusyo, "勝航")
      .Set(KS::SikakuCD, 1)
      .Set(KS::MinaraiCD, 0)
      .Set(KS::TozaiCD, 4)
      .Set(KS::ChokyosiCode, "01234")
      .SetZen(KS::ChokyosiRyakusyo, "調教師")
      .Set(KS::HatuKiJyoId.At(1), "1987030107010101")
      .Set(KS::HatuKiJyoSyussoTosu.At(1), 12)
      .Set(KS::HatuKiJyoKettoNum.At(1), "1984100001")
      .SetZen(KS::HatuKiJyoBamei.At(1), "ハツノリ")
      .Set(KS::HatuKiJyoKakuteiJyuni.At(1), 5)
      .Set(KS::HatuSyoriId.At(1), kRace18)
      .Set(KS::HatuSyoriSyussoTosu.At(1), 18)
      .Set(KS::HatuSyoriKettoNum.At(1), kCardHorse)
      .SetZen(KS::HatuSyoriBamei.At(1), "アイウエオカキクケコ")
      .Set(KS::HonSyokinHeichi.At(1), 1234567890)
      .Set(KS::FukaSyokinHeichi.At(1), 12)
      .Set(KS::ChakuKaisuHeichi.At(1), "123456000001000002000010000020000030")
      .Set(KS::ChakuKaisuHeichi.At(3), "001234002345000003000010000020000030");
  SetGradedWins(b, KS::SaikinJyusyoId, KS::SaikinJyusyoRyakusyo3, KS::SaikinJyusyoGradeCD,
                KS::SaikinJyusyoSyussoTosu, KS::SaikinJyusyoKettoNum, KS::SaikinJyusyoBamei);
  const std::string record = BuildOldJravanJockey(files_, b.Build(), "20240615");
  // Offsets count bytes, and a full-width character takes two. The names at 22, for example, are
  // two parts of 16 bytes and two readings of 9, together 50, so the short name starts at 72.
  // Prizes drop their last digit and keep the seven before it: 1234567890 becomes "3456789" and 12
  // becomes "0000001". Placings add up the last three of six counts, here 10 + 20 + 30 = 60.
  const std::string expected =
      ExpectedRecord(kJracKisiSize)
          .At(0, "01111")
          .At(5, "20240615")
          .At(13, "0")
          .At(14, Zeros(8))
          .At(22, "勝" + Zen(7) + "航" + Zen(7) + "ｶﾂ       " + "ﾜﾀﾙ      ")
          .At(72, "勝航" + Zen(2))
          .At(80, "19690318")
          .At(88, "3")  // invited from abroad: "3" for "4", the mark "2"
          .At(89, "10")
          .At(91, "01234調教師" + Zen(1))
          .At(104, "2")
          .At(105, Zen(12))
          .At(129, "1987")
          .At(133, std::string("1987030107010101" "0" "12" "1984100001") + "ハツノリ" + Zen(5) + "05")
          .At(182, std::string(kRace18) + "0" + "18" + kCardHorse + "アイウエオカキクケ")
          .At(229, kGradedWins)
          .At(391, "3456789" "0000001" "0000000" "0000000")
          .At(419, Zeros(28))
          .At(447, "01234" "02345" "00003" "00060")
          .At(467, Zeros(20))
          .At(487, "456" "001" "002" "060" + Zeros(12 + 240 + 72))
          .At(823, Zeros(336))
          .At(1159, "\r\n")
          .Done();
  ExpectSameBytes(record, expected);
}

TEST_F(OldJravanPersonSpecialTest, TrainerRecordByteForByte) {
  RecordBuilder b("CH", '1');
  // This trainer has retired, so the date of leaving is filled in at offset 14, where the active
  // jockey above has eight zeros.
  b.Set(CH::ChokyosiCode, "00399")
      .Set(CH::DelKubun, 1)
      .Set(CH::IssueDate, "19960301")
      .Set(CH::DelDate, "20240229")
      .Set(CH::BirthDate, "19550101")
      .SetZen(CH::ChokyosiName, "松枝　栄")
      .Set(CH::ChokyosiNameKana, "ﾏﾂｴﾀﾞ          ｻｶｴ")
      .SetZen(CH::ChokyosiRyakusyo, "松枝")
      .Set(CH::TozaiCD, 3)
      .SetZen(CH::Syotai, "香港")
      .Set(CH::HonSyokinSyogai.At(2), 9876543210)
      .Set(CH::ChakuKaisuJyo.At(1, 20), "000001000002000003000004000005000006")
      .Set(CH::ChakuKaisuKyori.At(1, 1), "000009000009000009000009000009000009")
      .Set(CH::ChakuKaisuSyogai.At(3), "100000200000300000400000500000600000");
  SetGradedWins(b, CH::SaikinJyusyoId, CH::SaikinJyusyoRyakusyo3, CH::SaikinJyusyoGradeCD,
                CH::SaikinJyusyoSyussoTosu, CH::SaikinJyusyoKettoNum, CH::SaikinJyusyoBamei);
  const std::string record = BuildOldJravanTrainer(files_, b.Build(), "20240617");
  // The prize 9876543210 belongs to the second year and is third of the four amounts there, so it
  // follows 28 zeros of the first year and two empty amounts, as "7654321". The counts of the 20th
  // course end in "015", from 4 + 5 + 6. The distance counts set to 9 must not appear anywhere.
  const std::string expected =
      ExpectedRecord(kJracChokSize)
          .At(0, "00399")
          .At(5, "20240617")
          .At(13, "1")
          .At(14, "20240229")
          .At(22, "松枝" + Zen(6) + "栄" + Zen(7) + "ﾏﾂｴﾀﾞ    " + "ｻｶｴ      ")
          .At(72, "松枝" + Zen(2))
          .At(80, "19550101")
          .At(88, "3")
          .At(89, "1")
          .At(90, "香港" + Zen(8) + Zen(2))
          .At(114, "1996")
          .At(118, kGradedWins)
          .At(280, Zeros(28) + "0000000" "0000000" "7654321" "0000000")
          .At(336, Zeros(20))
          .At(356, "00000" "00000" "00000" "00000")  // six-digit counts: last five; 1500000 keeps 00000
          .At(376, Zeros(24) + Zeros(12 * 19) + "001002003015")  // the six further fields are not exported
          .At(640, Zeros(264))
          .At(904, "\r\n")
          .Done();
  ExpectSameBytes(record, expected);
}

// A name with a single full-width space is split into two parts of 16 bytes each, and both
// readings follow. Any other name fills the same 32 bytes in one piece, and the 18 bytes of the
// readings stay blank, so the length is 50 either way.
TEST_F(OldJravanPersonSpecialTest, NameFieldsSplitAtOneFullWidthSpace) {
  struct Case {
    const char* name;
    std::string expected;
  } cases[] = {
      {"勝　航", "勝" + Zen(7) + "航" + Zen(7) + "ｶﾂ       " + "ﾜﾀﾙ      "},
      // No space, or two spaces together: the first 32 bytes, no reading.
      {"ラモールフランソワ", "ラモールフランソワ" + Zen(7) + Blanks(18)},
      {"勝　　航", "勝" + Zen(2) + "航" + Zen(12) + Blanks(18)},
      // A half-width letter first: the 32nd byte would split a character.
      {"aアイウエオカキクケコサシスセソタ", "aアイウエオカキクケコサシスセソ " + Blanks(18)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name goes through a real record field so that it arrives padded and encoded as in a
    // stored record, not as the bare literal.
    const std::string field = RecordBuilder("KS").SetZen(KS::KisyuName, c.name).Build();
    const std::string name(FieldText(field, KS::KisyuName));
    EXPECT_EQ(OldJravanPersonNames(name, "ｶﾂ       ", "ﾜﾀﾙ      "), c.expected);
  }
}

// The input is six counts of six digits. The yearly form keeps three digits of each and the career
// form five, so 123456 becomes "456" or "23456". The last three counts are summed before they are
// shortened: 10 + 20 + 30 gives "060" or "00060".
TEST_F(OldJravanPersonSpecialTest, PlacingsKeepTheirLastDigits) {
  EXPECT_EQ(OldJravanYearPlacings("123456234567345678000010000020000030"), "456567678060");
  EXPECT_EQ(OldJravanCareerPlacings("123456234567345678000010000020000030"), "23456345674567800060");
}

// A special-registration record of registered horses, every block filled.
std::string SpecialRecord(int registered) {
  RecordBuilder b("TK", '1');
  b.Set(TK::RaceKey, "2024062305030811")
      .Set(TK::YoubiCD, 7)
      .SetZen(TK::Ryakusyo10, "テスト記念")
      .SetZen(TK::Ryakusyo3, "テスト")
      .Set(TK::Nkai, 5)
      .Set(TK::GradeCD, "A")
      .Set(TK::SyubetuCD, 13)
      .Set(TK::KigoCD, "A00")
      .Set(TK::JyuryoCD, 3)
      .Set(TK::JyokenCD.At(5), 999)
      .Set(TK::Kyori, 1600)
      .Set(TK::TrackCD, 11)
      .Set(TK::HandiDate, "20240617")
      .Set(TK::TorokuTosu, registered);
  // The blocks are filled whatever the registered number is, so the number of horses exported has
  // to come from TorokuTosu and not from the first empty block.
  for (int k = 1; k <= kOldJravanNomineeBlocks; ++k) {
    b.Set(TK::UmaNum.At(k), k)
        .Set(TK::UmaKettoNum.At(k), 2021200000 + k)
        .SetZen(TK::UmaBamei.At(k), "トクベツトウロク")
        .Set(TK::UmaSexCD.At(k), 2)
        .Set(TK::UmaChokyosiCode.At(k), "01234")
        .SetZen(TK::UmaChokyosiRyakusyo.At(k), "調教師")
        .Set(TK::UmaFutan.At(k), 550);
  }
  return b.Build();
}

// The expected 48-byte entry of horse k: number 3, horse id 10, name 18, sex 1, weight 3, trainer
// code 5 and trainer name 8.
std::string Nominee(int k) {
  char number[12];
  // The remainder keeps the number at three digits, so it always fits the buffer and the entry
  // stays at 48 bytes.
  std::snprintf(number, sizeof number, "%03d", k % 1000);
  return std::string(number) + std::to_string(2021200000 + k) + "トクベツトウロク" + Zen(1) +
         "2" + "550" + "01234" + "調教師" + Zen(1);
}

TEST_F(OldJravanPersonSpecialTest, SpecialRegistrationPagesOfAHundredHorses) {
  // The first 324 bytes are the same on every page. The previous year's race and its winner at 232
  // are not in the registration record; they come from the day stored by the fixture.
  const std::string header = ExpectedRecord(324)
                                 .At(0, "2024062305030811")
                                 .At(16, "7")
                                 .At(17, "テスト記念" + Zen(15))
                                 .At(57, Zen(10))
                                 .At(77, "テスト")
                                 .At(83, "005" "A" "13" "A00" "3" + Zeros(12) + "999")
                                 .At(108, Zen(12))
                                 .At(132, "1600" "11")
                                 .At(138, Zeros(94))
                                 .At(232, std::string("1") + "1304" + "2023061105030811" + "1" + "1" + "00" +
                                              "2019100005" + "レコードホルダー" + Zen(1) + "2" + "550" + "05339" +
                                              "ラモール" + "0" + "00399" + "松枝栄" + Zen(1))
                                 .At(316, "20240617")
                                 .Done();
  // 150 horses give a full page of 100 and one of 50. With none registered there is still one
  // page, with count "000", and 350 is cut to the 300 blocks a record can hold.
  struct Case {
    int registered;
    std::vector<std::string> counts;
  } cases[] = {
      {37, {"037"}}, {100, {"100"}}, {150, {"100", "050"}}, {0, {"000"}},
      // More than the record's 300 blocks: no more than 300 horses.
      {300, {"100", "100", "100"}}, {350, {"100", "100", "100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.registered);
    StoreFaults faults;
    const OldJravanSpecialRecords special = BuildOldJravanSpecial(SpecialRecord(c.registered), faults);
    EXPECT_FALSE(faults.Any()) << faults.Text();
    ASSERT_EQ(special.pages.size(), c.counts.size());
    // The counter runs on from page to page, so with 150 horses the first entry of the second page
    // must be number 101.
    int horse = 0;
    for (std::size_t p = 0; p < special.pages.size(); ++p) {
      const std::string& page = special.pages[p];
      ASSERT_EQ(page.size(), kJracTok1Size);
      EXPECT_EQ(page.substr(0, 324), header);
      EXPECT_EQ(page.substr(324, 3), c.counts[p]);
      const int count = std::stoi(c.counts[p]);
      for (int k = 1; k <= 100; ++k) {
        // A page is 324 bytes of header, 3 of count and 100 entries of 48 bytes, which puts the
        // closing CR LF at 5127. Entries past the count are blank, but they still take up their
        // space.
        const std::string entry = page.substr(327 + 48 * (k - 1), 48);
        EXPECT_EQ(entry, k <= count ? Nominee(++horse) : Blanks(48)) << "page " << p << " entry " << k;
      }
      EXPECT_EQ(page.substr(5127), "\r\n");
    }
    // The separate list of horses covers all pages together and is as long as the page counts
    // added up.
    ASSERT_EQ(special.horses.size(), static_cast<std::size_t>(horse));
    if (horse > 0) {
      EXPECT_EQ(special.horses.back().horseId, std::to_string(2021200000 + horse));
      // nameHead is the first full-width character of the name, and the trainer text is the code
      // followed by the name padded to four characters.
      EXPECT_EQ(special.horses.back().nameHead, "ト");
      EXPECT_EQ(special.horses.back().trainer, "01234調教師　");
    }
  }
}

}  // namespace
}  // namespace tavrin
