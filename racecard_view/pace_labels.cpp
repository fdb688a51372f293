/*
 * Moves a waiting pace class into the header's three labels, emptying PaceToShow so that each
 * class is shown once.
 */
#include "racecard_view/pace_labels.h"

#include <optional>
#include <string>
#include <utility>

#include "core/main_form.h"
#include "prediction/pace_scenario.h"
#include "racecard_view/race_card_header.h"

namespace tavrin {

void ShowPaceLabels() {
  const std::optional<std::string> pace = std::exchange(PaceToShow, std::nullopt);
  if (!pace || !MainForm || !MainForm->CardHeader) return;
  TRaceCardHeader& h = *MainForm->CardHeader;
  h.PaceLbl2.SetCaption("予想");
  h.PaceLbl.SetCaption(*pace);
  // This class has its own position and goes without the trailing "ペース"; the other classes keep
  // that word.
  if (*pace == "超Ｓ") {
    h.PaceLbl.Left = TRaceCardHeader::kPaceLeftChouS;
    h.PaceLbl3.SetCaption("");
  } else {
    h.PaceLbl.Left = *pace == "Ｍ" ? TRaceCardHeader::kPaceLeftM : TRaceCardHeader::kPaceLeft;
    h.PaceLbl3.SetCaption("ペース");
  }
}

}  // namespace tavrin
