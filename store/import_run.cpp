/*
 * Holds what the import engine and its follow-up passes share: retries, reopening after an
 * unreadable file, the end of a run and the refresh of the window. All of it works on the global
 * JVRun. A retry or a reopening only sets flags and a start tick there, which later ticks act on.
 */
#include "store/import_run.h"

#include <string>
#include <utility>
#include <vector>

#include "core/data_service.h"
#include "core/program_clock.h"
#include "store/import_messages.h"

namespace tavrin {

ImportStep HaltedStep() {
  ImportStep step(ImportOutcome::kHalted);
  step.fileError = LastStoreError();
  return step;
}

bool ScheduleRetry() {
  // With kJVRetries at 4, a call that keeps failing is made five times: the first four failures
  // schedule a retry, the fifth returns false.
  if (JVRun.retryCount < kJVRetries) {
    ++JVRun.retryCount;
    JVRun.retryPending = true;
    JVRun.retryStart = ProgramTick();
    return true;
  }
  JVRun.retryCount = 0;
  return false;
}

ImportStep UnreadableFile(int code) {
  sys::JVLink& link = *DataService();
  if (!JVRun.readFile.empty() && link.JVFiledelete(JVRun.readFile) == -1) return UndeletableFile(link);
  link.JVClose();
  if (JVRun.reopened) return EndRun(ImportOutcome::kEnded, ReadFailureMessage(code));
  JVRun.reopened = true;
  // The open's retry opens the same spec and key (a pass: the same race)
  // from the same stamp.
  if (JVRun.JVState == kJVRead) JVRun.JVState = kJVOpen;
  // Cleared so that a fetch pass opens its race again instead of reading on in the one just
  // closed.
  JVRun.readRetry = false;
  JVRun.retryPending = true;
  JVRun.retryCount = 0;
  JVRun.retryStart = ProgramTick();
  JVRun.namesBeforeReopen = JVRun.progress.nameLbls;
  JVRun.progress.nameLbls = {"読み込めなかったデータを取り込み直しています…", "", "", "", ""};
  return {};
}

ImportStep UndeletableFile(sys::JVLink& link) {
  if (JVRun.JVState != kJVRead || IsRealtimeSpec(JVRun.JVCurSpec) || JVRun.discardOffered) {
    link.JVClose();
    return EndRun(ImportOutcome::kEnded, BrokenDataMessage(false));
  }
  JVRun.discardOffered = true;
  return ImportStep(ImportOutcome::kAskDiscard, BrokenDataMessage(true));
}

ImportStep EndRun(ImportOutcome outcome, std::vector<std::string> message) {
  JVRun.JVState = kJVIdle;
  return ImportStep(outcome, std::move(message));
}

bool IsRealtimeSpec(const std::string& spec) { return !spec.empty() && spec[0] == '0'; }

void JVDownloadPump() {
  if (JVRun.processMessages) JVRun.processMessages();
  const std::uint32_t now = ProgramTick();
  // The ticks are unsigned: with a start later than now, the difference below would become huge.
  if (now < WaitStartTick) WaitStartTick = now;
  if (std::string caption = WaitCaption(now - WaitStartTick); !caption.empty()) JVRun.progress.caption = std::move(caption);
  if (JVRun.drawProgress) JVRun.drawProgress(JVRun.progress);
}

void ResetImportState() { JVRun = ImportRun{}; }

}  // namespace tavrin
