/*
 * Fills the tables of callable entries through which the window folders reach each other without
 * including each other's headers. Each group routine empties its own table and then assigns the
 * functions, with small lambdas where a signature differs or a window may not exist.
 * LinkEntryRoutines runs the groups and is called once the program links its subsystems. State
 * such as open flags and form pointers is read inside the lambdas, when an entry is called, so
 * windows may be created after the linking.
 */
#include "app/entry_links.h"

#include "betting/windows/bunpai_form.h"
#include "betting/windows/entry.h"
#include "betting/windows/kaime_form.h"
#include "betting/windows/shuushi_output.h"
#include "betting/windows/win5_command.h"
#include "betting/windows/win5_form.h"
#include "betting/win5_selection.h"
#include "betting/win5_state.h"
#include "core/main_form.h"
#include "exchange/shinbun_card.h"
#include "exchange/windows/entry.h"
#include "exchange/windows/old_jravan_form.h"
#include "exchange/windows/output_form.h"
#include "exchange/windows/shinbun_form.h"
#include "games/windows/entry.h"
#include "games/windows/new_uma_in_form.h"
#include "explorers/windows/banushi_form.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/entry.h"
#include "explorers/windows/kettou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/progeny_results.h"
#include "explorers/windows/search_dialogs.h"
#include "home/windows/day_output_source.h"
#include "home/windows/day_prediction_boxes.h"
#include "home/windows/day_prediction_page.h"
#include "home/windows/day_prediction_tab.h"
#include "home/windows/detail_openers.h"
#include "home/windows/entry.h"
#include "home/windows/leading_pages.h"
#include "home/windows/neraiuma_list.h"
#include "home/windows/rireki_box.h"
#include "home/windows/uma_tab.h"
#include "prediction/day_table.h"
#include "prediction/kaime_file.h"
#include "prediction/prediction_state.h"
#include "racecard/windows/entry.h"
#include "racecard/windows/race_day_changes.h"
#include "racecard/windows/race_day_tick.h"
#include "racecard_view/card_header.h"
#include "racecard_view/entry.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_panel.h"
#include "racecard_view/odds_page_fill.h"
#include "racecard_view/pace_labels.h"
#include "racecard_view/prediction_info.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/race_output_source.h"
#include "racecard_view/row_highlight.h"
#include "racecard_view/sankou_kaime.h"
#include "racecard_view/saved_kaime_memo.h"
#include "racecard_view/user_marks.h"
#include "racecard_view/yosou_page.h"
#include "settings_editor/entry.h"
#include "settings_editor/setting_boxes.h"
#include "settings_editor/setting_selection.h"
#include "store/windows/data_update.h"
#include "store/windows/entry.h"
#include "store/windows/import_stamps_form.h"
#include "store/windows/index_backfill.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/realtime_fetch.h"
#include "store/windows/store_faults_run.h"
#include "views/windows/ay_kenkyu_form.h"
#include "views/windows/kenkyu_open.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/windows/card_requests.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

void LinkStoreWindows() {
  // Emptying the table first means that an entry not assigned below is left empty rather than
  // keeping an older target. The other groups start the same way.
  StoreWindowsEntry = {};
  // Without a download window the caller gets mrCancel, the same answer as a dismissed dialog, and
  // needs no test of its own.
  StoreWindowsEntry.ShowDownloadWindow = [] { return JVDownloadForm ? ShowJVDownload() : ui::mrCancel; };
  StoreWindowsEntry.FetchRaceOdds = FetchRaceOdds;
  StoreWindowsEntry.FetchRaceResult = FetchRaceResult;
  StoreWindowsEntry.FetchTimeSeriesOdds = FetchTimeSeriesOdds;
  StoreWindowsEntry.UpdateJVData = UpdateJVData;
  StoreWindowsEntry.HasNewJVData = HasNewJVData;
  StoreWindowsEntry.ShowImportStampsWindow = ShowImportStampsWindow;
  StoreWindowsEntry.BuildRecentPersonIndex = BuildRecentPersonIndex;
  StoreWindowsEntry.ExtendPersonIndex = [](const std::string& firstDay, std::uint8_t kind) {
    return ExtendPersonIndex(firstDay, kind);
  };
  StoreWindowsEntry.OfferBloodlineSwitchOn = OfferBloodlineSwitchOn;
  StoreWindowsEntry.BuildRecentBloodlineIndex = BuildRecentBloodlineIndex;
  StoreWindowsEntry.ExtendBloodlineIndex = ExtendBloodlineIndex;
  StoreWindowsEntry.DoAndTellStoreFaults = DoAndTellStoreFaults;
}

