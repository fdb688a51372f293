/*
 * Sends native Qt input to the widgets behind the model's controls and checks that the model, not
 * Qt, decides what happens. A test builds a form, shows it and calls Settle so that the widgets
 * exist and match the model. It then delivers a click, key, input-method or context-menu event,
 * settles again, and compares the model's state and its handlers' log with what the widget shows.
 * Settle is needed in both directions: without it a widget may still show the state from before a
 * change.
 */
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

#include "qt_fixture.h"
#include "sys/text.h"
#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/message_box.h"
#include "ui/pages.h"

using namespace ui;

namespace {

// Widgets hold Unicode while the model's strings are Shift-JIS bytes, so the same literal needs Q
// for a widget and Sjis for a control.
QString Q(const char8_t* utf8) { return QString::fromUtf8(utf8); }
std::string Sjis(const char8_t* utf8) { return sys::Utf8ToSjis(reinterpret_cast<const char*>(utf8)); }

}  // namespace

class QtInputTest : public QtHostTest {};

TEST_F(QtInputTest, NativeButtonClickReachesTheModel) {
  TForm form("TTestForm");
  TButton button(&form, "Button1");
  button.Caption = Sjis(u8"決定");
  button.SetBounds(10, 10, 75, 25);
  std::vector<std::string> events;
  // The position is relative to the button: a click at 30,12 is logged as such, although it lies
  // at 40,22 on the form.
  button.OnMouseDown = [&](TMouseButton, TShiftState, int x, int y) {
    events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  };
  button.OnClick = [&] { events.push_back("click"); };
  form.Show();
  Settle();

  auto* native = Native<QPushButton>(button);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->text(), Q(u8"決定"));
  EXPECT_EQ(native->geometry(), QRect(10, 10, 75, 25));
  Click(native, QPoint(30, 12));
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"down 30,12", "click"}));
  // The click also has to move the model's focus to the button.
  EXPECT_EQ(form.ActiveControl, &button);

  button.Enabled = false;
  Settle();
  EXPECT_FALSE(native->isEnabled());
}

TEST_F(QtInputTest, RadioButtonsFollowTheModelNotQt) {
  TForm form("TTestForm");
  TRadioButton first(&form, "Radio1");
  TRadioButton second(&form, "Radio2");
  first.SetBounds(10, 10, 100, 17);
  second.SetBounds(10, 30, 100, 17);
  first.SetChecked(true);
  int clicks = 0;
  second.OnClick = [&] { ++clicks; };
  form.Show();
  Settle();
  auto* nativeFirst = Native<QRadioButton>(first);
  auto* nativeSecond = Native<QRadioButton>(second);
  ASSERT_TRUE(nativeFirst && nativeSecond);
  EXPECT_TRUE(nativeFirst->isChecked());

  // The point lies at the left end, halfway down the 17-pixel height, where the round mark is
  // drawn.
  Click(nativeSecond, QPoint(5, 8));
  Settle();
  EXPECT_TRUE(second.Checked());
  EXPECT_FALSE(first.Checked());
  EXPECT_FALSE(nativeFirst->isChecked());
  EXPECT_TRUE(nativeSecond->isChecked());
  EXPECT_EQ(clicks, 1);

  // A second click would uncheck a non-exclusive Qt radio button; the model keeps it.
  Click(nativeSecond, QPoint(5, 8));
  Settle();
  EXPECT_TRUE(second.Checked());
  EXPECT_TRUE(nativeSecond->isChecked());
  // Clicking a button that is already checked fires no second OnClick.
  EXPECT_EQ(clicks, 1);

  // The program may leave none checked; Qt's exclusive groups would refuse.
  second.SetChecked(false);
  // Clearing the model's value has to reach the widget without the first button being checked in
  // its place.
  Settle();
  EXPECT_FALSE(nativeFirst->isChecked());
  EXPECT_FALSE(nativeSecond->isChecked());
}

