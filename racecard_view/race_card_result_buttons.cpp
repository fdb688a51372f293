#include "racecard_view/race_card_tab.h"

namespace tavrin {

void KekkaBtnClick() {}
void MemoBtnClick() {}
void OpenCardRaceResult(std::int32_t) {}

}  // namespace tavrin