void LinkRaceCardWindows() {
  RaceCardWindowsEntry = {};
  RaceCardWindowsEntry.RefreshRaceChanges = RefreshRaceChanges;
  RaceCardWindowsEntry.RaceDayTick = RaceDayTick;
}

void LinkRaceCardView() {
  RaceCardViewEntry = {};
  // Returns the flag as it is at the call. Storing the value here would freeze it at its state
  // during linking.
  RaceCardViewEntry.LivePanelOpen = [] { return JikkyouOpen; };
  RaceCardViewEntry.LivePanel = []() -> ui::TForm* { return JikkyouForm; };
  RaceCardViewEntry.PickRaceDay = HirakuBtnClick;
  RaceCardViewEntry.OpenRecentCardItem = RirekiBoxSelect;
  RaceCardViewEntry.KeibajouBoxCloseUp = KeibajouBoxCloseUp;
  RaceCardViewEntry.OpenRaceCard = OpenRaceCard;
  // OpenRaceCardUntold returns its faults, while the entry adds them to the caller's collection. A
  // caller can so gather the damage of several steps and tell it once.
  RaceCardViewEntry.OpenRaceCardUntold = [](std::int32_t mode, StoreFaults& faults) {
    faults.Add(OpenRaceCardUntold(mode));
  };
  RaceCardViewEntry.RaceOutputSource = RaceOutputSource;
  RaceCardViewEntry.ShowCardHeader = ShowCardHeader;
  RaceCardViewEntry.ResetCardImages = ResetCardImages;
  RaceCardViewEntry.ClearCardView = ClearCardView;
  RaceCardViewEntry.ClearRowHighlight = ClearRowHighlight;
  RaceCardViewEntry.ClearKeibajouBox = ClearKeibajouBox;
  RaceCardViewEntry.ShowDayBoxes = ShowDayBoxes;
  RaceCardViewEntry.ApplyKeibajouSelection = ApplyKeibajouSelection;
  RaceCardViewEntry.ShowHeaderCourse = ShowHeaderCourse;
  RaceCardViewEntry.ShowHeaderPostTime = ShowHeaderPostTime;
  RaceCardViewEntry.ShowHeaderWeather = ShowHeaderWeather;
  RaceCardViewEntry.ShowHeaderGoing = ShowHeaderGoing;
  RaceCardViewEntry.ShowHeaderShimekiri = ShowHeaderShimekiri;
  RaceCardViewEntry.SetJikkyouShimekiri = SetJikkyouShimekiri;
  RaceCardViewEntry.RefreshJikkyouPanel = RefreshJikkyouPanel;
  RaceCardViewEntry.LoadOddsTab = [] { LoadOddsTab(); };
  RaceCardViewEntry.ShowPaceLabels = ShowPaceLabels;
  RaceCardViewEntry.ShowResultHeader = ShowResultHeader;
  // The returned faults are added to the caller's collection here too, as with OpenRaceCardUntold,
  // and nothing is told at this point.
  RaceCardViewEntry.ApplyBabaSelection = [](StoreFaults& faults) { faults.Add(ApplyBabaSelection()); };
  RaceCardViewEntry.ShowPredictionInfo = ShowPredictionInfo;
  RaceCardViewEntry.IndicesComputed = [] { return ShisuZumi; };
  // The entry passes a number and the routine takes a bool: 0 becomes false, and any other value,
  // such as 1 or 2, becomes true.
  RaceCardViewEntry.ComputeIndicesAndRefresh = [](std::int32_t interactive) {
    ComputeIndicesAndRefresh(interactive != 0);
  };
  RaceCardViewEntry.ShowYUser = ShowYUser;
  RaceCardViewEntry.ShowYComment = ShowYComment;
  RaceCardViewEntry.ShowShinbunPage = [] {
    // Stays empty when the main window or its card header does not exist yet; the page is shown
    // all the same, with an empty setting name.
    std::string setting;
    if (MainForm && MainForm->CardHeader) setting = MainForm->CardHeader->YosouBox.Text();
    ShowShinbunPage(OpenShinbunCard(), setting);
  };
  RaceCardViewEntry.YosouBoxItems = [] {
    // The vector type is spelled out because the lambda declares no return type: a bare {} would
    // give the compiler nothing to deduce from.
    if (!MainForm || !MainForm->CardHeader) return std::vector<std::string>{};
    return MainForm->CardHeader->YosouBox.Items.Items();
  };
  // A hook of its own, outside RaceCardViewEntry, so the emptying at the top of this routine does
  // not touch it.
  KaimeListSaved = ShowSavedKaime;
}

