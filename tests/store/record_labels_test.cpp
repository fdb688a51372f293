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
  return RecordBuilder(type).Set(RA::RaceKey, "20240526" + jyo + "010111").Build();
}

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
    EXPECT_EQ(RecordNameLabels(c.rec), c.labels);
  }
}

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
                                .SetZen(HN::Bamei, "ディープ　インパクト")
                                .Build();
    EXPECT_EQ(RecordFilePath("/JraData", rec), c.path);
    EXPECT_EQ(RecordNameLabels(rec), (Labels{c.head, "", "", "", "ディープインパクト」"}));
  }
}

}  // namespace
}  // namespace tavrin
