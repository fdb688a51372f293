// The desktop host's file and folder pickers as the user sees them.
#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <functional>
#include <string>
#include <utility>

#include "qt_fixture.h"
#include "tests/sys/fixtures.h"

namespace {

// Looks at the picker that comes up once its list shows the folder's
// entries, then cancels it; gives up after two seconds.
class PickerLook {
 public:
  explicit PickerLook(std::function<void(QFileDialog&, QTreeView&)> look) : look_(std::move(look)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(20);
  }
  bool Seen() const { return seen_; }

 private:
  void Poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      if (!dialog || !dialog->isVisible()) continue;
      auto* view = dialog->findChild<QTreeView*>();
      if (++tries_ < 100 && (!view || view->model()->rowCount(view->rootIndex()) == 0)) return;
      if (view) {
        look_(*dialog, *view);
        seen_ = true;
      }
      poll_.stop();
      dialog->reject();
    }
  }
  std::function<void(QFileDialog&, QTreeView&)> look_;
  QTimer poll_;
  int tries_ = 0;
  bool seen_ = false;
};

class QtDialogTest : public QtHostTest {};

// The folder picker's list: a folder's time of change in Japanese
// ("2026/12/10 14:05"), its kind "フォルダ", and the time's column wide enough
// for its heading and the time, with every column in view.
TEST_F(QtDialogTest, TheFolderPickerListsTimesInJapaneseInAColumnThatShowsThemWhole) {
  sys::test::TempDir dir;
  const std::string sub = dir.Path("sub");
  ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 10;
  when.tm_hour = 14;
  when.tm_min = 5;
  when.tm_isdst = -1;
  const utimbuf times{std::mktime(&when), std::mktime(&when)};
  ASSERT_EQ(utime(sub.c_str(), &times), 0);

  QString changed, kind;
  int width = 0, needed = 0, columns = 0, viewport = 0;
  bool scrolls = true;
  const PickerLook picker([&](QFileDialog&, QTreeView& view) {
    QAbstractItemModel& list = *view.model();
    const QModelIndex row = list.index(0, 0, view.rootIndex());
    changed = list.index(row.row(), 3, row.parent()).data().toString();
    kind = list.index(row.row(), 2, row.parent()).data().toString();
    QHeaderView& header = *view.header();
    width = header.sectionSize(3);
    const QFontMetrics metrics(view.font());
    needed = std::max(metrics.horizontalAdvance(changed),
                      QFontMetrics(header.font()).horizontalAdvance(list.headerData(3, Qt::Horizontal).toString()));
    for (int c = 0; c < header.count(); ++c) columns += header.isSectionHidden(c) ? 0 : header.sectionSize(c);
    viewport = view.viewport()->width();
    scrolls = view.horizontalScrollBar()->isVisible();
  });
  EXPECT_FALSE(TestHost().RunFolderDialog("フォルダ", dir.Path()).has_value());
  ASSERT_TRUE(picker.Seen());
  EXPECT_EQ(changed.toStdString(), "2026/12/10 14:05");
  EXPECT_EQ(kind.toStdString(), "フォルダ");
  EXPECT_GT(width, needed);
  EXPECT_LE(columns, viewport);
  EXPECT_FALSE(scrolls);
}

}  // namespace