void LinkBetting() {
  BettingEntry = {};
  BettingEntry.CloseKaime = CloseKaime;
  BettingEntry.BalanceOutputSource = ShuushiOutputSource;
  BettingEntry.ShowKaimeForm = ShowKaimeForm;
  // KaimeOpen is compared with 0 so that any nonzero value counts as open.
  BettingEntry.KaimeOpen = [] { return KaimeOpen != 0; };
  BettingEntry.ShowSankouKaime = ShowSankouKaime;
  // Does nothing while the betting window does not exist, so callers may ask for a refresh at any
  // time.
  BettingEntry.RefreshKaimeUmaLists = [] {
    if (KaimeForm) KaimeForm->RefreshKaimeUmaLists();
  };
  BettingEntry.Win5Open = [] { return Win5Open; };
  BettingEntry.UpdateWin5Shimekiri = UpdateWin5Shimekiri;
  BettingEntry.RepaintWin5 = [] {
    // The flag and the pointer are both tested: a form that exists but is not open needs no
    // repaint, and an open flag alone gives nothing to call.
    if (Win5Open && WIN5Form) WIN5Form->Repaint();
  };
  BettingEntry.OpenWin5Window = OpenWin5Window;
  // Assigning an empty value resets the whole selection table at once, not just single races of
  // it.
  BettingEntry.ClearWin5Selection = [] { Win5SelTbl = {}; };
  BettingEntry.FundSplitWindow = []() -> ui::TForm* { return BunpaiForm; };
  // The mode is narrowed to 8 bits, so it has to lie between 0 and 255; 256 would arrive as 0.
  BettingEntry.BunpaiKeisan = [](std::int32_t mode) { BunpaiKeisan(static_cast<std::uint8_t>(mode)); };
}

void LinkViews() {
  ViewsEntry = {};
  ViewsEntry.ShowRaceResult = ShowRaceResult;
  ViewsEntry.ShowRaceMemo = ShowRaceMemo;
  ViewsEntry.ShowPastRaceResult = ShowPastRaceResult;
  ViewsEntry.ShowListRaceResult = ShowListRaceResult;
  ViewsEntry.ShowRunnerUmaForm = ShowRunnerUmaForm;
  ViewsEntry.ShowLatestUmaForm = ShowLatestUmaForm;
  ViewsEntry.ShowLatestUmaFormAt = ShowLatestUmaFormAt;
  ViewsEntry.ShowPairUmaForm = ShowPairUmaForm;
  ViewsEntry.ShowPairRaceResult = ShowPairRaceResult;
  ViewsEntry.ShowFlaggedRaceResult = ShowFlaggedRaceResult;
  // Either research mode is enough, so callers cannot tell from this answer which of the two is
  // on.
  ViewsEntry.ResearchModeOn = [] { return AYKenkyuMode || NRKenkyuMode; };
  ViewsEntry.ShowAYKenkyu = RunAYKenkyu;
  ViewsEntry.ShowNRKenkyu = RunNRKenkyu;
  // The explorer window goes first when open; otherwise the horse window is given, which may be
  // null or not open. PedigreeStandInReturns tells whether one of them should be shown.
  ViewsEntry.PedigreeStandIn = []() -> ui::TForm* {
    if (Uma2Open) return Uma2Form;
    return UmaForm;
  };
  // Tests the same two windows as PedigreeStandIn: the explorer by its open flag, the horse window
  // by a history position above 0. With both unset, the pointer from PedigreeStandIn should not be
  // taken as an open window.
  ViewsEntry.PedigreeStandInReturns = [] { return Uma2Open || UmaHistPos > 0; };
}

