// The trainer's results explorer "調教師をより探索" in the started program:
// the runs of his horses with their jockeys and weeks between runs, the
// ranking of the jockeys and the filter it hands back, paging, the
// quinella's payout, a list cut at its limit, and an index extension
// declined.
#include "explorers/windows/results_form.h"

#include <gtest/gtest.h>

#include <map>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "explorers/results_list.h"
#include "explorers/windows/kishu_ranking_form.h"
#include "explorers/windows/person_results.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/explorers/windows/results_fixture.h"
#include "tests/store/stored_record.h"
#include "ui/testing.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

constexpr char kTrainer[] = "00001";

// The started program with a trainer whose runs are in the store.
class Chou2FormTest : public test::ResultsExplorerTest {
 protected:
  static std::string Key(const std::string& date, int race = 1) {
    return date + "050101" + std::string(race < 10 ? "0" : "") + std::to_string(race);
  }

  // The race of key, and its payout record when its result is final.
  static void Race(const std::string& key, char kubun = '7', int kyori = 1600) {
    Store(RecordBuilder("RA", kubun).Set(RA::RaceKey, key).Set(RA::Kyori, kyori).Set(RA::TrackCD, 11)
              .Set(RA::SibaBabaCD, 1).Set(RA::SyussoTosu, 10).Build());
    if (kubun == '7') Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
  }

  static RecordBuilder Runner(const std::string& key, int umaban, const std::string& horse,
                              const std::string& trainer, const std::string& jockey, int finish) {
    // A runner without a number is an entry before the draw.
    RecordBuilder b("SE", umaban == 0 ? '1' : '7');
    b.Set(SE::RaceKey, key).Set(SE::Umaban, umaban).Set(SE::Wakuban, (umaban + 1) / 2).Set(SE::KettoNum, horse)
        .SetZen(SE::Bamei, "ウマ" + std::to_string(umaban)).Set(SE::KisyuCode, jockey)
        .SetZen(SE::KisyuRyakusyo, jockey == "00011" ? "イチ" : jockey == "00022" ? "ニ" : "サン")
        .Set(SE::ChokyosiCode, trainer).Set(SE::Ninki, 2).Set(SE::ZogenSa, 4);
    if (finish > 0) b.Set(SE::NyusenJyuni, finish).Set(SE::KakuteiJyuni, finish);
    return b;
  }

  // twelve runs of the trainer, one a day back from 4 December 2024 (run k
  // finishes 1 + k % 5, ridden by 00011, 00022, 00033 in turn; horse A on
  // the even days, horse B on the odd ones), and a race of 10 December
  // entered but not drawn with two of its horses and one of another trainer.
  static void Runs() {
    std::string index, horseA, horseB;
    const char* jockeys[] = {"00011", "00022", "00033"};
    for (int k = 11; k >= 0; --k) {
      const std::string key = Key(DateMinusDays("20241204", k));
      const std::string horse = k % 2 == 0 ? "2019100001" : "2019100002";
      Race(key);
      Store(Runner(key, 5, horse, kTrainer, jockeys[k % 3], 1 + k % 5).Build());
      index += key + "05";
      (k % 2 == 0 ? horseA : horseB) += key + "05";
    }
    const std::string future = Key("20241210", 11);
    Race(future, '1');
    Store(Runner(future, 0, "2020100001", kTrainer, "00044", 0).Build());
    Store(Runner(future, 0, "2020100002", "00009", "00011", 0).Build());
    Store(Runner(future, 0, "2020100003", kTrainer, "00055", 0).Build());
    index += future + "00";
    Index(RaceIndexKind::kTrainer, kTrainer, index);
    Index(RaceIndexKind::kHorse, "2019100001", horseA);
    Index(RaceIndexKind::kHorse, "2019100002", horseB);
  }

  static PersonSource Source() {
    PersonSource s;
    s.code = kTrainer;
    s.shozoku = "美浦";
    s.name = "調教　太郎";
    s.hatsu = "調教師初免許 2020年";
    s.firstYear = 2020;
    s.careerLine = {"", " 10. 5. 3. 40", "  9. 5. 3. 30", "  1. 0. 0. 10"};
    return s;
  }
  static void ShowChou2(const PersonSource& source) { ShowPersonResults(*Chou2Form, source); }
  static ui::TComboBox& KishuBox() { return Chou2Form->PersonFilter->FilterBox; }
  static const ResultsRun& Row(std::int32_t i) { return Chou2Form->List.runs[i]; }
};

