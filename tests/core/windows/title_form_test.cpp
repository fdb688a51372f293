/*
 * Starts the program through its title window, with a fake page fetch, and checks the version
 * check made there, its announcement and the time at which the window closes. A test writes the
 * settings file, sets what the fake fetch returns and how long it takes, queues its window scripts
 * and only then calls Start, which runs them. The remaining tests check how the HTML inside a
 * page's body is read and what the browser window reports after a page loads or fails.
 */
#include "core/title_form.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/settings_file.h"
#include "core/web_form.h"
#include "sys/fs.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

namespace {

constexpr const char* kUrl = "https://version.example.test/ver.html";

}  // namespace

// The program started on a settings file with a completed set-up, the
// version-text address set and the page fetch replaced.
class TitleFormTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    url_ = std::make_unique<ScopedEnv>("TAVRIN_VERSION_URL", kUrl);
    // Moves the test clock before it returns, so the caller sees the page arrive fetchMs late. The
    // hook runs first, while the caller is still in the middle of its work.
    FetchPageText = [this](const std::string& url, long timeoutMs) -> std::optional<std::string> {
      fetched.push_back(url);
      EXPECT_LE(timeoutMs, 1000);
      if (onFetch) onFetch();
      if (fetchMs > 0) ut::AdvanceTime(fetchMs);
      return page;
    };
  }
  void TearDown() override {
    // The replacement holds a pointer to this fixture, so the global must be put back before the
    // fixture is gone.
    FetchPageText = sys::FetchHttpsText;
    ProgramTest::TearDown();
  }
  // The first reset leaves only these two values different from the defaults in the file. The
  // second clears them from memory, so Start has to get them from the file.
  void WriteSettings(std::int32_t verCheckSkipNo) {
    ResetSettingsGlobals();
    JVSetupLevel = 4;
    VerCheckSkipNo = verCheckSkipNo;
    ASSERT_TRUE(sys::ForceDirectories(Home()));
    ASSERT_TRUE(SaveIniFile());
    ResetSettingsGlobals();
  }

  std::unique_ptr<ScopedEnv> url_;
  // Empty stands for a fetch that failed.
  std::optional<std::string> page;
  std::uint32_t fetchMs = 0;
  std::function<void()> onFetch;
  std::vector<std::string> fetched;
};

struct VersionCase {
  const char* name;
  // -1 turns the check off, and 0 means no version was declined. 198 silences version 198 but not
  // 199.
  std::int32_t verCheckSkipNo;
  std::optional<std::string> page;
  std::uint32_t fetchMs;
  bool fetched;
  std::int32_t found;      // NewVersionNo after the title window
  const char* announced;   // the announcement's second line; nullptr for none
};
// A case prints as its name, so that the test's name stays the same from
// build to build.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class TitleVersionTest : public TitleFormTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(TitleVersionTest, AnnouncesOnlyANewerVersionThatWasNotDeclined) {
  const VersionCase& c = GetParam();
  WriteSettings(c.verCheckSkipNo);
  page = c.page;
  fetchMs = c.fetchMs;
  // No case expects -1, so the test fails if the title window's step never runs.
  std::int32_t found = -1;
  std::vector<std::string> lines;
  ut::ModalScript script;
  script.Then("TTitleForm", [&](ui::TForm&) {
    // Long enough for the window to close by itself, which it does one and a half seconds after
    // its work began.
    ut::AdvanceTime(1600);
    found = NewVersionNo;
  });
  if (c.announced)
    script.Then("TSelectForm", [&](ui::TForm& f) {
      lines = ShownLines();
      // This choice puts the update off, so no page may be opened; the last check relies on that.
      f.Find<ui::TButton>("S1Btn")->UserClick();  // あとで
    });
  ASSERT_TRUE(Start());
  EXPECT_EQ(fetched, c.fetched ? std::vector<std::string>{kUrl} : std::vector<std::string>{});
  EXPECT_EQ(found, c.found);
  EXPECT_TRUE(LhaDllExists);
  ASSERT_TRUE(ArcFile);
  EXPECT_EQ(ArcFile->ArchiverType, sys::atLha);
  if (c.announced) {
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], c.announced);
  }
  EXPECT_TRUE(openedPages.empty());
}

