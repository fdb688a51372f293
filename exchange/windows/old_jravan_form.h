// The old-format export window "旧JRA-VANデータの生成": the race days of a
// chosen year, the folder that receives the archives and the seven kinds of
// data to make. It is created by the export command, shown modally and
// released; what it keeps between openings lives in the variables below and
// in the settings file (OJHozonDir, OJDataDw .. OJDataM1).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/folder_dialog.h"
#include "exchange/old_jravan_commands_logic.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"

namespace tavrin {

// The year chosen in the year box (-1 before any year list was loaded) and
// the selected data row (from 0), kept over closing and reopening.
inline std::int32_t OldJravanYearIndex = -1;
inline std::int32_t OldJravanRow = 0;

// One data-kind switch: its box, its label and the setting it flips.
struct OldJravanKind {
  ui::TCheckBox* box;
  ui::TLabel* label;
  std::uint8_t* setting;
};

class TOldJravanForm : public ui::TForm {
 public:
  TOldJravanForm();

  ui::TComboBox SeirekiBox{this, "SeirekiBox"};
  ui::TButton KoushinBtn{this, "KoushinBtn"};
  ui::TLabel HozonLbl{this, "HozonLbl"};
  ui::TEdit HozonEdit{this, "HozonEdit"};
  ui::TButton HenkouBtn{this, "HenkouBtn"};
  ui::TStringGrid ShutsuGrid{this, "ShutsuGrid"};
  ui::TButton KonshuuBtn{this, "KonshuuBtn"};
  ui::TButton SelectBtn{this, "SelectBtn"};
  ui::TButton AllBtn{this, "AllBtn"};
  ui::TButton MasshouBtn{this, "MasshouBtn"};
  ui::TCheckBox DataDwChk{this, "DataDwChk"};
  ui::TLabel DataDwLbl{this, "DataDwLbl"};
  ui::TCheckBox DataS3Chk{this, "DataS3Chk"};
  ui::TLabel DataS3Lbl{this, "DataS3Lbl"};
  ui::TCheckBox DataS6Chk{this, "DataS6Chk"};
  ui::TLabel DataS6Lbl{this, "DataS6Lbl"};
  ui::TCheckBox DataKKChk{this, "DataKKChk"};
  ui::TLabel DataKKLbl{this, "DataKKLbl"};
  ui::TCheckBox DataCCChk{this, "DataCCChk"};
  ui::TLabel DataCCLbl{this, "DataCCLbl"};
  ui::TCheckBox DataTTChk{this, "DataTTChk"};
  ui::TLabel DataTTLbl{this, "DataTTLbl"};
  ui::TCheckBox DataM1Chk{this, "DataM1Chk"};
  ui::TLabel DataM1Lbl{this, "DataM1Lbl"};
  ui::TLabel NoteLbl1{this, "NoteLbl1"};
  ui::TLabel NoteLbl2{this, "NoteLbl2"};
  ui::TMemo HelpMemo{this, "HelpMemo"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  TFolderDlg FolderDlg{this, "FolderDlg"};

  // The lines of the shown year as the race-day file holds them, and the
  // lines shown (row r + 1 of the grid shows line r).
  std::vector<std::string> FileLines;
  std::vector<std::string> ShownLines;

  // The seven kinds in the order of their boxes.
  std::array<OldJravanKind, 7> Kinds();

  // Reloads the year box and the grid, and returns to the remembered row.
  void LoadOldJravanYears();
  // Rebuilds the grid of the year OldJravanYearIndex.
  void RefreshOldJravanGrid();

  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormClose(ui::TCloseAction& action);
  void FormMouseDown();
  void SeirekiBoxSelect();
  void SeirekiBoxCloseUp();
  void KoushinBtnClick();
  void HenkouBtnClick();
  // A press on a kind's box or label: its setting flips once.
  void KindMouseDown(OldJravanKind kind);
  void TojiruBtnClick();

  // The four commands (exchange/windows/old_jravan_commands.cpp).
  void KonshuuBtnClick();
  void SelectBtnClick();
  void AllBtnClick();
  void MasshouBtnClick();
  // The grid's rows as the commands read them (index 0 the header).
  std::vector<OldJravanGridRow> GridRows() const;
  // The year shown (4 digits), empty without one.
  std::string ShownYear() const;

 private:
  void SetFolder(const std::string& folder);
  // The faults of the year list were told while this window was open.
  bool yearListTold_ = false;
};

inline TOldJravanForm* OldJravanForm = nullptr;
inline bool OldJravanOpen = false;

// Creates the window, shows it modally and releases it.
void ShowOldJravanForm();

// The six grid cells of a shown race-day line (exchange/old_jravan_days.h);
// a cell without text holds " ".
std::array<std::string, 6> OldJravanDayCells(const std::string& line);

}  // namespace tavrin
