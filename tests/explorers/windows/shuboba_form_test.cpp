// The progeny explorer "種牡馬詳細" / "繁殖牝馬詳細" in the started program:
// the offspring's runs of a sire and of a broodmare, its periods, paging,
// rows opened in the result window, the name label and the pedigree
// button, and the horse window's sire labels that open it.
#include "explorers/windows/progeny_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/line_faults.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "explorers/results_list.h"
#include "explorers/results_periods.h"
#include "explorers/results_stats.h"
#include "explorers/windows/entry.h"
#include "racecard/day_file_cache.h"
#include "store/layouts_master.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/message_lines.h"
#include "tests/store/stored_record.h"
#include "views/windows/entry.h"
#include "views/windows/uma2_form.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"

namespace tavrin {
namespace {

constexpr char kSire[] = "1100012345";
constexpr char kDam[] = "2200054321";

// count rows present, row i of race key i.
void SetRows(std::int32_t count) {
  ResultsList& list = ShubobaForm->List;
  ClearResultsList(list);
  for (std::int32_t i = 1; i <= count; ++i) {
    list.runs[i] = ResultsRun{};
    list.runs[i].JyoName = "東京";
    list.runs[i].RaceKey = "2024120105050" + std::to_string(100 + i).substr(1);
    list.runs[i].Bamei = "ウマ" + std::to_string(i);
  }
  list.count = count;
}

std::int32_t RowCount() { return ShubobaForm->List.count; }
const ResultsRun& Row(std::int32_t i) { return ShubobaForm->List.runs[i]; }

// The started program; today 5 December 2024, the bloodline indexes on.
class ShubobaFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ClearDayFileCache();
    TodayStr = "20241205";
    TodayYear = 2024;
    ShubobaIndexStart = "20000101";
    UIReady = true;
  }
  void TearDown() override {
    ClearDayFileCache();
    StartedProgramTest::TearDown();
  }

  static void Store(const std::string& rec) { test::Store(rec); }

  // The race of key, and its payout record when its result is final.
  static void Race(const std::string& key, char kind) {
    Store(RecordBuilder("RA", kind).Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11)
              .Set(RA::SibaBabaCD, 1).Set(RA::SyussoTosu, 10).Build());
    if (kind == '7') Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
  }

  static void Runner(const std::string& key, const std::string& umaban, const std::string& id, const std::string& name,
                     char kind, int place) {
    Store(RecordBuilder("SE", kind).Set(SE::RaceKey, key).Set(SE::Umaban, umaban).Set(SE::KettoNum, id)
              .SetZen(SE::Bamei, name).Set(SE::SexCD, "1").Set(SE::NyusenJyuni, place).Set(SE::KakuteiJyuni, place)
              .Set(SE::Ninki, 3).Build());
  }

  static void Horse(const std::string& id, const std::string& name, const std::string& sire, const std::string& dam) {
    Store(RecordBuilder("UM").Set(UM::KettoNum, id).SetZen(UM::Bamei, name)
              .Set(UM::KettoHansyokuNum.At(1), sire).Set(UM::KettoHansyokuNum.At(2), dam).Build());
  }

  static void Index(RaceIndexKind kind, const std::string& code, const std::string& entries) {
    const std::string path = RaceIndexPath(JraDataDir, kind, code);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, entries));
  }

  // The sire's offspring アア and イイ and ウウ of another sire; the dam
  // kDam foaled アア and ウウ. Entries: a cancelled race (24 Nov), a past central race
  // without a number (30 Nov), アア's win on 1 Dec, and next Sunday's race
  // (8 Dec), where numbers are still open.
  static void World() {
    Store(RecordBuilder("HN").Set(HN::HansyokuNum, kSire).Set(HN::KettoNum, "2005100099").Set(HN::SexCD, "1")
              .SetZen(HN::Bamei, "チチ").Set(HN::BirthYear, "2005").Set(HN::KeiroCD, "03")
              .Set(HN::HansyokuFNum, "1100000001").Set(HN::HansyokuMNum, "2200000002").Build());
    Horse("2019100001", "アア", kSire, kDam);
    Horse("2019100002", "イイ", kSire, "2200099999");
    Horse("2019100003", "ウウ", "1100099999", kDam);
    const std::string cancelled = "2024112405050101", stale = "2024113005050201", won = "2024120105050311",
                      coming = "2024120805050411", overseas = "20241128C0000001";
    Race(cancelled, '9');
    Runner(cancelled, "03", "2019100001", "アア", '7', 1);
    Race(overseas, 'B');
    Runner(overseas, "00", "2019100002", "イイ", 'B', 3);
    Race(stale, '7');
    Runner(stale, "05", "2019100002", "イイ", '7', 2);
    Race(won, '7');
    Runner(won, "03", "2019100001", "アア", '7', 1);
    Race(coming, '2');
    for (const auto& [id, name] : {std::pair{"2019100001", "アア"}, {"2019100003", "ウウ"}, {"2019100002", "イイ"}}) {
      Runner(coming, "00", id, name, '1', 0);
    }
    Index(RaceIndexKind::kSire, kSire, cancelled + "03" + overseas + "00" + stale + "00" + won + "03" + coming + "00");
    Index(RaceIndexKind::kDam, kDam, coming + "00");
  }
};

