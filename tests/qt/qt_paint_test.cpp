#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qt_fixture.h"
#include "sys/text.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pictures.h"

using namespace ui;

class QtPaintTest : public QtHostTest {};

namespace {

QColor CenterOf(const QImage& image, const TRect& r) {
  return image.pixelColor(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
}

// The colour as Qt shows it (TColor is 0x00BBGGRR).
QColor Rgb(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

TEST_F(QtPaintTest, GridIsDrawnByOnDrawCellAndFollowsClicks) {
  TForm form("TTestForm");
  TStringGrid grid(&form, "Grid");
  grid.SetBounds(0, 0, 200, 100);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.Options |= goRowSelect;
  std::set<std::pair<int, int>> drawn;
  grid.OnDrawCell = [&](int col, int row, const TRect& rect, TGridDrawState) {
    drawn.insert({col, row});
    if (col == 2 && row == 2) {
      grid.Canvas().Brush.Color = clRed;
      grid.Canvas().FillRect(rect);
    }
  };
  form.Show();
  Settle();

  EXPECT_EQ(drawn.size(), 9u);
  QWidget* native = TestHost().NativeWidget(grid);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(CenterOf(native->grab().toImage(), grid.CellRect(2, 2)), Rgb(clRed));

  const TRect cell = grid.CellRect(1, 2);
  Click(native, QPoint(cell.Left + 5, cell.Top + 5));
  Settle();
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  // The selected row is drawn again and shown.
  EXPECT_EQ(CenterOf(native->grab().toImage(), cell), Rgb(clHighlight));
}

TEST_F(QtPaintTest, DropDownListShowsItsColourOnItsFace) {
  TForm form("TTestForm");
  TComboBox combo(&form, "Combo");
  combo.Style = csDropDownList;
  combo.SetBounds(0, 0, 120, 22);
  combo.Items.Add("x");
  combo.SetItemIndex(0);
  form.Show();
  QWidget* native = TestHost().NativeWidget(combo);
  ASSERT_NE(native, nullptr);
  auto face = [&] {
    Settle();
    return native->grab().toImage().pixelColor(4, 11);
  };
  combo.Color = RGB(255, 160, 160);
  const QColor pink = face();
  EXPECT_GT(pink.red() - pink.blue(), 20);
  combo.Color = clWhite;
  const QColor white = face();
  EXPECT_LT(std::abs(white.red() - white.blue()), 10);
}

TEST_F(QtPaintTest, LabelFollowsItsControlAndGoesWithIt) {
  TForm form("TTestForm");
  auto label = std::make_unique<TLabel>(&form, "Label1");
  label->SetCaption(sys::Utf8ToSjis(reinterpret_cast<const char*>(u8"馬番")));
  form.Show();
  Settle();
  auto* native = Native<QLabel>(*label);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->text(), QString::fromUtf8(u8"馬番"));

  label->Visible = false;
  Settle();
  EXPECT_FALSE(native->isVisible());

  QWidget* window = TestHost().NativeWidget(form);
  ASSERT_NE(window, nullptr);
  label.reset();
  Settle();
  EXPECT_TRUE(window->findChildren<QLabel*>().isEmpty());
}

// An image filled whole with one colour keeps no pixels and is shown as its
// colour; one drawn on shows its pixels; both where their placement puts them.
TEST_F(QtPaintTest, ImagesShowTheirPixelsOrTheirOneColourWhereverPlaced) {
  TForm form("TTestForm");
  form.Color = clGreen;
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  TImage topLeft(&form, "TopLeft"), stretched(&form, "Stretched"), centred(&form, "Centred");
  topLeft.SetBounds(0, 0, 60, 60);
  stretched.SetBounds(70, 0, 60, 60);
  stretched.Stretch = true;
  centred.SetBounds(140, 0, 60, 60);
  centred.Center = true;
  for (TImage* image : {&topLeft, &stretched, &centred}) {
    image->Picture().SetSize(20, 20);
    image->Canvas().Brush.Color = clRed;
    image->Canvas().FillRect(Rect(0, 0, 20, 20));
    ASSERT_TRUE(image->Picture().SolidColor());
  }
  form.Show();
  Settle();
  // Points of the window: the images lie at x 0, 70 and 140.
  auto expectShown = [&form](const std::vector<std::pair<QPoint, TColor>>& spots) {
    const QImage window = TestHost().NativeWidget(form)->grab().toImage();
    for (const auto& [at, color] : spots) EXPECT_EQ(window.pixelColor(at), Rgb(color)) << at.x() << "," << at.y();
  };
  expectShown({{{10, 10}, clRed}, {{40, 40}, clGreen}, {{125, 55}, clRed}, {{170, 30}, clRed}, {{145, 5}, clGreen}});

  // Drawn on: the pixels, the left half blue.
  for (TImage* image : {&topLeft, &stretched, &centred}) {
    image->Canvas().Brush.Color = clBlue;
    image->Canvas().FillRect(Rect(0, 0, 10, 20));
    ASSERT_FALSE(image->Picture().SolidColor());
  }
  Settle();
  expectShown({{{5, 10}, clBlue},
               {{15, 10}, clRed},
               {{40, 40}, clGreen},
               {{80, 30}, clBlue},
               {{120, 30}, clRed},
               {{165, 30}, clBlue},
               {{175, 30}, clRed}});
}

TEST_F(QtPaintTest, ScreenshotIsAPngOfTheWindow) {
  TForm form("TTestForm");
  form.BorderStyle = bsSingle;
  form.Color = clGreen;
  form.SetClientWidth(160);
  form.SetClientHeight(90);
  TButton button(&form, "Button1");
  button.SetBounds(40, 30, 75, 25);
  button.Caption = "OK";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("shot.png")).toStdString();

  EXPECT_FALSE(TestHost().SaveScreenshot(form, path));  // not shown
  form.Show();
  Settle();
  ASSERT_TRUE(TestHost().SaveScreenshot(form, path));
  QImage shot(QString::fromStdString(path));
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(160, 90));
  EXPECT_EQ(shot.pixelColor(3, 3), Rgb(clGreen));
  EXPECT_NE(shot.pixelColor(77, 42), Rgb(clGreen));  // the button covers the background
}

