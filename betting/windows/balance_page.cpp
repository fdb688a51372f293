#include "betting/windows/balance_page.h"

#include <optional>
#include <string>
#include <vector>

#include "betting/windows/balance_tab.h"
#include "betting/windows/shuushi_days.h"
#include "betting/windows/shuushi_reports.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/shared_files.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

void OpenShuushiPage() {
  TShuushiTab* t = MainForm ? MainForm->ShuushiTab : nullptr;
  if (!t) return;
  t->ISeirekiBox.Items.Clear();
  const std::string yearList = JraDataDir + "/Seireki.dat";
  if (sys::FileExists(yearList)) {
    const std::optional<std::vector<std::string>> lines = sys::ReadLines(yearList);
    if (!lines) ReportShuushiFault("年度ファイルを読み込めません。\n" + yearList);
    for (const std::string& line : lines.value_or(std::vector<std::string>{})) t->ISeirekiBox.Items.Add(line);
  }
  if (ShuushiYearIndex == -1 && t->ISeirekiBox.Items.Count() > 0) ShuushiYearIndex = 0;
  t->ISeirekiBox.SetItemIndex(ShuushiYearIndex);
  FillShuushiDays();
  FocusIfVisible(t->IShutsuGrid);
}

}  // namespace tavrin
