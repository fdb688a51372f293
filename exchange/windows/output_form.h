// The export window: the open race's prediction, the predictions of the
// loaded day or the annual balance printed, or written as a text file or as
// a CSV file for spreadsheet programs. The opener sets the caption, which
// names the source; the window holds no data of its own and asks the
// source's page for its model when it prints or writes.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// The routes of HouhouGrp.
inline constexpr int kRoutePrinter = 0;
inline constexpr int kRouteText = 1;
inline constexpr int kRouteCsv = 2;

class TOutputForm : public ui::TForm {
 public:
  TOutputForm();

  ui::TGroupBox HouhouGrp{this, "HouhouGrp"};
  ui::TRadioButton HouhouPrinterBtn{&HouhouGrp, "HouhouPrinterBtn"};
  ui::TRadioButton HouhouTextBtn{&HouhouGrp, "HouhouTextBtn"};
  ui::TRadioButton HouhouCsvBtn{&HouhouGrp, "HouhouCsvBtn"};
  ui::TLabel ChuuiLbl1{this, "ChuuiLbl1"};
  ui::TLabel ChuuiLbl2{this, "ChuuiLbl2"};
  ui::TLabel ChuuiLbl3{this, "ChuuiLbl3"};
  ui::TLabel ChuuiLbl4{this, "ChuuiLbl4"};
  ui::TButton ShutsuryokuBtn{this, "ShutsuryokuBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // The route chosen in HouhouGrp.
  int Route() const;
  void SetRoute(int route);

  void FormShow();
  void ShutsuryokuBtnClick();
  void TojiruBtnClick();

  // The three routes; false when the print-out or the file failed, or no
  // printer is installed (the window then stays open), true also when the
  // dialog was cancelled.
  bool PrintOutput();
  bool SaveOutputText();
  bool SaveOutputCsv();
};

// The text form and the CSV form of the source the caption names; only the
// closing lines for any other caption.
std::vector<std::string> MakeOutputLines(const std::string& caption);
std::vector<std::string> MakeOutputCsvLines(const std::string& caption);

// The file name the save dialog proposes (ext ".txt" or ".csv"); a name
// made from the race's name has every character that cannot stand in a
// file name replaced by "_".
std::string DefaultOutputName(const std::string& caption, const std::string& ext);

// Creates the window with this caption, shows it modally, releases it.
void ShowOutputForm(const std::string& caption);

}  // namespace tavrin
