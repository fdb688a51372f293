// The balance tab on the started program: a year list of 2026 and 2025, two
// race days of 2026, and helpers that write payout, runner and ticket files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "betting/windows/balance_tab.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "prediction/kaime_file.h"
#include "prediction/kaime_string.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/race_day_blocks.h"
#include "ui/message_box.h"

namespace tavrin {

// Puts the started program on folders of its own under dir_ and fills them through real files, so
// that the balance tab reads what it would read in use. SetUp writes the year and race-day lists;
// Race and Tickets then add payouts, runners and bets, before the page is opened or a breakdown
// refreshed. Totals, GridRow and Boxes read back what the tab shows.
class ShuushiTabTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    JraDataDir = dir_.Path("JraData");
    YosouDir = dir_.Path("Yosou");
    // Creates the parent folders too, so the year list can be written into JraData next.
    sys::ForceDirectories(JraDataDir + "/2026/RA");
    ASSERT_TRUE(sys::WriteLines(JraDataDir + "/Seireki.dat", {" 2026年", " 2025年"}));
    ASSERT_TRUE(sys::WriteLines(RAList(), {Day("20261213", "日"), Day("20261220", "祝")}));
    ASSERT_TRUE(UIReady);
  }

  static std::string RAList() { return JraDataDir + "/2026/RA/RAList2026.dat"; }
  // One line of the race-day list: date, weekday, then three blocks, the last one without a race.
  static std::string Day(const std::string& date, const std::string& youbi) {
    return date + youbi + "  " + Block("中山11R・ＧⅠ)") + Block("阪神11R・ＯＰ)") + Block("");
  }
  // Race 11 at Nakayama (06) of date: 3 wins; horse 3 is ridden by jockey
  // 00666, horse 5 by 00777, with 10 runners registered.
  void Race(const std::string& date, std::int32_t registered = 10) {
    // The store's key has four more digits than a ticket file's: 2026121306050811 here is
    // 202612130611 for Tickets.
    const std::string key = date + "06050811";
    // Payouts are per 100 yen: a win ticket of 2 units on horse 3 costs 200 yen and returns 900.
    Store(RecordBuilder("HR")
              .Set(HR::RaceKey, key)
              .Set(HR::TorokuTosu, registered)
              .Set(HR::SyussoTosu, 8)
              .Set(HR::PayTansyoUmaban.At(1), 3).Set(HR::PayTansyoPay.At(1), 450)
              .Set(HR::PayWakurenUmaban.At(1), "35").Set(HR::PayWakurenPay.At(1), 900)
              .Build());
    // The race record beside its runners, of the two runners stored.
    Store(RecordBuilder("RA").Set(RA::RaceKey, key).Set(RA::TorokuTosu, 2).Build());
    for (auto [umaban, jockey] : {std::pair{3, "00666"}, std::pair{5, "00777"}})
      Store(RecordBuilder("SE")
                .Set(SE::RaceKey, key)
                .Set(SE::Umaban, umaban)
                .Set(SE::KisyuCode, jockey)
                .Build());
  }
  // Appends to the file the record belongs in, so a second Race of the same date adds its records
  // again. A failed ASSERT leaves only this helper, not the test.
  void Store(const std::string& rec) {
    const std::string path = RecordFilePath(JraDataDir, rec);
    ASSERT_NE(path, "");
    sys::ForceDirectories(path.substr(0, path.find_last_of('/')));
    ASSERT_TRUE(sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + rec));
  }
  // Replaces the whole file, unlike Store. After the first line each ticket takes three: the bet,
  // the stake in units of 100 yen, and a mark.
  void Tickets(const std::string& raceFileKey, const std::vector<std::string>& lines) {
    const std::string folder = YosouDir + "/" + RaceKey::FromFileKey(raceFileKey).Year() + "/NK";
    sys::ForceDirectories(folder);
    ASSERT_TRUE(sys::WriteLines(folder + "/NK" + raceFileKey + ".dat", lines));
  }
  static TShuushiTab& Tab() { return *MainForm->ShuushiTab; }
  // Purchase, payout, return rate, races bet on, races hit and hit rate, with the captions'
  // padding kept.
  static std::vector<std::string> Totals() {
    TShuushiTab& t = Tab();
    return {t.IKounyuuLbl.Caption, t.IHaraimodoshiLbl.Caption, t.IKaishuuLbl.Caption,
            t.IRaceNLbl.Caption,   t.ITekichuuNLbl.Caption,    t.ITekichuuLbl.Caption};
  }
  // Runs act; the lines of every error box it showed, box by box.
  template <class Act>
  static std::vector<std::vector<std::string>> Boxes(Act act) {
    std::vector<std::vector<std::string>> boxes;
    ut::ModalScript script;
    // Answers up to three boxes, so that one shown twice is returned twice; answers left over are
    // not checked.
    for (int i = 0; i < 3; ++i)
      script.Then("TMessageForm", [&](ui::TForm& form) {
        std::vector<std::string> lines;
        for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) lines.push_back(line->Caption);
        boxes.push_back(lines);
        // Ends the modal loop; without it act would not return.
        form.ModalResult = ui::mrOk;
      });
    act();
    return boxes;
  }
  static std::vector<std::string> GridRow(int r) {
    std::vector<std::string> cells;
    for (int c = 0; c < 7; ++c) cells.push_back(Tab().ShuushiGrid.Cells(c, r));
    return cells;
  }
};

}  // namespace tavrin
