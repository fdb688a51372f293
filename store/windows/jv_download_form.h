// The download window "データの取り込み": every transfer from the data
// service into the store runs in it, shown modally. Its 1-ms timer runs the
// import engine (import_state_machine.h) a time slice per tick and shows
// what each slice returns: the progress, the messages, the end of the run.
// Closing it pauses the import and asks whether to stop; when the program
// is ending, the import stops without a question.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/import_progress.h"
#include "store/import_step.h"
#include "store/windows/progress_bar.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/timer.h"

namespace tavrin {

class TJVDownloadForm : public ui::TForm {
 public:
  TJVDownloadForm();

  ui::TLabel DownloadLbl{this, "DownloadLbl"};
  TProgressBar DownloadBar{this, "DownloadBar"};
  ui::TLabel ReadLbl{this, "ReadLbl"};
  ui::TLabel ReadLbl2{this, "ReadLbl2"};
  ui::TLabel ReadLbl3{this, "ReadLbl3"};
  TProgressBar ReadBar{this, "ReadBar"};
  ui::TLabel NameLbl1{this, "NameLbl1"};
  ui::TLabel NameLbl2{this, "NameLbl2"};
  ui::TLabel NameLbl3{this, "NameLbl3"};
  ui::TLabel NameLbl4{this, "NameLbl4"};
  ui::TLabel NameLbl5{this, "NameLbl5"};
  // Line buffer of the race-day and year list upkeep.
  ui::TListBox BufferLstTR{this, "BufferLstTR"};
  ui::TTimer JVTimer{this, "JVTimer", 1, false};

  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormCloseQuery(bool& canClose);
  void FormClose(ui::TCloseAction& action);
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void FormResize();
  void JVTimerTimer();

  // Sets the five name labels, each starting where the one before ends;
  // NameLbl5 ends at x = 375.
  void SetNameLabels(const std::array<std::string, 5>& captions);
  // ReadLbl2 after ReadLbl, ReadLbl3 after it ending at x = 375.
  void PlacePassCounter();
  // Puts on the controls what differs of progress (the name labels through
  // SetNameLabels, the pass counter through PlacePassCounter); true when
  // anything did.
  bool DrawProgress(const ImportProgress& progress);

  // The last run stopped on a full disk and said so, with how to go on:
  // whoever showed the window tells nothing more of it.
  bool DiskFullTold() const { return diskFullTold_; }
  // The last run was cut off by the end of the program: it stopped in the
  // middle without a question, as a kill would have stopped it.
  bool CutOff() const { return cutOff_; }

 private:
  // Draws a step's progress, tells what it has to tell and acts on its
  // outcome; a discard question is asked and its answer shown in turn.
  void ShowStep(const ImportStep& step);
  // Tells the user, once a run, that the disk is full: path could not be
  // written, how much space is needed, how to go on.
  void TellDiskFull(const std::string& path);

  bool wasMinimized_ = false;
  bool diskFullTold_ = false;
  bool cutOff_ = false;
  ui::TCursor savedCursor_ = ui::crDefault;
};

inline TJVDownloadForm* JVDownloadForm = nullptr;
// The window is up (from FormShow to FormClose).
inline bool JVDownloadShown = false;
// The window's last run ended on a failure that it told the user (not a stop
// of the user's, not a completed run).
inline bool JVDownloadFailed = false;
// Set around the window's own minimise/restore so its resize handler ignores them.
inline bool JVDownloadResizeGuard = false;
// The window's first activation has run (it starts the run).
inline bool JVActivated = false;

// The window's globals above back at their start (JVDownloadForm stays).
void ResetDownloadWindowGlobals();

// Shows the download window modally for the request as it stands
// (download_request.h), JVDownloadMode set; its modal result, mrCancel when
// the window was not made.
int ShowJVDownload();
// The download window's last run was cut off by the end of the program
// (TJVDownloadForm::CutOff).
bool DownloadCutOff();
// The download window's last run told of a full disk (TJVDownloadForm::DiskFullTold).
bool DownloadToldDiskFull();
// Repaints the live race panel when it is open, after a download changed
// what it shows.
void RepaintLivePanel();

}  // namespace tavrin
