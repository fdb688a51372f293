// The desktop host's printing through Qt's print support: the system's
// printers, the print dialog, and jobs that paint each page over the
// printable area. The printer the dialog set up is kept for the job that
// follows it.
#pragma once

#include <QPrinter>

#include <memory>
#include <optional>
#include <string>

#include "ui/print_job.h"

class QWidget;

namespace ui {

class QtPrinters {
 public:
  // The system's default printer; none when no printer is installed.
  static std::optional<TPrinterSetup> Default();
  // Runs the print dialog over parent (may be null) on the printer current
  // names; the setup the user confirmed, none when cancelled.
  std::optional<TPrinterSetup> RunDialog(const TPrinterSetup& current, QWidget* parent);
  // A job on the printer of setup, named title (Shift-JIS): the one the
  // dialog set up when the setup is still its. Throws EPrinter when the
  // printer cannot be used.
  std::unique_ptr<PrintJob> StartJob(const TPrinterSetup& setup, const std::string& title);

 private:
  std::unique_ptr<QPrinter> chosen_;
};

}  // namespace ui
