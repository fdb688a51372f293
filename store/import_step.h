// What a step of the import engine returns: what became of the run, and
// what the download window has to tell the user before more work is done.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/import_progress.h"
#include "store/store_error.h"

namespace tavrin {

enum class ImportOutcome {
  kGoOn,        // the run goes on at the next tick
  kDone,        // every spec was worked through: the window closes with modal result 1
  kEnded,       // the run ended early: the window tells the message, if any, and closes with cancel
  kHalted,      // a store file could not be written: the machine stops, the window stays up
                // until the user closes it
  kAskDiscard,  // a downloaded file of a stored spec is broken: message asks whether to
                // discard the downloaded data and start again; the answer goes to AnswerDiscard
};

struct ImportStep {
  ImportStep() = default;
  explicit ImportStep(ImportOutcome outcome, std::vector<std::string> message = {})
      : outcome(outcome), message(std::move(message)) {}

  ImportOutcome outcome = ImportOutcome::kGoOn;
  // Lines for the message window, or the yes/no question of kAskDiscard.
  std::vector<std::string> message;
  // The store file that could not be written (kHalted; kEnded when a run
  // could not start).
  std::optional<StoreError> fileError;
  // The settings file with the new stamps could not be written.
  bool settingsNotSaved = false;
  // What the window shows after the step: RunJVStep, RunJVSlice and
  // AnswerDiscard fill it from the run state.
  ImportProgress progress;

  // True when the step ends a time slice: the run does not simply go on, or
  // there is something to tell.
  bool EndsSlice() const {
    return outcome != ImportOutcome::kGoOn || !message.empty() || fileError || settingsNotSaved;
  }
};

}  // namespace tavrin
