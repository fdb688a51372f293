/*
 * Opens the command window on a headless host and checks which letter it leaves behind.
 * RunCommandPalette shows the window modally and returns the chosen letter, or empty text when it
 * is closed without a choice; the global CommandKey holds the same choice. Because a modal call
 * does not return until its window closes, each test queues its key presses and checks in a
 * ModalScript first. The layout test builds the window without showing it, and the last tests
 * check where it opens and what it does to the help window.
 */
#include "core/command_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "core/help_forms.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace {

namespace ut = ui::testing;
using tavrin::CommandKey;
using tavrin::RunCommandPalette;
using tavrin::TCommandForm;

// The headless application with a plain main window 1014 x 700 at (100, 50).
class CommandPaletteFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // This must come first, because the main window is created through ui::Application.
    ui::Init(host);
    tavrin::ResetCommandGlobals();
    tavrin::HelpForm = nullptr;
    tavrin::HelpOpen = 0;
    mainForm = ui::Application->CreateForm<ui::TForm>("TMainForm");
    mainForm->SetBounds(100, 50, 1014, 700);
    mainForm->Show();
  }
  void TearDown() override {
    ui::Shutdown();
    // The pointer is global, so it is cleared to keep the next test from seeing a window made in
    // this one.
    tavrin::HelpForm = nullptr;
    tavrin::HelpOpen = 0;
    tavrin::ResetCommandGlobals();
  }

  // Opens the palette, runs `action` on it and returns what the palette left.
  std::string RunWith(std::function<void(TCommandForm&)> action) {
    // The script has to exist before the palette opens, and the action must end by closing the
    // palette, or the modal call would not return.
    ut::ModalScript script;
    script.Then("TCommandForm", [&](ui::TForm& f) { action(dynamic_cast<TCommandForm&>(f)); });
    std::string key = RunCommandPalette();
    // A step still pending means that the action did not run, and the checks inside it would have
    // been skipped unnoticed.
    EXPECT_EQ(script.Pending(), 0u);
    return key;
  }

  ui::HeadlessHost host;
  ui::TForm* mainForm = nullptr;
};

// Throws when the name is unknown, since a reference cannot stand for a missing button.
ui::TButton& Button(ui::TForm& form, const std::string& name) {
  auto* b = form.Find<ui::TButton>(name);
  if (!b) throw std::runtime_error("no button " + name);
  return *b;
}

struct LetterCase {
  const char* name;
  char letter;
  const char* button;
};
// A case prints as its name, so that the test's name stays the same from
// build to build.
void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }

// L and V are absent because no command has them; they have a test of their own below.
const LetterCase kLetters[] = {
    {"H", 'H', "NeraiumaBtn"}, {"O", 'O', "OpenBtn"},      {"A", 'A', "AllYosouBtn"},
    {"Z", 'Z', "MKYosouBtn"},  {"M", 'M', "ShuushiBtn"},   {"S", 'S', "SeisekiBtn"},
    {"U", 'U', "UmaBtn"},      {"K", 'K', "KishuBtn"},     {"C", 'C', "ChouBtn"},
    {"B", 'B', "BunsekiBtn"},  {"X", 'X', "SetteiBtn"},    {"W", 'W', "HomepageBtn"},
    {"T", 'T', "TokubetsuBtn"}, {"Y", 'Y', "YosouBtn"},    {"N", 'N', "ShisuBtn"},
    {"D", 'D', "OddsBtn"},     {"R", 'R', "RaceBtn"},      {"E", 'E', "CourseBtn"},
    {"I", 'I', "KakoBtn"},     {"F", 'F', "TaisenBtn"},    {"P", 'P', "InsatsuBtn"},
    {"J", 'J', "OldJravanBtn"}, {"G", 'G', "GameBtn"},     {"Q", 'Q', "QuitBtn"},
};

class CommandLetterTest : public CommandPaletteFixture,
                          public ::testing::WithParamInterface<LetterCase> {};

