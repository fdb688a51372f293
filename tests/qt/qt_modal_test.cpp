#include <QPushButton>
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
  Application->Post([&] {
    result = dialog.ShowModal();
    returned = true;
  });

  bool modalWhileShown = false;
  QTimer click;
  click.setSingleShot(true);
  QObject::connect(&click, &QTimer::timeout, [&] {
    QWidget* window = TestHost().NativeWidget(dialog);
    modalWhileShown = window && window->isVisible() && window->isModal();
    if (auto* button = Native<QPushButton>(ok)) Click(button, QPoint(10, 10));
  });
  click.start(20);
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
