// How far a long stage of making a feed has got, for tavrin-feed's lines.
#pragma once

#include <functional>

namespace tavrin::feed {

// Called as making a feed goes on, with the stage (a short text: "writing
// race days") and the unit of it reached (1 to total); may be empty.
using Progress = std::function<void(const char* stage, int done, int total)>;

}  // namespace tavrin::feed
