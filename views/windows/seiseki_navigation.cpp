// The race-result window's steps through the day, the flash-result update
// and the shown race opened as a race card.
#include <algorithm>
#include <vector>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "prediction/compute_dispatch.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/entry.h"
#include "racecard/windows/race_day_loading.h"
#include "racecard_view/entry.h"
#include "store/download_request.h"
#include "store/finders.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/jvlink.h"
#include "sys/whole_file.h"
#include "views/windows/ay_kenkyu_form.h"
#include "views/windows/nr_kenkyu_form.h"
#include "views/windows/seiseki_events.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_loader.h"
#include "views/seiseki_state.h"
#include "views/windows/seiseki_open.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// Racecourse, meeting and day of the meeting of a race record: with the
// date, a race key without its race number.
constexpr Field kVenueDay{RA::JyoCD.pos, RA::Nichiji.pos + RA::Nichiji.width - RA::JyoCD.pos, FieldKind::kDigits};

struct Venue {
  std::string Code;
  std::string KeyPrefix;  // date, racecourse, meeting, day
  int Races = 0;
};

bool CentralJyo(const std::string& code) { return code >= "01" && code <= "10" && code.size() == 2; }

// The day's central venues in display order: the first four of the race file,
// their races counted up to 15.
std::vector<Venue> DayVenues(const std::string& date) {
  std::vector<Venue> venues;
  const auto file = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", date, "01"));
  if (!file) return venues;
  const std::size_t length = RA::kLength;
  for (size_t at = 0; at + length <= file->size(); at += length) {
    const std::string_view rec = std::string_view(*file).substr(at, length);
    const std::string code(FieldText(rec, RA::JyoCD));
    if (!CentralJyo(code)) continue;
    auto it = std::find_if(venues.begin(), venues.end(), [&](const Venue& v) { return v.Code == code; });
    if (it == venues.end()) {
      if (venues.size() == 4) break;
      venues.push_back({code, date + std::string(FieldText(rec, kVenueDay)), 0});
      it = venues.end() - 1;
    }
    it->Races = std::min(it->Races + 1, 15);
  }
  std::stable_sort(venues.begin(), venues.end(),
                   [](const Venue& a, const Venue& b) { return JouOrder(a.Code) < JouOrder(b.Code); });
  return venues;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

bool RaceExists(const std::string& key) {
  std::string path;
  return FindRARecord(key, path) >= 0;
}

const std::string& CurrentKey() {
  static const std::string none;
  return SeisekiHistPos >= 1 && SeisekiHistPos <= kHistoryDepth ? SeisekiHistory[SeisekiHistPos].RaceKey : none;
}

// The stepped-to race as a new chain of results.
void ShowSteppedRace(const std::string& key) {
  SeisekiHistPos = 0;
  if (UmaHistPos > 0) {
    ResetUmaHistory();
    if (Uma2Open && Uma2Form) Uma2Form->Show();
    else if (UmaForm) UmaForm->Show();
  }
  ShowSeisekiForm(key, "", "", 0, 0);
}

// The research window's modal result: it closes and the main window opens
// the race (9) or opens and predicts it (10).
void HandToResearchWindow(int result) {
  if (AYKenkyuMode && AYKenkyuForm) AYKenkyuForm->ModalResult = static_cast<ui::TModalResult>(result);
  if (NRKenkyuMode && NRKenkyuForm) NRKenkyuForm->ModalResult = static_cast<ui::TModalResult>(result);
}

}  // namespace

void OpenSeisekiRaceCard(bool predict) {
  UIReadyGuard guard;
  if (!OpenSeisekiAsShutsuba() || !MainForm) return;
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  MainForm->ShutsuPage.SetActivePage(predict ? &MainForm->YosouSht : &MainForm->GosouSht);
  CallLink(MainFormEvents.PageChange);
  if (predict) {
    ComputeIndicesOrPredict(0);
    CallLink(RaceCardViewEntry.ShowPredictionInfo);
    MainForm->Repaint();
  }
}

namespace {

void CardButton(bool predict) {
  if (SeisekiForm) FocusIfVisible(SeisekiForm->TojiruBtn);
  if (!UIReady) return;
  const int result = predict ? 10 : 9;
  if (CardOpen && (AYKenkyuMode || NRKenkyuMode)) {
    DialogResult = AskYesNo({"現在開いている出馬表を閉じて、このレースの出馬表を",
                             predict ? "開き、予想します。研究ウィンドウも閉じられます。"
                                     : "開きます。研究ウィンドウも閉じられます。"});
    if (DialogResult == 1) HandToResearchWindow(result);
    return;
  }
  if (CardOpen) {
    DialogResult = AskYesNo({"現在開いている出馬表を閉じて",
                             predict ? "このレースの出馬表を開き、予想します。" : "このレースの出馬表を開きます。"});
    if (DialogResult == 1) OpenSeisekiRaceCard(predict);
    return;
  }
  if (NRKenkyuMode) {
    DialogResult = AskYesNo({predict ? "このレースの出馬表を開いて、予想します。" : "このレースの出馬表を開きます。",
                             "研究ウィンドウは閉じられます。"});
    if (DialogResult == 1) HandToResearchWindow(result);
    return;
  }
  OpenSeisekiRaceCard(predict);
}

}  // namespace

