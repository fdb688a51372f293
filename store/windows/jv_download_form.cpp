/*
 * Drives an import from inside a modal window. The first activation starts the run; after that
 * each timer tick works one slice and hands the result to ShowStep, which draws it, tells the user
 * what there is to tell and either lets the timer go on or ends the window. The run's state is in
 * the global JVRun, which FormShow gives two callbacks into this window and FormClose takes them
 * away again. FormCloseQuery decides whether a run under way may be left, and the flags on how it
 * ended outlive the window so that callers can ask afterwards.
 */
#include "store/windows/jv_download_form.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "core/all_forms.h"
#include "core/companion_windows.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/dummy_form.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "racecard/windows/entry.h"
#include "racecard_view/entry.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/import_state_machine.h"
#include "store/record_writer.h"
#include "store/setup_plan.h"
#include "store/store_space.h"
#include "store/windows/store_file_box.h"
#include "sys/fs.h"
#include "sys/jvlink.h"
#include "ui/application.h"

namespace tavrin {
namespace {

// The right end of both bars (15 + 360); the last label of each row is made to end there too.
constexpr int kRightEdge = 375;

void WhiteBold(ui::TLabel& label, int left, int top) {
  label.Left = left;
  label.Top = top;
  label.Font.Color = ui::clWhite;
  label.Font.Height = 12;
  label.Font.Style = ui::fsBold;
}

// A used-up quota counts as a full disk: in both cases writing fails until space is freed.
bool IsDiskFull(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

// About how many more megabytes the import needs: what a set-up under way
// needs beyond what the store holds, else a margin for an update.
std::uint64_t SpaceStillNeededMB() {
  constexpr std::uint64_t kMB = 1048576;
  constexpr std::uint64_t kMarginMB = 100;
  const int kind = JVSetupLevel > 90 ? SetupKindOf(JVSetupLevel) : kSetupNone;
  if (kind == kSetupNone) return kMarginMB;
  const std::uint64_t needed = PlanSetup(kind, kSetupNone).neededMB;
  const std::uint64_t held = FolderBytes(JraDataDir) / kMB;
  // Comparing before subtracting keeps the unsigned difference from wrapping when the store holds
  // more than planned. With 5000 needed and 4950 held the difference of 50 is raised to the margin
  // of 100; with 5200 held it is 0 and again becomes 100.
  return std::max(needed > held ? needed - held : 0, kMarginMB);
}

}  // namespace

TJVDownloadForm::TJVDownloadForm() : ui::TForm("TJVDownloadForm") {
  Caption = "データの取り込み";
  OwnerWindow = DummyForm;
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  Cursor = ui::crHourGlass;
  KeyPreview = true;
  SetClientWidth(390);
  SetClientHeight(138);
  WhiteBold(DownloadLbl, 15, 8);
  DownloadBar.SetBounds(15, 26, 360, 16);
  WhiteBold(ReadLbl, 15, 52);
  WhiteBold(ReadLbl2, 15, 52);
  WhiteBold(ReadLbl3, 15, 52);
  ReadBar.SetBounds(15, 70, 360, 16);
  int top = 96;
  // All five start at the same spot; SetNameLabels sets them side by side once they have captions.
  for (ui::TLabel* label : {&NameLbl1, &NameLbl2, &NameLbl3, &NameLbl4, &NameLbl5}) WhiteBold(*label, 15, top);
  NameLbl5.AutoSize = false;
  BufferLstTR.Visible = false;
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnResize = [this] { FormResize(); };
  JVTimer.OnTimer = [this] { JVTimerTimer(); };
}

void TJVDownloadForm::SetNameLabels(const std::array<std::string, 5>& captions) {
  ui::TLabel* labels[] = {&NameLbl1, &NameLbl2, &NameLbl3, &NameLbl4, &NameLbl5};
  int left = NameLbl1.Left;
  for (int i = 0; i < 5; ++i) {
    // The caption goes in before the width is read, because an auto-sized label gets its width
    // from its text. With the first label at 15 and 40 wide, the second starts at 55.
    labels[i]->SetCaption(captions[i]);
    labels[i]->Left = left;
    if (i < 4) left += labels[i]->Width;
  }
  // When the first four captions already run past the edge, the width becomes 0 instead of
  // negative.
  NameLbl5.Width = std::max(0, kRightEdge - NameLbl5.Left);
}

void TJVDownloadForm::PlacePassCounter() {
  ReadLbl2.Left = ReadLbl.Left + ReadLbl.Width;
  ReadLbl3.Left = ReadLbl2.Left + ReadLbl2.Width;
  // Auto-sizing has to be off before the width is set, or the text would decide the width again.
  ReadLbl3.AutoSize = false;
  ReadLbl3.Width = std::max(0, kRightEdge - ReadLbl3.Left);
}

// Compares each control with progress first, so that a slice that changed nothing visible costs no
// repaint in ShowStep.
bool TJVDownloadForm::DrawProgress(const ImportProgress& progress) {
  bool changed = false;
  auto text = [&changed](ui::TLabel& label, const std::string& caption) {
    if (label.Caption == caption) return false;
    label.SetCaption(caption);
    changed = true;
    return true;
  };
  auto bar = [&changed](TProgressBar& progressBar, int position, int max) {
    if (progressBar.Position == position && progressBar.Max == max) return;
    // Max is a plain field; SetPosition is what asks for the redraw, so it comes last.
    progressBar.Max = max;
    progressBar.SetPosition(position);
    changed = true;
  };
  // An empty caption keeps the present title, whereas an empty label text does clear its label.
  if (!progress.caption.empty() && Caption != progress.caption) {
    Caption = progress.caption;
    changed = true;
  }
  text(DownloadLbl, progress.downloadLbl);
  bar(DownloadBar, progress.downloadBar, kDownloadBarRange);
  bool readChanged = text(ReadLbl, progress.readLbl);
  // The |= form calls text() for each label; a short-circuiting || would skip the later labels
  // once one had changed.
  readChanged |= text(ReadLbl2, progress.readLbl2);
  readChanged |= text(ReadLbl3, progress.readLbl3);
  if (readChanged && progress.passCounter) PlacePassCounter();
  bar(ReadBar, progress.readBar, progress.readBarMax);
  const ui::TLabel* names[] = {&NameLbl1, &NameLbl2, &NameLbl3, &NameLbl4, &NameLbl5};
  for (int i = 0; i < 5; ++i) {
    if (names[i]->Caption == progress.nameLbls[i]) continue;
    // One differing name sets all five again, since each label's place depends on the widths
    // before it.
    SetNameLabels(progress.nameLbls);
    changed = true;
    break;
  }
  return changed;
}

void TJVDownloadForm::ShowStep(const ImportStep& step) {
  if (DrawProgress(step.progress)) Repaint();
  const bool asks = step.outcome == ImportOutcome::kAskDiscard;
  // The hourglass goes before any box below comes up, both for an ended run and for a question.
  if (step.outcome == ImportOutcome::kEnded || asks) ui::Screen->SetCursor(ui::crDefault);
  const bool diskFull = step.fileError && IsDiskFull(step.fileError->error);
  // A full disk is left to TellDiskFull further down, so that it does not get two boxes.
  if (step.fileError && !diskFull) ShowStoreFileFault(*step.fileError);
  // On a full disk the settings file cannot be written either; the box of
  // the full disk says what to do about both.
  if (step.settingsNotSaved && !diskFull && !diskFullTold_) ReportIniWriteFailure();
  if (!step.message.empty()) {
    SetMessageLines(step.message);
    const auto lines = static_cast<std::int32_t>(step.message.size());
    if (asks)
      DialogResult = AskYesNo(lines);
    else
      ShowMessageLines(lines);
  }
  switch (step.outcome) {
    case ImportOutcome::kGoOn:
      // A close handled while the slice pumped messages has set the result.
      JVTimer.SetEnabled(ModalResult == ui::mrNone);
      break;
    case ImportOutcome::kDone:
      // The tick has already switched the timer off, so no further slice runs once the result is
      // set.
      ModalResult = 1;
      break;
    case ImportOutcome::kEnded:
      if (diskFull) {
        TellDiskFull(step.fileError->path);
      } else {
        // An end with neither a message nor a file error is not a failure.
        JVDownloadFailed = !step.message.empty() || step.fileError.has_value();
      }
      Close();
      break;
    case ImportOutcome::kHalted:
      // A full disk stops the run as an interrupted one: it goes on from
      // here once there is space.
      if (diskFull) {
        TellDiskFull(step.fileError->path);
        // Idle must be set before Close, or FormCloseQuery would take the run as still going and
        // ask its pause question.
        JVRun.JVState = kJVIdle;
        Close();
      }
      break;
    case ImportOutcome::kAskDiscard:
      if (DialogResult == 1) ui::Screen->SetCursor(ui::crHourGlass);
      // The answer yields a step of its own, shown the same way, so it may bring a message, an
      // error or the end of the run in its turn.
      ShowStep(AnswerDiscard(DialogResult == 1));
      break;
  }
}

void TJVDownloadForm::TellDiskFull(const std::string& path) {
  JVDownloadFailed = true;
  if (diskFullTold_) return;
  // Raised before the box opens, so a further full-disk fault, such as the one FormClose may meet,
  // adds no second box in this run.
  diskFullTold_ = true;
  ui::Screen->SetCursor(ui::crDefault);
  ShowMessage(DiskFullMessage(path, SpaceStillNeededMB()));
}

void TJVDownloadForm::FormCreate() {
  JVRun.JVReadSize = sys::kJVReadSize;
  DropRecBatch();
}

void TJVDownloadForm::FormShow() {
  JVDownloadShown = true;
  // The outcome flags are cleared here and not on closing, because callers read them after the
  // window has gone.
  JVDownloadFailed = false;
  cutOff_ = false;
  diskFullTold_ = false;
  JVTimer.SetEnabled(false);
  SetMainTimerEnabled(false);
  CenterOnActiveWindow(*this);
  SetWindowState(ui::wsNormal);
  if (WaitDepth > 0) ui::Screen->SetCursor(ui::crHourGlass);
  // Taken after the line above, so that under a busy window the cursor put back on closing is the
  // hourglass.
  savedCursor_ = ui::Screen->Cursor();
  DrawProgress(ImportProgress{});
  NameLbl5.Width = 0;
  for (const char* folder : {"/TK", "/RC", "/HN", "/KSSE", "/CHSE", "/BNSE", "/BRSE", "/HNSE1"})
    sys::ForceDirectories(JraDataDir + folder);
  for (char d = '0'; d <= '9'; ++d) sys::ForceDirectories(JraDataDir + "/HNSE2/" + d);
  JVActivated = false;
  // Through this a slice can handle messages while it works, so a close may arrive in the middle
  // of one; ShowStep checks ModalResult for that reason.
  JVRun.processMessages = [] { ui::Application->ProcessMessages(); };
  JVRun.drawProgress = [this](const ImportProgress& progress) {
    DrawProgress(progress);
    Repaint();
  };
  LowerLivePanel();
}

// Runs at each activation, but the part after the JVActivated check runs once per showing.
void TJVDownloadForm::FormActivate() {
  if (WaitForm && WaitForm->Visible) {
    const bool armed = WaitCancelArmed;
    // The cancel flag is lowered for this Close alone and then gets its old value back, so the
    // program's own close does not meet an armed cancel. FormCloseQuery shows the busy window
    // again if it is still wanted.
    WaitCancelArmed = false;
    WaitForm->Close();
    WaitCancelArmed = armed;
    // The busy window's close started the main timer again.
    SetMainTimerEnabled(false);
  }
  Repaint();
  if (JVActivated) return;
  // The two captions differ only in the doubled "。" at the end, which tells which folder is being
  // cleared.
  const std::pair<const char*, const char*> leftovers[] = {{"/HNSE3", "そのままお待ち下さい。"},
                                                           {"/HNSE5", "そのままお待ち下さい。。"}};
  for (const auto& [folder, caption] : leftovers) {
    const std::string path = JraDataDir + folder;
    if (!sys::DirectoryExists(path)) continue;
    Caption = caption;
    ui::Screen->SetCursor(ui::crHourGlass);
    Repaint();
    DeleteFolderFiles(path, false);
    sys::RemoveDir(path);
    ui::Screen->SetCursor(ui::crDefault);
  }
  JVActivated = true;
  // From here on FormResize carries minimising over to the other windows; in the requested mode it
  // only notes the state.
  JVDownloadMode = kJVDownloadActive;
  ui::Screen->SetCursor(ui::crHourGlass);
  if (StartJVRun()) {
    JVTimer.SetEnabled(true);
    return;
  }
  // A run that did not start is put as an ended step, so ShowStep shows the store error and closes
  // the window as for any other failure.
  ImportStep notStarted(ImportOutcome::kEnded);
  notStarted.fileError = LastStoreError();
  ShowStep(notStarted);
}

void TJVDownloadForm::JVTimerTimer() {
  // Off during the slice, so that messages handled inside it cannot start a second slice; ShowStep
  // switches it on again for kGoOn.
  JVTimer.SetEnabled(false);
  JVDownloadPump();
  ShowStep(RunJVSlice());
}

void TJVDownloadForm::FormCloseQuery(bool& canClose) {
  // No slice may run while the question is up. An idle run skips both branches below and closes
  // without being asked.
  JVTimer.SetEnabled(false);
  Repaint();
  const bool running = JVRun.JVState != kJVIdle;
  if (running && ui::Application->Terminated()) {
    // The program is ending: nobody is left to answer the pause question,
    // and a close refused now would leave the window's state up behind a
    // hidden window. The run stops where it is, as a kill would stop it.
    cutOff_ = true;
    if (JVRun.JVState >= kJVStatus && DataService()) DataService()->JVClose();
    JVRun.JVState = kJVIdle;
  } else if (running) {
    ui::Screen->SetCursor(ui::crDefault);
    KakuninHaiDefault = false;
    DialogResult = AskYesNo({"JRA-VANデータの取り込みを一時停止しました。", "取り込みを中止するなら「はい」を",
                             "取り込みを再開するなら「いいえ」を", "お押しください。「Ｅｓｃ」キーでも再開できます。"});
    KakuninHaiDefault = true;
    // Any answer but 1, Esc included, resumes: the timer goes on from the state the run was left
    // in and the close is refused.
    if (DialogResult != 1) {
      ui::Screen->SetCursor(ui::crHourGlass);
      JVTimer.SetEnabled(true);
      canClose = false;
      return;
    }
    if (JVRun.JVState >= kJVStatus && DataService()) {
      ui::Screen->SetCursor(ui::crHourGlass);
      DataService()->JVClose();
    }
    JVRun.JVState = kJVIdle;
    if (JVSetupLevel == 0)
      ShowMessage({"JRA-VANデータの取り込みを中止しました。", "「タヴリン」を使用するには、全てのJRA-VANデータの",
                   "取り込みが必要です。", "初回は１度だけ時間がかかってしまいますので",
                   "就寝前などにおこなうと便利です。お手数お掛けします。"});
  }
  // A finished window closes at once: the service here serves files on this
  // machine, so there is no download the user should see come to its end.
  UpdateNowStamp();
  ui::Screen->SetCursor(savedCursor_);
  if (WaitDepth > 0 && WaitForm) WaitForm->Show();
}

void TJVDownloadForm::FormClose(ui::TCloseAction&) {
  JVDownloadShown = false;
  JVTimer.SetEnabled(false);
  // Both callbacks belong to this showing, and drawProgress holds this window's pointer; they go
  // before the writer is flushed, so nothing draws on a closing window.
  JVRun.processMessages = nullptr;
  JVRun.drawProgress = nullptr;
  // What the writer still holds goes to its files; on a full disk that is
  // the box the run showed already, or the first one.
  if (!ResetRecordWriter()) {
    const StoreError& error = LastStoreError();
    if (IsDiskFull(error.error)) {
      TellDiskFull(error.path);
    } else {
      ShowStoreFileFault(error);
    }
  }
  // The main window is brought back to normal size only when no live panel is open.
  if (ui::TForm* main = ui::Application->MainForm(); main && !CallLink(RaceCardViewEntry.LivePanelOpen))
    main->SetWindowState(ui::wsNormal);
  CallLink(Companions.RestorePickerWindows);
  SetMainTimerEnabled(true);
  CallLink(RaceCardWindowsEntry.RaceDayTick, true);
}

void TJVDownloadForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) Close();
}

