// The settings tab as the main window creates it: the KOL folder fields and
// the option boxes, each showing its setting. Their handlers are the
// settings tab's own.
#pragma once

#include "ui/controls.h"
#include "ui/pages.h"

namespace tavrin {

class TSetteiTab {
  ui::TTabSheet* sheet_;

 public:
  explicit TSetteiTab(ui::TTabSheet* sheet);

  ui::TGroupBox FolderGrp{sheet_, "FolderGrp"};
  ui::TPageControl FolderPage{&FolderGrp, "FolderPage"};
  ui::TTabSheet JraVanSheet{&FolderPage, "JraVanSheet"};
  ui::TTabSheet KolSheet{&FolderPage, "KolSheet"};
  // The set-up state (ShowSetupState).
  ui::TLabel JVTorikomiLbl{&JraVanSheet, "JVTorikomiLbl"};
  ui::TEdit ReadEditK{&KolSheet, "ReadEditK"};
  ui::TEdit OReadEditK{&KolSheet, "OReadEditK"};
  ui::TEdit SReadEditK{&KolSheet, "SReadEditK"};
  ui::TGroupBox IrowakeGrp{sheet_, "IrowakeGrp"};
  ui::TCheckBox IroUmaChk{&IrowakeGrp, "IroUmaChk"};
  ui::TCheckBox IroKishuChk{&IrowakeGrp, "IroKishuChk"};
  ui::TGroupBox VerUpGrp{sheet_, "VerUpGrp"};
  ui::TCheckBox VerUpChk{&VerUpGrp, "VerUpChk"};
  ui::TGroupBox JikkyouTateGrp{sheet_, "JikkyouTateGrp"};
  ui::TRadioButton TateAutoBtn{&JikkyouTateGrp, "TateAutoBtn"};
  ui::TRadioButton TateHidariBtn{&JikkyouTateGrp, "TateHidariBtn"};
  ui::TRadioButton TateMigiBtn{&JikkyouTateGrp, "TateMigiBtn"};
  ui::TGroupBox JikkyouTateGrp2{sheet_, "JikkyouTateGrp2"};
  ui::TRadioButton JKKoteiHidariBtn{&JikkyouTateGrp2, "JKKoteiHidariBtn"};
  ui::TRadioButton JKKoteiMigiBtn{&JikkyouTateGrp2, "JKKoteiMigiBtn"};
  ui::TGroupBox ShubobaKoushinGrp{sheet_, "ShubobaKoushinGrp"};
  ui::TCheckBox ShubobaKoushinChk{&ShubobaKoushinGrp, "ShubobaKoushinChk"};

  // The folder page shows JraVanSheet, the folder fields the KOL folders,
  // the boxes and radio buttons their settings.
  void SetInitialState();
};

}  // namespace tavrin
