/*
 * Loads, checks, merges, saves and displays ticket files. A read goes through MigrateKaimeList,
 * which settles the layout, and then through TicketFaults, which checks the tickets. A save first
 * reads the file at the path the same way and refuses to replace one that fails. SaveKaimeList
 * also compares the file with KaimeSaveKept, the state noted at the last load or save, and uses
 * that state as the base of a merge. NoteKaimeSaveLst therefore has to follow directly on reading
 * KaimeSaveLst, or a change made in between is not noticed.
 */
#include "prediction/kaime_file.h"

#include <algorithm>

#include "core/kept_files.h"
#include "core/links.h"
#include "core/text_routines.h"
#include "prediction/kaime_parse.h"
#include "prediction/kaime_rules.h"
#include "prediction/prediction_file_name.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

namespace {

// What the open race's ticket file held when KaimeSaveLst was read from it
// or last saved (NoteKaimeSaveLst, SaveKaimeList).
KeptFile KaimeSaveKept;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The faults of the tickets of lines (current layout), numbered in the file.
std::vector<LineFault> TicketFaults(const std::vector<std::string>& lines, const std::string& path) {
  std::vector<LineFault> faults;
  const std::int32_t count = KaimeTicketCount(lines);
  for (std::int32_t k = 1; k <= count; ++k) {
    if (const std::optional<KaimeTicketFault> f = CheckKaimeTicket(KaimeTicketAt(lines, k)))
      faults.push_back({path, 3 * k - 1 + f->field, f->reason});
  }
  if (!lines.empty() && (lines.size() - 1) % 3 != 0)
    faults.push_back({path, 3 * count + 2, "買い目の行が途中で切れています"});
  return faults;
}

}  // namespace

// The division drops a torn last ticket; TicketFaults reports it separately.
std::int32_t KaimeTicketCount(const std::vector<std::string>& lines) {
  return lines.empty() ? 0 : static_cast<std::int32_t>((lines.size() - 1) / 3);
}

KaimeTicket KaimeTicketAt(const std::vector<std::string>& lines, std::int32_t k) {
  if (k < 1 || k > KaimeTicketCount(lines)) return {};
  // Turns the 1-based ticket into a 0-based index past the version line: ticket 1 starts at index
  // 1, ticket 2 at index 4.
  const size_t at = 3 * static_cast<size_t>(k) - 2;
  return {lines[at], lines[at + 1], lines[at + 2]};
}

bool KaimeKnownMark(const std::string& mark) {
  return mark.empty() || mark == kKaimeVotedByHand || mark == kKaimeVotedOnline || mark == kKaimeInvalid ||
         mark == kKaimeTooLate;
}

// Stops at the first fault, so a ticket with a bad text and a bad stake is reported for its text
// only.
std::optional<KaimeTicketFault> CheckKaimeTicket(const KaimeTicket& ticket, std::int32_t runners) {
  std::string error;
  if (!ParseKaime(ticket.kaime, &error, runners)) return KaimeTicketFault{0, error};
  if (!KaimeStakeUnits(ticket.stake))
    return KaimeTicketFault{1, "金額" + QuotedText(ticket.stake) + "が正しくありません"};
  if (!KaimeKnownMark(ticket.mark)) return KaimeTicketFault{2, "状態" + QuotedText(ticket.mark) + "が読めません"};
  return std::nullopt;
}

std::int64_t KaimeTicketUnits(const KaimeTicket& ticket) {
  if (CheckKaimeTicket(ticket)) return 0;
  // The stake can be dereferenced here because CheckKaimeTicket has already refused a ticket whose
  // stake gives no units.
  return CountKaimePointsEx(ticket.kaime, *KaimeStakeUnits(ticket.stake));
}

std::int64_t KaimeListTotal(const std::vector<std::string>& lines) {
  std::int64_t total = 0;
  for (std::int32_t k = 1; k <= KaimeTicketCount(lines); ++k) total += KaimeTicketUnits(KaimeTicketAt(lines, k));
  return total;
}

