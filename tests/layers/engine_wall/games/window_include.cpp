// An engine source that includes a window header from its own folder.
#include "windows/wall_window.h"
