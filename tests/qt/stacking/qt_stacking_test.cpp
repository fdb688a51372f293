#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "tests/qt/qt_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"

using namespace ui;

// Windows that come and go above the main window. Every window but the main
// one gets an owner (its transient parent) and comes to the top when shown
// again, also where no window manager stacks it. Only a real window system
// keeps a stacking order: ctest runs each test on a display of its own
// (Xvfb) under a window manager (openbox), which raises the window it
// activates and the window clicked, and the whole suite once more on Xvfb
// with no window manager (tests/qt/on_xvfb.sh). There a missing display or
// manager fails the test. Run by hand without a display, the owners are
// checked and the order is not.
class QtStackingTest : public QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(RequireThePromisedWindowSystem());
    main_ = Application->CreateForm<TForm>("TMainForm");
    main_->SetBounds(0, 0, 640, 480);
    main_->Show();
    SettleWindows();
  }

  static bool StackingKnown() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }
  // The run on Xvfb promises X (TAVRIN_TEST_WINDOW_SYSTEM=x) and maybe a
  // window manager on it (=window-manager): without them the order would
  // go unchecked or unmoved by a manager, and the test would pass unseen.
  static void RequireThePromisedWindowSystem() {
    const QByteArray promised = qgetenv("TAVRIN_TEST_WINDOW_SYSTEM");
    if (promised.isEmpty()) return;
    ASSERT_TRUE(StackingKnown()) << "X was promised; Qt runs on " << QGuiApplication::platformName().toStdString();
    if (promised != "window-manager") return;
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    ASSERT_FALSE(xprop.isEmpty()) << "xprop looks for the window manager";
    QProcess look;
    look.start(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    ASSERT_TRUE(look.waitForFinished(10000));
    ASSERT_TRUE(look.readAllStandardOutput().contains("window id")) << "no window manager manages the screen";
  }
  // Qt's events and the window system's replies to them.
  static void SettleWindows() {
    for (int i = 0; i < 10; ++i) {
      Settle();
      QTest::qWait(20);
    }
  }
  static QWindow* Handle(const TForm& form) {
    QWidget* w = TestHost().NativeWidget(form);
    return w ? w->windowHandle() : nullptr;
  }
  // The form's window is the top one at its middle, as the window system stacks them.
  static bool OnTop(const TForm& form) {
    const QPoint middle(form.Left + form.ClientWidth() / 2, form.Top + form.ClientHeight() / 2);
    return QApplication::topLevelAt(middle) == TestHost().NativeWidget(form);
  }
  // The main window raised over everything, as a click on it would; once
  // it is active, a window manager has carried out its activation.
  void RaiseMain() {
    main_->BringToFront();
    for (int i = 0; i < 100 && !Handle(*main_)->isActive(); ++i) SettleWindows();
    SettleWindows();
  }

  // Clicks the left button at a point of the screen through the window
  // system (xdotool's XTEST input, which a window manager sees as a user's),
  // a quarter of a second between clicks, the program running meanwhile.
  static void ClickOnScreen(QPoint at, int clicks) {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool clicks through the window system";
    QProcess click;
    click.start(xdotool, QStringLiteral("mousemove --sync %1 %2 click --repeat %3 --delay 250 1")
                             .arg(at.x())
                             .arg(at.y())
                             .arg(clicks)
                             .split(QLatin1Char(' ')));
    ASSERT_TRUE(click.waitForStarted());
    while (click.state() != QProcess::NotRunning) {
      Settle();
      click.waitForFinished(10);
    }
    SettleWindows();
  }

  // Shows the dialog modally from a posted message, as a handler of the
  // main window does; once it is up and the window system has shown it,
  // look() runs, then the dialog closes. A dialog never looked at is
  // closed after five seconds.
  static void WhileModal(TForm& dialog, const std::function<void()>& look) {
    bool returned = false;
    QTimer up;
    up.setSingleShot(true);
    QObject::connect(&up, &QTimer::timeout, [&] {
      SettleWindows();
      look();
      dialog.ModalResult = mrOk;
    });
    Application->Post([&] {
      up.start(20);
      dialog.ShowModal();
      returned = true;
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { dialog.ModalResult = mrAbort; });
    guard.start(5000);
    while (!returned) Application->HandleMessage();
    SettleWindows();
  }

  TForm* main_ = nullptr;
};

TEST_F(QtStackingTest, AWindowShownAgainComesBackAboveTheMainWindow) {
  // A modeless window (help, tickets, a horse), a window owned by a hidden
  // window (the busy window), each shown, hidden, shown again.
  TForm hidden("TDummyForm");
  const struct {
    const char* name;
    TForm* owner;
  } cases[] = {{"THelpForm", nullptr}, {"TWaitForm", &hidden}};
  for (const auto& c : cases) {
    TForm window(c.name);
    window.OwnerWindow = c.owner;
    window.SetBounds(100, 100, 300, 200);
    for (int shown = 1; shown <= 2; ++shown) {
      window.Show();
      SettleWindows();
      EXPECT_EQ(Handle(window)->transientParent(), Handle(*main_)) << c.name << " shown " << shown;
      if (StackingKnown()) {
        EXPECT_TRUE(OnTop(window)) << c.name << " shown " << shown;
      }
      window.Hide();
      RaiseMain();
    }
  }
}

TEST_F(QtStackingTest, AQuestionAskedAgainComesAboveTheWindowItWasAskedFrom) {
  // The yes/no window is owned by the hidden owner window and shown modally
  // from another window (the horse window), twice.
  TForm hidden("TDummyForm");
  TForm from("TUmaForm");
  from.SetBounds(50, 50, 400, 300);
  TForm question("TKakuninForm");
  question.OwnerWindow = &hidden;
  question.SetBounds(120, 120, 240, 120);
  for (int asked = 1; asked <= 2; ++asked) {
    from.Show();
    SettleWindows();
    RaiseMain();
    from.BringToFront();
    SettleWindows();
    QWindow* parent = nullptr;
    bool onTop = false;
    WhileModal(question, [&] {
      parent = Handle(question) ? Handle(question)->transientParent() : nullptr;
      onTop = OnTop(question);
    });
    EXPECT_EQ(parent, Handle(from)) << "asked " << asked;
    if (StackingKnown()) {
      EXPECT_TRUE(onTop) << "asked " << asked;
    }
    from.Hide();
  }
}

TEST_F(QtStackingTest, WindowsStayAboveTheMainWindowWhenItIsRaised) {
  // The busy window (owned by the hidden owner window), a result window (no
  // owner of its own) and the live panel (owned by the main window), shown
  // side by side over the main window; then the main window is shown again,
  // as the program does when it brings the race card back.
  TForm hidden("TDummyForm");
  TForm wait("TWaitForm"), result("TSeisekiForm"), panel("TJikkyouForm");
  wait.OwnerWindow = &hidden;
  panel.OwnerWindow = main_;
  const struct {
    TForm* form;
    int left;
  } windows[] = {{&wait, 20}, {&result, 220}, {&panel, 420}};
  for (const auto& w : windows) {
    w.form->SetBounds(w.left, 100, 180, 120);
    w.form->Show();
    SettleWindows();
  }
  for (int raised = 1; raised <= 2; ++raised) {
    RaiseMain();
    for (const auto& w : windows) {
      EXPECT_EQ(Handle(*w.form)->transientParent(), Handle(*main_)) << w.form->ClassName();
      if (StackingKnown()) {
        EXPECT_TRUE(OnTop(*w.form)) << w.form->ClassName() << " raised " << raised;
      }
    }
  }
}

TEST_F(QtStackingTest, AWindowWhoseOwnerGoesBelongsToTheMainWindow) {
  // A window that stayed above another (a horse window) while that one was
  // up: once it is hidden, the window stays above the main window.
  TForm from("TUmaForm");
  from.SetBounds(50, 50, 400, 300);
  from.Show();
  SettleWindows();
  TForm window("TSeisekiForm");
  window.OwnerWindow = &from;
  window.SetBounds(100, 100, 200, 120);
  window.Show();
  SettleWindows();
  ASSERT_EQ(Handle(window)->transientParent(), Handle(from));
  from.Hide();
  SettleWindows();
  EXPECT_EQ(Handle(window)->transientParent(), Handle(*main_));
  RaiseMain();
  if (StackingKnown()) {
    EXPECT_TRUE(OnTop(window));
  }
}

// A click on the main window through the window system, as a user's: a
// window manager raises the window it is pressed on, and the windows above
// the main window stay above it. The card opens a window on a click in a
// cell (a jockey's), so that the second press of a double-click there lands
// on the main window after the window has come up; a click on the title bar
// reaches the window manager alone.
TEST_F(QtStackingTest, WindowsStayAboveTheMainWindowWhenTheUserClicksIt) {
  if (!StackingKnown()) GTEST_SKIP() << "the stacking order needs a window system";
  TForm window("TKishuForm");
  window.SetBounds(400, 150, 300, 200);
  TPanel cell(main_, "KishuCell");
  cell.SetBounds(20, 60, 120, 40);
  cell.OnClick = [&window] { window.Show(); };
  SettleWindows();
  QWidget* mainWindow = TestHost().NativeWidget(*main_);
  ASSERT_TRUE(mainWindow);
  const QRect frame = mainWindow->frameGeometry(), inside = mainWindow->geometry();
  const struct {
    const char* name;
    bool shownFirst;  // the window is up before the clicks
    QPoint at;        // on the screen
    int clicks;
  } cases[] = {
      {"double-click on the cell", false, mainWindow->mapToGlobal(QPoint(80, 80)), 2},
      {"click on the title bar", true, QPoint(inside.center().x(), (frame.top() + inside.top()) / 2), 1},
  };
  for (const auto& c : cases) {
    if (c.shownFirst) {
      window.Show();
      SettleWindows();
    }
    ClickOnScreen(c.at, c.clicks);
    ASSERT_TRUE(window.Visible) << c.name;
    EXPECT_TRUE(OnTop(window)) << c.name;
    window.Hide();
    RaiseMain();
  }
}

// A dialog opened from the main window (the command palette, on Esc) while
// a window stays above the main window (a horse window): the window stays
// above the main window while the dialog is up and after it has closed,
// and the dialog is on top of both.
TEST_F(QtStackingTest, WindowsStayAboveTheMainWindowWhileADialogOpenedFromItIsUp) {
  TForm window("TUmaForm");
  window.SetBounds(400, 150, 300, 200);
  TForm dialog("TCommandForm");
  dialog.BorderStyle = bsDialog;
  dialog.BorderIcons = biSystemMenu;
  dialog.SetBounds(40, 60, 268, 346);
  window.Show();
  SettleWindows();
  for (int opened = 1; opened <= 2; ++opened) {
    RaiseMain();
    ASSERT_EQ(Screen->ActiveForm(), main_);
    bool windowUp = false, dialogUp = false;
    QWindow* parent = nullptr;
    WhileModal(dialog, [&] {
      windowUp = OnTop(window);
      dialogUp = OnTop(dialog);
      parent = Handle(dialog) ? Handle(dialog)->transientParent() : nullptr;
    });
    EXPECT_EQ(parent, Handle(*main_)) << "opened " << opened;
    if (StackingKnown()) {
      EXPECT_TRUE(windowUp) << "while the dialog is up, opened " << opened;
      EXPECT_TRUE(dialogUp) << "opened " << opened;
      EXPECT_TRUE(OnTop(window)) << "after the dialog has closed, opened " << opened;
    }
  }
}
