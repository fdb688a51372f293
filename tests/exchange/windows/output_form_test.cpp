// The export window: its routes, the names it proposes, and where it saves.
#include "exchange/windows/output_form.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/output_sources.h"
#include "exchange/windows/entry.h"
#include "racecard_view/entry.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"
#include "tests/ui/pdf_pages.h"
#include "ui/message_box.h"
#include "ui/printers.h"

namespace tavrin {
namespace {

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
      if (form.ModalResult == 0) ut::Click(static_cast<TOutputForm&>(form).TojiruBtn);
    });
    CallLink(ExchangeEntry.ShowOutputForm, caption);
    EXPECT_EQ(script.Pending(), 0u);
  }
  OutputRaceSource race_;
};

TEST_F(OutputFormTest, StartsOnThePrinterForPredictionsAndOnTheTextFileForTheBalance) {
  const std::pair<const char*, int> cases[] = {
      {kOutputRaceCaption, kRoutePrinter}, {kOutputDayCaption, kRoutePrinter}, {kOutputBalanceCaption, kRouteText}};
  for (const auto& [caption, route] : cases) {
    Open(caption, [&](TOutputForm& form) {
      EXPECT_EQ(form.Caption, caption);
      EXPECT_EQ(form.Route(), route) << caption;
      EXPECT_TRUE(form.HouhouPrinterBtn.Enabled);
      EXPECT_TRUE(form.HouhouPrinterBtn.Hint.empty());
      EXPECT_EQ(form.ClientWidth(), 361);
      EXPECT_EQ(form.ClientHeight(), 228);
      // Centred over the main window.
      EXPECT_LE(std::abs(form.Left + form.Width / 2 - (MainForm->Left + MainForm->Width / 2)), 1);
    });
  }
}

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
  race_.runners[0].name = "ドウレイザー";
  const std::string folder = Home() + "/out";
  ASSERT_TRUE(sys::ForceDirectories(folder));
  SetExchangeFolder(Home());
  for (const auto& [route, file] : {std::pair{kRouteText, "race.txt"}, std::pair{kRouteCsv, "race.csv"}}) {
    Open(kOutputRaceCaption, [&](TOutputForm& form) {
      form.SetRoute(route);
      ut::ModalScript script;
      script.PickFile(folder + "/" + file);
      ut::Click(form.ShutsuryokuBtn);
      EXPECT_EQ(form.ModalResult, ui::mrOk);
    });
    const auto lines = sys::ReadLines(folder + "/" + file);
    ASSERT_TRUE(lines.has_value()) << file;
    EXPECT_TRUE((*lines)[3].starts_with(route == kRouteText ? "１ ドウレイザー" : "1,ドウレイザー,")) << file;
  }
  EXPECT_EQ(host.FileDialogs.front().initialDir, Home());
  EXPECT_EQ(host.FileDialogs.front().fileName, "2026カペラＳ.txt");
  EXPECT_EQ(host.FileDialogs.back().fileName, "2026カペラＳ.csv");
  EXPECT_EQ(ExchangeFolder(), folder);
  // Cancelled: nothing written, the window closes.
  Open(kOutputRaceCaption, [&](TOutputForm& form) {
    form.SetRoute(kRouteText);
    ut::ModalScript script;
    script.PickFile(std::nullopt);
    ut::Click(form.ShutsuryokuBtn);
    EXPECT_EQ(form.ModalResult, ui::mrOk);
  });
}

// The printer route: the text form on the printer, one empty line first and
// one full-width space in front of every line, in 10-point type, on as many
// pages as the lines need. A cancelled dialog prints nothing; a failing
// printer is reported and keeps the window open.
TEST_F(OutputFormTest, PrintsTheTextFormLineByLineOverSeveralPages) {
  race_.raceName = race_.raceHondai = "カペラＳ";
  race_.raceHiduke = "20261213";
  race_.runners.resize(90);
  for (std::size_t i = 0; i < race_.runners.size(); ++i) {
    race_.runners[i].number = static_cast<int>(i + 1);
    race_.runners[i].name = "ドウレイザー";
  }
  const std::string folder = Home() + "/prints";
  host.PrintFolder = folder;
  host.PrintAnswers = {true, false};
  ui::RecordTextRuns(true);
  Open(kOutputRaceCaption, [&](TOutputForm& form) {
    ASSERT_EQ(form.Route(), kRoutePrinter);
    ut::Click(form.ShutsuryokuBtn);
    EXPECT_EQ(form.ModalResult, ui::mrOk);
  });
  ui::RecordTextRuns(false);
  ASSERT_EQ(ui::LastPdfJobFile(), folder + "/print-001.pdf");
  const auto pages = pdf_test::ReadPdfPages(ui::LastPdfJobFile());
  const auto& texts = ui::LastPdfJobTexts();
  ASSERT_GE(pages.size(), 2u);
  ASSERT_EQ(texts.size(), pages.size());

  std::vector<std::string> expected;
  for (const std::string& line : MakeOutputLines(kOutputRaceCaption)) expected.push_back("　" + line);
  std::vector<std::string> printed;
  const int tenPoints = 300 * 10 / 72;  // pixels at the PDF printer's 300 dpi
  for (std::size_t p = 0; p < texts.size(); ++p) {
    SCOPED_TRACE(p);
    ASSERT_FALSE(texts[p].empty());
    int previousTop = -1;
    for (const ui::TTextRun& run : texts[p]) {
      printed.push_back(run.Text);
      EXPECT_EQ(run.Box.Left, texts[0][0].Box.Left);
      EXPECT_GT(run.Box.Top, previousTop);
      EXPECT_GE(run.Box.Height(), tenPoints * 8 / 10);
      EXPECT_LE(run.Box.Height(), tenPoints * 16 / 10);
      previousTop = run.Box.Top;
    }
    // Every page is filled before the next starts.
    if (p + 1 < texts.size()) {
      EXPECT_GT(texts[p].back().Box.Bottom, int(ui::Printer().PageHeight() * 8 / 10));
    }
  }
  EXPECT_EQ(printed, expected);
  // The first page starts with an empty line: its first text sits one line
  // lower than the first text of the next page.
  const int lineHeight = texts[0][1].Box.Top - texts[0][0].Box.Top;
  EXPECT_EQ(texts[0][0].Box.Top - texts[1][0].Box.Top, lineHeight);

  // Cancelled: no further job.
  Open(kOutputRaceCaption, [&](TOutputForm& form) {
    ut::Click(form.ShutsuryokuBtn);
    EXPECT_EQ(form.ModalResult, ui::mrOk);
  });
  EXPECT_FALSE(sys::FileExists(folder + "/print-002.pdf"));
  EXPECT_EQ(host.PrintDialogs, 2);

  // A printer that cannot write: the error is shown and the window stays.
  const std::string blocker = Home() + "/blocker";
  ASSERT_TRUE(sys::WriteWholeFile(blocker, "x"));
  host.PrintFolder = blocker + "/prints";
  host.PrintAnswers = {true};
  Open(kOutputRaceCaption, [&](TOutputForm& form) {
    ut::ModalScript script;
    std::string said;
    script.Then("TMessageForm", [&](ui::TForm& box) {
      said = static_cast<ui::TMessageForm&>(box).Lines[0]->Caption;
      box.ModalResult = ui::mrOk;
    });
    ut::Click(form.ShutsuryokuBtn);
    EXPECT_EQ(form.ModalResult, 0);
    EXPECT_FALSE(said.empty());
  });
  EXPECT_FALSE(ui::Printer().Printing());
}

// No printer installed: the warning's OK leaves the window open, so that a
// file route can be chosen (the one-day export as the user met it).
TEST_F(OutputFormTest, WithoutAPrinterTheWarningLeavesTheWindowOpen) {
  host.PrintFolder.reset();
  const std::string folder = Home() + "/out";
  ASSERT_TRUE(sys::ForceDirectories(folder));
  Open(kOutputDayCaption, [&](TOutputForm& form) {
    ASSERT_EQ(form.Route(), kRoutePrinter);
    ut::ModalScript script;
    std::string said;
    script.Then("TMessageForm", [&](ui::TForm& box) {
      said = static_cast<ui::TMessageForm&>(box).Lines[0]->Caption;
      ut::Click(static_cast<ui::TMessageForm&>(box).OKBtn);
    });
    ut::Click(form.ShutsuryokuBtn);
    EXPECT_EQ(said, ui::NoPrinterText());
    EXPECT_EQ(form.ModalResult, 0);
    EXPECT_TRUE(form.Visible);
    form.SetRoute(kRouteText);
    script.PickFile(folder + "/day.txt");
    ut::Click(form.ShutsuryokuBtn);
    EXPECT_EQ(form.ModalResult, ui::mrOk);
  });
  EXPECT_TRUE(sys::FileExists(folder + "/day.txt"));
}

// A file that cannot be written (a read-only folder, for root too): told
// with its name, and the window stays for another try, which writes.
TEST_F(OutputFormTest, ASaveThatCannotBeWrittenIsToldAndTheWindowStays) {
  const std::string readOnly = Home() + "/ro", other = Home() + "/other";
  ASSERT_TRUE(sys::ForceDirectories(readOnly) && sys::ForceDirectories(other));
  Open(kOutputBalanceCaption, [&](TOutputForm& form) {
    ASSERT_EQ(form.Route(), kRouteText);
    ut::ModalScript script;
    std::vector<std::string> said;
    script.PickFile(readOnly + "/balance");
    script.Then("TPrintForm", [&](ui::TForm& box) {
      said = {MsgLine1, MsgLine2};
      box.Close();
    });
    {
      test::OpenFault fault(test::CreatingIn(readOnly), EACCES);
      ut::Click(form.ShutsuryokuBtn);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"ファイルに保存できませんでした。", readOnly + "/balance.txt"}));
    EXPECT_EQ(form.ModalResult, 0);
    EXPECT_TRUE(sys::ListFiles(readOnly, "*").empty());
    script.PickFile(other + "/balance");
    ut::Click(form.ShutsuryokuBtn);
    EXPECT_EQ(form.ModalResult, ui::mrOk);
  });
  EXPECT_TRUE(sys::FileExists(other + "/balance.txt"));
}

}  // namespace
}  // namespace tavrin
