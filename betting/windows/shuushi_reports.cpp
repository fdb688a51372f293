/*
 * Tells the user of failed file operations and unreadable ticket lines; without an application
 * object or without faults, nothing is shown.
 */
#include "betting/windows/shuushi_reports.h"

#include "core/message_windows.h"
#include "ui/application.h"

namespace tavrin {

void ReportShuushiFault(const std::string& message) {
  if (ui::Application) ui::Application->ShowException(message);
}

void ReportKaimeFaults(const std::vector<LineFault>& faults) {
  if (faults.empty()) return;
  ShowMessage(LineFaultMessage({"次の買い目は読めないため、集計に含めていません。", "（ファイルはそのまま残します）"}, faults));
}

}  // namespace tavrin