// Only a number above 197 is found, and it is shown divided by 100: 198 becomes 1.98. A declined
// version is still found but not announced. The number must stand on the body's first line, so a
// line break right after the tag hides it. A page that took 1000 ms counts; one that took 1001 ms
// is dropped.
INSTANTIATE_TEST_SUITE_P(
    Title, TitleVersionTest,
    ::testing::Values(
        VersionCase{"Newer", 0, "<html><BODY bgcolor=white>Tavrin198 公開中\r\n<p>Tavrin100</p></BODY></html>", 0,
                    true, 198, "「タヴリンver1.98」が公開されています。"},
        VersionCase{"PlainTextNewer", 0, "Tavrin201\n", 0, true, 201, "「タヴリンver2.01」が公開されています。"},
        VersionCase{"Same", 0, "<body>Tavrin197</body>", 0, true, 0, nullptr},
        VersionCase{"Older", 0, "<body>Tavrin150</body>", 0, true, 0, nullptr},
        VersionCase{"Declined", 198, "<body>Tavrin198</body>", 0, true, 198, nullptr},
        VersionCase{"NewerThanTheDeclined", 198, "<body>Tavrin199</body>", 0, true, 199,
                    "「タヴリンver1.99」が公開されています。"},
        VersionCase{"CheckOff", -1, "<body>Tavrin198</body>", 0, false, 0, nullptr},
        VersionCase{"FetchFails", 0, std::nullopt, 0, true, 0, nullptr},
        VersionCase{"CameAfterASecond", 0, "<body>Tavrin198</body>", 1001, true, 0, nullptr},
        VersionCase{"CameWithinTheSecond", 0, "<body>Tavrin198</body>", 1000, true, 198,
                    "「タヴリンver1.98」が公開されています。"},
        VersionCase{"NotOnTheFirstLine", 0, "<body>\r\nTavrin198</body>", 0, true, 0, nullptr},
        VersionCase{"NoNumber", 0, "<body>Tavrin ver</body>", 0, true, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleFormTest, WithoutAnAddressNoPageIsRequested) {
  WriteSettings(0);
  url_.reset();
  // A newer version is on offer, so a request made in spite of the missing address would also show
  // in NewVersionFound.
  page = "<body>Tavrin198</body>";
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(fetched.empty());
  EXPECT_FALSE(NewVersionFound);
}

TEST_F(TitleFormTest, AnActivationWhileTheWorkRunsDoesNotRunItAgain) {
  WriteSettings(0);
  page = "<body>Tavrin197</body>";
  // These activations arrive from inside the fetch, while the work is under way; the one in the
  // script below comes after the window has shown.
  onFetch = [] {
    TitleForm->OnActivate();
    TitleForm->OnActivate();
  };
  ut::ModalScript script;
  script.Then("TTitleForm", [](ui::TForm& f) {
    f.OnActivate();
    ut::AdvanceTime(1600);
  });
  ASSERT_TRUE(Start());
  EXPECT_EQ(fetched.size(), 1u);
}

struct CloseCase {
  const char* name;
  std::uint32_t workMs;   // time the version check takes
  std::uint32_t openFor;  // after the window shows, still open this long
  std::uint32_t closedBy; // and closed this much later
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class TitleCloseTest : public TitleFormTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TitleCloseTest, ClosesOneAndAHalfSecondsAfterTheWorkBegan) {
  const CloseCase& c = GetParam();
  WriteSettings(0);
  page = std::nullopt;
  fetchMs = c.workMs;
  bool openBefore = false;
  bool closedAfter = false;
  ut::ModalScript script;
  script.Then("TTitleForm", [&](ui::TForm& f) {
    if (c.openFor > 0) ut::AdvanceTime(c.openFor);
    // The window is open as long as its ModalResult is mrNone; the timer closes it with mrOk.
    openBefore = f.ModalResult == ui::mrNone;
    ut::AdvanceTime(c.closedBy);
    closedAfter = f.ModalResult == ui::mrOk;
  });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(openBefore);
  EXPECT_TRUE(closedAfter);
}

// The time spent on the work counts towards the wait. With 1000 ms of work the window is still
// open at 1480 ms and closed by 1500 ms. Work of 2000 ms has used up the wait, yet the window
// still shows before it closes within 10 ms.
INSTANTIATE_TEST_SUITE_P(Title, TitleCloseTest,
                         ::testing::Values(CloseCase{"QuickWork", 0, 1490, 20},
                                           CloseCase{"WorkOfASecond", 1000, 480, 20},
                                           CloseCase{"WorkLongerThanTheWait", 2000, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BodyCase {
  const char* name;
  const char* html;
  const char* body;
};
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class BodyHtmlTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(BodyHtmlTest, ReadsTheHtmlInsideTheBody) {
  EXPECT_EQ(THtmlDocument{GetParam().html}.BodyHtml(), GetParam().body);
}

// Without a body tag the whole text counts, and without an end tag everything after the opening
// one. The tag matches in either case and with attributes, but a longer name that merely starts
// with body does not.
INSTANTIATE_TEST_SUITE_P(
    Web, BodyHtmlTest,
    ::testing::Values(BodyCase{"NoBodyTag", "Tavrin198\nx", "Tavrin198\nx"},
                      BodyCase{"UpperCaseWithAttributes", "<HTML><BODY onload=\"f()\">a\nb</BODY></HTML>", "a\nb"},
                      BodyCase{"UnclosedBody", "<body>abc", "abc"},
                      BodyCase{"BodyLikeTagFirst", "<bodyx>no</bodyx><body>yes</body>", "yes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleFormTest, TheBrowserWindowReportsACompletedPageWithItsAddressAndAFailedOneNot) {
  TWebForm form;
  // Takes the place of the fixture's fake for this test; TearDown undoes it as well.
  FetchPageText = [](const std::string& url, long) -> std::optional<std::string> {
    if (url == "https://b.test/") return std::nullopt;
    return "<body>page " + url + "</body>";
  };
  form.WebB0.Navigate("https://a.test/", 1000);
  EXPECT_TRUE(WebDocComplete);
  EXPECT_EQ(WebLastUrl, "https://a.test/");
  ASSERT_TRUE(form.WebB0.GetDocument());
  EXPECT_EQ(form.WebB0.GetDocument()->BodyHtml(), "page https://a.test/");
  // Cleared by hand, so that the next check shows the failed load did not set it again. The last
  // address stays that of the page that loaded, while the document is gone.
  WebDocComplete = false;
  form.WebB0.Navigate("https://b.test/", 1000);
  EXPECT_FALSE(WebDocComplete);
  EXPECT_EQ(WebLastUrl, "https://a.test/");
  EXPECT_FALSE(form.WebB0.GetDocument());
}