TEST_F(QtInputTest, TabClickAsksOnChangingAndNeverSwitchesOnItsOwn) {
  // Both cases click the second tab; they differ in what OnChanging answers, and a refusal must
  // leave page 0 current and fire no OnChange.
  struct Case {
    const char* name;
    bool allow;
    int expectedPage;
    int expectedChanges;
  };
  const Case cases[] = {{"refused", false, 0, 0}, {"allowed", true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form("TTestForm");
    TPageControl pages(&form, "Pages");
    pages.SetBounds(0, 0, 300, 200);
    TTabSheet one(&pages, "Sheet1");
    TTabSheet two(&pages, "Sheet2");
    one.Caption = "One";
    two.Caption = "Two";
    int changes = 0;
    // The handler answers through its reference parameter, before the page changes.
    pages.OnChanging = [&](bool& allow) { allow = c.allow; };
    pages.OnChange = [&] { ++changes; };
    form.Show();
    Settle();

    QWidget* native = TestHost().NativeWidget(pages);
    ASSERT_NE(native, nullptr);
    auto* bar = native->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->tabText(1), QStringLiteral("Two"));
    Click(bar, bar->tabRect(1).center());
    Settle();

    EXPECT_EQ(pages.ActivePageIndex(), c.expectedPage);
    // The tab bar must agree with the model: after a refusal it may not stay on the clicked tab
    // while page 0 is shown.
    EXPECT_EQ(bar->currentIndex(), c.expectedPage);
    EXPECT_EQ(changes, c.expectedChanges);
    TTabSheet& shown = c.expectedPage == 0 ? one : two;
    TTabSheet& hidden = c.expectedPage == 0 ? two : one;
    ASSERT_NE(TestHost().NativeWidget(shown), nullptr);
    EXPECT_TRUE(TestHost().NativeWidget(shown)->isVisible());
    QWidget* other = TestHost().NativeWidget(hidden);
    // The hidden page may have no widget at all, which counts as hidden too.
    EXPECT_TRUE(other == nullptr || !other->isVisible());
  }
}

TEST_F(QtInputTest, KeyPreviewSeesKeysBeforeTheEditAndCanEatThem) {
  TForm form("TTestForm");
  form.KeyPreview = true;
  TEdit edit(&form, "Edit1");
  edit.SetBounds(10, 10, 120, 21);
  // Six bytes leave room for "ab" and two kanji of two bytes each, so one more kana does not fit.
  edit.MaxLength = 6;
  TButton ok(&form, "OkBtn");
  ok.SetBounds(10, 40, 75, 25);
  ok.Default = true;
  std::vector<std::string> events;
  form.OnKeyDown = [&](Word& key, TShiftState) {
    // The key is a virtual key code, not the typed character, so typing "a" logs "A".
    events.push_back("form " + std::string(1, char(key)));
    // Zeroing the key ends its way: the edit's handler does not see X, and no "x" is inserted.
    if (key == 'X') key = 0;
  };
  edit.OnKeyDown = [&](Word& key, TShiftState) {
    events.push_back("edit " + std::string(1, char(key)));
  };
  ok.OnClick = [&] { events.push_back("ok"); };
  form.Show();
  edit.SetFocus();
  Settle();
  auto* native = Native<QLineEdit>(edit);
  ASSERT_NE(native, nullptr);
  EXPECT_TRUE(native->testAttribute(Qt::WA_InputMethodEnabled));

  PressKey(native, Qt::Key_A, QStringLiteral("a"));
  PressKey(native, Qt::Key_X, QStringLiteral("x"));
  PressKey(native, Qt::Key_B, QStringLiteral("b"));
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"form A", "edit A", "form X", "form B", "edit B"}));
  EXPECT_EQ(edit.Text(), "ab");

  // Japanese comes through the input method; MaxLength counts Shift-JIS bytes.
  QInputMethodEvent commit;
  commit.setCommitString(Q(u8"馬場"));
  QApplication::sendEvent(native, &commit);
  Settle();
  EXPECT_EQ(edit.Text(), Sjis(u8"ab馬場"));
  QInputMethodEvent tooLong;
  tooLong.setCommitString(Q(u8"は"));
  QApplication::sendEvent(native, &tooLong);
  Settle();
  // The kana would bring 6 bytes to 8, so it is refused whole. The widget's own text is checked as
  // well, since it must not keep what the model turned down.
  EXPECT_EQ(edit.Text(), Sjis(u8"ab馬場"));
  EXPECT_EQ(native->text(), Q(u8"ab馬場"));

  // Return passes the form and the focused edit first; as neither eats it, it clicks the Default
  // button, which does not have the focus.
  events.clear();
  PressKey(native, Qt::Key_Return, QStringLiteral("\r"));
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"form \r", "edit \r", "ok"}));
}

