#include "exchange/windows/output_print.h"

#include <algorithm>

namespace tavrin {
namespace {

// The margin left free on every side of the printable area, in millimetres.
constexpr double kMarginMm = 10;

int Pixels(double mm, int dpi) { return static_cast<int>(mm / 25.4 * dpi + 0.5); }

void SetOutputFont(ui::TCanvas& canvas, int dpi) {
  canvas.Font.Name = "ＭＳ ゴシック";
  canvas.Font.Style = 0;
  canvas.Font.Color = ui::clBlack;
  canvas.Font.Height = (10 * dpi + 36) / 72;
  canvas.Brush.Style = ui::bsClear;
}

}  // namespace

void PrintOutputLines(ui::TPrinter& printer, const std::vector<std::string>& lines) {
  try {
    printer.BeginDoc();
    const int dpi = printer.Setup().Dpi;
    const int margin = Pixels(kMarginMm, dpi);
    SetOutputFont(printer.Canvas(), dpi);
    const int lineHeight = std::max(1, printer.Canvas().TextHeight("　"));
    const int perPage = std::max(1, (printer.PageHeight() - 2 * margin) / lineHeight);
    int row = 0;
    for (const std::string& text : lines) {
      if (row == perPage) {
        printer.NewPage();
        SetOutputFont(printer.Canvas(), dpi);
        row = 0;
      }
      // An empty line still takes its row; only text is drawn.
      if (!text.empty()) printer.Canvas().TextOut(margin, margin + row * lineHeight, text);
      ++row;
    }
    printer.EndDoc();
  } catch (...) {
    printer.Abort();
    throw;
  }
}

}  // namespace tavrin
