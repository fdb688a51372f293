// What a print job is made of: the paper, the printer as a job sees it, and
// the job that takes the finished pages. Hosts provide jobs on their
// printers; StartPdfJob writes one into a PDF file.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/graphics.h"

namespace ui {

// A sheet of paper, in millimetres.
struct TPaperSize {
  std::string Name;  // "A4", "B5", "Letter", ...
  double WidthMm = 210;
  double HeightMm = 297;
  bool operator==(const TPaperSize&) const = default;
};
TPaperSize PaperA4();

// A printer as a job sees it: its name, the paper in it, the resolution the
// pages are drawn at, and the printable area on the paper (its offset and
// size, in pixels at that resolution).
struct TPrinterSetup {
  std::string Name;  // Shift-JIS
  TPaperSize Paper;
  int Dpi = 300;
  TRect PrintableArea;
  bool operator==(const TPrinterSetup&) const = default;
};

// The whole paper as the printable area (a printer without margins, such as
// a PDF file).
TPrinterSetup WholePaperSetup(std::string name, TPaperSize paper, int dpi);

// Where a job's finished pages go. Page may throw EPrinter.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual void Page(const TBitmap& page) = 0;
  // The job is complete: false when it could not be finished.
  virtual bool End() = 0;
  // The job is dropped: nothing of it is printed.
  virtual void Abort() = 0;
};

// A printer or a print job failed; the message says what, in Shift-JIS.
struct EPrinter : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A job written as a PDF file: the pages, each scaled to the paper, in the
// first free file "print-001.pdf", "print-002.pdf", ... of folder (made when
// missing). Throws EPrinter when the file cannot be made.
std::unique_ptr<PrintJob> StartPdfJob(const std::string& folder, const TPrinterSetup& setup);
// The file the last PDF job wrote (empty before any); Shift-JIS.
std::string LastPdfJobFile();
// The texts on each page of the last finished PDF job, as recorded while
// RecordTextRuns was on (empty pages otherwise): what the tests and the
// driver read back from a print-out.
const std::vector<std::vector<TTextRun>>& LastPdfJobTexts();

}  // namespace ui
