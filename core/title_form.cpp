#include "core/title_form.h"

#include "core/folders.h"
#include "core/program_clock.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/web_form.h"
#include "core/window_placement.h"
#include "sys/temp_files.h"
#include "ui/application.h"

namespace tavrin {

namespace {

// The version text counts only when it came within this time of the start.
constexpr std::uint32_t kVersionWaitMs = 1000;

}  // namespace

TTitleForm::TTitleForm() : ui::TForm("TTitleForm") {
  Caption = "          起動しています 少しお待ち下さい...";
  BorderStyle = ui::bsSingle;
  BorderIcons = 0;
  Color = ui::clGreen;
  SetClientWidth(309);
  SetClientHeight(153);
  NameLbl.Font.Height = 20;
  NameLbl.Font.Style = ui::fsBold;
  NameLbl.Font.Color = ui::clWhite;
  NameLbl.SetCaption("Tavrin of Nalve");
  NameLbl.Left = (309 - NameLbl.Width) / 2;
  NameLbl.Top = 44;
  KanaLbl.Font.Height = 16;
  KanaLbl.Font.Color = ui::clWhite;
  KanaLbl.SetCaption("－タヴリン－");
  KanaLbl.Left = (309 - KanaLbl.Width) / 2;
  KanaLbl.Top = 84;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  Timer.OnTimer = [this] { TimerTimer(); };
}

void TTitleForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
}

void TTitleForm::FormActivate() {
  Repaint();
  if (workStarted_) return;
  workStarted_ = true;
  ui::Screen->SetCursor(ui::crHourGlass);
  startTick_ = ProgramTick();
  DeleteFolderFiles(TempDir, false);
  // Saves cut off by a kill left their temporary files behind, anywhere in
  // the program folder, and rewrites of the store's index files of earlier
  // versions theirs: the walk over the store runs in the title's time.
  sys::RemoveStaleTempFiles(ExeDir, JraDataDir);
  // The archiver is part of the program (sys/lha).
  ArcFile = std::make_unique<sys::TArchiveFile>();
  ArcFile->ArchiverType = sys::atLha;
  LhaDllExists = true;
  NewVersionFound = false;
  NewVersionNo = 0;
  if (VerCheckSkipNo != -1) CheckNewVersion();
  if (TitleStartupLoads) TitleStartupLoads();
  Timer.SetEnabled(true);
}

void TTitleForm::CheckNewVersion() {
  const std::string url = VersionTextUrl();
  if (!WebForm || url.empty()) return;
  const std::uint32_t spent = ProgramTick() - startTick_;
  if (spent >= kVersionWaitMs) return;
  WebDocComplete = false;
  WebForm->WebB0.Navigate(url, static_cast<long>(kVersionWaitMs - spent));
  if (!WebDocComplete || ProgramTick() - startTick_ > kVersionWaitMs) return;
  const std::optional<THtmlDocument> document = WebForm->WebB0.GetDocument();
  if (!document) return;
  const std::string body = document->BodyHtml();
  const std::string line = body.substr(0, body.find_first_of("\r\n"));
  const size_t p = line.find("Tavrin");
  if (p == std::string::npos) return;
  const std::int32_t n = ValInt(line.substr(p + 6, 3));
  if (n <= 0) return;
  const std::int32_t own = ValInt(ProgramVersion.substr(0, 1) + ProgramVersion.substr(2, 2));
  if (n > own) {
    NewVersionFound = true;
    NewVersionNo = n;
  }
}

void TTitleForm::TimerTimer() {
  if (ProgramTick() - startTick_ < 1500) return;
  Timer.SetEnabled(false);
  ModalResult = ui::mrOk;
}

void ResetTitleGlobals() {
  TitleForm = nullptr;
  LhaDllExists = false;
  ArcFile.reset();
  NewVersionFound = false;
  NewVersionNo = 0;
  NewJVDataFound = false;
}

}  // namespace tavrin
