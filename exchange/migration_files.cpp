#include "exchange/migration_files.h"

#include <optional>

#include "core/wait.h"
#include "exchange/migration_convert.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool WriteNew(const std::string& target, const YosouLines& lines) {
  return sys::ForceDirectories(FolderOf(target)) && sys::WriteLines(target, lines);
}

// Writes what fill left in lines, or a new file when fill says so; notes it.
void Complete(const std::string& target, YosouFill fill, const YosouLines& lines, const YosouLines& fresh,
              const std::string& shown, MigrationReport& report) {
  const std::string where = shown + " → " + NameOf(target);
  switch (fill) {
    case YosouFill::kReplace:
      if (WriteNew(target, fresh))
        report.broughtIn.push_back(where);
      else
        report.skipped.push_back(where + "（書き込めない）");
      return;
    case YosouFill::kFilled:
      if (sys::WriteLinesIfChanged(target, lines))
        report.broughtIn.push_back(where + "（空いている欄に）");
      else
        report.skipped.push_back(where + "（書き込めない）");
      return;
    case YosouFill::kUnchanged:
      report.skipped.push_back(where + "（予想ファイルに入力済み）");
      return;
    case YosouFill::kDamaged:
      report.skipped.push_back(where + "（予想ファイルが壊れている）");
      return;
  }
}

// The existing prediction file target: its lines, or nullopt when there is
// none. unreadable tells a file that is there but cannot be read.
std::optional<YosouLines> ExistingYosou(const std::string& target, bool& unreadable) {
  unreadable = false;
  if (!sys::FileExists(target)) return std::nullopt;
  auto lines = sys::ReadLines(target);
  unreadable = !lines.has_value();
  return lines;
}

}  // namespace

void CopyIfAbsent(const std::string& source, const std::string& target, const std::string& shown,
                  MigrationReport& report) {
  WaitPump();
  if (sys::FileExists(target) || sys::DirectoryExists(target)) {
    report.skipped.push_back(shown + "（すでにある）");
    return;
  }
  if (sys::ForceDirectories(FolderOf(target)) && sys::CopyFile(source, target, true))
    report.broughtIn.push_back(shown);
  else
    report.skipped.push_back(shown + "（コピーできない）");
}

void ConvertCommentFile(const std::string& source, const std::string& target, const std::string& shown,
                        MigrationReport& report) {
  WaitPump();
  const auto lines = sys::ReadLines(source);
  if (!lines) {
    report.skipped.push_back(shown + "（読めない）");
    return;
  }
  const auto old = ReadOldComments(*lines);
  if (!old) return;
  const YosouLines fresh = YosouLinesFromComments(*old);
  bool unreadable = false;
  auto existing = ExistingYosou(target, unreadable);
  if (unreadable) {
    report.skipped.push_back(shown + "（予想ファイルが読めない）");
    return;
  }
  const YosouFill fill = existing ? FillFromComments(*existing, *old) : YosouFill::kReplace;
  Complete(target, fill, existing.value_or(fresh), fresh, shown, report);
}

void ConvertUserMarkFile(const std::string& source, const std::string& targetFolder, const std::string& shown,
                         MigrationReport& report) {
  WaitPump();
  const auto lines = sys::ReadLines(source);
  if (!lines) {
    report.skipped.push_back(shown + "（読めない）");
    return;
  }
  const OldUserMarkFile file = ReadOldUserMarks(*lines);
  if (file.blocks > kMaxUserMarkRaces)
    report.skipped.push_back(shown + "（" + std::to_string(kMaxUserMarkRaces + 1) + "レース目から先）");
  // "SI" + the date and the racecourse + ".dat".
  const std::string day = NameOf(source).substr(2, 10);
  for (const OldUserMarks& race : file.races) {
    const std::string number = (race.race < 10 ? "0" : "") + std::to_string(race.race);
    const std::string target = targetFolder + "/YO" + day + number + ".dat";
    WaitPump();
    const YosouLines fresh = YosouLinesFromUserMarks(race);
    bool unreadable = false;
    auto existing = ExistingYosou(target, unreadable);
    if (unreadable) {
      report.skipped.push_back(shown + " → " + NameOf(target) + "（予想ファイルが読めない）");
      continue;
    }
    const YosouFill fill = existing ? FillFromUserMarks(*existing, race) : YosouFill::kReplace;
    Complete(target, fill, existing.value_or(fresh), fresh, shown, report);
  }
}

MigrationReport MigrateFolderFiles(const MigrationPlan& plan, const std::function<void(int, int)>& progress) {
  MigrationReport report = {{}, plan.skipped};
  const int all = plan.Total();
  int done = 0;
  const auto tell = [&](int files) {
    done += files;
    if (progress) progress(done, all);
  };
  if (!plan.games.games.empty() || !plan.games.skipped.empty()) {
    WaitScope step("「ゲームデータ」を移行しています");
    report.skipped.insert(report.skipped.end(), plan.games.skipped.begin(), plan.games.skipped.end());
    for (const OldGame& game : plan.games.games) {
      WaitPump();
      const GameBroughtIn result = BringInGame(game);
      const std::string shown = "ゲーム「" + game.name + "」";
      if (result.done)
        report.broughtIn.push_back(shown + "（ゲーム番号" + game.number + " → " + result.number + "）");
      else
        report.skipped.push_back(shown + "（" + result.why + "）");
      tell(1 + !game.teamList.empty() + !game.teamFile.empty());
    }
  }
  std::optional<WaitScope> step;
  std::optional<MigrationKind> stepKind;
  for (const MigrationFile& file : plan.files) {
    if (stepKind != file.kind) {
      step.reset();
      step.emplace(MigrationStepMessage(file.kind));
      stepKind = file.kind;
    }
    switch (file.kind) {
      case MigrationKind::kComment: ConvertCommentFile(file.source, file.target, file.shown, report); break;
      case MigrationKind::kUserMark: ConvertUserMarkFile(file.source, file.target, file.shown, report); break;
      default: CopyIfAbsent(file.source, file.target, file.shown, report); break;
    }
    tell(1);
  }
  return report;
}

}  // namespace tavrin
