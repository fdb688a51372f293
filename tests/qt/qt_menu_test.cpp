#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

#include "qt_fixture.h"
#include "ui/menus.h"

using namespace ui;

class QtMenuTest : public QtHostTest {};

TEST_F(QtMenuTest, MenuBarFollowsTheItemsAndClicksThem) {
  TForm form("TTestForm");
  TMainMenu menu;
  form.Menu = &menu;
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  std::vector<std::string> clicks;
  TMenuItem* file = menu.Items.Add("File1", "File", [&] { clicks.push_back("File"); });
  TMenuItem* open = file->Add("Open1", "Open", [&] { clicks.push_back("Open"); });
  open->ShortCut = ShortCut('O', ssCtrl);
  file->Add("N1", "-");
  TMenuItem* wrap = file->Add("Wrap1", "Wrap", [&] { clicks.push_back("Wrap"); });
  form.Show();
  Settle();

  QWidget* window = TestHost().NativeWidget(form);
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(window->height(), bar->height() + 200);  // the client area stays as the model says
  ASSERT_EQ(bar->actions().size(), 1);
  QMenu* fileMenu = bar->actions()[0]->menu();
  ASSERT_NE(fileMenu, nullptr);
  QList<QAction*> actions = fileMenu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("Open\tCtrl+O"));
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_TRUE(actions[1]->text().isEmpty());  // the style would draw a "-" before the line

  // Opening a submenu clicks its item first, so that the handler can set the items up.
  emit fileMenu->aboutToShow();
  actions[0]->trigger();
  Settle();
  EXPECT_EQ(clicks, (std::vector<std::string>{"File", "Open"}));

  wrap->Checked = true;
  Settle();
  EXPECT_TRUE(actions[2]->isChecked());
  actions[2]->trigger();  // Qt would uncheck it; the model says what is checked
  Settle();
  EXPECT_TRUE(actions[2]->isChecked());
  wrap->Enabled = false;
  Settle();
  EXPECT_FALSE(actions[2]->isEnabled());

  // The shortcut works through the form's key handling.
  clicks.clear();
  QKeyEvent ctrlO(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, QStringLiteral("\x0f"));
  QApplication::sendEvent(window, &ctrlO);
  Settle();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Open"}));

  file->Add("Close1", "Close");
  Settle();
  EXPECT_EQ(fileMenu->actions().size(), 4);
}
