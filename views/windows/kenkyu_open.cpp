/*
 * Each opener sets its mode flag and global form pointer, blocks in ShowModal, then clears both
 * and destroys the form before acting on the modal result, so the race card opens with the
 * research window gone.
 */
#include "views/windows/kenkyu_open.h"

#include <memory>

#include "core/dates.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "views/windows/ay_kenkyu_form.h"
#include "views/windows/nr_kenkyu_form.h"
#include "views/nr_kenkyu_watch.h"
#include "views/windows/seiseki_events.h"

namespace tavrin {
namespace {

void ActOnResult(int result) {
  // Result 9 passes false and 10 passes true; any other, such as the 2 of the close button, opens
  // nothing.
  if (result != 9 && result != 10) return;
  OpenSeisekiRaceCard(result == 10);
}

}  // namespace

void RunAYKenkyu(const std::string& raceDate, const std::string& hidukeCaption,
                 const std::array<std::string, 3>& jouNames) {
  if (!UIReady) return;
  HideSubWindows();
  AYKenkyuMode = true;
  auto form = std::make_unique<TAYKenkyuForm>();
  form->RaceDate = raceDate;
  form->HidukeCaption = hidukeCaption;
  form->JouNames = jouNames;
  AYKenkyuForm = form.get();
  const int result = form->ShowModal();
  AYKenkyuForm = nullptr;
  form.reset();
  AYKenkyuMode = false;
  ActOnResult(result);
}

void RunNRKenkyu() {
  if (!UIReady) return;
  HideSubWindows();
  NRKenkyuMode = true;
  auto form = std::make_unique<TNRKenkyuForm>();
  // Rows must be filled before ShowModal, because FormShow already computes the list from them.
  form->Rows = ReadNeraiumaRows(YosouDir, TodayYear);
  NRKenkyuForm = form.get();
  const int result = form->ShowModal();
  NRKenkyuForm = nullptr;
  form.reset();
  NRKenkyuMode = false;
  ActOnResult(result);
}

}  // namespace tavrin