TEST_F(Chou2FormTest, OpeningCollectsTheRunsTheJockeysAndTheWeeksBetweenRuns) {
  Runs();
  ShowChou2(Source());
  TResultsForm& f = *Chou2Form;
  EXPECT_TRUE(f.Visible);
  EXPECT_TRUE(UIReady);
  // The undrawn race gives one row per runner of the trainer, in file order.
  ASSERT_EQ(f.List.count, 14);
  EXPECT_EQ(Row(1).Hiduke, "20241210");
  EXPECT_EQ(Row(1).KishuCode, "00044");
  EXPECT_EQ(Row(2).KishuCode, "00055");
  EXPECT_EQ(Row(1).Chakujun, "");
  EXPECT_EQ(Row(3).Hiduke, "20241204");
  EXPECT_EQ(Row(3).Zougen, 4);
  // Each horse's first run in its index, then two days apart.
  EXPECT_EQ(Row(14).Rotation, 901);
  EXPECT_EQ(Row(13).Rotation, 901);
  EXPECT_EQ(Row(3).Rotation, 0);
  EXPECT_EQ(f.SensekiLbl.Caption, "最近４週の戦績一覧");
  EXPECT_EQ(f.KikanLbl.Caption, "2024年11月23日～2024年12月10日");
  EXPECT_EQ(f.KikanLbl2.Caption, "上記条件");
  ASSERT_EQ(KishuBox().Items.Count(), 6);
  EXPECT_EQ(KishuBox().Items[0], "（全騎手）");
  EXPECT_EQ(KishuBox().Items[1], "イチ");
  // The panel opens on the weeks between runs.
  EXPECT_EQ(f.Find<ui::TLabel>("KChakudoLbl10")->Caption.substr(0, 4), "初出");

  // The jockeys with equal rides share the rank of the first of them.
  const NoruKyuushaSource source = RankingSourceOf(f);
  const std::vector<NoruKyuushaRow> ranks = NoruKyuushaRows(source.Tally(), source.Rides());
  ASSERT_EQ(ranks.size(), 5u);
  EXPECT_EQ(ranks[0][0], "  １");
  EXPECT_EQ(ranks[1][0], "  １");
  EXPECT_EQ(ranks[2][0], "  １");
  EXPECT_EQ(ranks[3][0], "  ４");
  EXPECT_EQ(ranks[4][0], "  ４");
  EXPECT_EQ(ranks[0][1], " イチ");
  EXPECT_EQ(ranks[0][2], "   1");  // 00011 rode days 0, 3, 6 and 9: one win

  // A picked jockey becomes the explorer's jockey filter.
  {
    TNoruKyuushaForm dialog(source, kJockeysOfTrainer);
    dialog.DispNoruKyuusha();
    EXPECT_EQ(dialog.Grid.Name, "KishuGrid");
    EXPECT_EQ(dialog.Grid.RowCount(), 25);
    dialog.NoruKyuushaLastRow = 2;
    dialog.SelectNoruKyuusha();
  }
  EXPECT_EQ(ChosenPerson(f.List), "00022");
  EXPECT_EQ(KishuBox().ItemIndex(), 2);
  EXPECT_EQ(f.List.count, 14);
  EXPECT_EQ(RunOfRow(f.List, kTrainerRuns, 0), 4);
  EXPECT_EQ(RunOfRow(f.List, kTrainerRuns, 3), 13);
  EXPECT_EQ(RunOfRow(f.List, kTrainerRuns, 4), 0);
  EXPECT_EQ(f.ChakudoLblZ.Caption.substr(0, 20), "全　  1.  1.  1.   1");
  EXPECT_TRUE(UIReady);
}

// The weeks between runs come from each horse's race index. One cut after
// a whole entry once gave its runs no weeks without a word; it is named
// once for the collection (whatever runs of its horse the list holds),
// with its rebuild offered, and the runs stay listed without the weeks.
TEST_F(Chou2FormTest, ADamagedHorseIndexIsNamedOnceWithItsRebuildOffered) {
  Runs();
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, "2019100001");
  const std::string cut = sys::ReadWholeFile(path)->substr(0, 5 * kRaceIndexEntrySize);
  ASSERT_TRUE(sys::WriteWholeFile(path, cut));
  std::vector<std::string> asked;
  ut::ModalScript script;
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    asked = ShownLines();
    ut::Click(*form.Find<ui::TButton>("IieBtn"));
  });
  ShowChou2(Source());
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[1], "JraData/2019/UMSE/UMSE2019100001.dat");
  EXPECT_EQ(asked[2], "（6件目: 出走データにあるレースが抜けています）");
  ASSERT_EQ(Chou2Form->List.count, 14);
  EXPECT_EQ(Row(3).Rotation, -1) << "horse A's newest run";
  EXPECT_EQ(Row(13).Rotation, -1) << "horse A's first run";
  EXPECT_EQ(Row(14).Rotation, 901) << "horse B's first run";
  EXPECT_EQ(sys::ReadWholeFile(path), cut);
  EXPECT_TRUE(UIReady);
}

