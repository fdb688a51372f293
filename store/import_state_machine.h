// The import engine behind the download window: per tick it opens the next
// data spec, waits for the download, reads and files records, or runs a
// follow-up pass, and returns what happened (import_step.h); the window shows
// it. A failed call of the data service is tried again after 2000 ms on the
// program's clock, at most 4 times more; a step during the wait does
// nothing. The engine knows no window: it reaches the data service through
// DataService(), the clock through ProgramTick(), and the window through the
// functions the window hands it (ImportRun).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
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

// The display name of a stored spec; empty for any other.
std::string JVSpecName(const std::string& spec);
// Position of a stored spec in ImportStamp; -1 for any other.
int ImportSpecIndex(const std::string& spec);

// Starts a request from its first spec (kJVOpen): the progress at its
// start, nothing tallied, no retry waiting, the discard not offered yet, the record writer
// reset, WaitStartTick now. False when the writer could not be reset
// (LastStoreError): JVState is then kJVIdle and the run has ended.
// REQUIRES: JVRealtimeSpec and JVRealtimeKey hold the request; JraDataDir is set.
bool StartJVRun();
// Has the window process pending messages, sets the caption of the wait
// (WaitCaption since WaitStartTick) and has the window draw the progress.
void JVDownloadPump();
// The step of JVState; nothing while idle or while a retry waits.
ImportStep RunJVStep();
// One tick's work: the step of JVState, then, within the same time slice,
// the steps that follow without waiting (opening the next spec or key, the
// first status poll, the first records), so that a request does not wait a
// tick between them. The slice ends early at a step that ends it
// (ImportStep::EndsSlice).
ImportStep RunJVSlice();
// The answer to kAskDiscard. Yes: the service's save folder has its "cache"
// and "data" emptied (IsDisposableSaveFolder), the open request is closed
// and the run starts again from its first spec: kGoOn (kEnded with the file
// error when the writer cannot be reset). No: the request is closed and the
// run ends: kEnded.
ImportStep AnswerDiscard(bool discard);
// The end of a spec or of a follow-up pass: the next pass, key or spec, the
// spec's stamp advanced and the settings written. kDone after the last spec.
ImportStep NextJVStep();
// The download of the open spec is complete: reading begins (kJVRead).
void StartJVReading();
// Passes over the rest of the file being read.
void SkipJVFile();

// True when folder may have its "cache" and "data" emptied: an absolute
// path of an existing folder that is neither the root nor the home folder.
bool IsDisposableSaveFolder(const std::string& folder);

// JVRun back at its start.
void ResetImportState();

}  // namespace tavrin
