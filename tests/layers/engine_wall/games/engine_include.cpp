// An engine source that includes an engine header from the top of the tree.
#include "games/game_choice.h"
