/*
 * Carries out a migration plan: brings in the games, then converts or copies the files kind by
 * kind, and sorts the outcome into the three lists of one report. Each file routine reads its
 * source, checks it and hands finished bytes to a MigrationWriter, which holds them and writes
 * them in batches. A target may still be waiting in that batch, so the routines ask the writer,
 * not the disk, whether it exists and what it holds. The writer keeps a reference to the report,
 * which must outlive it.
 */
#include "exchange/migration_files.h"

#include <utility>

#include "core/line_faults.h"
#include "core/shared_files.h"
#include "core/wait.h"
#include "exchange/migration_convert.h"
#include "prediction/kaime_file.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Files written together, at most.
constexpr std::size_t kBatchFiles = 64;

// Expects a '/' in path; without one the whole path comes back as the folder.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The last line gets its line break too. ExistingYosou adds no empty line after a final break, so
// what is written here reads back as the same lines.
std::string LinesBytes(const YosouLines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The existing prediction file target: its lines, or nullopt when there is
// none. unreadable tells a file that is there but cannot be read.
std::optional<YosouLines> ExistingYosou(const MigrationWriter& out, const std::string& target, bool& unreadable) {
  unreadable = false;
  if (!out.Exists(target)) return std::nullopt;
  const auto bytes = out.Bytes(target);
  unreadable = !bytes.has_value();
  if (unreadable) return std::nullopt;
  // An empty file gives an empty vector, not nullopt, so the fillers call it kDamaged and it is
  // not replaced.
  YosouLines lines;
  std::size_t at = 0;
  while (at < bytes->size()) {
    std::size_t end = bytes->find('\n', at);
    // A last line without a line break still counts: "a\r\nb" gives two lines, "a\r\n" one.
    if (end == std::string::npos) end = bytes->size();
    std::string line = bytes->substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  return lines;
}

// A prediction file made or completed from old data, as fill says.
void Complete(const std::string& target, YosouFill fill, const YosouLines& lines, const YosouLines& fresh,
              const std::string& shown, MigrationWriter& out) {
  const std::string where = shown + " → " + NameOf(target);
  // What is written must load as a prediction file.
  std::string error;
  // Only the two outcomes that write are checked. fresh is tested for kReplace because lines then
  // still holds the old special-registration card, if there was one.
  if ((fill == YosouFill::kReplace || fill == YosouFill::kFilled) &&
      !CheckYosouLines(fill == YosouFill::kReplace ? fresh : lines, false, error)) {
    out.Report().refused.push_back(where + "（作った予想ファイルが正しくない：" + error + "）");
    return;
  }
  switch (fill) {
    case YosouFill::kReplace: out.Write(target, LinesBytes(fresh), where); return;
    case YosouFill::kFilled: {
      std::string bytes = LinesBytes(lines);
      // A fill can change nothing, for instance when the target has its own flags and the old
      // comments are all empty. Comparing with the current bytes avoids a needless write and
      // reports the file as skipped.
      if (out.Bytes(target) == bytes)
        out.Report().skipped.push_back(where + "（予想ファイルに入力済み）");
      else
        out.Write(target, std::move(bytes), where + "（空いている欄に）");
      return;
    }
    case YosouFill::kUnchanged: out.Report().skipped.push_back(where + "（予想ファイルに入力済み）"); return;
    case YosouFill::kDamaged: out.Report().skipped.push_back(where + "（予想ファイルが壊れている）"); return;
  }
}

}  // namespace

bool MigrationWriter::Exists(const std::string& path) const {
  // A folder with the target's name counts as existing too, so no write is tried over it.
  return pendingPaths_.count(path) || sys::FileExists(path) || sys::DirectoryExists(path);
}

std::optional<std::string> MigrationWriter::Bytes(const std::string& path) const {
  // Waiting bytes win over those on disk. pendingPaths_ holds just the paths of pending_, so the
  // two must change together.
  if (pendingPaths_.count(path))
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
      if (it->path == path) return it->bytes;
  return sys::ReadWholeFile(path);
}

// Queues the file rather than writing it: the line in broughtIn appears only in Flush. When the
// folder cannot be made, nothing is queued and the file is reported as skipped at once.
void MigrationWriter::Write(const std::string& path, std::string bytes, const std::string& shown,
                            std::optional<std::time_t> modified) {
  if (!sys::ForceDirectories(FolderOf(path))) {
    report_.skipped.push_back(shown + "（書き込めない）");
    return;
  }
  // A path that already waits is written out first, so a batch never holds the same path twice and
  // the newer bytes land last.
  if (pendingPaths_.count(path)) Flush();
  pending_.push_back({path, std::move(bytes), shown, modified});
  pendingPaths_.insert(path);
  if (pending_.size() >= kBatchFiles) Flush();
}

void MigrationWriter::Flush() {
  if (pending_.empty()) return;
  std::vector<std::pair<std::string, std::string>> files;
  files.reserve(pending_.size());
  // The bytes are moved out, so from here on only path, shown and modified of the pending entries
  // may be used.
  for (Pending& p : pending_) files.emplace_back(p.path, std::move(p.bytes));
  const std::vector<int> errors = sys::WriteFilesTogether(files);
  // errors must hold one entry per file, in the order of files, for the index to match the right
  // report line.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (errors[i] != 0) {
      report_.skipped.push_back(pending_[i].shown + "（書き込めない）");
      continue;
    }
    // Set after the write, since writing gives the file a new time.
    if (pending_[i].modified) sys::SetFileModifiedTime(pending_[i].path, *pending_[i].modified);
    report_.broughtIn.push_back(pending_[i].shown);
  }
  // Failed files are dropped as well: they are reported, not tried again, and Exists then goes by
  // the disk alone.
  pending_.clear();
  pendingPaths_.clear();
}

