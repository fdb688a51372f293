/*
 * Checks the five text pieces that RecordNameLabels derives from a record and the data spec it
 * came with: a heading, year, month, day, and a closing piece with the place and race or the
 * horse's name. Records are made with RecordBuilder, so a failed build would reach the labels as
 * an empty string; the tables of prebuilt records guard against that first. Breeding horse records
 * are also run through RecordFilePath, to keep heading and file in step.
 */
#include "store/record_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

using Labels = std::array<std::string, 5>;

// A race-day record of type at racecourse jyo, race 11 of 2024-05-26.
std::string RaceDay(const char* type, const std::string& jyo) {
  // The 16-character key is the date (8), the racecourse (2) and 010111, whose last two digits are
  // race 11. RA's field definition serves every type passed in, which holds only while their race
  // key occupies the same bytes.
  return RecordBuilder(type).Set(RA::RaceKey, "20240526" + jyo + "010111").Build();
}

// The closing piece uses the full racecourse name, so code 32 gives 岩見沢 and not 岩見. A code without
// a name drops the place but keeps the race number, while an RC record leaves the date pieces
// empty and shows no race number.
TEST(RecordLabels, RacecourseIsNamedInFull) {
  struct Case {
    const char* name;
    std::string rec;
    Labels labels;
  } cases[] = {
      {"race at 岩見沢 (short name 岩見)", RaceDay("RA", "32"),
       {"取り込み中データ…「競走 ", "2024/", "05/", "26 ", "岩見沢11Ｒ」"}},
      {"payout at 東京", RaceDay("HR", "05"), {"取り込み中データ…「競走 ", "2024/", "05/", "26 ", "東京11Ｒ」"}},
      {"special registration at 宇都宮", RaceDay("TK", "40"),
       {"取り込み中データ…「特別登録 ", "2024/", "05/", "26 ", "宇都宮11Ｒ」"}},
      {"votes at 名古屋", RaceDay("H1", "48"), {"取り込み中データ…「票数 ", "2024/", "05/", "26 ", "名古屋11Ｒ」"}},
      {"odds abroad", RaceDay("O3", "M4"), {"取り込み中データ…「オッズ ", "2024/", "05/", "26 ", "ｵｰｽﾄﾘｱ11Ｒ」"}},
      {"mining at 紀三井寺", RaceDay("TM", "49"),
       {"取り込み中データ…「マイニング予想 ", "2024/", "05/", "26 ", "紀三井寺11Ｒ」"}},
      {"record at 岩見沢",
       RecordBuilder("RC").Set(RC::RecInfoKubun, "1").Set(RC::RaceKey, "2024052632010111").Build(),
       {"取り込み中データ…「レコード ", "", "", "", "岩見沢」"}},
      {"race at a code with no name", RaceDay("RA", "00"),
       {"取り込み中データ…「競走 ", "2024/", "05/", "26 ", "11Ｒ」"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.rec.empty());
    EXPECT_EQ(RecordNameLabels(c.rec, "RACE"), c.labels);
  }
}

// Sex code 3 shares both heading and file with code 1; only code 2 goes to the mares.
TEST(RecordLabels, BreedingHorseIsNamedAfterTheFilesItGoesTo) {
  struct Case {
    const char* name;
    int sex;
    const char* head;
    const char* path;
  } cases[] = {
      {"stallion", 1, "取り込み中データ…「種牡馬 ", "/JraData/HN/HN133.dat"},
      {"mare", 2, "取り込み中データ…「繁殖牝馬 ", "/JraData/HN/HN233.dat"},
      {"gelding, filed with the stallions", 3, "取り込み中データ…「種牡馬 ", "/JraData/HN/HN133.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rec = RecordBuilder("HN")
                                .Set(HN::HansyokuNum, "1220071733")
                                .Set(HN::SexCD, c.sex)
                                .SetZen(HN::Bamei, "ディープ　ブレイズン")
                                .Build();
    EXPECT_EQ(RecordFilePath("/JraData", rec), c.path);
    // The full-width space inside the name is removed. The parentheses around Labels keep the
    // macro from splitting its arguments at the commas in the braces.
    EXPECT_EQ(RecordNameLabels(rec, "DIFN"), (Labels{c.head, "", "", "", "ディープブレイズン」"}));
  }
}

// WE is the exception in this table: its key has only 14 characters, so the next two belong to the
// announcement time. Read as a race number, 05260930 would wrongly show race 05.
TEST(RecordLabels, ChangeRecordsShowTheirKindAndRace) {
  struct Case {
    const char* name;
    std::string rec;
    Labels labels;
  } cases[] = {
      {"body weights", RaceDay("WH", "05"), {"取り込み中データ…「馬体重 ", "2024/", "05/", "26 ", "東京11Ｒ」"}},
      // The announcement time follows the day key: no race number.
      {"weather and going of a meeting day",
       RecordBuilder("WE").Set(WE::DayKey, "20240526050101").Set(WE::HappyoTime, "05260930").Build(),
       {"取り込み中データ…「天候・馬場状態 ", "2024/", "05/", "26 ", "東京」"}},
      {"scratch", RaceDay("AV", "08"), {"取り込み中データ…「出走取消 ", "2024/", "05/", "26 ", "京都11Ｒ」"}},
      {"jockey change", RaceDay("JC", "09"), {"取り込み中データ…「騎手変更 ", "2024/", "05/", "26 ", "阪神11Ｒ」"}},
      {"post-time change", RaceDay("TC", "06"),
       {"取り込み中データ…「発走時刻変更 ", "2024/", "05/", "26 ", "中山11Ｒ」"}},
      {"course change", RaceDay("CC", "10"), {"取り込み中データ…「コース変更 ", "2024/", "05/", "26 ", "小倉11Ｒ」"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.rec.empty());
    EXPECT_EQ(RecordNameLabels(c.rec, "0B11"), c.labels);
  }
}

// The time-series form needs the matching pair, O1 with 0B41 or O2 with 0B42; other pairs get the
// ordinary odds label. The announcement carries no year, so the day difference has to be worked
// out from the race date: 12301800 for a race on 2025-01-01 means 30 December 2024, two days
// before. One day gives 前日, two 前々, and the six-day case 過去.
TEST(RecordLabels, TimeSeriesOddsShowTheAnnouncement) {
  struct Case {
    const char* name;
    const char* type;
    const char* spec;
    const char* raceKey;
    const char* announced;  // mmddhhmm
    Labels labels;
  } cases[] = {
      {"win odds of the race day", "O1", "0B41", "2024052605010111", "05261530",
       {"取り込み中データ…「時系単オッズ", "", "", "", "東京11Ｒ 当日15:30」"}},
      {"quinella odds of the day before", "O2", "0B42", "2024052605010111", "05251200",
       {"取り込み中データ…「時系連オッズ", "", "", "", "東京11Ｒ 前日12:00」"}},
      {"two days before", "O1", "0B41", "2024052605010111", "05240905",
       {"取り込み中データ…「時系単オッズ", "", "", "", "東京11Ｒ 前々09:05」"}},
      {"earlier", "O1", "0B41", "2024052605010111", "05201000",
       {"取り込み中データ…「時系単オッズ", "", "", "", "東京11Ｒ 過去10:00」"}},
      {"day before across the end of February of a leap year", "O2", "0B42", "2024030106010101", "02291800",
       {"取り込み中データ…「時系連オッズ", "", "", "", "中山01Ｒ 前日18:00」"}},
      {"two days before across the new year", "O1", "0B41", "2025010106010101", "12301800",
       {"取り込み中データ…「時系単オッズ", "", "", "", "中山01Ｒ 前々18:00」"}},
      {"win odds outside the time-series spec", "O1", "0B31", "2024052605010111", "05261530",
       {"取り込み中データ…「オッズ ", "2024/", "05/", "26 ", "東京11Ｒ」"}},
      {"quinella odds of the win time-series spec", "O2", "0B41", "2024052605010111", "05261530",
       {"取り込み中データ…「オッズ ", "2024/", "05/", "26 ", "東京11Ｒ」"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // O1's field definitions also fill the O2 records, so both types must keep the race key and
    // announcement time at the same bytes.
    const std::string rec = RecordBuilder(c.type).Set(O1::RaceKey, c.raceKey).Set(O1::HappyoTime, c.announced).Build();
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(RecordNameLabels(rec, c.spec), c.labels);
  }
}

}  // namespace
}  // namespace tavrin
