#include "core/race_key.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin {
namespace {

// Tokyo, 2nd meeting, 10th day, race 11, on 25 May 2024.
constexpr char kKey[] = "2024052505021011";

// Every part of a key, in one text, so that a row of a table shows them all.
std::string Parts(const RaceKey& k) {
  return k.Hiduke() + "|" + k.Year() + "|" + k.Month() + "|" + k.Day() + "|" + k.MonthDay() + "|" + k.JyoCD() +
         "|" + k.Kaiji() + "|" + k.Nichiji() + "|" + k.RaceNum() + "|" + k.KaijiOnes() + "|" + k.NichijiOnes();
}
std::string Forms(const RaceKey& k) {
  return k.DateJyo() + "|" + k.DayKey() + "|" + k.FileKey() + "|" + k.RaceOfDay();
}

TEST(RaceKey, NamesEachPartOfAWholeKey) {
  const RaceKey k(kKey);
  EXPECT_TRUE(k.IsWhole());
  EXPECT_EQ(k.Size(), 16u);
  EXPECT_EQ(Parts(k), "20240525|2024|05|25|0525|05|02|10|11|2|0");
  EXPECT_EQ(Forms(k), "2024052505|20240525050210|202405250511|05021011");
}

TEST(RaceKey, PrintsBackWhatItWasMadeFrom) {
  EXPECT_EQ(RaceKey(kKey).Text(), kKey);
  // A day key and a race number, and a file key, make the key again (the
  // file key without its meeting and day).
  const RaceKey k(kKey);
  EXPECT_EQ(RaceKey::OfDay(k.DayKey(), 11), k);
  EXPECT_EQ(RaceKey::OfDay(kKey, 11), k);
  EXPECT_EQ(RaceKey::FromFileKey(k.FileKey()).Text(), "2024052505000011");
  EXPECT_EQ(RaceKey::FromFileKey(k.FileKey()).FileKey(), k.FileKey());
}

TEST(RaceKey, KeepsTheKeyAtTheHeadOfALongerText) {
  // A race index entry (key and horse number), a list of two realtime keys.
  EXPECT_EQ(RaceKey(std::string(kKey) + "07").Text(), kKey);
  EXPECT_EQ(RaceKey(std::string(kKey) + "2024052605021101").Text(), kKey);
  EXPECT_EQ(RaceKey(std::string(kKey) + "07"), RaceKey(kKey));
}

struct ShortCase {
  const char* name;
  std::string text;
  bool whole;
  std::string parts;
  std::string forms;
};

// A part reads as far as the text goes, and as nothing where the text has
// ended before it: no part of a short or damaged key is made up or refused.
TEST(RaceKey, ReadsAShortOrDamagedKeyAsFarAsItGoes) {
  const ShortCase cases[] = {
      {"empty", "", false, "||||||||||", "|||"},
      {"date only", "20240525", false, "20240525|2024|05|25|0525||||||", "20240525|20240525|20240525|"},
      {"cut inside the year", "202", false, "202|202|||||||||", "202|202|202|"},
      {"date and course", "2024052505", false, "20240525|2024|05|25|0525|05|||||",
       "2024052505|2024052505|2024052505|05"},
      {"cut inside the meeting", "20240525050", false, "20240525|2024|05|25|0525|05|0||||",
       "2024052505|20240525050|2024052505|050"},
      {"day key", "20240525050210", false, "20240525|2024|05|25|0525|05|02|10||2|0",
       "2024052505|20240525050210|2024052505|050210"},
      {"cut inside the race number", "202405250502101", false, "20240525|2024|05|25|0525|05|02|10|1|2|0",
       "2024052505|20240525050210|20240525051|0502101"},
      {"date-only realtime key", "20240525        ", true, "20240525|2024|05|25|0525|  |  |  |  | | ",
       "20240525  |20240525      |20240525    |        "},
      {"letters where digits belong", "2024AB25XX0Y1Z1Q", true, "2024AB25|2024|AB|25|AB25|XX|0Y|1Z|1Q|Y|Z",
       "2024AB25XX|2024AB25XX0Y1Z|2024AB25XX1Q|XX0Y1Z1Q"},
  };
  for (const ShortCase& c : cases) {
    const RaceKey k(c.text);
    EXPECT_EQ(Parts(k), c.parts) << c.name;
    EXPECT_EQ(Forms(k), c.forms) << c.name;
    EXPECT_EQ(k.Text(), c.text) << c.name;
    EXPECT_EQ(k.IsWhole(), c.whole) << c.name;
  }
}

TEST(RaceKey, EdgeValuesOfTheParts) {
  // The race number in two digits at both ends of its range.
  EXPECT_EQ(RaceKey::OfDay("20240525050210", 0).RaceNum(), "00");
  EXPECT_EQ(RaceKey::OfDay("20240525050210", 1).RaceNum(), "01");
  EXPECT_EQ(RaceKey::OfDay("20240525050210", 9).RaceNum(), "09");
  EXPECT_EQ(RaceKey::OfDay("20240525050210", 10).RaceNum(), "10");
  EXPECT_EQ(RaceKey::OfDay("20240525050210", 99).RaceNum(), "99");
  // A short day key keeps its shortness: the number follows what there is.
  EXPECT_EQ(RaceKey::OfDay("20240525", 3).Text(), "2024052503");
  // An overseas race's course code holds a letter; a two-digit meeting
  // and day keep their tens where the ones digit alone is printed.
  const RaceKey overseas("20231008A0111212");
  EXPECT_EQ(overseas.JyoCD(), "A0");
  EXPECT_EQ(overseas.Kaiji(), "11");
  EXPECT_EQ(overseas.KaijiOnes(), "1");
  EXPECT_EQ(overseas.NichijiOnes(), "2");
  // The first and last days of a year.
  EXPECT_EQ(Parts(RaceKey("2024010106010101")), "20240101|2024|01|01|0101|06|01|01|01|1|1");
  EXPECT_EQ(Parts(RaceKey("2024122806051212")), "20241228|2024|12|28|1228|06|05|12|12|5|2");
  // A short file key gives a short key.
  EXPECT_EQ(RaceKey::FromFileKey("2024052505").Text(), "20240525050000");
  EXPECT_EQ(RaceKey::FromFileKey("").Text(), "0000");
}

TEST(RaceKey, ComparesAsTheStoreSortsKeys) {
  // Byte order: the date first, then the course, meeting, day and race.
  const RaceKey a("2024052505021009"), b("2024052505021010"), c("2024052506021001"), d("2024052605021001");
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_LT(c, d);
  EXPECT_GT(d, a);
  // A shorter key sorts before every key it begins; a key is itself.
  EXPECT_LT(RaceKey("20240525050210"), a);
  EXPECT_EQ(RaceKey(kKey), RaceKey(std::string(kKey)));
  EXPECT_NE(RaceKey(kKey), RaceKey("2024052505021012"));
  EXPECT_EQ(RaceKey(), RaceKey(""));
}

// Two key texts by their file keys: meeting and day count for nothing, and
// the order is the one of the file keys as texts, short keys included.
TEST(RaceKey, ComparesFileKeysAsTheirTexts) {
  const char* keys[] = {"2024052505021009", "2024052505990909", "2024052505021010", "2024052506021001",
                        "20240525050210",   "202405250502101",  "2024052505",       "20240525", ""};
  const auto sign = [](int c) { return (c > 0) - (c < 0); };
  for (const char* a : keys) {
    for (const char* b : keys) {
      SCOPED_TRACE(std::string(a) + " ~ " + b);
      EXPECT_EQ(sign(RaceKey::CompareFileKeys(a, b)), sign(RaceKey(a).FileKey().compare(RaceKey(b).FileKey())));
    }
  }
  EXPECT_EQ(RaceKey::CompareFileKeys("2024052505021009", "2024052505990909"), 0);
}

}  // namespace
}  // namespace tavrin
