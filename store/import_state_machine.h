// The import state machine of the download window: per tick it opens the
// next data spec, waits for the download, reads and files records, or runs
// a follow-up pass. State 0 idle (or the run ended), 1 open, 2 download
// status, 3 read, 4 sire/dam/breeder pass, 5 and 6 time-series odds passes,
// 7 corner pass, 8 odds pass. A failed call of the data service is tried
// again after 2000 ms on the program's clock, at most 4 times more; the
// ticks in between do nothing but keep the window alive. All of it works on
// JVDownloadForm and the data service (DataService()).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

inline std::int32_t JVState = 0;
inline std::int32_t JVSpecCount = 0, JVSpecIndex = 0;  // index 1-based
inline std::int32_t JVKeyCount = 0, JVKeyIndex = 0;    // index 1-based
// -1, or the repetition counter of a set-up's DIFN spec.
inline std::int32_t JVDifnRepeat = -1;
// The current slot was rewritten to "DIFN" after the corner pass.
inline bool JVDifnInserted = false;
inline std::string JVCurSpec;
inline std::string JVCurKey;
inline std::string JVCurFromTime;
inline std::int32_t JVDownloadCount = 0;  // files the service downloads for the open
inline std::int32_t JVReadCount = 0;      // files to read for the open
inline std::string JVLastFileStamp;
inline std::int32_t JVFilesRead = 0;
inline std::string JVSpecLabel;           // display name of the stored spec
inline std::int32_t JVPassIndex = 0, JVPassTotal = 0;
inline std::int32_t JVReadSize = 131072;  // the read buffer, enough for the longest record
inline std::int32_t JVMinShowMs = 1000;   // a finished window closes no earlier after its activation
inline std::uint32_t JVActivateTick = 0;
inline bool JVActivated = false;

// Retry of a failed call: pending, tries made, and when the wait began.
inline bool JVRetryPending = false;
inline std::int32_t JVRetryCount = 0;
inline std::uint32_t JVRetryStart = 0;
// The offer to discard the downloaded data was made in this request.
inline bool JVWipeOffered = false;
// The window's close was refused until JVMinShowMs had passed: the result to
// close with then.
inline bool JVClosePending = false;
inline std::int32_t JVCloseResult = 0;

inline constexpr std::uint32_t kJVRetryWaitMs = 2000;
inline constexpr std::int32_t kJVRetries = 4;
// A tick works for up to this long (the program's clock), so that the
// window stays responsive.
inline constexpr std::uint32_t kJVSliceMs = 30;
// When the time slice of the current tick began.
inline std::uint32_t JVSliceStart = 0;
// Files begun within one slice at most, so that a slice ends on a clock
// that does not move while it runs (a test's); on a real clock the time ends
// it first.
inline constexpr int kJVSliceFiles = 256;

// The display name of a stored spec; empty for any other.
std::string JVSpecName(const std::string& spec);
// Position of a stored spec in ImportStamp; -1 for any other.
int ImportSpecIndex(const std::string& spec);

// Starts the request from its first spec (state 1) and enables the timer.
void StartJVRun();
// Processes pending messages, animates the caption, repaints the window.
void JVDownloadPump();
// One tick's step of JVState. False when the run ended, the window is
// closing, or a file error stopped the machine: the timer stays off.
bool RunJVStep();
// One tick's work: the step of JVState, then, within the same time slice,
// the steps that follow without waiting (opening the next spec or key, the
// first status poll, the first records), so that a request does not wait a
// timer interval between them. False as RunJVStep.
bool RunJVSlice();
// The end of a spec or of a follow-up pass: the next pass, key or spec.
void NextJVStep();
void StartJVReading();
void SkipJVFile();

// True when folder may have its "cache" and "data" emptied: an absolute
// path of an existing folder that is neither the root nor the home folder.
bool IsDisposableSaveFolder(const std::string& folder);

void ResetImportState();

}  // namespace tavrin