TEST_F(ShubobaFormTest, OpeningCollectsTheOffspringsRunsOfTheLastFourWeeks) {
  World();
  ShowShuboba(1, "チチ", kSire);
  TResultsForm& f = *ShubobaForm;
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(ShubobaOpen, 1);
  EXPECT_EQ(f.Caption, "種牡馬詳細");
  EXPECT_EQ(f.Progeny->SeinenLbl.Caption, "（2005" + GetKeiroName("03") + "）");
  EXPECT_EQ(ShubobaKettou, "2005100099");
  EXPECT_EQ(f.SensekiLbl.Caption, "最近４週の産駒成績一覧");
  // Next Sunday's race gives one row per offspring of the sire, then the
  // win and the overseas run.
  ASSERT_EQ(RowCount(), 4);
  EXPECT_EQ(Row(1).Bamei, "アア");
  EXPECT_EQ(Row(2).Bamei, "イイ");
  EXPECT_EQ(Row(1).Umaban, "00");
  EXPECT_EQ(Row(1).Chakujun, "");
  EXPECT_EQ(Row(3).RaceKey, "2024120105050311");
  EXPECT_EQ(Row(3).Chakujun, "01");
  EXPECT_EQ(Row(4).Bamei, "イイ");
  EXPECT_EQ(Row(4).Chakujun, "03");
  EXPECT_EQ(f.KikanLbl.Caption, "2024年11月24日～2024年12月08日");
  EXPECT_EQ(f.KikanLbl2.Caption, "上記条件");
  EXPECT_EQ(f.ChakudoLblZ.Caption, "全　" + FormatChakudoLine(1, 0, 1, 0, 0, 0));
  ut::Click(f.TojiruBtn);
  EXPECT_FALSE(f.Visible);
  EXPECT_EQ(ShubobaOpen, 0);
}

TEST_F(ShubobaFormTest, ABroodmareTakesHerOwnOffspringFromARaceWithoutNumbers) {
  World();
  ShowShuboba(2, "ハハ", kDam);
  EXPECT_EQ(ShubobaForm->Caption, "繁殖牝馬詳細");
  // Her foals アア and ウウ, whatever their sires.
  ASSERT_EQ(RowCount(), 2);
  EXPECT_EQ(Row(1).Bamei, "アア");
  EXPECT_EQ(Row(2).Bamei, "ウウ");
  // No breeding record: no birth year, no pedigree.
  EXPECT_EQ(ShubobaForm->Progeny->SeinenLbl.Caption, "");
  EXPECT_EQ(ShubobaKettou, "0000000000");
}

TEST_F(ShubobaFormTest, ASireWithoutAnIndexHasNoRows) {
  ShowShuboba(1, "チチ", "1100077777");
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(ShubobaForm->KikanLbl.Caption, "上記期間中の成績データが見つかりませんでした");
  EXPECT_EQ(ShubobaForm->KikanLbl2.Caption, "");
}

// A damaged progeny index is named, not shown as fewer runs: an entry of
// zeros once ended the reading there, as if the period began after it.
TEST_F(ShubobaFormTest, ADamagedIndexIsNamedInsteadOfShownAsFewerRuns) {
  World();
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kSire, kSire);
  std::string bytes = *sys::ReadWholeFile(path);
  bytes.insert(3 * kRaceIndexEntrySize, std::string(kRaceIndexEntrySize, '0'));
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  std::vector<std::string> asked;
  ut::ModalScript script;
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    asked = ShownLines();
    ut::Click(*form.Find<ui::TButton>("IieBtn"));
  });
  ShowShuboba(1, "チチ", kSire);
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[1], ShownPath(path));
  EXPECT_EQ(asked[2].rfind("（4件目: ", 0), 0u) << asked[2];
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(ShubobaForm->KikanLbl.Caption, kIndexUnreadLabel);
  EXPECT_EQ(*sys::ReadWholeFile(path), bytes);
  EXPECT_TRUE(UIReady);
}

