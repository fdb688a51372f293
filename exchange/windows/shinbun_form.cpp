/*
 * Shows a drawn newspaper page as a scrolling picture above a fixed button bar, and prints it or
 * saves it as a BMP file. ShowShinbunPage keeps the order: create, draw, then show, so that the
 * buttons find a finished page together with the file name and runner count DrawPage noted.
 * Printing stretches the shown picture itself, while saving first builds a separate picture in the
 * hidden HozonImg.
 */
#include "exchange/windows/shinbun_form.h"

#include <exception>

#include "core/folders.h"
#include "core/main_form.h"
#include "core/shared_files.h"
#include "core/wait.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "exchange/shinbun_page.h"
#include "exchange/shinbun_texts.h"
#include "store/windows/store_faults_run.h"
#include "ui/application.h"
#include "ui/printers.h"

namespace tavrin {

// Takes the frame off the outer size, then chains the buttons 73 pixels apart from a point 220
// left of the bar's right end. A width of 1014 with a frameWidth of 6 gives a bar of 1008 and
// buttons at 788, 861 and 934, the places the constructor also gives them.
ShinbunBarLayout ShinbunBarFor(std::int32_t width, std::int32_t height, std::int32_t frameWidth,
                               std::int32_t frameHeight) {
  ShinbunBarLayout bar;
  bar.barWidth = width - frameWidth;
  bar.tojiruLeft = bar.barWidth - 220;
  bar.hozonLeft = bar.tojiruLeft + 73;
  bar.insatsuLeft = bar.hozonLeft + 73;
  bar.barTop = height - frameHeight - 31;
  return bar;
}

TShinbunForm::TShinbunForm() : ui::TForm("TShinbunForm") {
  Caption = "競馬新聞の印刷";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMaximize;
  Color = ui::clWhite;
  SetClientWidth(1008);
  SetClientHeight(680);

  ShinbunImg.SetBounds(3, 4, kShinbunWidth, kShinbunHeight);
  // Includes the image's offset of 3 and 4, so that the scrolled area reaches the page's right and
  // lower edges.
  ContentExtent = ui::TPoint{3 + kShinbunWidth, 4 + kShinbunHeight};
  // Stays hidden: it only holds the picture that HozonBtnClick builds and writes to the file.
  HozonImg.SetBounds(3, 4, 32, 32);
  HozonImg.Visible = false;
  ButtonPnl.SetBounds(0, 650, 1010, 32);
  ButtonPnl.Color = ui::clGreen;
  ButtonPnl.BevelOuter = ui::bvNone;
  // The page scrolls; the buttons stay in view below it.
  ButtonPnl.Align = ui::alBottom;
  const std::pair<ui::TButton*, const char*> buttons[] = {
      {&TojiruBtn, "閉じる"}, {&HozonBtn, "画像保存"}, {&InsatsuBtn, "印刷"}};
  std::int32_t left = 788;
  for (const auto& [button, caption] : buttons) {
    button->Caption = caption;
    button->SetBounds(left, 3, 72, 25);
    left += 73;
  }
  TojiruBtn.Cancel = true;
  InsatsuBtn.Default = true;

  SaveDlg.DefaultExt = "bmp";
  SaveDlg.Title = "競馬新聞をBMP画像で保存（ファイル名の「.bmp」は省略できます）";
  SaveDlg.Filter = "BMP画像 (*.bmp)|*.bmp";

  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  // Hands over the outer size the window already has; the returned bool is dropped, so the call
  // only places the bar and its buttons.
  OnResize = [this] { FormCanResize(Width, Height); };
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  HozonBtn.OnClick = [this] { HozonBtnClick(); };
  InsatsuBtn.OnClick = [this] { InsatsuBtnClick(); };
}

// Can run more than once for one window, when the drawing is repeated after a repair; each run
// sets the name and the runner count afresh.
StoreFaults TShinbunForm::DrawPage(const ShinbunCard& card, const std::string& settingName) {
  StoreFaults faults = DrawShinbunPage(ShinbunImg.Picture(), card, settingName, [] {
    if (WaitForm) WaitPump();
  });
  saveName_ = ShinbunFileName(card.RaceHiduke, card.RaceName);
  runners_ = card.RunnerCount;
  return faults;
}

void TShinbunForm::FormShow() {
  CenterOnMainWindow(*this);
  // Has to follow the centring, which may put part of so large a window past the screen's edge.
  KeepOnScreen(*this);
  SetWindowState(ui::wsNormal);
}

void TShinbunForm::FormActivate() { Repaint(); }

void TShinbunForm::InsatsuBtnClick() {
  ui::TPrintDialog standIn;
  standIn.Options = ui::poWarning;
  ui::TPrintDialog& dialog = MainForm ? MainForm->PrintDlg : standIn;
  if (!dialog.Execute()) return;
  Repaint();
  RepaintMainWindow();
  ui::TPrinter& printer = ui::Printer();
  try {
    printer.Title = "競馬新聞";
    printer.BeginDoc();
    // Fills the whole page the printer reports without keeping the picture's proportions, so the
    // print takes the shape of the paper.
    printer.Canvas().StretchDraw(ui::Rect(0, 0, printer.PageWidth(), printer.PageHeight()), ShinbunImg.Picture());
    printer.EndDoc();
  } catch (const std::exception& e) {
    // Reached from any step above, BeginDoc included; the job is dropped before the message is
    // shown, and the window stays open.
    printer.Abort();
    ui::Application->ShowException(e.what());
  }
}

void TShinbunForm::HozonBtnClick() {
  // Set at every click, so each save starts from the desktop and the proposed name again, whatever
  // folder was chosen before.
  SaveDlg.InitialDir = DesktopDir;
  SaveDlg.FileName = DesktopDir + "/" + saveName_;
  if (!SaveDlg.Execute()) return;
  Repaint();
  RepaintMainWindow();
  MakeShinbunSaveImage(ShinbunImg.Picture(), runners_, HozonImg.Picture());
  if (!HozonImg.Picture().SaveToFile(SaveDlg.FileName)) {
    ui::Application->ShowException("ファイルに書き込めません: " + SaveDlg.FileName);
    // Leaves before the focus moves, so the close button gets it only after a successful save.
    return;
  }
  FocusIfVisible(TojiruBtn);
}

void TShinbunForm::TojiruBtnClick() { Close(); }

bool TShinbunForm::FormCanResize(std::int32_t newWidth, std::int32_t newHeight) {
  const ShinbunBarLayout bar = ShinbunBarFor(newWidth, newHeight, FrameWidth(), FrameHeight());
  ButtonPnl.Width = bar.barWidth;
  ButtonPnl.Top = bar.barTop;
  TojiruBtn.Left = bar.tojiruLeft;
  HozonBtn.Left = bar.hozonLeft;
  InsatsuBtn.Left = bar.insatsuLeft;
  return true;
}

void ShowShinbunPage(const ShinbunCard& card, const std::string& settingName) {
  TShinbunForm form;
  form.DoCreate();
  ShinbunForm = &form;
  try {
    // The damage the page met, once, before it shows: a runner it touches
    // shows no tally; drawn again once the damage is mended.
    DoAndTellStoreFaults([&] { return form.DrawPage(card, settingName); });
  } catch (...) {
    // form is destroyed as the exception leaves, so the global pointer must be cleared first or it
    // would point to a dead window.
    ShinbunForm = nullptr;
    throw;
  }
  form.ShowModal();
  ShinbunForm = nullptr;
  RepaintMainWindow();
}

}  // namespace tavrin
