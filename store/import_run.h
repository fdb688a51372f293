// The import engine's run: its state between ticks (JVRun) and the steps
// that the engine (import_state_machine.h) and its follow-up passes
// (race_index.h, realtime_passes.h) share: a retry after a failed call of
// the data service, a file that cannot be read, the end of the run, the
// halt on a store file that cannot be written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "store/import_progress.h"
#include "store/import_step.h"
#include "store/import_tally.h"
#include "sys/jvlink.h"

namespace tavrin {

// The states of the engine (JVState): what the next step does.
enum JVStates : std::int32_t {
  kJVIdle = 0,         // nothing under way, or the run ended
  kJVOpen = 1,         // open the current spec (or key) of the request
  kJVStatus = 2,       // poll the download of the open spec
  kJVRead = 3,         // read and file the open spec's records
  kJVHNIndexPass = 4,  // the sire/dam/breeder index pass (race_index.h)
  kJVJO1Pass = 5,      // time-series odds (realtime_passes.h): win, place and bracket
  kJVJO2Pass = 6,      // time-series odds: quinella
  kJVCornerPass = 7,   // the corner positions of the races filed
  kJVOddsPass = 8,     // the odds of a race day, or the final odds of races with payouts
};

inline constexpr std::uint32_t kJVRetryWaitMs = 2000;
inline constexpr std::int32_t kJVRetries = 4;
// A slice works for up to this long (the program's clock), so that the
// window stays responsive.
inline constexpr std::uint32_t kJVSliceMs = 30;
// Files begun within one slice at most, so that a slice ends on a clock
// that does not move while it runs (a test's); on a real clock the time ends
// it first.
inline constexpr int kJVSliceFiles = 256;

// The engine's own state of the request under way.
struct ImportRun {
  std::int32_t JVState = kJVIdle;
  std::int32_t JVSpecCount = 0, JVSpecIndex = 0;  // index 1-based
  std::int32_t JVKeyCount = 0, JVKeyIndex = 0;    // index 1-based
  // -1, or the repetition counter of a set-up's DIFN spec.
  std::int32_t JVDifnRepeat = -1;
  // The current slot was rewritten to "DIFN" after the corner pass.
  bool JVDifnInserted = false;
  std::string JVCurSpec;
  std::string JVCurKey;
  std::string JVCurFromTime;
  std::int32_t JVDownloadCount = 0;  // files the service downloads for the open
  std::int32_t JVReadCount = 0;      // files to read for the open
  std::string JVLastFileStamp;
  std::int32_t JVFilesRead = 0;
  std::string JVSpecLabel;  // display name of the stored spec
  std::int32_t JVPassIndex = 0, JVPassTotal = 0;
  std::int32_t JVReadSize = sys::kJVReadSize;
  // A failed call waits to be tried again: tries made, when the wait began;
  // in a fetch pass, whether it is a read of the race already open.
  bool retryPending = false;
  bool readRetry = false;
  std::int32_t retryCount = 0;
  std::uint32_t retryStart = 0;
  // The offer to discard the downloaded data was made in this request.
  bool discardOffered = false;
  // The spec (or the race of a fetch pass) being read was opened again
  // after a file could not be read; the name labels shown before.
  bool reopened = false;
  std::array<std::string, 5> namesBeforeReopen;
  // When the current time slice began.
  std::uint32_t sliceStart = 0;
  // The file the reads of the open request last named.
  std::string readFile;
  // JVRead's buffers, used in turn: the last filed record stays for the
  // name labels at the end of the slice without a copy.
  std::array<std::vector<char>, 2> readBuffers;
  ImportProgress progress;
  // What the request has filed so far, from its start.
  ImportTally tally;
  // Set by the window while it is up: lets the host deliver pending input,
  // paints and timers, and draws the progress. JVDownloadPump calls them.
  std::function<void()> processMessages;
  std::function<void(const ImportProgress&)> drawProgress;
};
inline ImportRun JVRun;

// A step that stops the machine on the last store failure (kHalted, with
// LastStoreError).
ImportStep HaltedStep();
// Schedules the failed call of the step under way again after
// kJVRetryWaitMs; false when the retries are used up (the count then starts
// afresh).
bool ScheduleRetry();

// A file that the service could not read, its retries used up; code is the
// read's result. The service deletes the file (when a read named it), so
// that it is downloaded afresh, and the spec, or in a fetch pass the race,
// is opened again after kJVRetryWaitMs, once; the progress says so. When it
// was opened again already, the run ends with ReadFailureMessage: a stored
// spec's stamp stays where it was. A file that the service cannot delete
// ends the run with BrokenDataMessage, or while a stored spec is read asks
// once per request whether to discard the downloaded data (kAskDiscard).
ImportStep UnreadableFile(int code);

// A file that the service could not delete: the run ends with
// BrokenDataMessage, or while a stored spec is read the user is asked once
// per request whether to discard the downloaded data (kAskDiscard).
ImportStep UndeletableFile(sys::JVLink& link);

// The run ends (kJVIdle) with outcome and the message to tell.
ImportStep EndRun(ImportOutcome outcome, std::vector<std::string> message = {});

// True for a realtime spec ("0B.."): one read by key, without a stamp.
bool IsRealtimeSpec(const std::string& spec);

// Has the window process pending messages, sets the caption of the wait
// (WaitCaption since WaitStartTick) and has the window draw the progress.
void JVDownloadPump();

// What a tick of a pass over its list of entries (one entry a tick) did:
// the tick's step, or the pass went through its list (and cleared it), so
// that the engine goes on with the next pass, key or spec (NextJVStep).
struct PassStep {
  PassStep() = default;
  // Not explicit: a tick returns its step as it is, and the pass goes on.
  PassStep(ImportStep step) : step(std::move(step)) {}
  static PassStep Ended() {
    PassStep ended;
    ended.ended = true;
    return ended;
  }

  ImportStep step;
  bool ended = false;
};

// JVRun back at its start.
void ResetImportState();

}  // namespace tavrin
