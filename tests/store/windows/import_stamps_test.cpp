// The stamps window and its date picker, driven as a user would, and the
// rules behind them: the shown date, the picker's lists, the dates it
// accepts.
#include "store/import_stamps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/message_forms.h"
#include "core/settings.h"
#include "store/windows/import_stamps_form.h"
#include "store/windows/stamp_date_form.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// The stamp is cut by position and not checked, so the all-zero stamp comes out as "0000/00/00".
TEST(ImportStamps, StampShowsAsItsDate) {
  EXPECT_EQ(FormatStampDate("20240526123456"), "2024/05/26");
  EXPECT_EQ(FormatStampDate("00000000000000"), "0000/00/00");
  // A stamp that ends early keeps both slashes: six digits fill year and month, and the day after
  // the second slash is empty.
  EXPECT_EQ(FormatStampDate("202405"), "2024/05/");
}

TEST(ImportStamps, YearListRunsFrom1986ToThisYear) {
  EXPECT_EQ(StampYearItems(1988), (std::vector<std::string>{"0000年", "1986年", "1987年", "1988年"}));
  // 1986 to 2026 inclusive is 2026 - 1986 + 1 = 41 years, and the leading "0000年" entry makes 42.
  EXPECT_EQ(StampYearItems(2026).size(), 1u + 41u);
  EXPECT_EQ(StampMonthItems().front(), "00月");
  EXPECT_EQ(StampMonthItems().back(), "12月");
  // Twelve months plus "00月" at the front, so a month's position in the list equals its number.
  // The picker tests below select months by that position.
  EXPECT_EQ(StampMonthItems().size(), 13u);
}

// The length of the day list depends on the year only in February. The century years pin the full
// leap year rule: 2000 divides by 400 and has a 29th, 1900 divides by 100 but not by 400 and ends
// on the 28th.
TEST(ImportStamps, DayListFollowsYearAndMonth) {
  struct Case {
    const char* name;
    int year, month;
    const char* lastDay;  // nullptr: "00日" only
  } cases[] = {
      {"no month", 2024, 0, nullptr},   {"January", 2024, 1, "31日"},
      {"April", 2024, 4, "30日"},       {"February of a leap year", 2024, 2, "29日"},
      {"February of 2023", 2023, 2, "28日"}, {"February of 2000", 2000, 2, "29日"},
      {"February of 1900", 1900, 2, "28日"}, {"December", 1986, 12, "31日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> days = StampDayItems(c.year, c.month);
    // Stops the test here on an empty list, since front() and back() on an empty vector are
    // undefined.
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front(), "00日");
    if (!c.lastDay) {
      EXPECT_EQ(days.size(), 1u);
      continue;
    }
    EXPECT_EQ(days.back(), c.lastDay);
    // std::stoi reads the leading digits and stops at the kanji, so "31日" gives 31 and the list
    // must hold 32 entries with "00日".
    EXPECT_EQ(days.size(), 1u + static_cast<size_t>(std::stoi(c.lastDay)));
    EXPECT_EQ(days[1], "01日");
  }
}

