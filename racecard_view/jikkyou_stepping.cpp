// Stepping through the loaded day's venues and races from the live panel;
// the race-card tab's boxes follow, and the card opens with the panel kept.
#include <algorithm>

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/card_header.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_panel.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"

namespace tavrin {
namespace {

// Venues count from 1; any other value gives 0 races, which makes StepRace do nothing.
std::int32_t RaceCount(std::int32_t venue) {
  return venue >= 1 && venue <= kMaxVenues ? KaisaiRaceCount[venue] : 0;
}

std::int32_t MainRace(std::int32_t venue) { return venue >= 1 && venue <= kMaxVenues ? KaisaiDefRace[venue] : 0; }

TRaceCardHeader* Header() { return MainForm ? MainForm->CardHeader : nullptr; }

// The panel's box and the race-card tab's of the same name take index.
void SetBoxes(ui::TComboBox TJikkyouForm::*mine, ui::TComboBox TRaceCardHeader::*main, int index) {
  if (JikkyouForm) (JikkyouForm->*mine).SetItemIndex(index);
  if (TRaceCardHeader* h = Header()) (h->*main).SetItemIndex(index);
}

void SetRaceBoxes() { SetBoxes(&TJikkyouForm::RaceBox, &TRaceCardHeader::RaceBox, SelRace - 1); }

void OpenKeepingPanel() {
  OpenRaceCard(kOpenKeepingLivePanel);
  RefreshJikkyouPanel();
}

void StepRace(int step) {
  const std::int32_t races = RaceCount(SelKeibajou);
  if (!UIReady || !CardOpen || races <= 1) return;
  // Held until the card has opened and the panel is repainted, so that handlers set off by the box
  // changes return early.
  UIReadyGuard busy;
  SelRace += step;
  // Wraps round: of 12 races, 13 becomes 1 and 0 becomes 12.
  if (SelRace < 1) SelRace = races;
  if (SelRace > races) SelRace = 1;
  SetRaceBoxes();
  OpenKeepingPanel();
}

// SelRace as far from the new venue's main race as it was from the old one's,
// within the new venue's races.
void KeepDistanceFromMainRace(std::int32_t oldVenue) {
  // Example: race 9 where the main race is 11, moved to a venue with main race 10, becomes 10 + (9
  // - 11) = 8.
  SelRace = MainRace(SelKeibajou) + (SelRace - MainRace(oldVenue));
  // The lower limit is applied last, so a venue without races still gives 1 and no negative box
  // index.
  SelRace = std::max<std::int32_t>(1, std::min(SelRace, RaceCount(SelKeibajou)));
  SetRaceBoxes();
}

void StepKeibajou(int step) {
  if (!UIReady || !CardOpen || KaisaiCount <= 1) return;
  UIReadyGuard busy;
  const std::int32_t old = SelKeibajou;
  SelKeibajou += step;
  if (SelKeibajou < 1) SelKeibajou = KaisaiCount;
  if (SelKeibajou > KaisaiCount) SelKeibajou = 1;
  SetBoxes(&TJikkyouForm::KeibajouBox, &TRaceCardHeader::KeibajouBox, SelKeibajou - 1);
  KeepDistanceFromMainRace(old);
  ApplyJikkyouKeibajou();
}

}  // namespace

void JikkyouPrevRace() { StepRace(-1); }
void JikkyouNextRace() { StepRace(+1); }
void JikkyouPrevKeibajou() { StepKeibajou(-1); }
void JikkyouNextKeibajou() { StepKeibajou(+1); }

void JikkyouKeibajouBoxSelect() {
  FocusJikkyouDummy();
  if (!UIReady || !CardOpen || !JikkyouForm) return;
  UIReadyGuard busy;
  const std::int32_t old = SelKeibajou;
  SelKeibajou = JikkyouForm->KeibajouBox.ItemIndex() + 1;
  // No selection gives index -1 and thus 0; that, or a number past KaisaiCount, keeps the old
  // venue.
  if (SelKeibajou < 1 || SelKeibajou > KaisaiCount) SelKeibajou = old;
  if (TRaceCardHeader* h = Header()) h->KeibajouBox.SetItemIndex(SelKeibajou - 1);
  KeepDistanceFromMainRace(old);
  ApplyJikkyouKeibajou();
}

void JikkyouRaceBoxSelect() {
  FocusJikkyouDummy();
  if (!UIReady || !CardOpen || !JikkyouForm) return;
  UIReadyGuard busy;
  SelRace = JikkyouForm->RaceBox.ItemIndex() + 1;
  // 0 comes from an empty selection and is taken as the venue's last race.
  if (SelRace == 0) SelRace = RaceCount(SelKeibajou);
  if (TRaceCardHeader* h = Header()) h->RaceBox.SetItemIndex(SelRace - 1);
  OpenKeepingPanel();
}

void ApplyJikkyouKeibajou() {
  UIReadyGuard busy;
  // The items have to be refilled before the index is set again; the index from
  // KeepDistanceFromMainRace was set on the old list.
  FillRaceBox();
  SelRace = std::min(SelRace, RaceCount(SelKeibajou));
  SetRaceBoxes();
  OpenRaceCard(kOpenKeepingLivePanel);
  const std::int32_t going = SelKeibajou >= 1 && SelKeibajou <= kMaxVenues ? KaisaiBaba[SelKeibajou] : 0;
  // Done after the card has opened, so the venue's going replaces what the opening left in
  // RaceBaba, and before the refresh, which shows it. Values outside 1 to 4 leave RaceBaba alone,
  // and 0 clears the box through index -1.
  if (going >= 1 && going <= 4) RaceBaba = kGoings[going - 1];
  if (TRaceCardHeader* h = Header()) h->BabaBox.SetItemIndex(going - 1);
  RefreshJikkyouPanel();
}

}  // namespace tavrin
