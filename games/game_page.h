// The games tab's page switch. It comes with the games subsystem; until then
// it does nothing.
#pragma once

namespace tavrin {

void GamePageChanged();

}  // namespace tavrin