// Zeros are accepted for the whole date or not at all: a zero year, month or day beside other
// digits is refused. The real dates must exist in the calendar, as with 29 February in 2024 but
// not in 2023, and the text must have its full eight digits.
TEST(ImportStamps, OnlyAllZerosOrARealDateIsAChoice) {
  struct Case {
    const char* date;
    bool accepted;
  } cases[] = {
      {"00000000", true},  {"20240526", true},  {"20240229", true},  {"20000229", true},
      {"19861231", true},  {"20230229", false}, {"19000229", false}, {"20240500", false},
      {"20240026", false}, {"20240000", false}, {"00000526", false}, {"00000100", false},
      {"20241301", false}, {"20240431", false}, {"2024052", false},  {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(IsStampChoice(c.date), c.accepted);
  }
}

// The stamps window of a started program on 20 May 2026.
class ImportStampsWindowTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The fixed clock decides where the picker's year list ends, which is why the tests below
    // count 41 years. UpdateNowStamp has to follow, so that the program's stored current time is
    // taken from the new clock.
    Clock = [] { return ClockTime{2026, 5, 20, 10, 0, 0, 0}; };
    UpdateNowStamp();
    // Set in memory without saving, so a test that looks for this spec in the settings file finds
    // it there only after the window has written it.
    ImportStamp[kSpecRACE] = "20240526123456";
  }
  // The stamp of a spec as the settings file holds it (its line).
  std::string StampInFile(int line) const {
    const std::vector<std::string> lines = sys::ReadLines(IniPath()).value_or(std::vector<std::string>{});
    // Lines count from 1, so line must be at least 1. A missing file or one with too few lines
    // gives an empty text, which then fails the comparison in the test instead of reading past the
    // end.
    return static_cast<size_t>(line) <= lines.size() ? lines[line - 1] : "";
  }

  // Shows the window; action runs on it while it is up, then 閉じる closes
  // it. answers adds the answers of the windows that action brings up.
  int RunWindow(const std::function<void(TShuuseiForm&)>& action,
                const std::function<void(ut::ModalScript&)>& answers = nullptr) {
    ut::ModalScript script;
    // This step is queued first because the stamps window comes up first. Its buttons open further
    // windows while action is still running, and those take the steps queued after it.
    script.Then("TShuuseiForm", [&action](ui::TForm& f) {
      auto& form = dynamic_cast<TShuuseiForm&>(f);
      action(form);
      ut::Click(form.TojiruBtn);
    });
    if (answers) answers(script);
    const int result = ShowImportStampsWindow();
    // A step left over means that a window the test expected did not come up.
    EXPECT_EQ(script.Pending(), 0u);
    return result;
  }

  // The cast to a reference throws std::bad_cast when another form is up, so a wrong window fails
  // the test at once.
  static TJVHidukeInForm& Picker(ui::TForm& f) { return dynamic_cast<TJVHidukeInForm&>(f); }
  // Index of the year entry of year in the picker's year list.
  static int YearIndex(int year) { return year - 1986 + 1; }
};

// Two changes in a row with a single yes/no question scripted: the consent given for the first
// button holds for the second while the window stays up.
TEST_F(ImportStampsWindowTest, AChangeAsksOnceIsWrittenAtOnceAndEndsWith1) {
  auto answers = [](ut::ModalScript& script) {
    script.Press("TKakuninForm", "HaiBtn");
    script.Then("TJVHidukeInForm", [](ui::TForm& f) {
      TJVHidukeInForm& picker = Picker(f);
      EXPECT_EQ(picker.Caption, "「レースデータ」取得済み日付の変更");
      // Year, month, day is the order to keep, because choosing a year clears month and day and
      // choosing a month clears the day.
      ut::Select(picker.YearBox, YearIndex(2023));
      ut::Select(picker.MonthBox, 2);
      ut::Select(picker.DayBox, 28);
      ut::Click(picker.KetteiBtn);
    });
    // The second change goes straight to the picker.
    script.Then("TJVHidukeInForm", [](ui::TForm& f) {
      TJVHidukeInForm& picker = Picker(f);
      EXPECT_EQ(picker.Caption, "「開催データ」取得済み日付の変更");
      EXPECT_EQ(picker.YearBox.Text(), "0000年");
      EXPECT_EQ(picker.MonthBox.Text(), "00月");
      EXPECT_EQ(picker.DayBox.Text(), "00日");
      ut::Select(picker.YearBox, YearIndex(2026));
      ut::Select(picker.MonthBox, 1);
      ut::Select(picker.DayBox, 4);
      ut::Click(picker.KetteiBtn);
    });
  };
  const int result = RunWindow([this](TShuuseiForm& form) {
    EXPECT_EQ(form.Caption, "JRA-VANデータの「取り込み済み日付」を変更");
    EXPECT_EQ(form.RaceEdit.Text(), "2024/05/26");
    EXPECT_EQ(form.KaisaiEdit.Text(), "0000/00/00");
    ut::Click(form.RaceBtn);
    // The click returns after the question and the picker have closed, so the new date can be read
    // on the next line.
    EXPECT_EQ(form.RaceEdit.Text(), "2023/02/28");
    EXPECT_EQ(ImportStamp[kSpecRACE], "20230228000000");
    // Read while the stamps window is still up: the change reaches the file when the picker is
    // confirmed and does not wait for 閉じる.
    EXPECT_EQ(StampInFile(10), "20230228000000");
    ut::Click(form.KaisaiBtn);
    EXPECT_EQ(form.KaisaiEdit.Text(), "2026/01/04");
    EXPECT_EQ(StampInFile(8), "20260104000000");
    EXPECT_TRUE(ShuuseiChanged);
  }, answers);
  EXPECT_EQ(result, 1);
}

