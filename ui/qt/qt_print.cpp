/*
 * Prints page bitmaps through QPrinter and describes printers to the model as TPrinterSetup
 * values. RunDialog keeps the QPrinter the user confirmed; StartJob takes it over if its setup
 * still equals the one passed in, and otherwise opens a printer by name. A job paints one bitmap
 * per page with a single QPainter, which stays active from the first page until the job ends.
 * Names are Shift-JIS in the setup and UTF-8 on the way to Qt.
 */
#include "ui/qt/qt_print.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

#include "sys/text.h"
#include "ui/qt/qt_picture.h"

namespace ui {

namespace {

// Pages are drawn at the printer's resolution, at most this fine: a page
// is a picture in memory.
constexpr int kMaxDpi = 300;

// An inch is 25.4 mm: 210 mm at 300 dpi is 2480.3, rounded to 2480 pixels.
int Pixels(double mm, int dpi) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); }

// What a job needs to know of a Qt printer.
TPrinterSetup SetupOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
  const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
  TPrinterSetup setup;
  setup.Name = sys::Utf8ToSjis(printer.printerName().toStdString());
  setup.Paper = TPaperSize{sys::Utf8ToSjis(layout.pageSize().name().toStdString()), paper.width(), paper.height()};
  // A 1200 dpi printer is reported as 300, and the printable area below is computed at that same
  // reduced resolution, so the two agree.
  setup.Dpi = std::clamp(printer.resolution(), 72, kMaxDpi);
  setup.PrintableArea = TRect{Pixels(paint.left(), setup.Dpi), Pixels(paint.top(), setup.Dpi),
                              Pixels(paint.right(), setup.Dpi), Pixels(paint.bottom(), setup.Dpi)};
  return setup;
}

std::unique_ptr<QPrinter> PrinterNamed(const std::string& sjisName) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!sjisName.empty()) printer->setPrinterName(QString::fromStdString(sys::SjisToUtf8(sjisName)));
  return printer;
}

// A job on a Qt printer: each page painted over the printable area.
class QtPrintJob : public PrintJob {
 public:
  explicit QtPrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
  ~QtPrintJob() override {
    if (painter_.isActive()) painter_.end();
  }

  void Page(const TBitmap& page) override {
    // The painter begins with the first page, so a job without pages never starts one on the
    // printer; begin() already provides a page, and newPage() is for the later ones.
    if (!painter_.isActive()) {
      if (!painter_.begin(printer_.get())) throw EPrinter("印刷を開始できませんでした。");
    } else if (!printer_->newPage()) {
      throw EPrinter("次のページを印刷できませんでした。");
    }
    // Width and height are in the printer's own pixels, so a page drawn at the capped resolution
    // is scaled to fill the area.
    const QRect area(0, 0, printer_->width(), printer_->height());
    painter_.drawImage(area, QtImageOf(page));
  }

  bool End() override { return !painter_.isActive() || painter_.end(); }

  void Abort() override {
    if (painter_.isActive()) printer_->abort();
  }

 private:
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
};

}  // namespace

std::optional<TPrinterSetup> QtPrinters::Default() {
  if (QPrinterInfo::availablePrinters().isEmpty()) return std::nullopt;
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  return SetupOf(*PrinterNamed(info.isNull() ? std::string() : sys::Utf8ToSjis(info.printerName().toStdString())));
}

std::optional<TPrinterSetup> QtPrinters::RunDialog(const TPrinterSetup& current, QWidget* parent) {
  std::unique_ptr<QPrinter> printer = PrinterNamed(current.Name);
  QPrintDialog dialog(printer.get(), parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  TPrinterSetup setup = SetupOf(*printer);
  chosen_ = std::move(printer);
  return setup;
}

std::unique_ptr<PrintJob> QtPrinters::StartJob(const TPrinterSetup& setup, const std::string& title) {
  std::unique_ptr<QPrinter> printer;
  // Moving chosen_ out leaves it empty, so a second job with the same setup opens the printer by
  // name.
  if (chosen_ && SetupOf(*chosen_) == setup)
    printer = std::move(chosen_);
  else
    printer = PrinterNamed(setup.Name);
  printer->setDocName(QString::fromStdString(sys::SjisToUtf8(title)));
  if (!printer->isValid()) throw EPrinter("プリンタを使えません: " + setup.Name);
  return std::make_unique<QtPrintJob>(std::move(printer));
}

}  // namespace ui
