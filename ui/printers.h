// Printing: the print dialog and the printer. A print job is a series of
// pages, each drawn on a canvas the size of the printable area at the
// printer's resolution; a finished page goes to the host's print job whole,
// as a picture. The desktop host prints through the system's printers; the
// headless host, and any host while a script answers the print dialog,
// writes each job as a PDF file into a folder.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/graphics.h"
#include "ui/print_job.h"

namespace ui {

// The framework's printer: one for the program (Printer()).
class TPrinter {
 public:
  // Names the job (the queue shows it).
  std::string Title;

  // Whether a printer is there to print on.
  bool Installed() const;
  // The printer the next job goes to: the one chosen in the print dialog,
  // else the system's default. Throws EPrinter when none is installed.
  const TPrinterSetup& Setup() const;
  void Choose(const TPrinterSetup& setup) { chosen_ = setup; }

  // Starts a job on its first page (white). Throws EPrinter when no printer
  // is installed or the job cannot start.
  void BeginDoc();
  // Hands the page drawn to the job and starts a new white one.
  void NewPage();
  // Hands the last page to the job and ends it. Throws EPrinter when the
  // job cannot be finished.
  void EndDoc();
  // Drops the job.
  void Abort();
  bool Printing() const { return job_ != nullptr; }
  int PageNumber() const { return pageNumber_; }

  // The page being drawn (valid while Printing).
  TCanvas& Canvas();
  // The printable area in pixels, and the paper.
  int PageWidth() const;
  int PageHeight() const;
  TPaperSize PaperSize() const { return Setup().Paper; }

 private:
  std::optional<TPrinterSetup> chosen_;
  mutable std::optional<TPrinterSetup> default_;
  std::unique_ptr<PrintJob> job_;
  std::unique_ptr<TBitmap> page_;
  int pageNumber_ = 0;
};

TPrinter& Printer();

enum TPrintDialogOption : unsigned { poWarning = 1, poHelp = 2 };

// The print dialog: the user picks the printer and its paper.
class TPrintDialog {
 public:
  unsigned Options = 0;
  // True when the user confirmed; the choice is then Printer()'s. With no
  // printer installed, false at once, after a warning box when poWarning is
  // set.
  bool Execute();
};

// The warning shown when no printer is installed (Shift-JIS).
std::string NoPrinterText();

// Printing answered by a script (the driver) instead of the user, whatever
// the host: while scripted, a print dialog shows nothing but runs the message
// loop until AnswerPrintDialog; a job is written as a PDF file into the
// folder given (nullopt: no printer is installed).
void ScriptPrinting(bool scripted, std::optional<std::string> folder = std::nullopt,
                    TPaperSize paper = PaperA4());
bool PrintDialogWaiting();
// Answers the waiting dialog; false when none is waiting.
bool AnswerPrintDialog(bool ok);

// Drops the chosen printer (tests start from the default).
void ResetPrinter();

}  // namespace ui