TEST_F(ImportStampsWindowTest, WithoutAChangeTheWindowEndsWith2) {
  // The whole file is kept for comparison, so a rewrite that altered some other setting would show
  // as well.
  const std::string before = sys::ReadWholeFile(IniPath()).value_or("");
  const int result = RunWindow(
      [](TShuuseiForm& form) {
        // Three clicks match the questions scripted below: いいえ for the first, はい and then Esc in
        // the picker for the second, いいえ for the third.
        ut::Click(form.ChikusekiBtn);
        ut::Click(form.RaceBtn);
        ut::Click(form.HanroBtn);
        EXPECT_EQ(form.RaceEdit.Text(), "2024/05/26");
      },
      [](ut::ModalScript& script) {
        script.Press("TKakuninForm", "IieBtn");
        // はい, but the picker is left with Esc: nothing changed, so the
        // next button asks again.
        script.Press("TKakuninForm", "HaiBtn");
        script.Key("TJVHidukeInForm", ui::VK_ESCAPE);
        script.Press("TKakuninForm", "IieBtn");
      });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526123456");
  EXPECT_EQ(sys::ReadWholeFile(IniPath()).value_or(""), before);
}

TEST_F(ImportStampsWindowTest, PickerStartsFromTheStampAndAYearResetsMonthAndDay) {
  auto answers = [](ut::ModalScript& script) {
    script.Press("TKakuninForm", "HaiBtn");
    script.Then("TJVHidukeInForm", [](ui::TForm& f) {
      TJVHidukeInForm& picker = Picker(f);
      EXPECT_EQ(picker.YearBox.Items.Count(), 1 + 41);  // 0000, 1986 .. 2026
      EXPECT_EQ(picker.YearBox.Text(), "2024年");
      EXPECT_EQ(picker.MonthBox.Text(), "05月");
      EXPECT_EQ(picker.DayBox.Text(), "26日");
      // "00日" and the 31 days of May.
      EXPECT_EQ(picker.DayBox.Items.Count(), 32);
      ut::Select(picker.MonthBox, 2);
      EXPECT_EQ(picker.DayBox.Text(), "00日");
      // Choosing February rebuilt the list for 2024: 29 days and "00日" make 30.
      EXPECT_EQ(picker.DayBox.Items.Count(), 30);  // February 2024 has the 29th
      ut::Select(picker.YearBox, YearIndex(2023));
      EXPECT_EQ(picker.MonthBox.Text(), "00月");
      EXPECT_EQ(picker.DayBox.Text(), "00日");
      EXPECT_EQ(picker.DayBox.Items.Count(), 1);
      ut::Select(picker.MonthBox, 2);
      EXPECT_EQ(picker.DayBox.Items.Count(), 29);  // not in 2023
      EXPECT_EQ(picker.ActiveControl, &picker.KetteiBtn);
      // The year change clears the other two boxes again, so month and day have to be chosen once
      // more to get back to the date of the stamp.
      ut::Select(picker.YearBox, YearIndex(2024));
      ut::Select(picker.MonthBox, 5);
      ut::Select(picker.DayBox, 26);
      ut::Click(picker.KetteiBtn);
    });
  };
  RunWindow([](TShuuseiForm& form) { ut::Click(form.RaceBtn); }, answers);
  // 決定 on the date of the stamp: its time becomes six zeros.
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526000000");
}

