/*
 * Builds the menu bar, hangs it on the main window and carries out its entries. A click either
 * works directly, through help texts, message windows and web pages, or calls a link for work that
 * lives elsewhere. Most entries that open a window of the program or change something first test
 * UIReady and do nothing until it is set. The entries that open fixed pages do not need it.
 */
#include "core/main_menu.h"

#include "core/companion_windows.h"
#include "core/data_service.h"
#include "core/help_texts.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settei_tab.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/web_pages.h"
#include "sys/folders.h"

namespace tavrin {

TMainMenuBar::TMainMenuBar(TMainForm& form) : form_(form) {
  ui::TMenuItem& bar = MainMenu1.Items;
  bar.Add("HajimeteMenu", "初めて使う方へ", [this] { HajimeteMenuClick(); });

  ui::TMenuItem* help = bar.Add("HelpMenu", "ヘルプ");
  help->Add("ManualMenu", "「タヴリン」マニュアルブック", [this] { ManualMenuClick(); });
  help->Add("NetDataHelpMenu", "JRA-VAN＆競馬道データについて", [this] { NetDataHelpMenuClick(); });

  ui::TMenuItem* settei = bar.Add("SetteiMenu", "設定");
  settei->Add("KakushuMnu", "各種設定", [this] { KakushuMnuClick(); });
  settei->Add("IPatMenu", "ＩＰＡＴ（インターネット投票）の設定", [this] { IPatMenuClick(); });
  settei->Add("WinIniMnu", "ウィンドウの位置を初期化", [this] { WinIniMnuClick(); });
  settei->Add("N1", "-");
  settei->Add("JVDataKakuninMenu", "JRA-VANデータ取り込み状況確認", [this] { JVDataKakuninMenuClick(); });
  settei->Add("JVLinkClearMenu", "JV-Linkキャッシュデータの削除", [this] { JVLinkClearMenuClick(); });
  settei->Add("N2", "-");
  settei->Add("ConvertMenu", "「ナルヴ３」のデータをコンバート", [this] { ConvertMenuClick(); });

  ui::TMenuItem* ipat = bar.Add("IPatTopMenu", "ＩＰＡＴ");
  ipat->Add("IPatOfficialMenu", "「ＩＰＡＴ投票」公式ホームページ", [this] { IPatOfficialMenuClick(); });
  ipat->Add("ClubAPatOfficialMenu", "「Club JRA-Net」ホームページ", [this] { ClubAPatOfficialMenuClick(); });

  // Add returns the new item, so the single entry can be chained straight onto its top menu.
  bar.Add("Win5Menu", "WIN5")->Add("Win5WindowMenu", "WIN5ウィンドウを開く", [this] { Win5WindowMenuClick(); });
  bar.Add("KOLMenu", "KOL")->Add("KOLHomeMenu", "競馬道Online ホームページへ", [this] { KOLHomeMenuClick(); });

  ui::TMenuItem* oldData = bar.Add("OldDataMenu", "旧データ生成");
  oldData->Add("OldJravanMenu", "旧JRA-VANデータを生成", [this] { OldJravanMenuClick(); });
  oldData->Add("N3", "-");
  oldData->Add("OJChuuiMenu", "注意点など（必ずお読みください）", [this] { OJChuuiMenuClick(); });

  ui::TMenuItem* site = bar.Add("KoushikiMenu", "公式サイト");
  site->Add("N5", "ブラウザを起動", [this] { N5Click(); });
  site->Add("N6", "公式サイトのURL", [this] { N6Click(); });

  bar.Add("JouhouMenu", "情報")->Add("VersionMenu", "バージョン情報", [this] { VersionMenuClick(); });

  // Attaching a menu bar can take height from the client area. The height is read before and set
  // again after, so that the window grows and the tabs keep their room; reading it after the
  // attachment would keep the reduced value.
  const int clientHeight = form.ClientHeight();
  form.Menu = &MainMenu1;
  form.SetClientHeight(clientHeight);
}

// The window points at MainMenu1, a member that dies with this object, so the pointer is cleared
// first. A menu attached by someone else since then is left alone.
TMainMenuBar::~TMainMenuBar() {
  if (form_.Menu == &MainMenu1) form_.Menu = nullptr;
}

// The change handler is called directly, so the page-change work runs even when the settings tab
// was already the active one.
void TMainMenuBar::ShowSetteiPage() {
  form_.MainPage.SetActivePage(&form_.SetteiSht);
  form_.MainPageChange();
}

void TMainMenuBar::HajimeteMenuClick() {
  if (UIReady) ShowFirstStepsHelp();
}

void TMainMenuBar::ManualMenuClick() { ShellOpenPage(sys::ResourceDir() + "/Manual/index.html"); }

void TMainMenuBar::NetDataHelpMenuClick() {
  if (UIReady) ShowHelpText("◎JRA-VANデータ＆競馬道OnLineデータについて", "/Tavidat/NetData.txt");
}

void TMainMenuBar::KakushuMnuClick() {
  if (UIReady) ShowSetteiPage();
}

// The settings tab is brought up first, so it is the page behind whatever the link opens.
void TMainMenuBar::IPatMenuClick() {
  if (!UIReady) return;
  ShowSetteiPage();
  CallLink(MainMenuLinks.EditIPatSettings);
}

void TMainMenuBar::WinIniMnuClick() {
  if (UIReady) AskResetSubWindowPositions();
}

void TMainMenuBar::JVDataKakuninMenuClick() {
  if (!UIReady) return;
  // Only "はい" gives 1. "いいえ" and closing the window both give 2, so the count does not start by
  // accident.
  if (AskYesNo({"取り込み済みのJRA-VANデータの総件数を表示します。", "多少（１～１５分ほど）時間を要します。"}) == 1)
    CallLink(MainMenuLinks.ShowJVDataCounts);
}

void TMainMenuBar::JVLinkClearMenuClick() {
  if (!UIReady) return;
  // Deletion needs an explicit "はい"; every other way out of the question returns before anything
  // is touched.
  if (AskYesNo({"このメニューは、JV-Linkのキャッシュデータに", "不具合が起きて、正常にJRA-VANデータのダウンロード",
                "ができなくなった状態を改善するためのメニューです。", "（※正常なときには、おこなう必要はありません）",
                "JV-Linkのキャッシュデータを削除しますか？"}) != 1)
    return;
  // BeginWait and EndWait belong together. Nothing between them returns early, and a new step here
  // must keep it so, or the wait display would not be ended.
  BeginWait("キャッシュデータを削除しています");
  if (sys::JVLink* service = DataService()) {
    // Both folders are found from the service's own SaveFolder, which is why the service object is
    // needed to delete files.
    DeleteFolderFiles(service->SaveFolder() + "/cache", true);
    WaitPump();
    DeleteFolderFiles(service->SaveFolder() + "/data", true);
  }
  EndWait();
  ShowMessage({"JV-Linkキャッシュデータの削除が完了しました。"});
}

void TMainMenuBar::ConvertMenuClick() {
  // This link belongs to SetteiLinks, not to MainMenuLinks like the other links of this menu, and
  // has to be set there.
  if (UIReady) CallLink(SetteiLinks.MigrateFromNalve3);
}

void TMainMenuBar::IPatOfficialMenuClick() { ShellOpenPage(kIPatOfficialPage); }

void TMainMenuBar::ClubAPatOfficialMenuClick() { ShellOpenPage(kClubJraNetPage); }

void TMainMenuBar::Win5WindowMenuClick() { CallLink(MainMenuLinks.Win5Window); }

void TMainMenuBar::KOLHomeMenuClick() { ShellOpenPage(kKolHomePage); }

void TMainMenuBar::OldJravanMenuClick() { CallLink(MainMenuLinks.OpenOldJravan); }

void TMainMenuBar::OJChuuiMenuClick() {
  if (UIReady) ShowHelpText("◎旧JRA-VANデータ生成機能について", "/Tavidat/OldData.txt");
}

void TMainMenuBar::N5Click() {
  if (UIReady) ShellOpenPage(MakerHomePage());
}

void TMainMenuBar::N6Click() {
  // The address is shown as text, for a user who wants to read or note it; N5Click opens the same
  // page.
  if (UIReady) ShowMessage({"競馬総合ソフト「タヴリン」のホームページ", "『" + MakerHomePage() + "』"});
}

void TMainMenuBar::VersionMenuClick() {
  if (!UIReady) return;
  ShowMessage({"「タヴリン -Tavrin of Nalve-」 ver" + ProgramVersion, "中央競馬のデータ・予想・馬券の総合ソフト",
               "JRA-VAN Data Lab.対応"});
  // Reached only after the version message is closed, since ShowMessage waits for that. The main
  // window then comes back to its normal state, also when it was minimized or maximized.
  form_.SetWindowState(ui::wsNormal);
  form_.Show();
}

}  // namespace tavrin
