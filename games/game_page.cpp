#include "games/game_page.h"

namespace tavrin {

void GamePageChanged() {}

}  // namespace tavrin