TEST_F(QtInputTest, PasswordEditMasksWhatIsTypedAndTakesNoInputMethod) {
  TForm form("TTestForm");
  TEdit edit(&form, "KeyEdit");
  edit.SetBounds(10, 10, 120, 21);
  form.Show();
  edit.SetFocus();
  Settle();
  auto* native = Native<QLineEdit>(edit);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->echoMode(), QLineEdit::Normal);
  // Set while the edit is already shown, so the existing widget has to change its mode.
  edit.PasswordChar = '*';
  Settle();
  EXPECT_EQ(native->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(native->testAttribute(Qt::WA_InputMethodEnabled));
  PressKey(native, Qt::Key_A, QStringLiteral("a"));
  PressKey(native, Qt::Key_1, QStringLiteral("1"));
  Settle();
  EXPECT_EQ(edit.Text(), "a1");
  // Just the display is masked; the model still gets the plain text.
  EXPECT_NE(native->displayText(), QStringLiteral("a1"));
}

// A text the program filled in and selected is typed over, also after a
// click into the field has put the caret at its end (it once became "301").
TEST_F(QtInputTest, TheFirstKeyReplacesASelectedTextAfterAClickInTheField) {
  TForm form("TTestForm");
  TEdit edit(&form, "StakeEdit");
  edit.SetBounds(10, 10, 120, 21);
  edit.MaxLength = 5;
  form.Show();
  const struct {
    const char* name;
    int key;
    const char* text;
    const char* kept;
  } cases[] = {{"a digit", Qt::Key_1, "1", "1"}, {"backspace", Qt::Key_Backspace, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one edit, so text, focus and selection are set up afresh.
    edit.SetText("30");
    edit.SetFocus();
    edit.SelectAll();
    Settle();
    auto* native = Native<QLineEdit>(edit);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->selectedText(), QStringLiteral("30"));
    // Four pixels from the right edge is past the end of "30", so the caret lands behind the text.
    Click(native, QPoint(native->width() - 4, native->height() / 2));
    Settle();
    // Qt's own selection is gone by now, so the replacing below cannot rest on it.
    EXPECT_FALSE(native->hasSelectedText());
    PressKey(native, c.key, QString::fromLatin1(c.text));
    Settle();
    EXPECT_EQ(edit.Text(), c.kept);
    EXPECT_EQ(native->text(), QString::fromLatin1(c.kept));
    // The replacing happens once: the next key is appended, giving "15" after the digit and "5"
    // after the backspace.
    PressKey(native, Qt::Key_5, QStringLiteral("5"));
    Settle();
    EXPECT_EQ(edit.Text(), std::string(c.kept) + "5");
  }
}

