// The output window: shows rows of a table and saves them as a text file
// (columns aligned) or as a CSV file. The caller gives the rows, sets the
// caption, shows it modally and releases it. This desktop has no printer.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// What stands for a masked amount (the unit "円" stays after it).
inline constexpr const char* kOutputMask = "*****";

// The rows, header first, as text lines: the first column left-aligned, the
// others right-aligned, each as wide as its widest cell.
std::vector<std::string> OutputTextLines(const std::vector<std::vector<std::string>>& rows);
// The rows as CSV lines, cells without their padding, quoted where needed.
std::vector<std::string> OutputCsvLines(const std::vector<std::vector<std::string>>& rows);
// rows with the amounts of columns 1 and 2 of every row but the header
// masked.
std::vector<std::vector<std::string>> MaskOutputAmounts(std::vector<std::vector<std::string>> rows);

class TOutputForm : public ui::TForm {
 public:
  TOutputForm();

  ui::TMemo PreviewMemo{this, "PreviewMemo"};
  ui::TButton TextBtn{this, "TextBtn"};
  ui::TButton CsvBtn{this, "CsvBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // The rows to output, header first; without amountsAsIs the amounts of
  // columns 1 and 2 are masked.
  void SetRows(std::vector<std::vector<std::string>> rows, bool amountsAsIs);
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }

  void TextBtnClick();
  void CsvBtnClick();
  void TojiruBtnClick();

 private:
  // Asks for a file name and writes lines there; tells how it went.
  void Save(const std::vector<std::string>& lines, const char* ext, const char* filter);
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace tavrin
