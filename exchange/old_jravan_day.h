// The day generator of the old-format export: one race day of the store
// turned into the archives of the data service's older file layout
// ("旧JRA-VANデータ"), one per data kind switched on (OJDataDw .. OJDataM1)
// that the state of the day's records allows, written into the export
// folder OJHozonDir, with one result line per archive or skipped card.
// Called with the date "00000000" it makes the special-registration card.
// A day whose race or runner file is damaged makes no archive, one whose
// payout file is damaged no results; nor is an archive written whose making
// met a damaged store file (a race it looks up, a horse's race index): its
// line ends in "…データ破損のため生成せず", the day ends there, and what
// was met comes back for the window to tell.
// It asks before replacing an archive that exists (AskOldJravanOverwrite),
// shows its work in the busy window and stops at the checkpoints between
// stages when the busy window was closed (WaitCancel).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

class OldJravanRunFiles;

struct OldJravanDayRequest {
  std::string date;              // yyyymmdd, or "00000000" for the special-registration card
  std::uint8_t venueCount = 0;   // venues of the day as listed: picks "du"/"dv"/"dw", "s1"/"s2"/"s3"
  // 'D': no race-card stage (nor local results); '?': the race card only
  // when its archive does not exist yet, without a question; else the
  // question before replacing the race card.
  char mode = '0';
  bool firstDayOfRun = false;    // the earliest day of the newest run of consecutive race days
  bool newestDay = false;        // the newest listed day
  // Told the kind of each archive before it is built (e.g. "成績"), for
  // the busy window; may be empty.
  std::function<void(const std::string& kind)> onKind = nullptr;
};

struct OldJravanDayOutcome {
  // 0 neither; 1 the day has a regular race card; 2 its results are final.
  // 0 whenever the call was cancelled.
  std::uint8_t result = 0;
  std::vector<std::string> lines;  // in the order the archives were handled
  bool shortage = false;           // a "…データN戦不足" line was added
  // The damaged store files the run met so far (files.faults); when any,
  // the day wrote no archive from them and its result is 0.
  StoreFaults faults;
};

// The archives of one day. files answers the store's records; a run over
// many days keeps one for its length.
OldJravanDayOutcome GenerateOldJravanDay(OldJravanRunFiles& files, const OldJravanDayRequest& request);

}  // namespace tavrin
