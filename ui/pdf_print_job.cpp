/*
 * Writes a print job as a PDF file through cairo, one bitmap per page. StartPdfJob picks a free
 * file name and opens the job; Page adds pages, and End or Abort closes it. A successful End also
 * publishes the path and the text runs of the pages in two file-wide variables, which the
 * LastPdfJob functions read.
 */
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>

#include "sys/fs.h"
#include "ui/print_job.h"

namespace ui {

namespace {

// Both change only when a job ends well, so a failed or aborted job leaves the previous job's
// values in place.
std::string lastPdfFile;
std::vector<std::vector<TTextRun>> lastPdfTexts;

constexpr double kPointsPerMm = 72.0 / 25.4;

// The first "print-NNN.pdf" of folder that does not exist.
std::string FreePdfName(const std::string& folder) {
  // With 001 and 002 taken the result is print-003.pdf; after 999 the number simply grows to four
  // digits.
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/print-%03d.pdf", n);
    if (!sys::FileExists(folder + name)) return folder + name;
  }
}

class PdfJob : public PrintJob {
 public:
  PdfJob(const std::string& path, const TPrinterSetup& setup) : path_(path), setup_(setup) {
    // Cairo measures PDF pages in points: 210 mm is about 595.3.
    surface_ = cairo_pdf_surface_create(sys::ToNativePath(path).c_str(), setup.Paper.WidthMm * kPointsPerMm,
                                        setup.Paper.HeightMm * kPointsPerMm);
    // Plain object dictionaries, readable without inflating streams.
    cairo_pdf_surface_restrict_to_version(surface_, CAIRO_PDF_VERSION_1_4);
    cr_ = cairo_create(surface_);
  }
  ~PdfJob() override { Close(); }

  // Needs a live surface, so Close asks before destroying it.
  bool Failed() const { return cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS; }

  void Page(const TBitmap& page) override {
    cairo_save(cr_);
    // From here on one unit is one printer dot: at 600 dpi the scale is 0.12 points. The save and
    // restore keep scale and clip from carrying over to the next page.
    cairo_scale(cr_, 72.0 / setup_.Dpi, 72.0 / setup_.Dpi);
    const TRect& area = setup_.PrintableArea;
    cairo_rectangle(cr_, area.Left, area.Top, area.Width(), area.Height());
    cairo_clip(cr_);
    cairo_set_source_surface(cr_, page.Surface(), area.Left, area.Top);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_show_page(cr_);
    texts_.push_back(page.TextRuns());
    if (Failed()) throw EPrinter("PDFファイルに書き込めません: " + path_);
  }

  bool End() override {
    const bool ok = Close();
    if (ok) {
      lastPdfFile = path_;
      lastPdfTexts = std::move(texts_);
    }
    return ok;
  }

  void Abort() override {
    Close();
    sys::DeleteFile(path_);
  }

 private:
  bool Close() {
    // A second call does nothing, so the destructor may follow End or Abort.
    if (!cr_) return true;
    cairo_destroy(cr_);
    cr_ = nullptr;
    // Finishing writes out the rest of the file, so errors show up only after it; hence the status
    // check comes next.
    cairo_surface_finish(surface_);
    const bool ok = !Failed();
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    return ok;
  }

  std::string path_;
  TPrinterSetup setup_;
  std::vector<std::vector<TTextRun>> texts_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace

std::unique_ptr<PrintJob> StartPdfJob(const std::string& folder, const TPrinterSetup& setup) {
  if (!sys::DirectoryExists(folder) && !sys::ForceDirectories(folder))
    throw EPrinter("印刷先のフォルダを作れません: " + folder);
  auto job = std::make_unique<PdfJob>(FreePdfName(folder), setup);
  if (job->Failed()) throw EPrinter("PDFファイルを作れません: " + folder);
  return job;
}

std::string LastPdfJobFile() { return lastPdfFile; }

const std::vector<std::vector<TTextRun>>& LastPdfJobTexts() { return lastPdfTexts; }

}  // namespace ui