void TJVDownloadForm::FormResize() {
  const bool minimized = WindowState() == ui::wsMinimized;
  if (JVDownloadMode != kJVDownloadRequested && !JVDownloadResizeGuard) {
    // Only a change of state acts: a resize that leaves the window minimised, or leaves it open,
    // passes nothing on.
    if (minimized && !wasMinimized_)
      MinimizeAllForms(true);
    else if (!minimized && wasMinimized_)
      RestoreAllForms(true);
  }
  // Noted even when the block above is skipped, so that the next resize is compared with the true
  // state.
  wasMinimized_ = minimized;
}

bool DownloadCutOff() { return JVDownloadForm && JVDownloadForm->CutOff(); }

bool DownloadToldDiskFull() { return JVDownloadForm && JVDownloadForm->DiskFullTold(); }

void ResetDownloadWindowGlobals() {
  JVDownloadShown = false;
  JVDownloadFailed = false;
  JVDownloadResizeGuard = false;
  JVActivated = false;
}

int ShowJVDownload() {
  // Must be set before ShowModal, since FormActivate turns it to active during the call.
  JVDownloadMode = kJVDownloadRequested;
  return JVDownloadForm ? JVDownloadForm->ShowModal() : ui::mrCancel;
}

void RepaintLivePanel() {
  ui::TForm* live = CallLink(RaceCardViewEntry.LivePanel);
  if (CallLink(RaceCardViewEntry.LivePanelOpen) && live) live->Repaint();
}

}  // namespace tavrin
