// An engine source that includes a window header from the top of the tree.
#include "games/windows/game_page.h"
