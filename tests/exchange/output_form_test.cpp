// The export window: its routes, the names it proposes, and where it saves.
#include "exchange/output_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "betting/entry.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/output_sources.h"
#include "exchange/entry.h"
#include "racecard_view/entry.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// Opens the export window in a started program and acts on it while it is modal, with race_ as the
// race it exports. Open queues the act first and then calls the exchange entry, which comes back
// once the window has closed; the act therefore runs inside that call. The source hands out a copy
// of race_ each time it is asked, so a test can change the race between calls.
class OutputFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    RaceCardViewEntry.RaceOutputSource = [this] { return race_; };
  }
  // Opens the window through the exchange entry with caption and acts on it.
  void Open(const std::string& caption, const std::function<void(TOutputForm&)>& act) {
    ut::ModalScript script;
    script.Then("TOutputForm", [&](ui::TForm& form) {
      act(static_cast<TOutputForm&>(form));
      // Without this, a test that only looks at the window would leave it open and the call would
      // not return; an export has already set ModalResult.
      if (form.ModalResult == 0) ut::Click(static_cast<TOutputForm&>(form).TojiruBtn);
    });
    CallLink(ExchangeEntry.ShowOutputForm, caption);
    // Shows that the window did open; otherwise act would not have run and its checks would be
    // skipped unnoticed.
    EXPECT_EQ(script.Pending(), 0u);
  }
  OutputRaceSource race_;
};

TEST_F(OutputFormTest, StartsOnTheTextFileWithThePrinterNotYetAvailable) {
  for (const char* caption : {kOutputRaceCaption, kOutputDayCaption, kOutputBalanceCaption}) {
    Open(caption, [&](TOutputForm& form) {
      EXPECT_EQ(form.Caption, caption);
      EXPECT_EQ(form.Route(), kRouteText) << caption;
      EXPECT_FALSE(form.HouhouPrinterBtn.Enabled);
      EXPECT_EQ(form.ClientWidth(), 361);
      EXPECT_EQ(form.ClientHeight(), 228);
      // Centred over the main window.
      EXPECT_LE(std::abs(form.Left + form.Width / 2 - (MainForm->Left + MainForm->Width / 2)), 1);
    });
  }
}

// The year is put in front only when raceHondai is filled, though the name itself comes from
// raceName. Slash, colon, asterisk and question mark each become an underscore, while dots stay.
TEST_F(OutputFormTest, ProposesTheNamesOfTheSources) {
  race_.raceHiduke = "20261213";
  const struct {
    const char* name;
    const char* hondai;
    const char* proposed;
  } cases[] = {{"有馬記念", "有馬記念", "2026有馬記念.txt"},
               {"3歳未勝利", "", "3歳未勝利.txt"},
               {"../../x:y*?", "x", "2026.._.._x_y__.txt"},
               {"", "", "新しいファイル.txt"}};
  for (const auto& c : cases) {
    race_.raceName = c.name;
    race_.raceHondai = c.hondai;
    EXPECT_EQ(DefaultOutputName(kOutputRaceCaption, ".txt"), c.proposed) << c.name;
  }
  EXPECT_EQ(DefaultOutputName("出力", ".csv"), "新しいファイル.csv");
  EXPECT_EQ(MakeOutputLines("出力"), MakeOutputCsvLines("出力"));
}

TEST_F(OutputFormTest, SavesTheChosenFormAndRemembersTheFolder) {
  race_.raceName = race_.raceHondai = "カペラＳ";
  race_.raceHiduke = "20261213";
  race_.runners.resize(1);
  race_.runners[0].number = 1;
  race_.runners[0].name = "ドウデュース";
  const std::string folder = Home() + "/out";
  ASSERT_TRUE(sys::ForceDirectories(folder));
  SetExchangeFolder(Home());
  for (const auto& [route, file] : {std::pair{kRouteText, "race.txt"}, std::pair{kRouteCsv, "race.csv"}}) {
    Open(kOutputRaceCaption, [&](TOutputForm& form) {
      form.SetRoute(route);
      // The file dialog opens inside the window's own step, so it needs a second script, filled
      // before the click.
      ut::ModalScript script;
      script.PickFile(folder + "/" + file);
      ut::Click(form.ShutsuryokuBtn);
      EXPECT_EQ(form.ModalResult, ui::mrOk);
    });
    const auto lines = sys::ReadLines(folder + "/" + file);
    ASSERT_TRUE(lines.has_value()) << file;
    EXPECT_TRUE((*lines)[3].starts_with(route == kRouteText ? "１ ドウデュース" : "1,ドウデュース,")) << file;
  }
  // Read before the cancelled run below, so that back() is still the CSV dialog.
  EXPECT_EQ(host.FileDialogs.front().initialDir, Home());
  EXPECT_EQ(host.FileDialogs.front().fileName, "2026カペラＳ.txt");
  EXPECT_EQ(host.FileDialogs.back().fileName, "2026カペラＳ.csv");
  // The folder of the picked file is kept, not the one the first dialog started in.
  EXPECT_EQ(ExchangeFolder(), folder);
  // Cancelled: nothing written, the window closes.
  Open(kOutputRaceCaption, [&](TOutputForm& form) {
    ut::ModalScript script;
    script.PickFile(std::nullopt);
    ut::Click(form.ShutsuryokuBtn);
    EXPECT_EQ(form.ModalResult, ui::mrOk);
  });
}

}  // namespace
}  // namespace tavrin