TEST_F(Chou2FormTest, TheLinkOfTheRowUnderThePointerAndPagingWhileHeld) {
  Runs();
  ShowChou2(Source());
  TResultsForm& f = *Chou2Form;
  std::vector<std::string> opened;
  ViewsEntry.ShowListRaceResult = [&](const std::string& key, const std::string&) { opened.push_back(key); };
  ut::MouseMove(f.SeisekiImg, 100, 400);
  EXPECT_EQ(f.Hover, 0);
  ut::Click(f.SeisekiImg);
  EXPECT_EQ(opened, std::vector<std::string>{Row(1).RaceKey});
  // ▲ moves one row at once; a second is refused at the oldest page.
  ut::MouseDown(f.UpBtn, 5, 5);
  EXPECT_EQ(f.List.top, 2);
  ut::MouseDown(f.PageUpBtn, 5, 5);
  EXPECT_EQ(f.List.top, 5);
  ut::MouseDown(f.UpBtn, 5, 5);
  EXPECT_EQ(f.List.top, 5);
  ut::Click(f.EndBtn);
  EXPECT_EQ(f.List.top, 1);
}

TEST_F(Chou2FormTest, TheQuinellaFallsBackToTheBracketOnlyWhenNoneWasSold) {
  Runs();
  // Day 0 (a win of horse 5, bracket 3): no quinella sold, the bracket
  // quinella 3-4 paid. Day 5 (also a win): quinella 5-9 sold.
  RecordBuilder hr0("HR", '2');
  hr0.Set(HR::RaceKey, Key("20241204")).Set(HR::PayTansyoUmaban.At(1), "05").Set(HR::PayTansyoPay.At(1), 350)
      .Set(HR::PayWakurenUmaban.At(1), "34").Set(HR::PayWakurenPay.At(1), 1200);
  ASSERT_TRUE(sys::WriteWholeFile(RecordFilePath(JraDataDir, hr0.Build()), hr0.Build()));
  RecordBuilder hr5("HR", '2');
  hr5.Set(HR::RaceKey, Key("20241129")).Set(HR::PayUmarenKumi.At(1), "0509").Set(HR::PayUmarenPay.At(1), 900)
      .Set(HR::PayWakurenUmaban.At(1), "35").Set(HR::PayWakurenPay.At(1), 700);
  ASSERT_TRUE(sys::WriteWholeFile(RecordFilePath(JraDataDir, hr5.Build()), hr5.Build()));
  ShowChou2(Source());
  ASSERT_EQ(Row(3).Hiduke, "20241204");
  EXPECT_EQ(Row(3).TanHaitou, 350);
  EXPECT_EQ(Row(3).RenHaitou, 1200);
  ASSERT_EQ(Row(8).Hiduke, "20241129");
  EXPECT_EQ(Row(8).RenHaitou, 900);
}

TEST_F(Chou2FormTest, AListOfTheNewest3000RunsSaysItIsCut) {
  // 3001 races (26 days up to 4 December 2024, ten racecourses a day, races 1
  // to 12), one run of the trainer in each; the files are written whole.
  std::string index;
  std::map<std::string, std::string> files;  // path, records
  for (int n = 0; n < 3001; ++n) {
    const auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    const std::string key = DatePlusDays("20241109", n / 120) + two(n / 12 % 10 + 1) + "0101" + two(n % 12 + 1);
    const std::string ra = RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11)
                               .Set(RA::SyussoTosu, 10).Build();
    const std::string se = Runner(key, 5, "2019100001", kTrainer, "00011", 3).Build();
    const std::string hr = RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build();
    for (const std::string& rec : {ra, se, hr}) files[RecordFilePath(JraDataDir, rec)] += rec;
    index += key + "05";
  }
  for (const auto& [path, all] : files) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, all));
  }
  Index(RaceIndexKind::kTrainer, kTrainer, index);
  ShowChou2(Source());
  EXPECT_EQ(Chou2Form->List.count, 3000);
  EXPECT_EQ(Chou2Form->KikanLbl2.Caption, "上記条件（新しい3000戦）");
  // The newest kept, the oldest race left out.
  EXPECT_EQ(Row(1).RaceKey, index.substr(3000 * 18, 16));
  EXPECT_EQ(Row(3000).RaceKey, index.substr(18, 16));
  // TP shows rows 2991 to 3000.
  ut::Click(Chou2Form->TopBtn);
  EXPECT_EQ(Chou2Form->List.top, 2991);
}

TEST_F(Chou2FormTest, ACompletionDeclinedLeavesTheListEmpty) {
  Runs();
  PersonIndexStart = "20241201";
  std::vector<std::string> asked;
  StoreWindowsEntry.ExtendPersonIndex = [&](const std::string& first, std::uint8_t kind) {
    asked.push_back(first + "/" + std::to_string(kind));
    return false;
  };
  ShowChou2(Source());
  EXPECT_EQ(asked, std::vector<std::string>{"20241108/2"});
  EXPECT_EQ(Chou2Form->List.count, 0);
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