void LinkExplorers() {
  ExplorersEntry = {};
  ExplorersEntry.ShowKishuForRace = ShowKishuForRace;
  ExplorersEntry.ShowKishuPairForRace = ShowKishuPairForRace;
  ExplorersEntry.ShowChouForRace = ShowChouForRace;
  ExplorersEntry.ShowKettou = ShowKettou;
  ExplorersEntry.ShowShuboba = ShowShuboba;
  ExplorersEntry.ShubobaOpen = [] { return ShubobaOpen != 0; };
  ExplorersEntry.ShubobaCode = [] { return ShubobaCode; };
  ExplorersEntry.BringShubobaToFront = BringShubobaToFront;
  // The wrapper passes exactly these three arguments and drops any result of ShowKishu. The
  // entries for ShowChou and ShowBanushi do the same.
  ExplorersEntry.ShowKishu = [](const std::string& c1, const std::string& c2, const std::string& asOf) {
    ShowKishu(c1, c2, asOf);
  };
  ExplorersEntry.ShowChou = [](const std::string& c1, const std::string& c2, const std::string& asOf) {
    ShowChou(c1, c2, asOf);
  };
  // Panes are numbered 1 and 2 and index the array directly. Any other number, such as 0 or 3,
  // gives an empty code without the array being read.
  ExplorersEntry.KishuPaneCode = [](int pane) { return pane == 1 || pane == 2 ? KishuPaneCode[pane] : ""; };
  ExplorersEntry.ChouPaneCode = [](int pane) { return pane == 1 || pane == 2 ? ChouPaneCode[pane] : ""; };
  ExplorersEntry.ShowBanushi = [](const std::string& c1, const std::string& c2, const std::string& asOf) {
    ShowBanushi(c1, c2, asOf);
  };
  // Same rule as for the two pane entries above: only panes 1 and 2 are looked up, and the test
  // comes before the cast, so a negative pane never becomes a huge index.
  ExplorersEntry.BanushiPaneCode = [](int pane) {
    return pane == 1 || pane == 2 ? BanushiPaneCode[static_cast<std::size_t>(pane)] : "";
  };
  ExplorersEntry.PickUma = PickUmaWithDialog;
  ExplorersEntry.PickShuboba = PickShubobaWithDialog;
  ExplorersEntry.PickKishu = PickKishuWithDialog;
  ExplorersEntry.PickChou = PickChouWithDialog;
  ExplorersEntry.KettouOpen = [] { return KettouOpen != 0; };
  // Closing goes by the form's existence, not by KettouOpen, so a caller need not ask first
  // whether the window is open.
  ExplorersEntry.CloseKettou = [] {
    if (KettouForm) KettouForm->Close();
  };
}

void LinkHome() {
  HomeEntry = {};
  HomeEntry.LoadNeraiumaPeriods = LoadNeraiumaPeriods;
  HomeEntry.DayOutputSource = DayOutputSource;
  HomeEntry.RegisterNeraiuma = RegisterNeraiumaHorse;
  HomeEntry.DayPredictionGoing = DayPredictionGoing;
  HomeEntry.BlankDayPredictionRaces = BlankDayPredictionRaces;
  HomeEntry.FillRirekiBox = FillRirekiBox;
  HomeEntry.ShowDayGridRow = ShowDayGridRow;
  HomeEntry.OpenUmaWindow = OpenUmaWindow;
  HomeEntry.OpenKishuWindow = OpenKishuWindow;
  HomeEntry.OpenChouWindow = OpenChouWindow;
  // This separate hook and HomeEntry.ShowDayGridRow lead to the same routine. A change of the
  // target has to be made in both places.
  ShowDayTableRow = ShowDayGridRow;
  // Reads the items from the horse tab's own box at each call, so the caller gets its current
  // contents. Before the main window or that tab exists, the list is empty.
  HomeEntry.RankAgeItems = [] {
    if (!MainForm || !MainForm->UmaTab) return std::vector<std::string>{};
    return MainForm->UmaTab->USeirekiBoxR.Items.Items();
  };
}

void LinkExchange() {
  ExchangeEntry = {};
  ExchangeEntry.ShowOldJravanForm = ShowOldJravanForm;
  ExchangeEntry.ShowOutputForm = ShowOutputForm;
}

void LinkGames() {
  GamesEntry = {};
  GamesEntry.ShowNewUmaInForm = ShowNewUmaInForm;
}

void LinkSettingsEditor() {
  SettingsEditorEntry = {};
  SettingsEditorEntry.ShowSelectedSetting = ShowSelectedSetting;
  // A second table belonging to this group, emptied separately because SettingsEditorEntry does
  // not contain it.
  SettingBoxLink = {};
  // Gives a pointer to the box inside the card header, or null before the header exists. The
  // header keeps ownership, so the pointer is good only as long as the header lives and is best
  // fetched anew for each use.
  SettingBoxLink.CardBox = []() -> ui::TComboBox* {
    return MainForm && MainForm->CardHeader ? &MainForm->CardHeader->YosouBox : nullptr;
  };
  // Follows the same rule for the one-day prediction tab: null until the tab exists. The two boxes
  // are tested separately, so one can be available while the other is not.
  SettingBoxLink.DayBox = []() -> ui::TComboBox* {
    return MainForm && MainForm->AllYosouTab ? &MainForm->AllYosouTab->AYYosouBox : nullptr;
  };
}

}  // namespace

// No group writes into the table of another, so their order here is free. What matters is that a
// new group is added to this list, since its entries stay unassigned until its routine has run.
void LinkEntryRoutines() {
  LinkStoreWindows();
  LinkRaceCardWindows();
  LinkRaceCardView();
  LinkBetting();
  LinkViews();
  LinkExplorers();
  LinkHome();
  LinkExchange();
  LinkGames();
  LinkSettingsEditor();
}

}  // namespace tavrin
