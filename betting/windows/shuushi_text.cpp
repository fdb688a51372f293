/*
 * Formats the balance figures as padded numbers and whole percentages, and reports what could not
 * be read.
 */
#include "betting/windows/shuushi_text.h"

#include "core/message_windows.h"
#include "ui/application.h"

namespace tavrin {

std::string ShuushiAmount(std::int64_t n, size_t width) {
  const std::string digits = std::to_string(n);
  // 1200 in width 7 gets three spaces in front.
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

std::int64_t ShuushiRate(std::int64_t part, std::int64_t whole) {
  if (whole < 1) return 0;
  // Adding 0.5 before the cut rounds amounts of 0 and up: 2 of 3 gives 67.16 and so 67.
  return static_cast<std::int64_t>(static_cast<double>(part) / static_cast<double>(whole) * 100.0 + 0.5);
}

void ReportShuushiFault(const std::string& message) {
  if (ui::Application) ui::Application->ShowException(message);
}

void ReportKaimeFaults(const std::vector<LineFault>& faults) {
  if (faults.empty()) return;
  ShowMessage(LineFaultMessage({"次の買い目は読めないため、集計に含めていません。", "（ファイルはそのまま残します）"}, faults));
}

}  // namespace tavrin