void CopyIfAbsent(const std::string& source, const std::string& target, const std::string& shown,
                  MigrationWriter& out, const CopyCheck& check) {
  WaitPump();
  if (out.Exists(target)) {
    out.Report().skipped.push_back(shown + "（すでにある）");
    return;
  }
  std::string bytes;
  // A source that cannot be read goes to skipped, while one that reads but fails its check goes to
  // refused.
  if (const int error = sys::ReadWholeFileInto(source, bytes); error != 0) {
    out.Report().skipped.push_back(shown + "（読めない：" + SystemErrorText(error) + "）");
    return;
  }
  // An empty check means that the kind is copied without one, as pedigree files are.
  if (check) {
    if (const std::string damage = check(source, bytes); !damage.empty()) {
      out.Report().refused.push_back(shown + "（" + damage + "）");
      return;
    }
  }
  out.Write(target, std::move(bytes), shown, sys::FileModifiedTime(source));
}

std::string MemoDamage(const std::string&, const std::string& bytes) {
  const std::vector<std::string> lines = sys::SplitLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!sys::IsPrintableSjis(lines[i], true)) return std::to_string(i + 1) + "行目にシフトJISでない文字がある";
  return "";
}

std::string TicketDamage(const std::string& source, const std::string&) {
  // Reads the source again by its path, because ReadKaimeFile loads from a file; the bytes already
  // in memory go unused. Only the first fault is reported.
  const KaimeFileRead read = ReadKaimeFile(source);
  if (!read.readable) return "読めない";
  if (read.faults.empty()) return "";
  const LineFault& fault = read.faults.front();
  return std::to_string(fault.line) + "行目：" + fault.reason;
}

void ConvertCommentFile(const std::string& source, const std::string& target, const std::string& shown,
                        MigrationWriter& out) {
  WaitPump();
  const sys::IoResult<std::vector<std::string>> read = sys::ReadLines(source);
  if (!read) {
    out.Report().skipped.push_back(shown + "（読めない：" + SystemErrorText(read.Error()) + "）");
    return;
  }
  const std::vector<std::string>& lines = *read;
  OldFileVerdict verdict;
  const auto old = ReadOldComments(lines, &verdict);
  if (!old) {
    (verdict.damaged ? out.Report().refused : out.Report().skipped).push_back(shown + "（" + verdict.why + "）");
    return;
  }
  // Made before the target is looked at, since it is needed both when there is no target and when
  // the target is a special-registration card.
  const YosouLines fresh = YosouLinesFromComments(*old);
  bool unreadable = false;
  auto existing = ExistingYosou(out, target, unreadable);
  if (unreadable) {
    out.Report().skipped.push_back(shown + "（予想ファイルが読めない）");
    return;
  }
  // FillFromComments changes *existing in place, so existing already holds the completed lines
  // when it is passed on below.
  const YosouFill fill = existing ? FillFromComments(*existing, *old) : YosouFill::kReplace;
  Complete(target, fill, existing.value_or(fresh), fresh, shown, out);
}

