/*
 * Builds fixed-length records with RecordBuilder and checks them through the field readers, and in
 * places at raw byte offsets. The tests name a record type, may chain Set and SetZen calls, and
 * inspect the string from Build. An unknown type, a number that does not fit or a misplaced field
 * shows up as an empty string there, while text that is too long is cut to fit. The last test
 * copies sample records field by field to tie writing and reading to one layout.
 */
#include "store/record_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "store/record.h"
#include "store/record_layouts.h"
#include "tests/store/jvdata_reference.h"

namespace tavrin {
namespace {

// A full-width character is several bytes in a std::string, so the count-and-char constructor
// cannot repeat it.
std::string Repeat(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

TEST(RecordBuilder, NewRecordHasTheTypesLengthHeaderAndCrLf) {
  const char* types[] = {"RA", "SE", "HR", "TK", "WF", "DM", "TM", "YS", "JG", "O1",
                         "O2", "O3", "O4", "O5", "O6", "H1", "H6", "UM", "KS", "CH",
                         "BR", "BN", "HN", "SK", "HS", "HY", "BT", "RC", "CK", "HC",
                         "WC", "CS", "WH", "WE", "AV", "JC", "TC", "CC"};
  for (const char* type : types) {
    SCOPED_TRACE(type);
    const std::string rec = RecordBuilder(type).Build();
    // Must stop on a wrong length: with an empty record, size() - 2 below would wrap round and
    // substr would throw.
    ASSERT_EQ(static_cast<int>(rec.size()), RecordLength(type));
    EXPECT_EQ(RecordType(rec), type);
    EXPECT_EQ(DataKind(rec), '1');
    EXPECT_EQ(MakeDate(rec), "00000000");
    EXPECT_EQ(rec.substr(rec.size() - 2), "\r\n");
  }
  EXPECT_EQ(DataKind(RecordBuilder("SE", '7').Build()), '7');
}

TEST(RecordBuilder, UnknownTypeBuildsNothing) {
  RecordBuilder b("ZZ");
  b.Set(RA::Kyori, 1600).Set(RA::Hondai, "x").SetZen(RA::Hondai, "有馬記念");
  EXPECT_EQ(b.Build(), "");
}

// The filler depends on the field: '0' for numbers and keys, spaces for single-byte text,
// full-width spaces for full-width text. Hondai is 60 bytes wide, hence 30 of the latter.
TEST(RecordBuilder, EmptyFieldsArePaddedAsTheServicePadsThem) {
  const std::string rec = RecordBuilder("RA").Build();
  EXPECT_EQ(FieldText(rec, RA::Kyori), "0000");
  EXPECT_EQ(FieldText(rec, RA::RaceKey), "0000000000000000");
  EXPECT_EQ(FieldText(rec, RA::LapTime.At(25)), "000");
  EXPECT_EQ(FieldText(rec, RA::GradeCD), " ");
  EXPECT_EQ(FieldText(rec, RA::CornerJyuni.At(4)), std::string(70, ' '));
  EXPECT_EQ(FieldText(rec, RA::Hondai), Repeat("　", 30));
  // Position 29 (the special race number) has no definition here.
  EXPECT_EQ(rec.substr(28, 4), "    ");
}

struct NumberCase {
  const char* name;
  Field field;
  std::int64_t value;
  std::string expected;  // empty: the build fails
};

// The minus sign uses one of the field's bytes: in the four-byte TimeDiff, -5 becomes -005 and
// -999 just fits, but -1000 needs five and fails the build. The lowest int64 has no positive
// counterpart, so negating it to count digits would overflow.
TEST(RecordBuilder, NumbersAreRightAlignedAndZeroFilled) {
  const NumberCase cases[] = {
      {"full width", SE::Time, 1115, "1115"},
      {"short", SE::Time, 800, "0800"},
      {"zero", SE::Time, 0, "0000"},
      {"negative", SE::TimeDiff, -5, "-005"},
      {"negative full width", SE::TimeDiff, -999, "-999"},
      {"one byte", SE::IJyoCD, 3, "3"},
      {"too many digits", SE::Time, 10000, ""},
      {"negative too wide", SE::TimeDiff, -1000, ""},
      {"lowest value", SE::TimeDiff, std::numeric_limits<std::int64_t>::min(), ""},
      {"highest value", SE::KettoNum, std::numeric_limits<std::int64_t>::max(), ""},
  };
  for (const NumberCase& c : cases) {
    const std::string rec = RecordBuilder("SE").Set(c.field, c.value).Build();
    if (c.expected.empty()) {
      EXPECT_EQ(rec, "") << c.name;
    } else {
      EXPECT_EQ(FieldText(rec, c.field), c.expected) << c.name;
    }
  }
}

struct TextCase {
  const char* name;
  Field field;
  bool zen;
  std::string text;
  std::string expected;
};

// Widths count bytes in the record, where a full-width character takes two and half-width katakana
// one. ChakusaCD has three bytes: アイ needs four, so イ is dropped whole and a space fills the
// third. Bamei has 36, so メイオウ is followed by 14 full-width spaces.
TEST(RecordBuilder, TextsArePaddedAndCutWithoutSplittingCharacters) {
  const TextCase cases[] = {
      {"blank padded", SE::ChakusaCD, false, "A", "A  "},
      {"exact width", SE::RaceKey, false, "2026121305050811", "2026121305050811"},
      {"cut at the width", SE::ChakusaCD, false, "ABCD", "ABC"},
      {"cut before a double-byte character", SE::ChakusaCD, false, "アイ", "ア "},
      {"half-width katakana is single-byte", SE::ChakusaCD, false, "ｱｲｳｴ", "ｱｲｳ"},
      {"full-width padded", SE::Bamei, true, "メイオウ", "メイオウ" + Repeat("　", 14)},
      {"full-width cut", SE::Bamei, true, Repeat("ア", 19), Repeat("ア", 18)},
      {"odd byte left", SE::ChakusaCD, true, "ア", "ア "},
      {"empty", SE::KisyuRyakusyo, true, "", Repeat("　", 4)},
  };
  for (const TextCase& c : cases) {
    RecordBuilder b("SE");
    if (c.zen) {
      b.SetZen(c.field, c.text);
    } else {
      b.Set(c.field, c.text);
    }
    const std::string rec = b.Build();
    EXPECT_EQ(FieldText(rec, c.field), c.expected) << c.name;
    // Padding counted in characters instead of bytes would shift everything behind the field.
    EXPECT_EQ(static_cast<int>(rec.size()), SE::kLength) << c.name;
  }
}

TEST(RecordBuilder, SetFieldsReadBackAndLeaveTheirNeighbours) {
  RecordBuilder b("RA", '2');
  b.Set(Head::MakeDate, "20261210")
      .Set(RA::RaceKey, "2026122706050811")
      .Set(RA::Kyori, 2500)
      .SetZen(RA::Hondai, "有馬記念")
      .Set(RA::GradeCD, "A")
      .Set(RA::JyokenCD.At(5), 999)
      .Set(RA::Honsyokin.At(1), 50000)
      .Set(RA::LapTime.At(3), 115);
  const std::string rec = b.Build();
  ASSERT_EQ(static_cast<int>(rec.size()), RA::kLength);
  EXPECT_EQ(DataKind(rec), '2');
  EXPECT_EQ(MakeDate(rec), "20261210");
  // JyoCD and RaceNum are parts of RaceKey, so writing the key sets them too: 2026 1227 06 05 08
  // 11 gives 06 and 11.
  EXPECT_EQ(FieldText(rec, RA::JyoCD), "06");
  EXPECT_EQ(FieldText(rec, RA::RaceNum), "11");
  EXPECT_EQ(FieldInt(rec, RA::Kyori), 2500);
  EXPECT_EQ(FieldTrim(rec, RA::Hondai), "有馬記念");
  EXPECT_EQ(FieldText(rec, RA::GradeCD), "A");
  EXPECT_EQ(FieldText(rec, RA::JyokenCD.At(5)), "999");
  EXPECT_EQ(FieldText(rec, RA::JyokenCD.At(4)), "000");
  EXPECT_EQ(FieldText(rec, RA::Honsyokin.At(1)), "00050000");
  EXPECT_EQ(FieldText(rec, RA::Honsyokin.At(2)), "00000000");
  EXPECT_EQ(FieldText(rec, RA::LapTime.At(2)), "000");
  EXPECT_EQ(FieldText(rec, RA::LapTime.At(3)), "115");
  EXPECT_EQ(FieldText(rec, RA::LapTime.At(4)), "000");
  EXPECT_EQ(FieldText(rec, RA::KyoriBefore), "0000");
}

// Checks raw offsets because FieldText uses the same definitions as the builder and would hide a
// wrong one. Horse 3, for example, is at 37 + 24 = 61.
TEST(RecordBuilder, RepeatElementsLandAtTheirPositions) {
  const std::string rec = RecordBuilder("O1")
                              .Set(O1::TansyoOdds.At(1), 12)
                              .Set(O1::TansyoOdds.At(3), 125)
                              .Set(O1::TansyoOdds.At(28), 9999)
                              .Build();
  // Horse n's win odds stand at byte offset 37 + 8n.
  EXPECT_EQ(rec.substr(45, 4), "0012");
  EXPECT_EQ(rec.substr(61, 4), "0125");
  EXPECT_EQ(rec.substr(261, 4), "9999");
  EXPECT_EQ(FieldText(rec, O1::TansyoOdds.At(2)), "0000");
}

// Such a field is refused, not clipped. Positions count from 1, so 0 lies before the record.
TEST(RecordBuilder, FieldsOutsideTheDataBytesFailTheBuild) {
  EXPECT_EQ(RecordBuilder("O1").Set(O1::TansyoOdds.At(29), 1).Build(), "");
  EXPECT_EQ(RecordBuilder("O1").Set(Field{961, 2, FieldKind::kText}, "xx").Build(), "");
  EXPECT_EQ(RecordBuilder("O1").Set(Field{0, 2, FieldKind::kText}, "xx").Build(), "");
  // A field of another, longer type.
  EXPECT_EQ(RecordBuilder("AV").SetZen(RA::Hondai, "有馬記念").Build(), "");
  // AV builds with a field of its own, so the failure above comes from the foreign field and not
  // from the type.
  EXPECT_NE(RecordBuilder("AV").Set(AV::Umaban, 6).Build(), "");
}

// Hondai lies within the first 700 bytes and Kyori does not. FieldInt gives 0 for the missing
// field, so only FieldText tells it from a real zero.
TEST(RecordBuilder, TruncatedRecordsReadEmptyFields) {
  const std::string rec =
      RecordBuilder("RA").Set(RA::Kyori, 1600).SetZen(RA::Hondai, "有馬記念").Build();
  const std::string cut = rec.substr(0, 700);
  EXPECT_EQ(FieldTrim(cut, RA::Hondai), "有馬記念");
  EXPECT_EQ(FieldText(cut, RA::Kyori), "");
  EXPECT_EQ(FieldInt(cut, RA::Kyori), 0);
  EXPECT_EQ(FieldText(cut, RA::LapTime.At(1)), "");
  EXPECT_EQ(FieldInt(rec, RA::Kyori), 1600);
}

// Setting every defined field of a real record to its text rebuilds each
// field exactly: the builder writes where the readers read.
TEST(RecordBuilder, RebuildsEveryFieldOfTheRealRecords) {
  REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  for (const char* type : {"RA", "SE", "HR", "TK", "WF", "DM", "TM", "YS", "O1", "O2", "O3",
                           "O4", "O5", "O6", "H1", "H6", "UM", "KS", "CH", "BR", "BN", "HN",
                           "SK", "HS", "RC", "HC", "WH", "WE", "AV", "JC", "TC", "CC"}) {
    SCOPED_TRACE(type);
    const auto sample = test::ReadSample(type);
    ASSERT_TRUE(sample);
    const RecordLayout* layout = FindRecordLayout(type);
    ASSERT_NE(layout, nullptr);
    RecordBuilder b(type, DataKind(*sample));
    b.Set(Head::MakeDate, MakeDate(*sample));
    for (const FieldEntry& e : layout->fields) {
      for (int i = 1; i <= e.count; ++i) {
        // Number fields are also set as text, so blanks or signs in the sample are carried over as
        // they stand.
        for (int j = 1; j <= e.innerCount; ++j) b.Set(e.At(i, j), FieldText(*sample, e.At(i, j)));
      }
    }
    const std::string rec = b.Build();
    ASSERT_EQ(rec.size(), sample->size());
    // The 11 header bytes are the type (2), data kind (1) and make date (8).
    EXPECT_EQ(rec.substr(0, 11), sample->substr(0, 11));
    // Compared by field and not as whole strings, because bytes without a definition keep the
    // builder's blanks and may differ from the sample.
    for (const FieldEntry& e : layout->fields) {
      for (int i = 1; i <= e.count; ++i) {
        for (int j = 1; j <= e.innerCount; ++j) {
          ASSERT_EQ(FieldText(rec, e.At(i, j)), FieldText(*sample, e.At(i, j)))
              << e.path << " " << i << "," << j;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavrin
