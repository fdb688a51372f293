#include "ui/printers.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "tests/ui/headless_fixture.h"
#include "tests/ui/pdf_pages.h"
#include "ui/message_box.h"

namespace {

class PrinterTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "printers_XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::string dir_;
};

// Every page of a job reaches the PDF file on the paper of the printer, and
// the canvas covers the paper at the printer's resolution.
TEST_F(PrinterTest, JobWritesOnePdfPagePerPageOnTheChosenPaper) {
  struct Case {
    ui::TPaperSize paper;
    int pages;
    int width, height;  // pixels at 300 dpi
  };
  const Case cases[] = {
      {{"A4", 210, 297}, 1, 2480, 3508},
      {{"B5", 182, 257}, 3, 2150, 3035},
      {{"Letter", 215.9, 279.4}, 2, 2550, 3300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper.Name);
    host.PrintFolder = dir_ + "/" + c.paper.Name;
    host.PrintPaper = c.paper;
    ui::TPrinter& printer = ui::Printer();
    printer.BeginDoc();
    EXPECT_EQ(printer.PageWidth(), c.width);
    EXPECT_EQ(printer.PageHeight(), c.height);
    EXPECT_EQ(printer.PaperSize(), c.paper);
    for (int p = 1; p <= c.pages; ++p) {
      EXPECT_EQ(printer.PageNumber(), p);
      printer.Canvas().Brush.Color = ui::clBlack;
      printer.Canvas().FillRect(ui::Rect(100, 100, 400, 400));
      if (p < c.pages) printer.NewPage();
    }
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    const std::string file = *host.PrintFolder + "/print-001.pdf";
    EXPECT_EQ(ui::LastPdfJobFile(), file);
    const auto pages = pdf_test::ReadPdfPages(file);
    ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
    const pdf_test::PageBox paper = pdf_test::PaperPoints(c.paper.WidthMm, c.paper.HeightMm);
    for (const auto& page : pages) {
      EXPECT_NEAR(page.width, paper.width, 0.01);
      EXPECT_NEAR(page.height, paper.height, 0.01);
    }
  }
}

// A second job goes to a new file; an aborted job leaves none.
TEST_F(PrinterTest, JobsTakeTheNextFreeFileAndAnAbortedJobLeavesNone) {
  host.PrintFolder = dir_;
  ui::TPrinter& printer = ui::Printer();
  printer.BeginDoc();
  printer.EndDoc();
  printer.BeginDoc();
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/print-002.pdf"));
  printer.BeginDoc();
  printer.EndDoc();
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/print-001.pdf"));
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/print-002.pdf"));
}

// Without a printer the dialog warns (or not, as its options say) and never
// comes up, and a job cannot start.
TEST_F(PrinterTest, WithoutPrinterTheDialogWarnsAndNoJobStarts) {
  ui::TPrintDialog warning;
  warning.Options = ui::poWarning;
  std::string said;
  host.ModalAnswers.push_back({"TMessageForm", [&](ui::TForm& form) {
                                 said = static_cast<ui::TMessageForm&>(form).Lines[0]->Caption;
                                 form.ModalResult = ui::mrOk;
                               }});
  EXPECT_FALSE(warning.Execute());
  EXPECT_EQ(said, ui::NoPrinterText());
  EXPECT_TRUE(host.ModalAnswers.empty());

  ui::TPrintDialog silent;
  EXPECT_FALSE(silent.Execute());
  EXPECT_EQ(host.PrintDialogs, 0);
  EXPECT_FALSE(ui::Printer().Installed());
  EXPECT_THROW(ui::Printer().BeginDoc(), ui::EPrinter);
  EXPECT_FALSE(ui::Printer().Printing());
}

// The dialog's answer: cancelled, nothing is chosen; confirmed, the job goes
// to the printer it set up.
TEST_F(PrinterTest, DialogAnswers) {
  host.PrintFolder = dir_;
  host.PrintAnswers = {false, true};
  ui::TPrintDialog dialog;
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(host.PrintDialogs, 2);
  EXPECT_EQ(ui::Printer().Setup().Name, "PDF");
}

// A folder that cannot be made is the printer's failure, not a crash.
TEST_F(PrinterTest, UnwritableFolderFailsTheJob) {
  const std::string blocker = dir_ + "/file";
  { std::ofstream(blocker) << "x"; }
  host.PrintFolder = blocker + "/prints";
  EXPECT_THROW(ui::Printer().BeginDoc(), ui::EPrinter);
  EXPECT_FALSE(ui::Printer().Printing());
}

}  // namespace
