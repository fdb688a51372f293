/*
 * Runs a modal window that sends one of three sources to the printer, a text file or a CSV file.
 * The caption alone picks the source, so it has to be set before ShowModal: FormShow chooses the
 * starting route by it, and the line makers and the proposed file name compare it again. The
 * output button calls the method of the checked route, whose bool decides whether the window
 * closes. The lines are made only once the dialog is accepted, from the source as its entry link
 * gives it at that moment.
 */
#include "exchange/windows/output_form.h"

#include "betting/windows/entry.h"
#include "core/folders.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/output_sources.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "exchange/output_lines.h"
#include "exchange/windows/output_print.h"
#include "home/windows/entry.h"
#include "prediction/prediction_file_name.h"
#include "racecard_view/entry.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/printers.h"

namespace tavrin {
namespace {

// A link that is not set yields a default-constructed source, so the line makers work on an empty
// model. Calling an empty std::function would throw std::bad_function_call instead.
template <class Source>
Source SourceOf(const std::function<Source()>& link) {
  return link ? link() : Source{};
}

// Both file routes share this body. ext comes without its dot, and make is called with the caption
// only after the dialog was accepted, so a cancelled dialog costs no line making.
bool SaveOutput(TOutputForm& form, const char* ext, const char* title,
                std::vector<std::string> (*make)(const std::string&)) {
  ui::TSaveDialog dialog;
  dialog.DefaultExt = ext;
  dialog.Title = title;
  // The first letter is enough to tell the filters apart, as the two callers pass "txt" and "csv";
  // an extension with another first letter would get the CSV filter.
  dialog.Filter = std::string(ext[0] == 't' ? "テキストファイル (*.txt)|*.txt" : "CSVファイル (*.csv)|*.csv");
  dialog.InitialDir = ExchangeFolder();
  dialog.FileName = DefaultOutputName(form.Caption, std::string(".") + ext);
  if (!dialog.Execute()) return true;
  // Comes before the write, so the chosen folder is handed on even when the write then fails.
  RememberExchangeFolder(dialog.FileName);
  form.Repaint();
  RepaintMainWindow();
  if (sys::WriteLines(dialog.FileName, make(form.Caption))) return true;
  ShowMessage({"ファイルに保存できませんでした。", dialog.FileName});
  return false;
}

}  // namespace

TOutputForm::TOutputForm() : ui::TForm("TOutputForm") {
  Caption = "出力";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  SetClientWidth(361);
  SetClientHeight(228);
  HouhouGrp.Caption = "出力方法";
  HouhouGrp.Font.Height = 15;
  HouhouGrp.Font.Style = ui::fsBold;
  HouhouGrp.Font.Color = ui::clWhite;
  HouhouGrp.SetBounds(8, 4, 345, 100);
  const std::pair<ui::TRadioButton*, const char*> routes[] = {
      {&HouhouPrinterBtn, "プリンタで印刷"},
      {&HouhouTextBtn, "テキストファイル（．ｔｘｔ）で出力"},
      {&HouhouCsvBtn, "表計算ソフトで読み込める形（．ｃｓｖ）で出力"}};
  // The three buttons land at 22, 46 and 70 inside the group; the last one ends at 92 of the
  // group's 100 pixels.
  int top = 22;
  for (const auto& [button, caption] : routes) {
    button->Caption = caption;
    button->Font.Color = ui::clWhite;
    button->SetBounds(16, top, 320, 22);
    top += 24;
  }
  const std::pair<ui::TLabel*, const char*> notices[] = {
      {&ChuuiLbl1, "※出力したファイルは、個人で楽しむ範囲でご利用ください。"},
      {&ChuuiLbl2, "※商用での利用はご遠慮ください。"},
      {&ChuuiLbl3, "※ホームページやネット上の掲示板などへの"},
      {&ChuuiLbl4, "　転載はご遠慮ください。"}};
  // From here top counts in the window, no longer in the group: the notices land at 112, 129, 146
  // and 163, and the last ends at 177, above the buttons at 190.
  top = 112;
  for (const auto& [label, caption] : notices) {
    label->SetCaption(caption);
    label->Font.Color = ui::clWhite;
    label->SetBounds(12, top, 340, 14);
    top += 17;
  }
  ShutsuryokuBtn.Caption = "出力";
  ShutsuryokuBtn.Font.Style = ui::fsBold;
  ShutsuryokuBtn.Default = true;
  ShutsuryokuBtn.SetBounds(96, 190, 80, 28);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(186, 190, 80, 28);
  ShutsuryokuBtn.OnClick = [this] { ShutsuryokuBtnClick(); };
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
}

// With no button checked the result is -1; ShutsuryokuBtnClick then runs no route and closes the
// window with mrOk.
int TOutputForm::Route() const {
  if (HouhouCsvBtn.Checked()) return kRouteCsv;
  if (HouhouTextBtn.Checked()) return kRouteText;
  return HouhouPrinterBtn.Checked() ? kRoutePrinter : -1;
}

// Sets all three buttons on each call, so at most one stays checked; a value outside the three
// constants clears them all.
void TOutputForm::SetRoute(int route) {
  HouhouPrinterBtn.SetChecked(route == kRoutePrinter);
  HouhouTextBtn.SetChecked(route == kRouteText);
  HouhouCsvBtn.SetChecked(route == kRouteCsv);
}

void TOutputForm::FormShow() {
  CenterOnActiveWindow(*this);
  KeepOnScreen(*this);
  // The balance starts on the text route, any other caption on the printer; this is set anew at
  // each showing.
  SetRoute(Caption == kOutputBalanceCaption ? kRouteText : kRoutePrinter);
  FocusIfVisible(ShutsuryokuBtn);
}

void TOutputForm::ShutsuryokuBtnClick() {
  bool close = true;
  switch (Route()) {
    case kRouteText: close = SaveOutputText(); break;
    case kRouteCsv: close = SaveOutputCsv(); break;
    case kRoutePrinter: close = PrintOutput(); break;
    default: break;
  }
  // Setting ModalResult ends the modal showing, so it is left alone after a failure and the user
  // can try again or choose another route.
  if (close) ModalResult = ui::mrOk;
}

void TOutputForm::TojiruBtnClick() { ModalResult = ui::mrCancel; }

bool TOutputForm::PrintOutput() {
  // Takes over when there is no main window to lend its dialog; as a local it outlives the
  // reference bound to it below.
  ui::TPrintDialog standIn;
  standIn.Options = ui::poWarning;
  ui::TPrintDialog& dialog = MainForm ? MainForm->PrintDlg : standIn;
  ui::TPrinter& printer = ui::Printer();
  // Without a printer the dialog only warns: the window stays, so that a
  // file route can be chosen.
  if (!dialog.Execute()) return printer.Installed();
  Repaint();
  RepaintMainWindow();
  printer.Title = Caption;
  // Covers the making of the lines as well as the printing. PrintOutputLines aborts its own job
  // before it throws on, so only the message is left to show here.
  try {
    PrintOutputLines(printer, OutputPrintedLines(MakeOutputLines(Caption)));
  } catch (const std::exception& e) {
    ui::Application->ShowException(e.what());
    return false;
  }
  return true;
}

bool TOutputForm::SaveOutputText() {
  return SaveOutput(*this, "txt", "テキストファイルで出力（ファイル名の「.txt」は省略できます）", MakeOutputLines);
}

bool TOutputForm::SaveOutputCsv() {
  return SaveOutput(*this, "csv", "ＣＳＶファイルで出力（ファイル名の「.csv」は省略できます）", MakeOutputCsvLines);
}

std::vector<std::string> MakeOutputLines(const std::string& caption) {
  if (caption == kOutputRaceCaption) return RaceOutputLines(SourceOf(RaceCardViewEntry.RaceOutputSource));
  if (caption == kOutputDayCaption) return DayOutputLines(SourceOf(HomeEntry.DayOutputSource));
  if (caption == kOutputBalanceCaption)
    return BalanceOutputLines(SourceOf(BettingEntry.BalanceOutputSource), KingakuSonomama);
  return OutputClosingLines();
}

std::vector<std::string> MakeOutputCsvLines(const std::string& caption) {
  if (caption == kOutputRaceCaption) return RaceOutputCsvLines(SourceOf(RaceCardViewEntry.RaceOutputSource));
  if (caption == kOutputDayCaption) return DayOutputCsvLines(SourceOf(HomeEntry.DayOutputSource));
  if (caption == kOutputBalanceCaption)
    return BalanceOutputCsvLines(SourceOf(BettingEntry.BalanceOutputSource), KingakuSonomama);
  return OutputClosingLines();
}

std::string DefaultOutputName(const std::string& caption, const std::string& ext) {
  if (caption == kOutputDayCaption) return "予想" + SourceOf(HomeEntry.DayOutputSource).raceHiduke + ext;
  if (caption == kOutputRaceCaption) {
    const OutputRaceSource race = SourceOf(RaceCardViewEntry.RaceOutputSource);
    // The year is put in front only when raceHondai is filled: a raceHiduke starting with "2024"
    // and the raceName "有馬記念" give "2024有馬記念.txt". An empty raceHiduke is no error, since
    // substr(0, 4) of it is empty.
    const std::string year = race.raceHondai.empty() ? "" : race.raceHiduke.substr(0, 4);
    const std::string name = FileNameSafe(year + race.raceName);
    return (name.empty() ? std::string("新しいファイル") : name) + ext;
  }
  if (caption == kOutputBalanceCaption) {
    const OutputBalanceSource balance = SourceOf(BettingEntry.BalanceOutputSource);
    // koumoku counts from 0 and the file name from 1: today "20241231" with koumoku 0 gives
    // "収支20241231-1.txt".
    return "収支" + balance.today + "-" + std::to_string(balance.koumoku + 1) + ext;
  }
  return "新しいファイル" + ext;
}

void ShowOutputForm(const std::string& caption) {
  TOutputForm form;
  form.DoCreate();
  form.Caption = caption;
  form.ShowModal();
}

}  // namespace tavrin