TEST_F(ShubobaFormTest, ThePeriodBoxListsTheStoresYears) {
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/Seireki.dat", " 2024年 \r\n 2023年 \r\n 2020年 \r\n"));
  World();
  ShowShuboba(1, "チチ", kSire);
  TResultsForm& f = *ShubobaForm;
  const std::vector<std::string> want = {"最近４週", "最近１年", "最近２年", "最近３年", "今年度",
                                         "昨年度",   "2022年度", "2021年度", "2020年度"};
  EXPECT_EQ(f.KikanBox.Items.Items(), want);
  // This year: from 1 January up to today, the coming race left out.
  ut::Select(f.KikanBox, 4);
  EXPECT_EQ(ShubobaForm->Kikan, 4);
  EXPECT_EQ(f.SensekiLbl.Caption, "今年度の産駒成績一覧");
  ASSERT_EQ(RowCount(), 2);
  EXPECT_EQ(Row(1).RaceKey, "2024120105050311");
  EXPECT_EQ(f.KikanLbl.Caption, "2024年11月24日～2024年12月01日");
  ut::Select(f.KikanBox, 5);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(f.KikanLbl.Caption, "上記期間中の成績データが見つかりませんでした");
  EXPECT_EQ(ShubobaKikanItems(2024, 0).size(), 6u);
}

// A line of the year list that holds no year is told and passed over: the
// oldest year is that of the sound lines, not the year 1 the line wrote.
TEST_F(ShubobaFormTest, ThePeriodBoxPassesOverAYearlessLineAndTellsIt) {
  const std::string bytes = " 2024年 \r\n 2021年 \r\n 0001年 \r\n";
  ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/Seireki.dat", bytes));
  World();
  std::vector<std::string> told;
  ut::ModalScript script;
  script.Then("TPrintForm", [&told](ui::TForm& form) {
    told = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  ShowShuboba(1, "チチ", kSire);
  EXPECT_EQ(script.Pending(), 0u);
  const std::vector<std::string> want = {"最近４週", "最近１年", "最近２年", "最近３年", "今年度",
                                         "昨年度",   "2022年度", "2021年度"};
  EXPECT_EQ(ShubobaForm->KikanBox.Items.Items(), want);
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told[2], "JraData/Seireki.dat");
  EXPECT_EQ(told[3].rfind("　3行目: 0001年は", 0), 0u) << told[3];
  EXPECT_EQ(*sys::ReadWholeFile(JraDataDir + "/Seireki.dat"), bytes);
}

TEST_F(ShubobaFormTest, RelativePeriodsStartOnDaysThatExist) {
  struct Case {
    const char* today;
    int kikan;
    const char* firstDay;
  };
  const Case cases[] = {
      {"20280229", 1, "20270301"}, {"20280229", 2, "20260301"}, {"20280229", 3, "20250301"},
      {"20240331", 0, "20240304"}, {"20241115", 1, "20231116"},
  };
  World();
  ShowShuboba(1, "チチ", kSire);
  std::vector<std::string> asked;
  StoreWindowsEntry.ExtendBloodlineIndex = [&](const std::string& firstDay) {
    asked.push_back(firstDay);
    return false;
  };
  ShubobaIndexStart = "20990101";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.today) + " " + std::to_string(c.kikan));
    TodayStr = c.today;
    asked.clear();
    ShubobaForm->Kikan = static_cast<std::uint8_t>(c.kikan);
    SearchResults(*ShubobaForm);
    EXPECT_EQ(asked, std::vector<std::string>{c.firstDay});
    EXPECT_EQ(RowCount(), 0);
  }
}

