// The settings tab: the data-service set-up buttons, the KOL archive
// folders, the race card's colouring, the start-up version check, the live
// race panel's layout options, the progeny function, the reset of the window
// positions, the migration from the previous product and the help and home
// page. Every change of a setting writes the settings file at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/folder_dialog.h"
#include "ui/controls.h"
#include "ui/pages.h"

namespace tavrin {

// The tab's work that belongs to subsystems above core: app/ sets it. An
// unset function does nothing (LivePanelOpen: false).
struct SetteiTabWork {
  // The data-service set-up (store/setup.h).
  std::function<void()> RunJVSetup;
  // Copies the previous product's user data into this program's folders.
  std::function<void()> MigrateFromNalve3;
  // Closes the sire/broodmare window.
  std::function<void()> CloseShubobaWindow;
  // The live race panel is open.
  std::function<bool()> LivePanelOpen;
  // Lays the live race panel's vertical layout out again.
  std::function<void()> RefreshJikkyouPanel;
};
inline SetteiTabWork SetteiLinks;

// The files of the progeny function, when it is switched off: when the
// folder BRSE below JraDataDir exists, under the busy window, empties it,
// empties HNSE1 when it exists, and empties HNSE2 when it exists, keeping
// (making again) its sub-folders "0" to "9". A sub-folder that cannot be
// made shows the file error.
void RemoveProgenyFiles();

class TSetteiTab {
  ui::TTabSheet* sheet_;

 public:
  explicit TSetteiTab(ui::TTabSheet* sheet);

  ui::TLabel HomepageLbl{sheet_, "HomepageLbl"};
  ui::TButton HomepageBtn{sheet_, "HomepageBtn"};
  ui::TButton HelpBtn{sheet_, "HelpBtn"};

  ui::TGroupBox FolderGrp{sheet_, "FolderGrp"};
  ui::TPageControl FolderPage{&FolderGrp, "FolderPage"};
  ui::TTabSheet JraVanSheet{&FolderPage, "JraVanSheet"};
  ui::TLabel HajimeLbl{&JraVanSheet, "HajimeLbl"};
  ui::TLabel JVTorikomiLbl{&JraVanSheet, "JVTorikomiLbl"};
  ui::TLabel JVSetteiLbl{&JraVanSheet, "JVSetteiLbl"};
  ui::TButton JVSetteiBtn{&JraVanSheet, "JVSetteiBtn"};
  ui::TMemo JVSetteiMemo{&JraVanSheet, "JVSetteiMemo"};
  ui::TLabel JVSetupLbl{&JraVanSheet, "JVSetupLbl"};
  ui::TButton JVTorikomiBtn{&JraVanSheet, "JVTorikomiBtn"};
  ui::TMemo JVTorikomiMemo{&JraVanSheet, "JVTorikomiMemo"};
  ui::TTabSheet KolSheet{&FolderPage, "KolSheet"};
  ui::TLabel ReadLblK{&KolSheet, "ReadLblK"};
  ui::TEdit ReadEditK{&KolSheet, "ReadEditK"};
  ui::TButton ReadHenkouBtnK{&KolSheet, "ReadHenkouBtnK"};
  ui::TLabel OReadLblK{&KolSheet, "OReadLblK"};
  ui::TEdit OReadEditK{&KolSheet, "OReadEditK"};
  ui::TButton OReadHenkouBtnK{&KolSheet, "OReadHenkouBtnK"};
  ui::TLabel SReadLblK{&KolSheet, "SReadLblK"};
  ui::TEdit SReadEditK{&KolSheet, "SReadEditK"};
  ui::TButton SReadHenkouBtnK{&KolSheet, "SReadHenkouBtnK"};
  ui::TLabel KOLUnlhaLbl{&KolSheet, "KOLUnlhaLbl"};
  ui::TLabel KOLUnlhaLbl2{&KolSheet, "KOLUnlhaLbl2"};
  ui::TMemo SetteiKeibadouMemo{&KolSheet, "SetteiKeibadouMemo"};

  ui::TGroupBox WindowGrp{sheet_, "WindowGrp"};
  ui::TLabel WindowLbl{&WindowGrp, "WindowLbl"};
  ui::TButton WinIniBtn{&WindowGrp, "WinIniBtn"};
  ui::TGroupBox Nalve2Grp{sheet_, "Nalve2Grp"};
  ui::TLabel Nalve2Lbl{&Nalve2Grp, "Nalve2Lbl"};
  ui::TLabel Nalve2Lbl2{&Nalve2Grp, "Nalve2Lbl2"};
  ui::TButton Nalve3Btn{&Nalve2Grp, "Nalve3Btn"};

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
  ui::TLabel ShubobaLbl{&ShubobaKoushinGrp, "ShubobaLbl"};
  ui::TLabel ShubobaLbl2{&ShubobaKoushinGrp, "ShubobaLbl2"};
  ui::TCheckBox ShubobaKoushinChk{&ShubobaKoushinGrp, "ShubobaKoushinChk"};

  TFolderDlg FolderDlg;

  // The folder page shows JraVanSheet, the folder fields the KOL folders,
  // the boxes and radio buttons their settings. Runs no handler.
  void SetInitialState();

  void HomepageBtnClick();
  void WinIniBtnClick();
  void HelpBtnClick();
  void JVSetteiBtnClick();
  void JVTorikomiBtnClick();
  void Nalve3BtnClick();
  // The folder buttons; they also run while UIReady is clear.
  void ReadHenkouBtnKClick();
  void OReadHenkouBtnKClick();
  void SReadHenkouBtnKClick();
  void KOLUnlhaLblMouseDown();
  void IroUmaChkClick();
  void IroKishuChkClick();
  void VerUpChkClick();
  // The live-panel radio buttons, on every way of checking them (mouse,
  // keyboard).
  void TateAutoBtnClick();
  void TateHidariBtnClick();
  void TateMigiBtnClick();
  void JKKoteiHidariBtnClick();
  void JKKoteiMigiBtnClick();
  void ShubobaKoushinChkClick();
  // The check boxes and radio buttons from their settings, running no handler.
  void ShowOptionSettings();

 private:
  // The constructor's steps: the controls laid out by group, then connected.
  void LayOutHomePage();
  void LayOutDataServices();
  void LayOutKolSheet();
  void LayOutWindowAndMigration();
  void LayOutOptions();
  void ConnectHandlers();
  // Focuses the main window's page control. False while UIReady is clear.
  bool BeginHandler();
  // The start of a box's or radio button's handler: false when it is to
  // return (a change from ShowOptionSettings; UIReady clear, when the
  // control goes back to its setting).
  bool BeginOptionHandler();
  // A folder button: folder is its setting, edit its field. True when a
  // folder was picked.
  bool PickKolFolder(std::string& folder, ui::TEdit& edit, const std::string& title);
  void StoreJikkyouSide(std::int32_t& setting, std::int32_t value);

  bool showing_ = false;
};

}  // namespace tavrin
