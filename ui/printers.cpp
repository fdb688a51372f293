/*
 * Runs the program's single printer and its print dialog, sending both to the host or, while a
 * script is on, to PDF files in the script's folder. BeginDoc creates the job and its first page
 * bitmap, Canvas draws on that bitmap, NewPage hands it over and replaces it, and EndDoc or Abort
 * clears both. Setup decides where a job goes: the choice made in the dialog, else the current
 * default.
 */
#include "ui/printers.h"

#include <cmath>

#include "ui/application.h"
#include "ui/message_box.h"

namespace ui {

namespace {

// The print dialog a script answers, and how.
struct ScriptedPrinting {
  bool on = false;
  std::optional<std::string> folder;
  TPaperSize paper;
  bool waiting = false;
  std::optional<bool> answer;
};
ScriptedPrinting script;

// Rounds to the nearest pixel: A4 at 300 dpi is 210 / 25.4 * 300 = 2480.3, so 2480 wide, and
// 3507.9, so 3508 high.
int Pixels(double mm, int dpi) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); }

// The scripted printer: PDF files in the script's folder.
std::optional<TPrinterSetup> ScriptedPrinter() {
  if (!script.folder) return std::nullopt;
  return WholePaperSetup("PDF", script.paper, 300);
}

std::optional<TPrinterSetup> DefaultSetup() {
  if (script.on) return ScriptedPrinter();
  return Application->host().DefaultPrinter();
}

}  // namespace

TPaperSize PaperA4() { return TPaperSize{"A4", 210, 297}; }

TPrinterSetup WholePaperSetup(std::string name, TPaperSize paper, int dpi) {
  TPrinterSetup setup{std::move(name), paper, dpi, {}};
  setup.PrintableArea = TRect{0, 0, Pixels(paper.WidthMm, dpi), Pixels(paper.HeightMm, dpi)};
  return setup;
}

std::unique_ptr<PrintJob> Host::StartPrintJob(const TPrinterSetup&, const std::string&) {
  throw EPrinter(NoPrinterText());
}

std::string NoPrinterText() { return "プリンタがインストールされていません。"; }

bool TPrinter::Installed() const { return chosen_ || DefaultSetup(); }

const TPrinterSetup& TPrinter::Setup() const {
  if (chosen_) return *chosen_;
  // The default is asked for anew on each call, so the reference returned is overwritten by the
  // next call that finds no chosen printer.
  default_ = DefaultSetup();
  if (!default_) throw EPrinter(NoPrinterText());
  return *default_;
}

void TPrinter::BeginDoc() {
  if (job_) throw EPrinter("印刷中です。");
  const TPrinterSetup& setup = Setup();
  job_ = script.on ? StartPdfJob(*script.folder, setup) : Application->host().StartPrintJob(setup, Title);
  page_ = std::make_unique<TBitmap>(setup.PrintableArea.Width(), setup.PrintableArea.Height());
  pageNumber_ = 1;
}

void TPrinter::NewPage() {
  if (!job_) throw EPrinter("印刷が始まっていません。");
  try {
    job_->Page(*page_);
  } catch (...) {
    // A page that fails drops the whole job, which leaves the printer free for another BeginDoc;
    // the caller still gets the error.
    Abort();
    throw;
  }
  page_ = std::make_unique<TBitmap>(page_->Width(), page_->Height());
  ++pageNumber_;
}

void TPrinter::EndDoc() {
  if (!job_) throw EPrinter("印刷が始まっていません。");
  try {
    job_->Page(*page_);
  } catch (...) {
    Abort();
    throw;
  }
  // The job leaves the member before End runs, so Printing() is already false when End fails or
  // throws.
  std::unique_ptr<PrintJob> job = std::move(job_);
  page_.reset();
  if (!job->End()) throw EPrinter("印刷を終えられませんでした。");
}

void TPrinter::Abort() {
  if (job_) job_->Abort();
  job_.reset();
  page_.reset();
}

TCanvas& TPrinter::Canvas() {
  if (!page_) throw EPrinter("印刷が始まっていません。");
  return page_->Canvas();
}

int TPrinter::PageWidth() const { return Setup().PrintableArea.Width(); }
int TPrinter::PageHeight() const { return Setup().PrintableArea.Height(); }

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

void ResetPrinter() {
  Printer().Abort();
  Printer() = TPrinter();
}

bool TPrintDialog::Execute() {
  TPrinter& printer = Printer();
  if (!printer.Installed()) {
    if (Options & poWarning) MessageBox(NoPrinterText());
    return false;
  }
  // A copy, because the message loop below may run code that changes what Setup() refers to.
  const TPrinterSetup current = printer.Setup();
  std::optional<TPrinterSetup> picked;
  if (script.on) {
    script.waiting = true;
    script.answer.reset();
    while (!script.answer && !Application->Terminated()) {
      // When HandleMessage returns false and no answer came with it, the wait ends and counts as a
      // cancel.
      if (!Application->HandleMessage() && !script.answer) break;
    }
    script.waiting = false;
    if (script.answer.value_or(false)) picked = current;
  } else {
    picked = Application->host().RunPrintDialog(current);
  }
  if (!picked) return false;
  printer.Choose(*picked);
  return true;
}

void ScriptPrinting(bool scripted, std::optional<std::string> folder, TPaperSize paper) {
  script.on = scripted;
  script.folder = std::move(folder);
  script.paper = paper;
  // A printer chosen or a job begun under the former settings must not carry over.
  ResetPrinter();
}

// Once answered, the dialog no longer counts as waiting, even before Execute has picked the answer
// up, so a second answer is refused.
bool PrintDialogWaiting() { return script.waiting && !script.answer; }

bool AnswerPrintDialog(bool ok) {
  if (!PrintDialogWaiting()) return false;
  script.answer = ok;
  return true;
}

}  // namespace ui