TEST_F(ImportStampsWindowTest, PickerRefusesAChoiceThatIsNoDate) {
  struct Case {
    const char* name;
    int year, month, day;  // YearIndex year (0: "0000年"), then the list positions
  } refused[] = {
      {"a year alone", 2023, 0, 0},
      {"no day", 2024, 5, 0},
      {"a date without a year", 0, 5, 1},
  };
  auto answers = [&refused](ut::ModalScript& script) {
    script.Press("TKakuninForm", "HaiBtn");
    script.Then("TJVHidukeInForm", [&refused](ui::TForm& f) {
      TJVHidukeInForm& picker = Picker(f);
      for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        ut::Select(picker.YearBox, c.year ? YearIndex(c.year) : 0);
        ut::Select(picker.MonthBox, c.month);
        // In the case without a year the day list must still offer "01日" for May, or position 1
        // could not be selected.
        ut::Select(picker.DayBox, c.day);
        ut::Click(picker.KetteiBtn);  // the message window is answered below
        // A refused choice leaves the picker open with no result set, so the next case goes on in
        // the same window.
        EXPECT_TRUE(picker.Visible);
        EXPECT_EQ(picker.ModalResult, ui::mrNone);
      }
      // Choosing "0000年" resets month and day: fetch from the beginning.
      ut::Select(picker.YearBox, 0);
      // The last refused case already stood on "0000年" with a month and a day chosen, so selecting
      // that entry again has to clear both. Otherwise this click would be refused too and bring up
      // a fourth message window, for which no step is queued.
      ut::Click(picker.KetteiBtn);
    });
    // One message window for each refused case. They open from inside the picker's step, so their
    // steps come after it in the queue.
    for (size_t i = 0; i < std::size(refused); ++i) {
      script.Then("TPrintForm", [](ui::TForm& m) {
        auto& print = dynamic_cast<TPrintForm&>(m);
        EXPECT_EQ(print.Label(1)->Caption, "存在しない日付です。");
        EXPECT_EQ(print.Label(2)->Caption, "年・月・日を選び直してください。");
        EXPECT_EQ(print.Label(3)->Caption, "（最初から取り込み直すときは「0000年」「00月」「00日」）");
        print.TojiruBtn.UserClick();
      });
    }
  };
  const int result = RunWindow([](TShuuseiForm& form) { ut::Click(form.RaceBtn); }, answers);
  // Going back to all zeros counts as a change like any other date.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
  EXPECT_EQ(StampInFile(10), "00000000000000");
}

TEST_F(ImportStampsWindowTest, SettingsThatCannotBeWrittenAreReported) {
  ASSERT_TRUE(sys::DeleteFile(IniPath()));
  // A folder of the same name makes writing the settings file fail, while the path itself still
  // exists.
  ASSERT_TRUE(sys::ForceDirectories(IniPath()));  // a folder in the file's place
  std::string shown;
  const int result = RunWindow([](TShuuseiForm& form) { ut::Click(form.KettouBtn); },
                               [&shown](ut::ModalScript& script) {
                                 script.Press("TKakuninForm", "HaiBtn");
                                 script.Then("TJVHidukeInForm", [](ui::TForm& f) {
                                   TJVHidukeInForm& picker = Picker(f);
                                   ut::Select(picker.YearBox, 0);
                                   ut::Click(picker.KetteiBtn);
                                 });
                                 script.Then("TMessageForm", [&shown](ui::TForm& form) {
                                   // Copied out while the message is up, so that it can be
                                   // compared after the windows are gone.
                                   shown = form.Find<ui::TLabel>("Line1")->Caption;
                                   ut::Click(*form.Find<ui::TButton>("OKBtn"));
                                 });
                               });
  EXPECT_EQ(shown, "設定ファイル（Tavrin-ini.dat）を書き込めませんでした。");
  // The failed write does not undo the choice: the window still reports a change, and the stamp in
  // memory holds what was picked.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ImportStamp[kSpecBLDN], "00000000000000");
}

TEST_F(ImportStampsWindowTest, FolderButtonOpensTheStoreFolder) {
  RunWindow([](TShuuseiForm& form) { ut::Click(form.JraFolderBtn); });
  // Comparing the whole list also shows that one click opens one folder, with the slash at the end
  // of its path.
  EXPECT_EQ(openedPages, (std::vector<std::string>{ExeDir + "/JraData/"}));
}

}  // namespace
}  // namespace tavrin
