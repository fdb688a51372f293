// The main window's menu bar: help texts, the way to the settings tab, the
// data-service tools, outside pages, the WIN5 window, the old-format export
// and the version window. Entries whose work belongs to a subsystem above
// core call a link that app/ sets; an unset link does nothing.
#pragma once

#include <functional>
#include <string>

#include "ui/menus.h"

namespace tavrin {

class TMainForm;

struct MainMenuWork {
  // The count of the stored records (store/windows/data_counts_report.h).
  std::function<void()> ShowJVDataCounts;
  // The betting-service settings dialog.
  std::function<void()> EditIPatSettings;
  // The old-format export command; it checks UIReady itself.
  std::function<void()> OpenOldJravan;
  // The WIN5 entry's work: a race card opened first when none is, then the
  // WIN5 window for the open race.
  std::function<void()> Win5Window;
};
inline MainMenuWork MainMenuLinks;

// Outside pages the menu opens.
inline const std::string kIPatOfficialPage = "https://www.ipat.jra.go.jp/";
inline const std::string kClubJraNetPage = "https://www.clubjra.net/";
inline const std::string kKolHomePage = "https://www.keibado.ne.jp/";

// Made with the main window and owned by it; puts itself into the window's
// menu bar, keeping the window's client size. The items are found by name
// through the window (MainForm->FindComponent("HajimeteMenu")).
class TMainMenuBar {
 public:
  explicit TMainMenuBar(TMainForm& form);
  ~TMainMenuBar();
  TMainMenuBar(const TMainMenuBar&) = delete;
  TMainMenuBar& operator=(const TMainMenuBar&) = delete;

  ui::TMainMenu MainMenu1;

  void HajimeteMenuClick();
  void ManualMenuClick();
  void NetDataHelpMenuClick();
  void KakushuMnuClick();
  void IPatMenuClick();
  void WinIniMnuClick();
  void JVDataKakuninMenuClick();
  void JVLinkClearMenuClick();
  void ConvertMenuClick();
  void IPatOfficialMenuClick();
  void ClubAPatOfficialMenuClick();
  void Win5WindowMenuClick();
  void KOLHomeMenuClick();
  void OldJravanMenuClick();
  void OJChuuiMenuClick();
  void N5Click();
  void N6Click();
  void VersionMenuClick();

 private:
  // Shows the settings tab and refreshes it.
  void ShowSetteiPage();

  TMainForm& form_;
};

}  // namespace tavrin