KaimeListForm MigrateKaimeList(std::vector<std::string>& lines, LineFault* damage) {
  // Callers build the reason from lines before this replaces them. The path stays empty, as it is
  // not known here; ReadKaimeFile fills it in.
  const auto damaged = [&](std::int32_t line, std::string reason) {
    if (damage) *damage = {"", line, std::move(reason)};
    lines.assign(1, KaimeFileVersion);
    return KaimeListForm::kDamaged;
  };
  const std::int32_t version = lines.empty() ? 0 : ValInt(lines.front());
  if (version == 0) {
    if (lines.empty()) {
      lines.assign(1, KaimeFileVersion);
      return KaimeListForm::kCurrent;
    }
    return damaged(1, "版数" + QuotedText(lines.front()) + "が読めません");
  }
  // Returned untouched even when single tickets are faulty; those are left to TicketFaults.
  if (version >= 101) return KaimeListForm::kCurrent;
  // The older layout: two lines a ticket, converted only when whole.
  if (version < 0 || !AllDigits(lines.front())) return damaged(1, "版数" + QuotedText(lines.front()) + "が読めません");
  // The version line plus pairs makes an odd count: two tickets take 5 lines, so 6 means half a
  // ticket at the end.
  if (lines.size() % 2 == 0)
    return damaged(static_cast<std::int32_t>(lines.size()), "旧形式の買い目の行が途中で切れています");
  std::vector<std::string> current{KaimeFileVersion};
  for (size_t at = 1; at + 1 < lines.size(); at += 2) {
    if (const std::optional<KaimeTicketFault> f = CheckKaimeTicket({lines[at], lines[at + 1], ""}))
      return damaged(static_cast<std::int32_t>(at + 1 + f->field), "旧形式: " + f->reason);
    current.push_back(lines[at]);
    current.push_back(lines[at + 1]);
    current.emplace_back();
  }
  lines = std::move(current);
  return KaimeListForm::kOlder;
}

KaimeFileRead ReadKaimeFile(const std::string& path) {
  KaimeFileRead read;
  // Without a file the result does not count as failed, so a first save can create it.
  if (!sys::FileExists(path)) return read;
  read.exists = true;
  std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) {
    read.readable = false;
    return read;
  }
  LineFault damage;
  read.form = MigrateKaimeList(*lines, &damage);
  read.lines = std::move(*lines);
  if (read.form == KaimeListForm::kDamaged) {
    damage.path = path;
    read.faults.push_back(std::move(damage));
  } else {
    // A converted list has already passed the same check ticket by ticket, so faults arise here
    // only in the current layout, where the line numbers match the file.
    read.faults = TicketFaults(read.lines, path);
  }
  return read;
}

std::string KaimeFaultMessage(const KaimeFileRead& read, const std::vector<std::string>& heading) {
  std::string text;
  for (const std::string& line : LineFaultMessage(heading, read.faults)) text += (text.empty() ? "" : "\n") + line;
  return text;
}

KaimeFileResult SaveKaimeLines(const std::vector<std::string>& lines, const std::string& path) {
  const KaimeFileRead old = ReadKaimeFile(path);
  if (!old.readable) return {false, "買い目ファイルを読めないため、書き込みませんでした。\n" + ShownPath(path), true};
  if (old.Failed())
    return {false, KaimeFaultMessage(old, {"読めない行がある買い目ファイルには", "書き込みません（ファイルはそのまま残します）。"}),
            true};
  // Comes after the checks above, so a damaged file is not deleted either when the list is empty.
  if (KaimeTicketCount(lines) == 0) {
    if (old.exists && !sys::DeleteFile(path)) return {false, "買い目ファイルを削除できません。\n" + path};
    return {};
  }
  if (!sys::ForceDirectories(FolderOf(path))) return {false, "フォルダを作成できません。\n" + FolderOf(path)};
  if (!sys::WriteLines(path, lines)) return {false, "買い目ファイルに書き込めません。\n" + path};
  return {};
}

void NoteKaimeSaveLst() { KaimeSaveKept.NoteNow(KaimeFilePath()); }

// List and note are dropped together: with the old note kept, a later merge would take the noted
// tickets as removed on our side.
void ForgetKaimeSaveLst() {
  KaimeSaveLst.assign(1, KaimeFileVersion);
  KaimeSaveKept.Forget();
}

