// Native windows following their forms' window properties.
#include <QApplication>
#include <QWindow>

#include "qt_fixture.h"
#include "ui/form.h"

using namespace ui;

class QtWindowTest : public QtHostTest {};

TEST_F(QtWindowTest, ATopmostChangeNeitherHidesNorActivatesTheWindow) {
  TForm panel("TPanelForm");
  panel.SetBounds(10, 10, 200, 100);
  TForm other("TOtherForm");
  other.SetBounds(300, 10, 200, 100);
  panel.Show();
  Settle();
  other.Show();
  Settle();
  QWidget* native = TestHost().NativeWidget(panel);
  ASSERT_TRUE(native);
  ASSERT_EQ(Screen->ActiveForm(), &other);
  for (TFormStyle style : {fsStayOnTop, fsNormal, fsStayOnTop}) {
    panel.FormStyle = style;
    Settle();
    EXPECT_TRUE(native->isVisible());
    EXPECT_EQ(native->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), style == fsStayOnTop);
    EXPECT_NE(QApplication::activeWindow(), native) << "style " << style;
    EXPECT_EQ(Screen->ActiveForm(), &other);
  }
}