void ConvertUserMarkFile(const std::string& source, const std::string& targetFolder, const std::string& shown,
                         MigrationWriter& out) {
  WaitPump();
  const sys::IoResult<std::vector<std::string>> read = sys::ReadLines(source);
  if (!read) {
    out.Report().skipped.push_back(shown + "（読めない：" + SystemErrorText(read.Error()) + "）");
    return;
  }
  const std::vector<std::string>& lines = *read;
  const OldUserMarkFile file = ReadOldUserMarks(lines);
  if (!file.damage.empty()) {
    out.Report().refused.push_back(shown + "（" + file.damage + "）");
    return;
  }
  if (file.races.empty()) {
    out.Report().skipped.push_back(shown + "（入力された印がない）");
    return;
  }
  // The first 15 races are still brought in; the rest share one line in the report. A file of 18
  // blocks says "16レース目から先".
  if (file.blocks > kMaxUserMarkRaces)
    out.Report().skipped.push_back(shown + "（" + std::to_string(kMaxUserMarkRaces + 1) + "レース目から先）");
  // "SI" + the date and the racecourse + ".dat".
  std::string day = NameOf(source).substr(2, 10);
  // Raises ASCII letters to capitals, so that the case of the source's name does not change the
  // target's.
  for (char& c : day) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  for (const OldUserMarks& race : file.races) {
    // Two digits in the file name: race 7 gives "07", race 12 gives "12".
    const std::string number = (race.race < 10 ? "0" : "") + std::to_string(race.race);
    const std::string target = targetFolder + "/YO" + day + number + ".dat";
    const YosouLines fresh = YosouLinesFromUserMarks(race);
    bool unreadable = false;
    auto existing = ExistingYosou(out, target, unreadable);
    if (unreadable) {
      out.Report().skipped.push_back(shown + " → " + NameOf(target) + "（予想ファイルが読めない）");
      // An unreadable target costs only its own race; the others go on.
      continue;
    }
    const YosouFill fill = existing ? FillFromUserMarks(*existing, race) : YosouFill::kReplace;
    Complete(target, fill, existing.value_or(fresh), fresh, shown, out);
  }
}

MigrationReport MigrateFolderFiles(const MigrationPlan& plan, const std::function<void(int, int)>& progress) {
  // Starts with what the plan had already skipped or refused, so the report covers those files
  // too.
  MigrationReport report = {{}, plan.skipped, plan.refused};
  const int all = plan.Total();
  int done = 0;
  const auto tell = [&](int files) {
    done += files;
    if (progress) progress(done, all);
  };
  // Runs even without a game to bring in when there are reasons to pass on.
  if (!plan.games.games.empty() || !plan.games.skipped.empty() || !plan.games.refused.empty()) {
    WaitScope step("「ゲームデータ」を移行しています");
    report.skipped.insert(report.skipped.end(), plan.games.skipped.begin(), plan.games.skipped.end());
    report.refused.insert(report.refused.end(), plan.games.refused.begin(), plan.games.refused.end());
    for (const OldGame& game : plan.games.games) {
      WaitPump();
      const GameBroughtIn result = BringInGame(game);
      const std::string shown = "ゲーム「" + game.name + "」";
      if (result.done)
        report.broughtIn.push_back(shown + "（ゲーム番号" + game.number + " → " + result.number + "）");
      else
        report.skipped.push_back(shown + "（" + result.why + "）");
      // Each bool adds 0 or 1, so a game with both team files counts as 3, the same sum that
      // FindOldGames adds to its file count.
      tell(1 + !game.teamList.empty() + !game.teamFile.empty());
    }
  }
  std::size_t at = 0;
  while (at < plan.files.size()) {
    const MigrationKind kind = plan.files[at].kind;
    WaitScope step(MigrationStepMessage(kind));
    // Declared after step and so destroyed before it: the last batch is written while this kind's
    // busy message is up, before the next kind starts. Code after the loop can rely on the report
    // being complete.
    MigrationWriter out(report);
    // Takes one run of files of equal kind. The plan should keep kinds together; a kind that came
    // back later would get a second step and writer.
    for (; at < plan.files.size() && plan.files[at].kind == kind; ++at) {
      const MigrationFile& file = plan.files[at];
      switch (kind) {
        case MigrationKind::kComment: ConvertCommentFile(file.source, file.target, file.shown, out); break;
        case MigrationKind::kUserMark: ConvertUserMarkFile(file.source, file.target, file.shown, out); break;
        case MigrationKind::kMemo: CopyIfAbsent(file.source, file.target, file.shown, out, MemoDamage); break;
        case MigrationKind::kTicket: CopyIfAbsent(file.source, file.target, file.shown, out, TicketDamage); break;
        case MigrationKind::kPedigree: CopyIfAbsent(file.source, file.target, file.shown, out); break;
      }
      // Counts files dealt with; their bytes may still be waiting in the writer.
      tell(1);
    }
  }
  return report;
}

}  // namespace tavrin
