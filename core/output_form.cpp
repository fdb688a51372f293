/*
 * Formats a table of strings as aligned text lines or as CSV lines, and shows it in a window that
 * can save either form. SetRows comes first: it stores the rows, already masked unless told
 * otherwise, and fills the preview from them. Both save buttons format those same stored rows
 * again, so a saved file masks exactly what the preview masks. Save then runs the file dialog and
 * reports the result.
 */
#include "core/output_form.h"

#include <algorithm>
#include <utility>

#include "core/folders.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "sys/whole_file.h"
#include "ui/dialogs.h"

namespace tavrin {

namespace {

// s without its blanks: half-width ones at both ends, full-width ones at
// the end (the padding of the names).
std::string Trimmed(const std::string& s) {
  const size_t from = s.find_first_not_of(' ');
  // A cell of blanks only ends here; going on, substr would be called with npos and throw.
  if (from == std::string::npos) return "";
  const std::string t = TrimRightZen(s.substr(from, s.find_last_not_of(' ') - from + 1));
  // Cutting full-width blanks can uncover half-width ones before them, so the end is trimmed
  // again.
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

// A comma or a quote makes the cell quoted, with each inner quote doubled: 1,200円 becomes
// "1,200円", and a"b becomes "a""b".
std::string CsvCell(const std::string& cell) {
  const std::string s = Trimmed(cell);
  if (s.find_first_of(",\"") == std::string::npos) return s;
  std::string quoted = "\"";
  for (char c : s) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

std::vector<std::string> OutputTextLines(const std::vector<std::vector<std::string>>& rows) {
  std::vector<size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length; the widths grow to the longest row and keep what was measured so
    // far.
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Trimmed(row[c]).size());
  }
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string cell = Trimmed(row[c]);
      const std::string pad(widths[c] - cell.size(), ' ');
      // In a column 6 wide, 500 comes out as two separating blanks, three of padding and the
      // number.
      line += c == 0 ? cell + pad : "  " + pad + cell;
    }
    // Drops the padding of empty last cells. For a line of blanks npos + 1 is 0, which leaves an
    // empty line.
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  return lines;
}

std::vector<std::string> OutputCsvLines(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) line += (c ? "," : "") + CsvCell(row[c]);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::vector<std::string>> MaskOutputAmounts(std::vector<std::vector<std::string>> rows) {
  // Starts at 1 because row 0 is the header.
  for (size_t r = 1; r < rows.size(); ++r)
    for (size_t c = 1; c <= 2 && c < rows[r].size(); ++c) {
      std::string& cell = rows[r][c];
      // An empty cell stays empty, so a missing amount does not look like a hidden one.
      if (Trimmed(cell).empty()) continue;
      const std::string unit = cell.ends_with("円") ? "円" : "";
      cell = kOutputMask + unit;
    }
  return rows;
}

TOutputForm::TOutputForm() : ui::TForm("TOutputForm") {
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::RGB(0, 96, 48);
  Font.Name = "ＭＳ ゴシック";
  Font.Height = 12;
  SetClientWidth(640);
  SetClientHeight(480);
  PreviewMemo.SetBounds(4, 4, 632, 436);
  // Fixed pitch, so that the columns of the text lines line up.
  PreviewMemo.Font.Name = "ＭＳ ゴシック";
  PreviewMemo.Font.Height = 12;
  PreviewMemo.ReadOnly = true;
  PreviewMemo.WordWrap = false;
  PreviewMemo.ScrollBars = ui::ssBoth;
  const std::pair<ui::TButton*, const char*> buttons[] = {
      {&TextBtn, "テキスト保存"}, {&CsvBtn, "CSV保存"}, {&TojiruBtn, "閉じる"}};
  int left = 4;
  for (const auto& [button, caption] : buttons) {
    button->SetBounds(left, 448, 100, 25);
    button->Caption = caption;
    left += 108;
  }
  // Moves the close button from the row's third place (220) to the right, ending at 636 like the
  // memo.
  TojiruBtn.Left = 536;
  TextBtn.OnClick = [this] { TextBtnClick(); };
  CsvBtn.OnClick = [this] { CsvBtnClick(); };
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  OnShow = [this] { CenterOnActiveWindow(*this); };
}

void TOutputForm::SetRows(std::vector<std::vector<std::string>> rows, bool amountsAsIs) {
  // Masking happens before storing: the form keeps no real amounts, and Rows() returns the masked
  // ones too.
  rows_ = amountsAsIs ? std::move(rows) : MaskOutputAmounts(std::move(rows));
  PreviewMemo.Lines.Clear();
  for (const std::string& line : OutputTextLines(rows_)) PreviewMemo.Lines.Add(line);
}

void TOutputForm::TextBtnClick() {
  if (UIReady) Save(OutputTextLines(rows_), "txt", "テキストファイル (*.txt)|*.txt");
}

void TOutputForm::CsvBtnClick() {
  if (UIReady) Save(OutputCsvLines(rows_), "csv", "CSVファイル (*.csv)|*.csv");
}

void TOutputForm::TojiruBtnClick() { ModalResult = ui::mrCancel; }

void TOutputForm::Save(const std::vector<std::string>& lines, const char* ext, const char* filter) {
  ui::TSaveDialog dialog;
  dialog.DefaultExt = ext;
  dialog.Title = Caption + "（ファイルに保存）";
  dialog.Filter = filter;
  dialog.InitialDir = ExchangeFolder();
  dialog.FileName = ExchangeFolder() + "/Tavrin-Shuushi." + ext;
  // Cancelling writes nothing and shows no message.
  if (!dialog.Execute()) return;
  RememberExchangeFolder(dialog.FileName);
  Update();
  if (sys::WriteLines(dialog.FileName, lines))
    ShowMessage({"ファイルに保存しました。", dialog.FileName});
  else
    ShowMessage({"ファイルに保存できませんでした。", dialog.FileName});
}

}  // namespace tavrin