TEST_P(CommandLetterTest, KeyPicksItsCommandWhateverHasTheFocus) {
  const LetterCase& c = GetParam();
  // Focus on a button of another command, so that a key that reached the
  // focused control would pick the wrong one.
  const char* other = c.letter == 'Q' ? "OpenBtn" : "QuitBtn";
  for (const char* focus : {"TojiruBtn", other}) {
    SCOPED_TRACE(focus);
    // A leftover value, so that the check inside the action shows that opening the palette clears
    // it.
    CommandKey = "?";
    // Starts as true, so the test also fails if the action does not run.
    bool stillUp = true;
    std::string key = RunWith([&](TCommandForm& form) {
      EXPECT_EQ(CommandKey, "");
      Button(form, focus).SetFocus();
      ut::PressKey(form, static_cast<ui::Word>(c.letter));
      stillUp = form.Visible && form.ModalResult == ui::mrNone;
    });
    EXPECT_FALSE(stillUp);
    EXPECT_EQ(key, std::string(1, c.letter));
  }
}

TEST_P(CommandLetterTest, ClickPicksTheButtonsLetterAndCaptionShowsIt) {
  const LetterCase& c = GetParam();
  ui::TModalResult result = ui::mrNone;
  {
    ut::ModalScript script;
    script.Press("TCommandForm", c.button);
    // The window is built here, not by RunCommandPalette, so that its buttons can still be read
    // after ShowModal returns.
    TCommandForm form;
    result = form.ShowModal();
    const ui::TButton& b = Button(form, c.button);
    // The last 5 bytes are two full-width brackets of 2 bytes each and the letter between them,
    // for example （H）.
    EXPECT_EQ(b.Caption.substr(b.Caption.size() - 5), std::string("（") + c.letter + "）");
    EXPECT_TRUE(b.ShowHint);
    EXPECT_FALSE(b.Hint.empty());
  }
  EXPECT_EQ(result, ui::mrOk);
  // Read after the window is destroyed: the choice must outlive it.
  EXPECT_EQ(CommandKey, std::string(1, c.letter));
}

INSTANTIATE_TEST_SUITE_P(Command, CommandLetterTest, ::testing::ValuesIn(kLetters),
                         [](const auto& info) { return std::string(info.param.name); });

using CommandPalette = CommandPaletteFixture;

TEST_F(CommandPalette, LAndVDoNothingAndThePaletteStaysUp) {
  std::string key = RunWith([](TCommandForm& form) {
    for (ui::Word k : {ui::Word('L'), ui::Word('V')}) {
      ut::PressKey(form, k);
      EXPECT_TRUE(form.Visible);
      EXPECT_EQ(form.ModalResult, ui::mrNone);
      EXPECT_EQ(CommandKey, "");
    }
    // A valid letter closes the palette, so that RunWith can return, and shows that the ignored
    // keys did not block it.
    ut::PressKey(form, 'D');
  });
  EXPECT_EQ(key, "D");
}