// Example: base A, B; ours A, B, C; theirs B, D. A goes because theirs dropped it, B and C stay, D
// is appended: B, C, D. As tickets are compared whole, a mark changed only by the other writer
// counts as a removal and an addition, and the ticket moves to the end.
std::vector<std::string> MergeKaimeLists(std::vector<std::string> base, const std::vector<std::string>& ours,
                                         std::vector<std::string> theirs) {
  const auto tickets = [](std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> list;
    if (MigrateKaimeList(lines) == KaimeListForm::kDamaged) return list;
    for (std::size_t at = 1; at + 3 <= lines.size(); at += 3) list.push_back({lines[at], lines[at + 1], lines[at + 2]});
    return list;
  };
  // MigrateKaimeList changes its argument, so ours is copied first.
  std::vector<std::string> held = ours;
  std::vector<std::vector<std::string>> before = tickets(base), now = tickets(theirs), mine = tickets(held);
  // Taken one for one, so that two equal tickets count twice.
  const auto take = [](std::vector<std::vector<std::string>>& list, const std::vector<std::string>& t) {
    const auto it = std::find(list.begin(), list.end(), t);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  };
  std::vector<std::string> merged{KaimeFileVersion};
  std::vector<std::vector<std::string>> keptBefore = before;
  for (const std::vector<std::string>& t : mine) {
    const bool wasThere = take(keptBefore, t);
    // Matching also takes the ticket out of now, so one that both sides added is not appended
    // again below.
    const bool stillThere = take(now, t);
    if (wasThere && !stillThere) continue;  // removed by the other writer
    merged.insert(merged.end(), t.begin(), t.end());
  }
  for (const std::vector<std::string>& t : now) {
    if (take(before, t)) continue;  // there before: ours kept or removed it
    merged.insert(merged.end(), t.begin(), t.end());
  }
  return merged;
}

KaimeFileResult SaveKaimeList() {
  const std::string path = KaimeFilePath();
  bool merged = false;
  // The merge must come before the write, which replaces the whole file. Without a noted base
  // nothing counts as removed, and the two lists are joined.
  if (std::optional<std::vector<std::string>> now = KaimeSaveKept.ChangeOf(path)) {
    KaimeSaveLst = MergeKaimeLists(KaimeSaveKept.lines.value_or(std::vector<std::string>{KaimeFileVersion}),
                                   KaimeSaveLst, std::move(*now));
    merged = true;
  }
  KaimeFileResult result = SaveKaimeLines(KaimeSaveLst, path);
  result.merged = merged;
  if (result.ok) {
    // Noted again so that the next save does not take our own write for another writer's change.
    // After a failed write the old base stays, and the next save compares with it again.
    NoteKaimeSaveLst();
    CallLink(KaimeListSaved);
  }
  return result;
}

std::string KaimeStakeText(const std::string& stake) {
  if (!AllDigits(stake)) {
    std::string text = stake;
    // A stake that is not all digits is shown roughly, with a comma before its last character:
    // "-12" gives "-1,200円".
    if (text.size() >= 2) text.insert(text.size() - 1, ",");
    return text + "00円";
  }
  std::string digits = stake + "00";
  // Strips leading zeros but leaves one digit: "010" becomes "1000", and "0" becomes "000" and
  // then "0".
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 1234500 gets one before index 1
    // (6 left) and index 4 (3 left), giving 1,234,500.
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
  // "//" in the formatted text marks a line break. The pieces before it become lines of their own,
  // and the stake and status go on the last one.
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

std::vector<std::string> KaimeMemoOfList(const std::vector<std::string>& lines, const KaimeMemoStyle& style) {
  std::vector<std::string> memo;
  for (std::int32_t k = 1; k <= KaimeTicketCount(lines); ++k) {
    const KaimeTicket ticket = KaimeTicketAt(lines, k);
    if (CheckKaimeTicket(ticket)) continue;
    for (std::string& line : KaimeMemoLines(ticket, style)) memo.push_back(std::move(line));
  }
  return memo;
}

KaimeMemoResult LoadKaimeMemo(const std::string& path, std::vector<std::string>& list, std::vector<std::string>& memo,
                              const KaimeMemoStyle& style) {
  KaimeFileRead read = ReadKaimeFile(path);
  list = std::move(read.lines);
  memo.clear();
  // No file is no error: found is false and message stays empty, while an unreadable file brings a
  // message. In both cases list already holds the version line.
  if (!read.exists) return {};
  if (!read.readable) return {false, "買い目ファイルを読めません。\n" + path};
  memo = KaimeMemoOfList(list, style);
  // Faulty tickets alone leave found true, with the sound ones in memo and the others in message;
  // only a damaged list makes it false here.
  return {read.form != KaimeListForm::kDamaged,
          KaimeFaultMessage(read, {"次の買い目は読めないため使いません。", "（ファイルはそのまま残します）"})};
}

}  // namespace tavrin
