// Native windows following their forms' window properties.
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QWindow>

#include "qt_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pages.h"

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

// The tabs of a page control are as high as the program lays its pages out
// for, so that nested pages (the race card's sub-pages) do not push what
// lies at their bottom out of sight.
TEST_F(QtWindowTest, PageTabsAreAsHighAsThePagesAreLaidOutFor) {
  TForm form("TTestForm");
  form.SetBounds(10, 10, 420, 320);
  TPageControl outer(&form, "Outer");
  outer.SetBounds(0, 0, 400, 300);
  TTabSheet sheet(&outer, "Sheet");
  sheet.Caption = "出馬表";
  TPageControl inner(&sheet, "Inner");
  inner.SetBounds(0, 0, 380, 250);
  inner.TabHeight = 18;
  TTabSheet page(&inner, "Page");
  page.Caption = "予想";
  form.Show();
  Settle();
  for (TPageControl* pages : {&outer, &inner}) {
    SCOPED_TRACE(pages->Name);
    QWidget* native = TestHost().NativeWidget(*pages);
    ASSERT_NE(native, nullptr);
    auto* bar = native->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), pages->ShownTabHeight());
    QWidget* content = TestHost().NativeWidget(*pages->Pages(0));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->mapTo(native, QPoint(0, 0)).y(), pages->ShownTabHeight() + content->parentWidget()->contentsRect().top());
  }
  EXPECT_EQ(outer.ShownTabHeight(), 21);
}

// The rooms the layouts measure their texts against are the desktop's: a
// combo box draws its text a pixel inside its edit field, and a tab of a
// fixed width keeps the style's margin beside its caption.
TEST_F(QtWindowTest, TextRoomsOfCombosAndTabsAreTheDesktopsOwn) {
  TForm form("TTestForm");
  form.SetBounds(10, 10, 420, 320);
  TComboBox box(&form, "Box");
  box.Style = csDropDownList;
  box.SetBounds(10, 10, 104, 20);
  TPageControl pages(&form, "Pages");
  pages.SetBounds(0, 40, 400, 250);
  pages.TabWidth = 120;
  TTabSheet sheet(&pages, "Sheet");
  form.Show();
  Settle();
  auto* combo = Native<QComboBox>(box);
  ASSERT_NE(combo, nullptr);
  QStyleOptionComboBox option;
  option.initFrom(combo);
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  EXPECT_EQ(field.width() - 2, box.TextRoom());
  QWidget* native = TestHost().NativeWidget(pages);
  ASSERT_NE(native, nullptr);
  auto* bar = native->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->tabRect(0).width(), pages.TabWidth);
  EXPECT_EQ(bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar), TPageControl::kTabCaptionMargin);
}

// Qt's own dialogs (the file dialogs) speak Japanese, as the program does.
TEST_F(QtWindowTest, QtsOwnDialogTextsAreJapanese) {
  const struct {
    const char* context;
    const char* text;
  } texts[] = {{"QFileDialog", "Look in:"}, {"QFileDialog", "File &name:"}, {"QPlatformTheme", "Save"},
               {"QPlatformTheme", "Cancel"}};
  for (const auto& t : texts) {
    const QString shown = QCoreApplication::translate(t.context, t.text);
    EXPECT_NE(shown, QString::fromLatin1(t.text)) << t.context << " " << t.text;
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"))))
        << shown.toStdString();
  }
}
