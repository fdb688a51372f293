// The import engine behind the download window: per tick it opens the next
// data spec, waits for the download, reads and files records, or runs a
// follow-up pass, and returns what happened (import_step.h); the window shows
// it. A failed call of the data service is tried again after 2000 ms on the
// program's clock, at most 4 times more; a step during the wait does
// nothing. The engine knows no window: it reaches the data service through
// DataService(), the clock through ProgramTick(), and the window through the
// functions the window hands it (ImportRun). Its state between ticks and
// the steps its passes share with it are in import_run.h.
#pragma once

#include <string>

#include "store/import_run.h"
#include "store/import_step.h"

namespace tavrin {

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
// The step that a tick of a follow-up pass comes to: the tick's own, or at
// the pass's end NextJVStep.
ImportStep AfterPassStep(PassStep tick);
// The download of the open spec is complete: reading begins (kJVRead).
void StartJVReading();
// Passes over the rest of the file being read.
void SkipJVFile();

// True when folder may have its "cache" and "data" emptied: an absolute
// path of an existing folder that is neither the root nor the home folder.
bool IsDisposableSaveFolder(const std::string& folder);

}  // namespace tavrin
