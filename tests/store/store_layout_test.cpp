/*
 * Checks how the store sorts raw records: which file a record goes to, which bytes form its key,
 * and when a stored record holds out against an incoming one. Records are built in memory with the
 * fields a case needs, passed to the store's functions, and the results compared with literal
 * text. One test runs the same path check on sample records instead. A row in the first path test
 * carries a record's whole expected path, so a change to folder names, year choice or suffixes
 * shows up there first. An empty string stands for "no path" or "no key" throughout.
 */
#include "store/store_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "core/race_key.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "tests/store/jvdata_reference.h"

namespace tavrin {
namespace {

// Has no trailing slash: the expected paths start with one and are simply appended.
const std::string kDir = "/data/JraData";

// Writes the key at the position RA uses, whatever the type. This works because the kinds passed
// here hold their race key at that same position; RC and WF do not, so their rows set their own
// fields. The key is 16 characters: date (8), racecourse (2), then three pairs ending in the race
// number.
std::string Race(const char* type, const char* raceKey, char kind = '1') {
  return RecordBuilder(type, kind).Set(RA::RaceKey, raceKey).Build();
}

// One row of the two path tests. The name is only shown on failure, to tell which row broke.
struct PathCase {
  const char* name;
  std::string rec;
  std::string path;  // under kDir; "" when the record is not filed
};

TEST(StoreLayout, EveryStoredKindGoesToItsFile) {
  // The file name comes from different fields by kind. For RA and SE the racecourse picks the
  // folder: 05 and 10 give the plain one, while 30, 61 and A0 give the one with "b"; HR keeps one
  // folder even for 30. UM takes the year from the first four digits of the horse code and a
  // two-character suffix from the name. HN joins a sex digit with the last two digits of the
  // number, so 1220071733 with sex 1 gives 133 and with sex 2 gives 233; sex 3 is filed under 1.
  const PathCase cases[] = {
      {"RA central", Race("RA", "2026121305050811"), "/2026/RA/RA20261213.dat"},
      {"RA course 10", Race("RA", "2026121310050811"), "/2026/RA/RA20261213.dat"},
      {"RA local", Race("RA", "2026121330050811"), "/2026/RAb/RAb20261213.dat"},
      {"SE overseas", Race("SE", "20261213A0050811"), "/2026/SEb/SEb20261213.dat"},
      {"SE local course 61", Race("SE", "2026121361050811"), "/2026/SEb/SEb20261213.dat"},
      {"HR local stays HR", Race("HR", "2026121330050811"), "/2026/HR/HR20261213.dat"},
      {"H1", Race("H1", "2026121305050811"), "/2026/H1/H120261213.dat"},
      {"H6", Race("H6", "2026121305050811"), "/2026/H6/H620261213.dat"},
      {"O1", Race("O1", "2026121305050811"), "/2026/O1/O120261213.dat"},
      {"O6", Race("O6", "2026121305050811"), "/2026/O6/O620261213.dat"},
      {"DM", Race("DM", "2026121305050811"), "/2026/DM/DM20261213.dat"},
      {"TM", Race("TM", "2026121305050811"), "/2026/TM/TM20261213.dat"},
      {"WF", RecordBuilder("WF").Set(WF::KaisaiDate, "20261213").Build(),
       "/2026/WF/WF20261213.dat"},
      {"HC by training date",
       RecordBuilder("HC").Set(HC::TresenKubun, "1").Set(HC::ChokyoDate, "20260101").Build(),
       "/2026/HC/HC20260101.dat"},
      {"TK one file", Race("TK", "2026121305050811"), "/TK/TK.dat"},
      {"UM by birth year and kana",
       RecordBuilder("UM")
           .Set(UM::KettoNum, "2019105628")
           .SetZen(UM::Bamei, "イクスプレスト")
           .Build(),
       "/2019/UM/UM2019II.dat"},
      {"UM Latin name",
       RecordBuilder("UM").Set(UM::KettoNum, "2019105628").Set(UM::Bamei, "Bugle").Build(),
       "/2019/UM/UM20190B.dat"},
      {"KS by statistics year",
       RecordBuilder("KS").Set(KS::KisyuCode, "00422").Set(KS::SetYear.At(1), 2025).Build(),
       "/2025/KS2025.dat"},
      {"CH", RecordBuilder("CH").Set(CH::SetYear.At(1), 2024).Build(), "/2024/CH2024.dat"},
      {"BR", RecordBuilder("BR").Set(BR::SetYear.At(1), 2023).Build(), "/2023/BR2023.dat"},
      {"BN", RecordBuilder("BN").Set(BN::SetYear.At(1), 2022).Build(), "/2022/BN2022.dat"},
      {"RC by racecourse",
       RecordBuilder("RC").Set(RC::RecInfoKubun, "1").Set(RC::RaceKey, "2021061905010305").Build(),
       "/RC/RC05.dat"},
      {"HN sire",
       RecordBuilder("HN").Set(HN::HansyokuNum, "1220071733").Set(HN::SexCD, "1").Build(),
       "/HN/HN133.dat"},
      {"HN gelding filed as sire",
       RecordBuilder("HN").Set(HN::HansyokuNum, "1220071745").Set(HN::SexCD, "3").Build(),
       "/HN/HN145.dat"},
      {"HN mare",
       RecordBuilder("HN").Set(HN::HansyokuNum, "1220071733").Set(HN::SexCD, "2").Build(),
       "/HN/HN233.dat"},
      {"SK", RecordBuilder("SK").Set(SK::KettoNum, "2021106226").Build(), "/2021/SK2021.dat"},
      {"YS", RecordBuilder("YS").Set(YS::DayKey, "20230105060101").Build(), "/2023/YS2023.dat"},
      {"HS", RecordBuilder("HS").Set(HS::KettoNum, "2022100006").Build(), "/2022/HS2022.dat"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty record gets no path, so without this a row whose record was not built would look
    // like a layout error.
    ASSERT_FALSE(c.rec.empty());
    EXPECT_EQ(RecordFilePath(kDir, c.rec), kDir + c.path);
  }
}

TEST(StoreLayout, RecordsThatCannotBeFiledGetNoPath) {
  // Each bad value sits in the part of the record that would become a folder or file name. In
  // "20/../1305050811" the date part is "20/../13", and in "12200717/." the last two characters
  // are "/."; copied as they are, they would put separators into the path. Racecourse 00 is two
  // plain digits and is still refused, so the code table decides, not the look of the value. The
  // short record keeps a valid race key and is refused for its length alone.
  const PathCase cases[] = {
      {"year with a climb", Race("RA", "20/../1305050811"), ""},
      {"date with a letter", Race("SE", "2026121x05050811"), ""},
      {"blank date", Race("O1", "        05050811"), ""},
      {"RA racecourse 00, not in the code table", Race("RA", "2026121300050811"), ""},
      {"SE racecourse ZZ", Race("SE", "20261213ZZ050811"), ""},
      {"SE racecourse climbing", Race("SE", "20261213..050811"), ""},
      {"UM horse code", RecordBuilder("UM").Set(UM::KettoNum, "../../abcd").Build(), ""},
      {"KS year", RecordBuilder("KS").Set(KS::SetYear.At(1), "20/.").Build(), ""},
      {"HC date", RecordBuilder("HC").Set(HC::ChokyoDate, "2026/../").Build(), ""},
      {"HN unknown sex", RecordBuilder("HN").Set(HN::SexCD, "4").Build(), ""},
      {"HN number tail",
       RecordBuilder("HN").Set(HN::HansyokuNum, "12200717/.").Set(HN::SexCD, "1").Build(), ""},
      {"RC unknown course", RecordBuilder("RC").Set(RC::RaceKey, "20210619/.010305").Build(), ""},
      {"SK year", RecordBuilder("SK").Set(SK::KettoNum, "..21106226").Build(), ""},
      {"not stored: JG", RecordBuilder("JG").Build(), ""},
      {"not stored: WC", RecordBuilder("WC").Build(), ""},
      {"change record", RecordBuilder("WH").Build(), ""},
      {"unknown type", "ZZ1" + std::string(100, ' '), ""},
      {"short record", Race("RA", "2026121305050811").substr(0, 1000), ""},
      {"empty", "", ""},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared with a bare "", since kDir plus an empty path would be the folder itself.
    EXPECT_EQ(RecordFilePath(kDir, c.rec), "");
  }
}

// Holds two tables together: the store's own list of kinds with their lengths, and the record
// layouts. A length changed in one of them alone fails here. It also checks that a stored kind is
// neither skipped nor a change kind.
TEST(StoreLayout, KindTableAgreesWithTheRecordLayouts) {
  const char* stored[] = {"RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4",
                          "O5", "O6", "WF", "DM", "TM", "HC", "TK", "UM", "KS",
                          "CH", "BR", "BN", "RC", "HN", "SK", "YS", "HS"};
  for (const char* type : stored) {
    SCOPED_TRACE(type);
    const StoredKind* kind = FindStoredKind(type);
    // Must stop the test, as the next line reads through the pointer.
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->length, RecordLength(type));
    EXPECT_FALSE(IsSkippedKind(type));
    EXPECT_FALSE(IsChangeKind(type));
  }
  for (const char* type : {"JG", "BT", "CK", "HY", "CS"}) {
    EXPECT_EQ(FindStoredKind(type), nullptr) << type;
    EXPECT_TRUE(IsSkippedKind(type)) << type;
  }
  for (const char* type : {"WH", "WE", "AV", "JC", "TC", "CC"}) {
    EXPECT_EQ(FindStoredKind(type), nullptr) << type;
    EXPECT_TRUE(IsChangeKind(type)) << type;
  }
  // WC falls outside both groups: it has no file, yet it is not reported as skipped either.
  EXPECT_EQ(FindStoredKind("WC"), nullptr);
  EXPECT_FALSE(IsSkippedKind("WC"));

  // The pointers are used unchecked from here on. That holds because every type named below is
  // also in the stored list above, where a null ends the test; add a new type there first.
  for (const char* type : {"RA", "SE", "HR", "O1", "O2", "O3", "O4", "O5", "O6"}) {
    EXPECT_TRUE(FindStoredKind(type)->batched) << type;
    EXPECT_EQ(FindStoredKind(type)->batchCapacity, 648) << type;
  }
  EXPECT_TRUE(FindStoredKind("HC")->batched);
  EXPECT_EQ(FindStoredKind("HC")->batchCapacity, 4000);
  for (const char* type : {"H1", "H6", "WF", "DM", "TM", "TK", "UM", "KS", "YS", "HS"}) {
    EXPECT_FALSE(FindStoredKind(type)->batched) << type;
  }
}

// One record with both of its keys. An empty batchKey is expected for kinds that are not batched,
// such as H1, even when they have a record key.
struct KeyCase {
  const char* name;
  std::string rec;
  std::string key;
  std::string batchKey;
};

TEST(StoreLayout, KeysAreTheComparedPositions) {
  const std::string raceKey = "2026121305050811";
  // Has both a horse code and a horse number, so it shows that the code wins in the record key:
  // race key plus 2019105628, without the 07.
  const std::string se = RecordBuilder("SE")
                             .Set(SE::RaceKey, raceKey)
                             .Set(SE::Wakuban, 4)
                             .Set(SE::Umaban, 7)
                             .Set(SE::KettoNum, "2019105628")
                             .Build();
  // With no horse code the key falls back to the horse number, written as two digits: 7 becomes
  // "07".
  const std::string seNoHorse =
      RecordBuilder("SE").Set(SE::RaceKey, raceKey).Set(SE::Umaban, 7).Build();
  // Its key joins centre (1), date (8), time (4) and horse code (10), 23 characters in all, and
  // the batch key is the same text.
  const std::string hc = RecordBuilder("HC")
                             .Set(HC::TresenKubun, "1")
                             .Set(HC::ChokyoDate, "20260101")
                             .Set(HC::ChokyoTime, "0752")
                             .Set(HC::KettoNum, "2019105628")
                             .Build();
  // The SE batch key is one unbroken slice of the record. It starts at offset 11, after type, kind
  // and an 8-character date, and runs 29 bytes: race key 16, bracket 1, horse number 2, horse code
  // 10. It therefore differs from the record key, which leaves out the bracket.
  const KeyCase cases[] = {
      {"RA", Race("RA", raceKey.c_str()), raceKey, raceKey},
      {"O3", Race("O3", raceKey.c_str()), raceKey, raceKey},
      {"H1 not batched", Race("H1", raceKey.c_str()), raceKey, ""},
      {"SE race and horse", se, raceKey + "2019105628", se.substr(11, 29)},
      {"SE without horse code: race and horse number", seNoHorse, raceKey + "07",
       seNoHorse.substr(11, 29)},
      {"HC centre, date, time and horse", hc, "1202601010752" "2019105628", "1202601010752" "2019105628"},
      {"WF date", RecordBuilder("WF").Set(WF::KaisaiDate, "20261213").Build(), "20261213", ""},
      {"UM", RecordBuilder("UM").Set(UM::KettoNum, "2019105628").Build(), "2019105628", ""},
      {"KS", RecordBuilder("KS").Set(KS::KisyuCode, "00422").Build(), "00422", ""},
      {"BN", RecordBuilder("BN").Set(BN::BanusiCode, "002803").Build(), "002803", ""},
      {"BR", RecordBuilder("BR").Set(BR::BreederCode, "00001400").Build(), "00001400", ""},
      {"RC kind and race",
       RecordBuilder("RC").Set(RC::RecInfoKubun, "1").Set(RC::RaceKey, raceKey).Build(),
       "1" + raceKey, ""},
      {"YS", RecordBuilder("YS").Set(YS::DayKey, "20230105060101").Build(), "20230105060101", ""},
      {"HS horse and sale date",
       RecordBuilder("HS").Set(HS::KettoNum, "2022100006").Set(HS::FromDate, "20230821").Build(),
       "202210000620230821", ""},
      {"not stored", RecordBuilder("JG").Build(), "", ""},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecordKey(c.rec), c.key);
    EXPECT_EQ(BatchKey(c.rec), c.batchKey);
  }
  // The parts read a stored record the same way.
  const KeyParts parts = RecordKeyParts(seNoHorse);
  // The parts were taken from the record without a horse code, so they pick the horse number even
  // from a record that has a code. The choice is made when the parts are made, not when they are
  // applied.
  EXPECT_EQ(KeyOf(se, parts).View(), raceKey + "07");
  // Twenty bytes end inside the race key, which runs from offset 11 to 26; the result is an empty
  // key, not a partial one.
  EXPECT_EQ(KeyOf(se.substr(0, 20), parts).View(), "");
}

struct ProtectCase {
  const char* type;
  char stored;
  char incoming;
  bool isProtected;
};

// Protection depends on the type and on both kinds. A stored RA of kind 6 or 7 holds against 3 to
// 6 when the incoming kind is lower, but 7 gives way to 0, and for SE to 2. An equal kind normally
// replaces the record; O1 is the exception, where a stored 4 holds even against another 4. UM, TK
// and WF are not protected in any row.
TEST(StoreLayout, FinalRecordsAreProtectedFromEarlierKinds) {
  const ProtectCase cases[] = {
      {"RA", '7', '3', true},  {"RA", '7', '6', true},  {"RA", '6', '5', true},
      {"RA", '7', '7', false}, {"RA", '6', '7', false}, {"RA", '5', '3', false},
      {"RA", '7', '0', false}, {"SE", '6', '4', true},  {"SE", '7', '2', false},
      {"HR", '2', '1', true},  {"HR", '2', '2', false}, {"HR", '1', '1', false},
      {"H1", '5', '4', true},  {"H6", '5', '1', true},  {"H1", '5', '5', false},
      {"O1", '4', '4', true},  {"O1", '5', '1', true},  {"O6", '4', '3', true},
      {"O1", '4', '5', false}, {"O1", '3', '1', false}, {"O1", '5', '0', false},
      {"UM", '9', '1', false}, {"TK", '2', '1', false}, {"WF", '7', '1', false},
  };
  for (const ProtectCase& c : cases) {
    EXPECT_EQ(IsProtected(c.type, c.stored, c.incoming), c.isProtected)
        << c.type << " stored " << c.stored << " incoming " << c.incoming;
  }
}

// The public day-file path gives every day kind's file but the race, runner
// and payout files, whose paths the store alone makes (race_day_paths.h).
TEST(StoreLayout, ThePublicDayFilePathGivesNoRaceDayFile) {
  const struct {
    const char* type;
    const char* jyoCD;
    const char* path;  // the store's own, under kDir
    bool open;         // DayKindFilePath gives it too
  } cases[] = {
      {"RA", "05", "/2026/RA/RA20261213.dat", false},    {"RA", "30", "/2026/RAb/RAb20261213.dat", false},
      {"SE", "10", "/2026/SE/SE20261213.dat", false},    {"SE", "A0", "/2026/SEb/SEb20261213.dat", false},
      {"HR", "05", "/2026/HR/HR20261213.dat", false},    {"O1", "05", "/2026/O1/O120261213.dat", true},
      {"O6", "", "/2026/O6/O620261213.dat", true},       {"H1", "05", "/2026/H1/H120261213.dat", true},
      {"WF", "", "/2026/WF/WF20261213.dat", true},       {"HC", "", "/2026/HC/HC20261213.dat", true},
      {"TM", "", "/2026/TM/TM20261213.dat", true},       {"UM", "", "", false},
  };
  for (const auto& c : cases) {
    // A kind without a day file, such as UM, must give "" and not the bare folder.
    const std::string path = c.path[0] == '\0' ? "" : kDir + c.path;
    EXPECT_EQ(DayFilePath(kDir, c.type, "20261213", c.jyoCD), path) << c.type << " " << c.jyoCD;
    // This call takes no racecourse, so it could not choose between RA and RAb in any case.
    EXPECT_EQ(DayKindFilePath(kDir, c.type, "20261213"), c.open ? path : "") << c.type;
  }
  // O1 is a kind this function does give a path for, so the empty result here comes from the date
  // alone: seven digits, then a letter in the last place.
  EXPECT_EQ(DayKindFilePath(kDir, "O1", "2026121"), "");
  EXPECT_EQ(DayKindFilePath(kDir, "O1", "2026121x"), "");
  // Here the racecourse is read from the race key: 30 at offset 8 leads to SEb.
  EXPECT_EQ(RaceDayFilePath(kDir, "SE", RaceKey("2026121330050811")), kDir + "/2026/SEb/SEb20261213.dat");
}

TEST(StoreLayout, RealRecordsGoToTheirFiles) {
  REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  // The last rows expect no path for different reasons: the old UM and HN records by length, JG
  // and CK as skipped kinds, WH as a change kind, and WC as a kind with no file.
  const struct {
    const char* sample;
    const char* path;
  } cases[] = {
      {"RA", "/2023/RA/RA20230902.dat"},
      {"SE", "/2023/SE/SE20230902.dat"},
      {"HR", "/2023/HR/HR20230826.dat"},
      {"H1", "/2023/H1/H120230826.dat"},
      {"H6", "/2023/H6/H620230826.dat"},
      {"O1", "/2023/O1/O120230826.dat"},
      {"O2", "/2023/O2/O220230826.dat"},
      {"O3", "/2023/O3/O320230826.dat"},
      {"O4", "/2023/O4/O420230826.dat"},
      {"O5", "/2023/O5/O520230826.dat"},
      {"O6", "/2023/O6/O620230826.dat"},
      {"WF", "/2023/WF/WF20230827.dat"},
      {"DM", "/2023/DM/DM20230903.dat"},
      {"TM", "/2023/TM/TM20230826.dat"},
      {"HC", "/2023/HC/HC20230825.dat"},
      {"TK", "/TK/TK.dat"},
      {"UM", "/2012/UM/UM2012SI.dat"},
      {"KS", "/2023/KS2023.dat"},
      {"CH", "/2023/CH2023.dat"},
      {"BR", "/2023/BR2023.dat"},
      {"BN", "/2023/BN2023.dat"},
      {"RC", "/RC/RC01.dat"},
      {"HN", "/HN/HN233.dat"},
      {"SK", "/2021/SK2021.dat"},
      {"YS", "/2023/YS2023.dat"},
      {"HS", "/2022/HS2022.dat"},
      // Records of the layout before 2023-08-08 are shorter: not filed.
      {"UM_old", ""},
      {"HN_old", ""},
      {"JG", ""},
      {"CK", ""},
      {"WC", ""},
      {"WH", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sample);
    const std::optional<std::string> rec = test::ReadSample(c.sample);
    // Ends the test if a sample cannot be read, because the optional is dereferenced below.
    ASSERT_TRUE(rec.has_value());
    const std::string expected = *c.path ? kDir + c.path : "";
    EXPECT_EQ(RecordFilePath(kDir, *rec), expected);
  }
}

}  // namespace
}  // namespace tavrin
