#include "app/program_state.h"

#include "analysis/bunseki_state.h"
#include "app/links.h"
#include "betting/bunpai_form.h"
#include "betting/entry.h"
#include "betting/kaime_form.h"
#include "betting/shuushi_breakdown.h"
#include "betting/shuushi_days.h"
#include "betting/win5_selection.h"
#include "betting/win5_state.h"
#include "core/command_form.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/dt_message_form.h"
#include "core/dummy_form.h"
#include "core/folders.h"
#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/program_tables.h"
#include "core/run_state.h"
#include "core/seiseki_position.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "core/title_form.h"
#include "core/wait_form.h"
#include "core/watch_lists.h"
#include "core/web_form.h"
#include "exchange/old_jravan_form.h"
#include "explorers/banushi_form.h"
#include "explorers/chou2_form.h"
#include "explorers/chou_form.h"
#include "explorers/kettou_form.h"
#include "explorers/kishu2_form.h"
#include "explorers/kishu_form.h"
#include "explorers/person_windows.h"
#include "explorers/shuboba_form.h"
#include "games/game_state.h"
#include "prediction/index_day_files.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/kaime_file.h"
#include "prediction/kaime_payout.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "home/day_prediction_page.h"
#include "prediction/day_table.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "prediction/running_styles.h"
#include "prediction/windows/dogaishi_in_form.h"
#include "prediction/yosou_row_order.h"
#include "prediction/yosou_settei.h"
#include "racecard/kako_trend.h"
#include "racecard/nominee_ranking.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_state.h"
#include "racecard/runner_comments.h"
#include "racecard/training.h"
#include "racecard/windows/odds_bunseki_form.h"
#include "racecard/windows/odds_kako_form.h"
#include "racecard/windows/race_day_picker_state.h"
#include "racecard/windows/shutsuba_form.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/page_templates.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/race_select_form.h"
#include "racecard_view/yosou_page.h"
#include "racecard_view/yosou_templates.h"
#include "settings_editor/settings_editor.h"
#include "store/download_request.h"
#include "store/finders.h"
#include "store/import_stamps.h"
#include "store/import_state_machine.h"
#include "store/race_day_search.h"
#include "store/race_index.h"
#include "store/realtime_passes.h"
#include "store/record_writer.h"
#include "store/windows/jv_download_form.h"
#include "views/ay_kenkyu_form.h"
#include "views/seiseki_form.h"
#include "views/seiseki_state.h"
#include "views/uma2_form.h"
#include "views/uma_form.h"
#include "views/window_histories.h"

namespace tavrin {

void ResetProgramState() {
  LinkSubsystems();
  ResetRunState();
  ResetDateGlobals();
  ResetFolderGlobals();
  ResetSettingsGlobals();
  ResetMessageGlobals();
  ResetWaitGlobals();
  ResetTitleGlobals();
  ResetCommandGlobals();
  ResetSharedFiles();
  ResetProgramTables();
  ResetTextRoutineGlobals();
  ResetFinderGlobals();
  ResetKaimePayoutGlobals();
  ResetShuushiDayGlobals();
  ResetShuushiBreakdownGlobals();
  ResetSeisekiPosition();
  JVLinkObj.reset();
  MainForm = nullptr;
  DummyForm = nullptr;
  PrintForm = nullptr;
  KakuninForm = nullptr;
  SelectForm = nullptr;
  HelpForm = nullptr;
  PrintMemoForm = nullptr;
  ResetWebGlobals();
  DTMessageForm = nullptr;
  LastKeyCode = 0;
  LastKeyShift = 0;
  HelpOpen = 0;
  ActiveDetailWin = 0;
  // Windows and flags of the other subsystems.
  KaimeForm = nullptr;
  KaimeOpen = 0;
  BunpaiForm = nullptr;
  BunpaiOpen = false;
  UmaForm = nullptr;
  UmaHistPos = 0;
  Uma2Form = nullptr;
  Uma2Open = 0;
  SeisekiForm = nullptr;
  SeisekiHistPos = 0;
  ResetSeisekiState();
  ResetWindowHistories();
  ResetPersonWindows();
  AYKenkyuForm = nullptr;
  ResetDayPredictionPage();
  AYKenkyuMode = NRKenkyuMode = false;
  KettouForm = nullptr;
  KettouOpen = 0;
  ResetKettouState();
  KishuForm = nullptr;
  Kishu2Form = nullptr;
  KishuOpen = 0;
  ChouForm = nullptr;
  Chou2Form = nullptr;
  ChouOpen = 0;
  ShubobaForm = nullptr;
  ShubobaOpen = 0;
  BanushiForm = nullptr;
  BanushiOpen = 0;
  JVDownloadForm = nullptr;
  ResetDownloadWindowGlobals();
  ResetDownloadRequest();
  ResetImportState();
  ResetImportStampsGlobals();
  ResetRaceIndexGlobals();
  ResetRealtimePassGlobals();
  ResetRecordWriter();
  ClearRaceDayMemory();
  JikkyouForm = nullptr;
  JikkyouOpen = false;
  RaceSelectForm = nullptr;
  ShutsubaForm = nullptr;
  ShutsubaOpen = false;
  OddsBunsekiForm = nullptr;
  OddsBunsekiOpen = false;
  ResetOddsKakoState();
  ResetKakoTrend();
  OldJravanForm = nullptr;
  OldJravanOpen = false;
  DogaishiInForm = nullptr;
  DogaishiInOpen = false;
  IchinichiShown = IchinichiZumi = false;
  ClearDayTable();
  KaimeSource = kKaimeTavrin;
  KaimeExists = false;
  YosouCardKind = kCardNone;
  IchinichiScope = kIchinichiNone;
  YosouSorted = kSortCardOrder;
  YosouSetteiHenkou = false;
  ResetPredictionState();
  ResetPredictionFileState();
  ResetYosouSettei();
  ResetRunningStyles();
  ResetPacePrediction();
  ResetPaceScenario();
  ResetMarkState();
  ResetCardHoverState();
  ResetPageTemplates();
  ResetYosouTemplates();
  NeraiumaIds = {};
  KaimeSource = 1;
  KaimeStyle = 1;
  KaimeExists = false;
  KaimeSaveLst.assign(1, KaimeFileVersion);
  ResetYosouRowOrder();
  ResetBunsekiState();
  ResetRaceCardState();
  ResetIndexState();
  ResetIndexDayFiles();
  ResetReferenceRates();
  ResetIndexTableState();
  ResetOddsState();
  ResetTrainingState();
  ResetCommentState();
  ResetRaceDayState();
  ResetNomineeRanking();
  Win5SelTbl = {};
  ResetWin5State();
  ResetRaceDayLineGlobals();
  ResetRaceDayPickerState();
  ResetGameState();
}

}  // namespace tavrin