TEST_F(CommandPalette, ClosingWithoutAChoiceLeavesCommandKeyEmpty) {
  struct Case {
    const char* name;
    std::function<void(TCommandForm&)> close;
  };
  const Case cases[] = {
      {"Esc", [](TCommandForm& f) { ut::PressKey(f, ui::VK_ESCAPE); }},
      {"Esc with a command focused",
       [](TCommandForm& f) {
         // With the focus on a command, Esc must still cancel and not press that button.
         f.OddsBtn.SetFocus();
         ut::PressKey(f, ui::VK_ESCAPE);
       }},
      {"閉じる", [](TCommandForm& f) { ut::Click(f.TojiruBtn); }},
      {"title bar", [](TCommandForm& f) { ut::CloseByTitleBar(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandKey = "Q";  // left from an earlier use
    EXPECT_EQ(RunWith(c.close), "");
  }
}

// Enter straight after opening closes the palette without a choice, so the focus does not start on
// a command. Once it is moved to ShisuBtn, the same key picks N.
TEST_F(CommandPalette, EnterPressesTheFocusedButton) {
  EXPECT_EQ(RunWith([](TCommandForm& f) { ut::PressKey(f, ui::VK_RETURN); }), "");
  EXPECT_EQ(RunWith([](TCommandForm& f) {
              f.ShisuBtn.SetFocus();
              ut::PressKey(f, ui::VK_RETURN);
            }),
            "N");
}

TEST_F(CommandPalette, ButtonsAndLabelsLieInsideTheWindowWithoutOverlapping) {
  TCommandForm form;
  EXPECT_EQ(form.ClientWidth(), 268);
  EXPECT_EQ(form.ClientHeight(), 346);
  std::vector<ui::TControl*> parts;
  // Components that are not controls have no place in the window and are passed over.
  for (ui::TComponent* c : form.Components())
    if (auto* control = dynamic_cast<ui::TControl*>(c)) parts.push_back(control);
  for (size_t i = 0; i < parts.size(); ++i) {
    ui::TRect r = parts[i]->BoundsRect();
    SCOPED_TRACE(parts[i]->Name);
    EXPECT_FALSE(parts[i]->Caption.empty());
    EXPECT_GE(r.Left, 0);
    EXPECT_GE(r.Top, 0);
    EXPECT_LE(r.Right, form.ClientWidth());
    EXPECT_LE(r.Bottom, form.ClientHeight());
    // Starting at i + 1 compares each pair once and no part with itself.
    for (size_t j = i + 1; j < parts.size(); ++j) {
      ui::TRect o = parts[j]->BoundsRect();
      // The comparisons are strict, so parts that merely share an edge do not overlap: a right
      // edge of 100 beside a left edge of 100 passes.
      bool overlap = r.Left < o.Right && o.Left < r.Right && r.Top < o.Bottom && o.Top < r.Bottom;
      EXPECT_FALSE(overlap) << "overlaps " << parts[j]->Name;
    }
  }
}

// Each axis is limited on its own: in the last case x stops at the screen's edge while y stays
// centred. With the main window at -900 the centre lies at -900 + 507 = -393, so the palette goes
// to 0.
TEST_F(CommandPalette, IsCentredOnTheMainWindowAndKeptOnTheScreen) {
  enum Place { kCentred, kFarEdge, kZero };
  struct Case {
    const char* name;
    int mainLeft, mainTop;
    Place x, y;
  };
  const Case cases[] = {
      {"centred", 100, 50, kCentred, kCentred},
      {"past right and bottom edges", 1500, 800, kFarEdge, kFarEdge},
      {"past left and top edges", -900, -600, kZero, kZero},
      {"past the right edge only", 1700, 50, kFarEdge, kCentred},
  };
  auto want = [](Place p, int mainPos, int mainSize, int ownSize, int screenSize) {
    switch (p) {
      // The halves are rounded separately, and the order matters for odd sizes: 1014 and 101 give
      // 507 - 50 = 457, while (1014 - 101) / 2 would give 456.
      case kCentred: return mainPos + mainSize / 2 - ownSize / 2;
      case kFarEdge: return screenSize - ownSize;
      case kZero: return 0;
    }
    return -1;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mainForm->Left = c.mainLeft;
    mainForm->Top = c.mainTop;
    RunWith([&](TCommandForm& f) {
      EXPECT_EQ(f.Left, want(c.x, c.mainLeft, 1014, f.Width, host.ScreenWidth));
      EXPECT_EQ(f.Top, want(c.y, c.mainTop, 700, f.Height, host.ScreenHeight));
      ut::PressKey(f, ui::VK_ESCAPE);
    });
  }
}

TEST_F(CommandPalette, BringsTheOpenHelpWindowBackAndStillCentresOnTheMainWindow) {
  tavrin::HelpForm = ui::Application->CreateForm<tavrin::THelpForm>();
  tavrin::HelpForm->Show();
  // The help window is moved away from the main window, so that centring on the wrong one would
  // change the numbers expected below.
  tavrin::HelpForm->Left = 0;
  tavrin::HelpForm->Top = 0;
  tavrin::HelpForm->Hide();
  // Hiding the help window leaves HelpOpen at 1, which is how the palette knows to show it again.
  // Close sets it to 0, and then the palette leaves the window hidden.
  ASSERT_EQ(tavrin::HelpOpen, 1);
  RunWith([&](TCommandForm& f) {
    EXPECT_TRUE(tavrin::HelpForm->Visible);
    EXPECT_EQ(f.Left, 100 + 1014 / 2 - f.Width / 2);
    EXPECT_EQ(f.Top, 50 + 700 / 2 - f.Height / 2);
    ut::PressKey(f, ui::VK_ESCAPE);
  });

  tavrin::HelpForm->Close();
  ASSERT_EQ(tavrin::HelpOpen, 0);
  RunWith([](TCommandForm& f) {
    EXPECT_FALSE(tavrin::HelpForm->Visible);
    ut::PressKey(f, ui::VK_ESCAPE);
  });
}

}  // namespace
