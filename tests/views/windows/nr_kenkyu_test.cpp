// The watched-horse research on a small store: which runs count under which
// registration, what a missing index leaves, and when the window computes.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "store/layouts_race.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"
#include "ui/message_box.h"
#include "views/nr_kenkyu_calc.h"
#include "views/windows/nr_kenkyu_form.h"

namespace tavrin {
namespace {

constexpr const char* kHorse = "2022100001";

struct HorseRun {
  std::string date;
  int position;
  int ijyo = 0;
};

class NRKenkyuTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
  }
  static std::string Key(const std::string& date) { return date + "05050401"; }
  // The horse's runs: its index file, runner and payout records.
  static void WriteRuns(const std::vector<HorseRun>& runs) {
    std::string index;
    for (const HorseRun& r : runs) {
      const std::string key = Key(r.date);
      index += key + "03";
      Write(DayFilePath(JraDataDir, "SE", r.date, "05"),
            RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 3).Set(SE::KettoNum, kHorse)
                .Set(SE::KakuteiJyuni, r.position).Set(SE::IJyoCD, r.ijyo).Set(SE::Ninki, 2).Build());
      Write(DayFilePath(JraDataDir, "HR", r.date, "05"),
            RecordBuilder("HR", '2').Set(HR::RaceKey, key)
                .Set(HR::PayTansyoUmaban.At(1), 3).Set(HR::PayTansyoPay.At(1), 420)
                .Set(HR::PayFukusyoUmaban.At(1), 3).Set(HR::PayFukusyoPay.At(1), 160).Build());
    }
    Write(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse), index);
  }
  static void Write(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  static NRWatchRow Row(const char* date, const char* rank, const char* stop = "00000000") {
    return {"テストウマ", date, rank, kHorse, stop};
  }
  static std::vector<std::string> Dates(const NRResult& r) {
    std::vector<std::string> d;
    for (const NRRun& run : r.runs) d.push_back(RaceKey(run.key).Hiduke());
    return d;
  }
};

TEST_F(NRKenkyuTest, RunsCountUnderTheRegistrationBeforeThem) {
  WriteRuns({{"20261101", 1}, {"20261108", 2}, {"20261115", 4}, {"20261122", 0, 1}, {"20261129", 0, 4}});
  struct Case {
    const char* name;
    std::vector<NRWatchRow> rows;
    std::int32_t sel;
    std::vector<std::string> dates;
  };
  const Case cases[] = {
      {"registration day itself does not count",
       {Row("20261101", "Ａ")}, kNRAllRanks, {"20261129", "20261115", "20261108"}},
      {"a stopped horse counts the runs before its stop date",
       {Row("20261101", "Ａ", "20261115")}, kNRAllRanks, {"20261108"}},
      {"a later registration takes the runs after it; its day counts under the earlier",
       {Row("20261115", "Ｃ"), Row("20261101", "Ａ")}, 1, {"20261115", "20261108"}},
      {"the filter leaves other ranks out", {Row("20261101", "Ｃ")}, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Dates(FillNRKenkyu(c.rows, c.sel, JraDataDir, {})), c.dates) << c.name;
  const NRResult all = FillNRKenkyu({Row("20261031", "Ｓ")}, kNRAllRanks, JraDataDir, {});
  EXPECT_EQ(NRSummaryText(all), "全4戦 1.1.0.2   単率25% 連率50% 複率50%  単期105円 複期80円");
  EXPECT_EQ(NRLabelText(all), "狙った馬の着度数 2026/11/29現在");
  ASSERT_EQ(all.runs.size(), 4u);
  EXPECT_EQ(all.runs[0].line, "テストウマ 2026/11/29 東京１Ｒ 消着 (２人気)") << "did not finish: outside";
  EXPECT_EQ(all.runs[3].line, "テストウマ 2026/11/01 東京１Ｒ １着 (２人気)  単勝420円  複勝160円");
}

TEST_F(NRKenkyuTest, AMissingIndexIsAnEmptyResultAndMakesNothing) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
  const std::string folder = path.substr(0, path.find_last_of('/'));
  ASSERT_FALSE(sys::DirectoryExists(folder));
  const NRResult r = FillNRKenkyu({Row("20261101", "Ａ")}, kNRAllRanks, JraDataDir, {});
  EXPECT_TRUE(r.runs.empty());
  EXPECT_FALSE(r.failure);
  EXPECT_EQ(NRSummaryText(r), "全0戦 0.0.0.0   単率0% 連率0% 複率0%  単期0円 複期0円");
  EXPECT_FALSE(sys::DirectoryExists(folder));
  EXPECT_FALSE(sys::FileExists(path));
  EXPECT_EQ(NRSummaryText(FillNRKenkyu({}, kNRAllRanks, JraDataDir, {})), "狙い馬が登録されていません。");
}

// An index that cannot be read is named in the error box with the reason of
// the read that failed (it once said that the file was cut short).
TEST_F(NRKenkyuTest, AnIndexThatCannotBeReadIsToldWithItsReason) {
  WriteRuns({{"20261108", 2}});
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
  TNRKenkyuForm form;
  NRKenkyuForm = &form;
  form.Rows = {Row("20261101", "Ａ")};
  NRNeraidoSel = kNRAllRanks;
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& box) {
    for (const auto& line : static_cast<ui::TMessageForm&>(box).Lines) shown.push_back(line->Caption);
    box.ModalResult = ui::mrOk;
  });
  {
    test::OpenFault fault(test::ReadingFrom(path), EIO);
    form.FormShow();
  }
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(shown, (std::vector<std::string>{"ファイルを読み込めません: " + path, "ディスクの読み書きに失敗しました"}));
  EXPECT_EQ(form.SeisekiList.Items.Count(), 0);
  NRKenkyuForm = nullptr;
}

TEST_F(NRKenkyuTest, TheWindowComputesOnOpeningAndOnTheFilterOnly) {
  WriteRuns({{"20261108", 2}});
  TNRKenkyuForm form;
  NRKenkyuForm = &form;
  bool readyWhilePumping = true;
  form.Pump = [&] { readyWhilePumping = readyWhilePumping && UIReady; };
  form.Rows = {Row("20261101", "Ａ")};
  NRNeraidoSel = kNRAllRanks;
  form.FormShow();
  EXPECT_FALSE(readyWhilePumping) << "other work is kept out while messages are pumped";
  EXPECT_TRUE(UIReady);
  ASSERT_EQ(form.SeisekiList.Items.Count(), 1);
  // A later run appears only when the user asks again.
  WriteRuns({{"20261108", 2}, {"20261115", 1}});
  form.SeisekiList.SetItemIndex(0);
  form.SeisekiListClick();
  form.OnActivate();
  EXPECT_EQ(form.SeisekiList.Items.Count(), 1);
  EXPECT_EQ(NRLastIndex, 0) << "an activation keeps the clicked entry";
  form.NeraidoBox.SetItemIndex(1);
  form.NeraidoBoxSelect();
  EXPECT_EQ(form.SeisekiList.Items.Count(), 2);
  EXPECT_EQ(NRNeraidoSel, 1);
  NRKenkyuForm = nullptr;
  NRNeraidoSel = kNRAllRanks;
}

}  // namespace
}  // namespace tavrin
