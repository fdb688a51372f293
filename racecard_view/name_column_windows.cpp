/*
 * Opens the jockey, trainer and horse windows for a click on a painted name column. HoveredRunner
 * turns the hovered row into a runner number, which the openers use to index the code arrays; with
 * no runner they return before opening anything. The marking is cleared only once a runner was
 * found.
 */
#include "racecard_view/name_column_windows.h"

#include <optional>
#include <string>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "explorers/windows/entry.h"
#include "prediction/yosou_row_order.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_detail_windows.h"
#include "racecard_view/card_hover.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/past_race_marking.h"

namespace tavrin {
namespace {

// Focuses the page control; the runner of the hovered row, none without
// runners or a hovered row.
std::optional<int> HoveredRunner() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  // Checked before YosouRowOrder is indexed, so a row outside 1..kMaxCardRows never reaches the
  // array.
  if (RunnerCount <= 0 || SelUma <= 0 || SelUma > kMaxCardRows) return std::nullopt;
  const int u = PredictionPageIsTarget() ? YosouRowOrder[SelUma] : SelUma;
  // Checked again after the mapping: row 3 may map to runner 7, which must exist in this field.
  if (u < 1 || u > RunnerCount) return std::nullopt;
  return u;
}

}  // namespace

void OpenCardKishuWindow() {
  const std::optional<int> u = HoveredRunner();
  if (!u) return;
  const std::string code = KishuCodeArr[*u];
  if (code.empty() || code == "00000") {
    ShowMessage({"騎手は、まだ未定です。"});
  } else {
    CallLink(ExplorersEntry.ShowKishuForRace, code, RaceShibaDa, RaceHiduke);
  }
  ClearMarkingAndRepaint();
}

void OpenCardChouWindow() {
  const std::optional<int> u = HoveredRunner();
  if (!u) return;
  const std::string code = ChouCodeArr[*u];
  CallLink(ExplorersEntry.ShowChouForRace, code, RaceShibaDa, RaceHiduke);
  ClearMarkingAndRepaint();
}

void OpenHoveredUmaWindow() {
  const std::optional<int> u = HoveredRunner();
  if (!u) return;
  OpenCardUmaWindow(*u);
  ClearMarkingAndRepaint();
}

}  // namespace tavrin