void SeisekiRaceStep(int step) {
  const std::string key = CurrentKey();
  const RaceKey race(key);
  if (key.size() < 16 || !CentralJyo(race.JyoCD())) return;
  int n = std::stoi(race.RaceNum());
  for (int tries = 0; tries < 12; ++tries) {
    n += step;
    if (n <= 0) n = 12;
    if (n >= 13) n = 1;
    const std::string next = RaceKey::OfDay(key, n).Text();
    if (RaceExists(next)) {
      ShowSteppedRace(next);
      return;
    }
  }
}

void SeisekiJouStep(int step) {
  const std::string key = CurrentKey();
  const RaceKey race(key);
  if (key.size() < 16 || !CentralJyo(race.JyoCD())) return;
  const std::vector<Venue> venues = DayVenues(race.Hiduke());
  const auto shown = std::find_if(venues.begin(), venues.end(), [&](const Venue& v) { return v.Code == race.JyoCD(); });
  if (shown == venues.end()) return;
  const int count = static_cast<int>(venues.size());
  const int behind = shown->Races - std::stoi(race.RaceNum());
  int v = static_cast<int>(shown - venues.begin()) + step;
  if (v < 0) v = count - 1;
  if (v >= count) v = 0;
  int n = std::max(1, venues[v].Races - behind);
  std::string next = venues[v].KeyPrefix + TwoDigits(n);
  while (n > 1 && !RaceExists(next)) next = venues[v].KeyPrefix + TwoDigits(--n);
  ShowSteppedRace(next);
}

bool OpenSeisekiAsShutsuba() {
  if (!CentralJyo(SeiJyoCD)) {
    ShowMessage({"中央競馬の成績のみ", "出馬表として開くことができます。"});
    return false;
  }
  CardKind = kCardRegular;
  CardZenjitsu = 0;
  CardHiduke = SeiHiduke;
  const std::vector<Venue> venues = DayVenues(SeiHiduke);
  const std::string key = CurrentKey();
  const std::string jyo = key.size() >= 10 ? RaceKey(key).JyoCD() : SeiJyoCD;
  SelKeibajou = 1;
  int races = venues.empty() ? 12 : venues[0].Races;
  for (size_t v = 0; v < venues.size(); ++v)
    if (venues[v].Code == jyo) {
      SelKeibajou = static_cast<std::int32_t>(v + 1);
      races = venues[v].Races;
    }
  SelRace = std::min(std::stoi(SeiRaceNum.empty() ? "1" : SeiRaceNum), std::max(races, 1));
  LoadWeekRaces(0);
  return true;
}

void ShutsuBtnClick() { CardButton(false); }
void YosouBtnClick() { CardButton(true); }

void KoushinBtnClick() {
  if (SeisekiForm) FocusIfVisible(SeisekiForm->TojiruBtn);
  if (!UIReady) return;
  if (SeiDataKubun < "1" || SeiDataKubun > "5") {
    ShowMessage({"すでに最終段階の成績データを取得しています。"});
    return;
  }
  UIReadyGuard guard;
  HourGlassCursor hourglass;
  const std::string key = CurrentKey();
  std::string path;
  const std::int32_t offset = FindRARecord(key, path);
  if (offset < 0) return;
  std::string ra;
  if (ReadStoredRecord(path, offset, RA::kLength, ra) == ReadResult::kFound)
    SeiDataKubun = FieldText(ra, Head::DataKubun);
  if (SeiDataKubun >= "1" && SeiDataKubun <= "5") {
    sys::JVLink* link = DataService();
    if (!link || link->JVRTOpen("0B12", key) != sys::kJVOk) return;
    link->JVClose();
    JVRealtimeSpec = "0B300B110B12";
    JVRealtimeKey = key;
    JVDownloadMode = kJVDownloadRequested;
    CallLink(StoreWindowsEntry.ShowDownloadWindow);
    if (SeisekiForm) SeisekiForm->Repaint();
    if (MainForm) MainForm->Repaint();
    if (key == OpenRaceKey) CallLink(RaceCardWindowsEntry.RefreshRaceChanges, 0, true);
  }
  const SeisekiHistEntry& e = SeisekiHistory[SeisekiHistPos];
  LoadSeiseki(e.RaceKey, e.Name1, e.Name2, e.HighlightMode);
}

}  // namespace tavrin
