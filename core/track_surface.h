// The surface of a race from the data service's 2-digit track code: turf
// courses are 10 to 22, dirt courses 23 to 29 (sand and the straight
// included), jump courses 51 and above.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

enum class TrackSurface { kTurf, kDirt, kJump };

// 23..29 dirt; 51 and above jump; every other code (10..22, and a code the
// store does not use, 0 included) turf.
TrackSurface TrackSurfaceOf(std::int32_t trackCode);

// "芝", "ダ" or "障".
std::string TrackSurfaceText(TrackSurface surface);

}  // namespace tavrin