// A window counts a plain list's rows by its ItemHeight: scrolled so that
// its last rows fill the list, the last one shows whole (the ticket list's
// newest line once stayed under its bottom edge).
TEST_F(QtPaintTest, APlainListsRowsAreItsItemHeightHigh) {
  const struct {
    const char* name;
    int itemHeight;
    int height;
  } cases[] = {{"rows lower than the style's", 12, 172}, {"rows higher than the style's", 17, 17 * 18 + 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form("TTestForm");
    TListBox list(&form, "KaimeLst");
    list.SetBounds(10, 10, 200, c.height);
    list.ItemHeight = c.itemHeight;
    for (int i = 0; i < 30; ++i) list.Items.Add("line " + std::to_string(i));
    const int rows = c.height / c.itemHeight;
    list.TopIndex = list.Items.Count() - rows;
    form.Show();
    Settle();
    auto* native = Native<QListWidget>(list);
    ASSERT_NE(native, nullptr);
    const QRect top = native->visualItemRect(native->item(list.TopIndex));
    const QRect last = native->visualItemRect(native->item(list.Items.Count() - 1));
    EXPECT_EQ(top.top(), 0);
    EXPECT_EQ(top.height(), c.itemHeight);
    EXPECT_TRUE(native->viewport()->rect().contains(last)) << last.top() << "+" << last.height();
  }
}

TEST_F(QtPaintTest, AWindowCutBelowItsDesignScrollsOverIt) {
  TForm form("TTestForm");
  form.BorderStyle = bsSingle;
  form.SetClientWidth(600);
  form.SetClientHeight(450);
  TButton corner(&form, "CornerBtn");
  corner.SetBounds(520, 410, 75, 25);
  // A screen smaller than the design cuts the window.
  form.Width -= 200;
  form.Height -= 150;
  form.Show();
  Settle();
  auto* area = TestHost().NativeWidget(form)->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  // Scrolled to the end, the far button lies in the viewport.
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  QWidget* button = Native<QPushButton>(corner);
  ASSERT_NE(button, nullptr);
  const QRect shown(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
  EXPECT_TRUE(area->viewport()->rect().contains(shown)) << shown.x() << "," << shown.y();

  // Back at its design size it has no scroll bars.
  form.SetClientWidth(600);
  form.SetClientHeight(450);
  Settle();
  Settle();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// A page larger than its window scrolls, while the button bar aligned to
// the bottom stays in view where it lies: no scroll bar covers it, and
// scrolling does not move it.
TEST_F(QtPaintTest, ABarAlignedToTheBottomStaysOutOfTheScrolledPage) {
  TForm form("TTestForm");
  form.BorderStyle = bsSingle;
  form.Color = clWhite;
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  form.ContentExtent = TPoint{600, 800};
  TPanel bar(&form, "ButtonPnl");
  bar.SetBounds(0, 270, 400, 30);
  bar.Color = clGreen;
  bar.Align = alBottom;
  TButton close(&bar, "TojiruBtn");
  close.SetBounds(320, 3, 72, 25);
  form.Show();
  Settle();
  QWidget* window = TestHost().NativeWidget(form);
  auto* area = window->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  QWidget* button = Native<QPushButton>(close);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(area->isAncestorOf(button));
  EXPECT_EQ(area->geometry().bottom() + 1, 270);  // the page and its scroll bars end above the bar
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  const QPoint at = button->mapTo(window, QPoint(0, 0));
  EXPECT_EQ(at, QPoint(320, 273));
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  Settle();
  EXPECT_EQ(button->mapTo(window, QPoint(0, 0)), at);
  const QImage shot = window->grab().toImage();
  EXPECT_EQ(shot.pixelColor(5, 285), Rgb(clGreen));

  // The bar follows its place: moved up, the page ends above it; moved
  // below the client area, the page has the whole of it.
  bar.Top = 250;
  Settle();
  EXPECT_EQ(area->geometry().bottom() + 1, 250);
  EXPECT_EQ(button->mapTo(window, QPoint(0, 0)), QPoint(320, 253));
  bar.Top = 400;
  Settle();
  EXPECT_EQ(area->geometry().bottom() + 1, 300);
}
