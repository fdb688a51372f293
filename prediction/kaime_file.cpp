#include "prediction/kaime_file.h"

#include <algorithm>

#include "core/links.h"
#include "core/text_routines.h"
#include "prediction/prediction_file_name.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A file whose first line is no number: kept for the user to look at.
bool DamagedFile(const std::string& path) {
  if (!sys::FileExists(path)) return false;
  const std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
  return !lines || (!lines->empty() && ValInt(lines->front()) == 0);
}

std::string DamagedMessage(const std::string& path) {
  return "買い目ファイル " + path + " の1行目が壊れています。ファイルはそのまま残します。";
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::int32_t KaimeTicketCount(const std::vector<std::string>& lines) {
  return lines.empty() ? 0 : static_cast<std::int32_t>((lines.size() - 1) / 3);
}

KaimeTicket KaimeTicketAt(const std::vector<std::string>& lines, std::int32_t k) {
  if (k < 1 || k > KaimeTicketCount(lines)) return {};
  const size_t at = 3 * static_cast<size_t>(k) - 2;
  return {lines[at], lines[at + 1], lines[at + 2]};
}

std::int64_t KaimeListTotal(const std::vector<std::string>& lines) {
  std::int64_t total = 0;
  for (std::int32_t k = 1; k <= KaimeTicketCount(lines); ++k) {
    const KaimeTicket ticket = KaimeTicketAt(lines, k);
    total += CountKaimePointsEx(ticket.kaime, StrToInt(ticket.stake).value_or(0));
  }
  return total;
}

KaimeFileResult SaveKaimeLines(const std::vector<std::string>& lines, const std::string& path) {
  if (DamagedFile(path)) return {false, DamagedMessage(path)};
  if (KaimeTicketCount(lines) == 0) {
    if (sys::FileExists(path) && !sys::DeleteFile(path)) return {false, "買い目ファイル " + path + " を削除できません。"};
    return {};
  }
  if (!sys::ForceDirectories(FolderOf(path))) return {false, "フォルダ " + FolderOf(path) + " を作成できません。"};
  if (!sys::WriteLines(path, lines)) return {false, "買い目ファイル " + path + " に書き込めません。"};
  return {};
}

KaimeFileResult SaveKaimeList() {
  KaimeFileResult result = SaveKaimeLines(KaimeSaveLst, KaimeFilePath());
  if (result.ok) CallLink(KaimeListSaved);
  return result;
}

KaimeListForm MigrateKaimeList(std::vector<std::string>& lines) {
  const std::int32_t version = lines.empty() ? 0 : ValInt(lines.front());
  if (version == 0) {
    const KaimeListForm form = lines.empty() ? KaimeListForm::kCurrent : KaimeListForm::kDamaged;
    lines.assign(1, KaimeFileVersion);
    return form;
  }
  if (version >= 101) return KaimeListForm::kCurrent;
  std::vector<std::string> current{KaimeFileVersion};
  for (size_t at = 1; at + 1 < lines.size(); at += 2) {
    current.push_back(lines[at]);
    current.push_back(lines[at + 1]);
    current.emplace_back();
  }
  lines = std::move(current);
  return KaimeListForm::kOlder;
}

std::string KaimeStakeText(const std::string& stake) {
  if (!AllDigits(stake)) {
    std::string text = stake;
    if (text.size() >= 2) text.insert(text.size() - 1, ",");
    return text + "00円";
  }
  std::string digits = stake + "00";
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped + "円";
}

std::string KaimeMarkText(const std::string& mark) {
  if (mark == kKaimeVotedByHand || mark == kKaimeVotedOnline) return "【投票済み】";
  if (mark == kKaimeInvalid) return "【無効投票】";
  if (mark == kKaimeTooLate) return "【締切無効】";
  return {};
}

std::vector<std::string> KaimeMemoLines(const KaimeTicket& ticket, const KaimeMemoStyle& style) {
  std::vector<std::string> memo;
  std::string text = FormatKaimeText(ticket.kaime, style.mode, style.names);
  for (size_t cut = text.find("//"); cut != std::string::npos; cut = text.find("//")) {
    memo.push_back(text.substr(0, cut));
    text.erase(0, cut + 2);
  }
  memo.push_back(text + " ←" + KaimeKakuPrefix(ticket.kaime) + KaimeStakeText(ticket.stake) +
                 KaimeMarkText(ticket.mark));
  if (style.indent)
    for (std::string& line : memo) line.insert(0, " ");
  return memo;
}

KaimeMemoResult LoadKaimeMemo(const std::string& path, std::vector<std::string>& list, std::vector<std::string>& memo,
                              const KaimeMemoStyle& style) {
  list.assign(1, KaimeFileVersion);
  memo.clear();
  if (!sys::FileExists(path)) return {};
  std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) return {false, "買い目ファイル " + path + " を読めません。"};
  list = std::move(*lines);
  if (MigrateKaimeList(list) == KaimeListForm::kDamaged) return {false, DamagedMessage(path)};
  KaimeMemoResult result{true, {}};
  for (std::int32_t k = 1; k <= KaimeTicketCount(list); ++k) {
    const KaimeTicket ticket = KaimeTicketAt(list, k);
    std::string error;
    if (!ParseKaime(ticket.kaime, &error)) {
      result.message = error;
      break;
    }
    for (std::string& line : KaimeMemoLines(ticket, style)) memo.push_back(std::move(line));
  }
  return result;
}

}  // namespace tavrin