TEST_F(ShubobaFormTest, PagingStopsAtTheEndsOfTheList) {
  World();
  ShowShuboba(1, "チチ", kSire);
  TResultsForm& f = *ShubobaForm;
  struct Case {
    const char* name;
    ui::TButton* button;
    bool held;
    std::int32_t count, top, after;
  };
  const Case cases[] = {
      {"25 rows: TP shows the oldest ten", &f.TopBtn, false, 25, 1, 16},
      {"25 rows: TP again", &f.TopBtn, false, 25, 16, 16},
      {"25 rows: up to the last page", &f.UpBtn, true, 25, 15, 16},
      {"25 rows: up at the last page", &f.UpBtn, true, 25, 16, 16},
      {"25 rows: PU", &f.PageUpBtn, true, 25, 1, 11},
      {"25 rows: PU stops at the oldest page", &f.PageUpBtn, true, 25, 11, 16},
      {"25 rows: PD", &f.PageDownBtn, true, 25, 16, 6},
      {"25 rows: down", &f.DownBtn, true, 25, 6, 5},
      {"25 rows: ED", &f.EndBtn, false, 25, 12, 1},
      {"8 rows: up", &f.UpBtn, true, 8, 1, 1},
      {"8 rows: PU", &f.PageUpBtn, true, 8, 1, 1},
      {"8 rows: PD", &f.PageDownBtn, true, 8, 1, 1},
      {"8 rows: TP", &f.TopBtn, false, 8, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRows(c.count);
    ShubobaForm->List.top = c.top;
    if (c.held) {
      // Released before the first repeat.
      ui::Application->Post([] { ShubobaForm->RepeatHeld = false; });
      ut::MouseDown(*c.button, 5, 5);
    } else {
      ut::Click(*c.button);
    }
    EXPECT_EQ(ShubobaForm->List.top, c.after);
  }
  // Held: a step, a repeat after 400 ms; other commands wait.
  SetRows(30);
  ShubobaForm->List.top = 21;
  ui::Application->Post([] { ut::AdvanceTime(400); });
  ut::PostClick(f.TojiruBtn);
  ut::MouseDown(f.DownBtn, 5, 5);
  EXPECT_EQ(ShubobaForm->List.top, 19);
  EXPECT_TRUE(f.Visible);
  EXPECT_TRUE(UIReady);
}

TEST_F(ShubobaFormTest, ARowClickOpensItsRaceInTheResultWindow) {
  World();
  ShowShuboba(1, "チチ", kSire);
  std::vector<std::string> opened;
  ViewsEntry.ShowListRaceResult = [&](const std::string& key, const std::string& name) {
    opened.push_back(key + " " + name);
  };
  TResultsForm& f = *ShubobaForm;
  SetRows(25);
  ShubobaForm->List.top = 3;
  struct Case {
    const char* name;
    int x, y;  // on the list image
    std::string opens;
  };
  const Case cases[] = {
      {"the top slot", 50, 0, Row(12).RaceKey + " ウマ12"},
      {"the second slot from the top", 50, 44, Row(11).RaceKey + " ウマ11"},
      {"the bottom slot", 300, 400, Row(3).RaceKey + " ウマ3"},
      // The last pixel rows of a slot belong to it.
      {"the top slot's last row", 50, 43, Row(12).RaceKey + " ウマ12"},
      {"the bottom slot's last row", 50, 439, Row(3).RaceKey + " ウマ3"},
      {"the number box", 10, 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    ut::MouseMove(f.SeisekiImg, c.x, c.y);
    ut::Click(f.SeisekiImg);
    EXPECT_EQ(opened, c.opens.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opens});
    EXPECT_TRUE(UIReady);
  }
  // Moving over the statistics panel puts the lit slot out.
  ut::MouseMove(f.SeisekiImg, 50, 100);
  EXPECT_EQ(f.Hover, 7);
  ut::MouseMove(f.StatsPnl, 50, 100);
  EXPECT_EQ(f.Hover, -1);
  // No row under the slot: nothing opens.
  SetRows(2);
  opened.clear();
  ut::MouseMove(f.SeisekiImg, 50, 0);
  ut::Click(f.SeisekiImg);
  EXPECT_TRUE(opened.empty());
}

TEST_F(ShubobaFormTest, TheCollectionKeepsOtherCommandsOut) {
  World();
  ShowShuboba(1, "チチ", kSire);
  int umaWindows = 0;
  ViewsEntry.ShowLatestUmaForm = [&](const UmaPaneData&) { ++umaWindows; };
  // A period chosen and the name label pressed while the collection runs.
  ui::Application->Post([] { ut::Select(ShubobaForm->KikanBox, 1); });
  ui::Application->Post([] { ut::MouseDown(ShubobaForm->Progeny->BameiLbl, 2, 2); });
  SearchResults(*ShubobaForm);
  EXPECT_EQ(ShubobaForm->Kikan, 0);
  EXPECT_EQ(ShubobaForm->SensekiLbl.Caption, "最近４週の産駒成績一覧");
  EXPECT_EQ(umaWindows, 0);
  EXPECT_TRUE(UIReady);
  // Afterwards the label works.
  ut::MouseDown(ShubobaForm->Progeny->BameiLbl, 2, 2);
  EXPECT_EQ(umaWindows, 1);
}

TEST_F(ShubobaFormTest, TheNameLabelOpensTheHorseWindowOnTheSire) {
  World();
  ShowShuboba(1, "チチ", kSire);
  // Without a horse record of the sire: the message only.
  EXPECT_EQ(MessageShownBy([] { ut::MouseDown(ShubobaForm->Progeny->BameiLbl, 2, 2); }),
            std::vector<std::string>{"この競走馬のデータは、登録されていません。"});
  EXPECT_FALSE(UmaForm->Visible);
  Horse("2005100099", "チチ", "1100000001", "2200000002");
  ut::MouseDown(ShubobaForm->Progeny->BameiLbl, 2, 2);
  ASSERT_TRUE(UmaForm->Visible);
  EXPECT_EQ(UmaPanes[1].UmaPaneKettou, "2005100099");
  EXPECT_EQ(UmaMode, 1);
  EXPECT_EQ(UmaKyori, 1800);
  EXPECT_TRUE(UIReady);
}

TEST_F(ShubobaFormTest, ThePedigreeButtonAsksForTheSiresPedigree) {
  World();
  std::vector<KettouRequestData> asked;
  ExplorersEntry.ShowKettou = [&](const KettouRequestData& r) { asked.push_back(r); };
  ShowShuboba(1, "チチ", kSire);
  ut::Click(ShubobaForm->Progeny->KettouBtn);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].HorseName, "チチ");
  EXPECT_EQ(asked[0].HorseCode, "2005100099");
  EXPECT_EQ(asked[0].SireCode, "1100000001");
  EXPECT_EQ(asked[0].DamCode, "2200000002");
  // Without a breeding record nothing happens.
  ShowShuboba(2, "ハハ", kDam);
  ut::Click(ShubobaForm->Progeny->KettouBtn);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(ShubobaFormTest, TheHorseWindowsSireLabelsOpenTheExplorer) {
  World();
  struct Case {
    const char* name;
    int pane;
    bool explorer;  // the horse explorer's label, standing in for the pane
  };
  const Case cases[] = {{"first pane", 1, false}, {"second pane", 2, false}, {"horse explorer", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (ShubobaForm->Visible) ShubobaForm->Close();
    UmaPanes[c.pane].UmaPaneChichiCode = kSire;
    UmaPanes[c.pane].UmaPaneChichiName = "チチ";
    UmaTansakuSide = static_cast<std::uint8_t>(c.pane);
    ui::TForm& window = c.explorer ? static_cast<ui::TForm&>(*Uma2Form) : *UmaForm;
    window.Show();
    ui::TLabel& label = c.explorer ? Uma2Form->MChichiLbl : UmaForm->PaneControls(c.pane).MChichiLbl;
    ut::Click(label);
    ASSERT_TRUE(ShubobaForm->Visible);
    EXPECT_EQ(ShubobaCode, kSire);
    EXPECT_EQ(RowCount(), 4);
    EXPECT_TRUE(UIReady);
    // Shown already: it only comes back, the period kept.
    ShubobaForm->Kikan = 4;
    ShubobaForm->SetWindowState(ui::wsMinimized);
    ut::Click(label);
    EXPECT_EQ(ShubobaForm->WindowState(), ui::wsNormal);
    EXPECT_EQ(ShubobaForm->Kikan, 4);
    window.Hide();
  }
  // A sire without a breeding number: the message, no explorer.
  ShubobaForm->Close();
  UmaPanes[1].UmaPaneChichiCode = "0000000000";
  UmaForm->Show();
  EXPECT_EQ(MessageShownBy([] { ut::Click(UmaForm->PaneControls(1).MChichiLbl); }),
            std::vector<std::string>{"この種牡馬データは登録されていません。"});
  EXPECT_FALSE(ShubobaForm->Visible);
}

}  // namespace
}  // namespace tavrin
