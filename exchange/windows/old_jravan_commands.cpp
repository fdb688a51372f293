// The four commands of the old-format export window: the window's side of
// OldJravanCommandHost, around the logic of exchange/old_jravan_commands_logic.
#include <optional>

#include "core/keep_awake.h"
#include "core/lha_prompt.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/wait.h"
#include "core/wait_form.h"
#include "exchange/windows/oj_kekka_form.h"
#include "exchange/windows/old_jravan_form.h"
#include "exchange/old_jravan_masshou.h"
#include "exchange/old_jravan_run_files.h"
#include "store/windows/store_faults_run.h"

namespace tavrin {
namespace {

// Carries out on the window what the command logic asks for. Each button handler makes its own
// host on the stack, so the files read and the keep-awake state last for one command and are not
// carried into the next. The form is held by reference and must outlive the host.
class WindowHost : public OldJravanCommandHost {
 public:
  explicit WindowHost(TOldJravanForm& form) : form_(form) {}

  std::vector<std::string> Years() override {
    std::vector<std::string> years;
    for (int i = 0; i < form_.SeirekiBox.Items.Count(); ++i) {
      const std::string line = form_.SeirekiBox.Items[i];
      // A line that is too short gives an empty string instead of being left out, so that
      // positions in the result stay equal to the positions in the year box that ShowYear takes.
      years.push_back(line.size() >= 5 ? line.substr(1, 4) : std::string());
    }
    return years;
  }
  // The shared index is set first because LoadOldJravanYears selects the year by it and refills
  // the grid and FileLines. The rows are read only after that. Row 0 is the header, so rows[1] is
  // the first day shown, and the size test covers a grid with nothing below the header.
  OldJravanYearDays ShowYear(std::int32_t index) override {
    OldJravanYearIndex = index;
    form_.LoadOldJravanYears();
    const std::vector<OldJravanGridRow> rows = form_.GridRows();
    return {form_.FileLines, rows.size() > 1 && rows[1].weekday == "特"};
  }
  std::string DayKinds(const std::string& date) override { return OldJravanDayKinds(date); }
  OldJravanDayOutcome Generate(const OldJravanDayRequest& request) override {
    return GenerateOldJravanDay(files_, request);
  }
  std::vector<std::string> Masshou(const std::string& year, StoreFaults& faults) override {
    return GenerateMasshouArchive(year, faults);
  }
  void Message(const std::vector<std::string>& lines) override { ShowMessage(lines); }
  bool AskYesNo(const std::vector<std::string>& lines) override {
    // The namespace is needed: the bare name would find this member and not the free function.
    return tavrin::AskYesNo(SetMessageLines(lines)) == 1;
  }
  std::int32_t AskGap(const std::vector<std::string>& lines) override {
    // The captions are shared variables and not arguments, so they are set before the question is
    // asked.
    SelCaption1 = "はい";
    SelCaption2 = "今週のみ";
    return AskChoice(SetMessageLines(lines), 2, 1, 1, 0);
  }
  void ArchiverMissing() override { ShowUnlhaNeeded("旧JRA-VANデータの生成には"); }
  void BeginRun() override {
    BeginWait(kOldJravanBusy);
    // The optional lets the keep-awake object live from BeginRun to EndRun, across separate calls;
    // EndRun undoes the two steps in reverse order.
    awake_.emplace("旧JRA-VANデータを生成しています");
  }
  void EndRun() override {
    awake_.reset();
    EndWait();
  }
  void RunAndTellFaults(const std::function<StoreFaults()>& run) override { DoAndTellStoreFaults(run); }
  void Progress(const std::string& text) override {
    if (WaitForm) WaitForm->SetProgress(text);
  }
  void ShowResult() override { ShowOldJravanResult(); }
  void SaveSettings() override { SaveIniFile(); }
  void FocusClose() override { FocusIfVisible(form_.TojiruBtn); }

 private:
  TOldJravanForm& form_;
  // The store's files read once for the whole run.
  OldJravanRunFiles files_;
  std::optional<KeepAwake> awake_;
};

}  // namespace

// Keeps grid numbering: element 0 stands for the header and stays empty, so element r is grid row
// r. Column 2, the race count, is left out, and venues 0 to 2 come from columns 3 to 5. Unused
// rows are included and hold blanks.
std::vector<OldJravanGridRow> TOldJravanForm::GridRows() const {
  std::vector<OldJravanGridRow> rows(static_cast<std::size_t>(ShutsuGrid.RowCount()));
  for (int r = 1; r < ShutsuGrid.RowCount(); ++r) {
    OldJravanGridRow& row = rows[static_cast<std::size_t>(r)];
    row.date = ShutsuGrid.Cells(0, r);
    row.weekday = ShutsuGrid.Cells(1, r);
    for (int v = 0; v < 3; ++v) row.venues[static_cast<std::size_t>(v)] = ShutsuGrid.Cells(3 + v, r);
  }
  return rows;
}

std::string TOldJravanForm::ShownYear() const {
  // The index is -1 when no year is chosen; that and an index past the end give an empty year.
  if (OldJravanYearIndex < 0 || OldJravanYearIndex >= SeirekiBox.Items.Count()) return {};
  const std::string line = SeirekiBox.Items[OldJravanYearIndex];
  return line.size() >= 5 ? line.substr(1, 4) : std::string();
}

void TOldJravanForm::KonshuuBtnClick() {
  WindowHost host(*this);
  RunOldJravanKonshuu(host);
}

void TOldJravanForm::SelectBtnClick() {
  WindowHost host(*this);
  if (!CheckOldJravanReady(host)) return;
  const ui::TGridRect selection = ShutsuGrid.Selection();
  // The selection counts in grid rows, which fit the numbering of GridRows without conversion. The
  // bottom row is passed before the top one.
  GenerateOldJravanRows(host, GridRows(), ShownYear(), selection.Bottom, selection.Top);
}

void TOldJravanForm::AllBtnClick() {
  WindowHost host(*this);
  RunOldJravanAll(host, GridRows(), ShownYear());
}

void TOldJravanForm::MasshouBtnClick() {
  WindowHost host(*this);
  RunOldJravanMasshou(host, ShownYear());
}

}  // namespace tavrin
