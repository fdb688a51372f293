#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include "qt_fixture.h"
#include "ui/controls.h"
#include "ui/message_box.h"

using namespace ui;

class QtModalTest : public QtHostTest {};

TEST_F(QtModalTest, ShowModalReturnsTheResultOfANativeClick) {
  TForm dialog("TDialogForm");
  TButton ok(&dialog, "OkBtn");
  ok.SetBounds(10, 10, 75, 25);
  ok.ModalResult = mrOk;
  TModalResult result = mrNone;
  bool returned = false;
  bool modalWhileShown = false;
  QTimer click;
  click.setSingleShot(true);
  QObject::connect(&click, &QTimer::timeout, [&] {
    QWidget* window = TestHost().NativeWidget(dialog);
    modalWhileShown = window && window->isVisible() && window->isModal();
    if (auto* button = Native<QPushButton>(ok)) Click(button, QPoint(10, 10));
  });
  // The click is timed from inside the modal loop, so a slow start cannot
  // make it land before the dialog shows.
  Application->Post([&] {
    click.start(20);
    result = dialog.ShowModal();
    returned = true;
  });
  // Ends a loop that would otherwise wait for ever if the click went astray.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { dialog.ModalResult = mrAbort; });
  guard.start(5000);

  while (!returned) Application->HandleMessage();
  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(modalWhileShown);
  EXPECT_FALSE(TestHost().NativeWidget(dialog)->isVisible());
  EXPECT_TRUE(Screen->ModalForms().empty());
}

TEST_F(QtModalTest, MessageBoxFromANativeClickIsAnsweredNatively) {
  TForm form("TTestForm");
  TButton ask(&form, "AskBtn");
  ask.SetBounds(10, 10, 75, 25);
  TModalResult result = mrNone;
  ask.OnClick = [&] { result = MessageBox("Saved"); };
  form.Show();
  Settle();

  // Answers the message box once its window is up; its loop runs inside the click.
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
  QObject::connect(&guard, &QTimer::timeout, [&] {
    for (TForm* f : Screen->ModalForms()) f->ModalResult = mrAbort;
  });
  guard.start(5000);

  Click(Native<QPushButton>(ask), QPoint(5, 5));
  Settle();
  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(Screen->ModalForms().empty());
  QWidgetList shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown << w;
  EXPECT_EQ(shown, QWidgetList{TestHost().NativeWidget(form)});
}

TEST_F(QtModalTest, AWindowOpenedFromAModalOneTakesInputAboveIt) {
  // A picker shown modally opens a help window whose button closes it; the
  // click goes through the window system, which blocks windows under a modal one.
  TForm picker("TPickerForm");
  TForm help("THelpForm");
  TButton close(&help, "TojiruBtn");
  close.SetBounds(10, 10, 75, 25);
  close.OnClick = [&] { help.Close(); };
  bool helpClosed = false;
  help.OnHide = [&] { helpClosed = true; };
  bool returned = false;
  Application->Post([&] {
    picker.ShowModal();
    returned = true;
  });
  QTimer open;
  open.setSingleShot(true);
  QObject::connect(&open, &QTimer::timeout, [&] {
    help.Show();
    Settle();
    QWidget* button = Native<QPushButton>(close);
    ASSERT_NE(button, nullptr);
    QWindow* window = TestHost().NativeWidget(help)->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, button->mapTo(button->window(), QPoint(10, 10)));
    Settle();
    picker.ModalResult = mrOk;
  });
  open.start(20);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { picker.ModalResult = mrAbort; });
  guard.start(5000);
  while (!returned) Application->HandleMessage();
  EXPECT_TRUE(helpClosed);
}
