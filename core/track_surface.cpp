/*
 * Sorts track codes into three surfaces by range and gives each surface its one-character text.
 */
#include "core/track_surface.h"

namespace tavrin {

TrackSurface TrackSurfaceOf(std::int32_t trackCode) {
  if (trackCode >= 23 && trackCode <= 29) return TrackSurface::kDirt;
  // Codes 30 to 50 pass both tests and count as turf.
  if (trackCode >= 51) return TrackSurface::kJump;
  return TrackSurface::kTurf;
}

std::string TrackSurfaceText(TrackSurface surface) {
  switch (surface) {
    case TrackSurface::kDirt: return "ダ";
    case TrackSurface::kJump: return "障";
    case TrackSurface::kTurf: break;
  }
  return "芝";
}

}  // namespace tavrin