// The program fills in a text and selects it, then a box is closed: the
// keys typed next, through the window system, edit the field as it shows
// (the first key once went: "50" became "0", "7" left it empty).
TEST_F(QtInputTest, KeysTypedAfterABoxHasClosedAllReachTheField) {
  TForm form("TTestForm");
  TEdit edit(&form, "StakeEdit");
  edit.SetBounds(10, 10, 120, 21);
  edit.MaxLength = 5;
  TButton fill(&form, "FillBtn");
  fill.SetBounds(10, 40, 75, 25);
  const char* filled = "";
  bool select = false;
  // The handler reads filled and select when clicked, so a case must set both before its click.
  // MessageBox comes last and holds the handler until the box is answered, leaving the edit filled
  // while another window has the focus.
  fill.OnClick = [&] {
    edit.SetFocus();
    edit.SetText(filled);
    if (select) edit.SelectAll();
    MessageBox("30");
  };
  form.Show();
  Settle();
  const struct {
    const char* name;
    const char* filled;
    bool selected;
    std::vector<Qt::Key> typed;
    const char* kept;
  } cases[] = {{"two digits over a selection", "30", true, {Qt::Key_5, Qt::Key_0}, "50"},
               {"one digit over a selection", "30", true, {Qt::Key_7}, "7"},
               {"backspace over a selection", "30", true, {Qt::Key_Backspace}, ""},
               {"a digit after a text", "12", false, {Qt::Key_3}, "123"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    filled = c.filled;
    select = c.selected;
    // Polls because the box and its native button appear some time after the click. The timer is
    // stopped before the button is clicked, so that a later tick does not click again.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      const auto& modal = Screen->ModalForms();
      auto* box = modal.empty() ? nullptr : dynamic_cast<TMessageForm*>(modal.back());
      if (auto* ok = box ? Native<QPushButton>(box->OKBtn) : nullptr) {
        answer.stop();
        Click(ok, QPoint(5, 5));
      }
    });
    answer.start(10);
    QTimer guard;
    guard.setSingleShot(true);
    // If the box is never answered, this ends its loop after five seconds instead of letting the
    // test hang.
    QObject::connect(&guard, &QTimer::timeout, [&] {
      for (TForm* f : Screen->ModalForms()) f->ModalResult = mrAbort;
    });
    guard.start(5000);
    Click(Native<QPushButton>(fill), QPoint(5, 5));
    Settle();
    ASSERT_TRUE(Screen->ModalForms().empty());
    // Keys go to the window rather than straight to the edit as PressKey does, so they arrive just
    // where the focus really is after the box has closed.
    QWindow* window = TestHost().NativeWidget(form)->windowHandle();
    for (Qt::Key key : c.typed) {
      QTest::keyClick(window, key);
      // Settling after each key lets the model and the widget agree before the next: 5 replaces
      // "30", then 0 makes "50".
      Settle();
    }
    EXPECT_EQ(edit.Text(), c.kept);
    EXPECT_EQ(Native<QLineEdit>(edit)->text().toStdString(), c.kept);
  }
}

TEST_F(QtInputTest, TheContextMenuRequestReachesItsHandler) {
  TForm form("TTestForm");
  TComboBox box(&form, "ComboBox1");
  box.Style = csDropDownList;
  box.SetBounds(10, 10, 100, 21);
  std::vector<std::string> events;
  box.OnContextPopup = [&](TPoint at, bool& handled) {
    // The point is relative to the combo box, not the form, where it would be 15,16.
    events.push_back("popup " + std::to_string(at.X) + "," + std::to_string(at.Y));
    handled = true;
  };
  form.Show();
  Settle();
  auto* native = Native<QComboBox>(box);
  ASSERT_NE(native, nullptr);
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 6), native->mapToGlobal(QPoint(5, 6)));
  QApplication::sendEvent(native, &request);
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"popup 5,6"}));
  // A disabled control is not asked.
  box.Enabled = false;
  // The widget must have taken over the disabled state before the same request is sent again.
  Settle();
  QApplication::sendEvent(native, &request);
  Settle();
  EXPECT_EQ(events.size(), 1u);
}
