#include "exchange/migration_plan.h"

#include <optional>
#include <set>

#include "core/folders.h"
#include "exchange/migration_names.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// Where each kind lies in a year folder and how its files are named.
struct YearKind {
  MigrationKind kind;
  const char* folder;    // the old sub-folder, and the file names' prefix
  std::size_t count;     // characters after the year
  const char* target;    // the sub-folder here
};
constexpr YearKind kYearKinds[] = {
    {MigrationKind::kMemo, "MM", 9, "MM"},
    {MigrationKind::kTicket, "NK", 8, "NK"},
    {MigrationKind::kComment, "YO", 8, "YO"},
    {MigrationKind::kUserMark, "SI", 6, "YO"},
};

// A size as the list shows it, rounded up, so that a file over a limit never
// reads as the limit: below 1MB in whole KB, else in MB to a tenth, a whole
// number of MB without its ".0" (2,025,000 bytes: "2MB"; 1,100,000: "1.1MB").
std::string SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kMB = 1024 * 1024;
  if (bytes < kMB) return std::to_string((bytes + 1023) / 1024) + "KB";
  const std::uint64_t tenths = bytes / kMB * 10 + (bytes % kMB * 10 + kMB - 1) / kMB;
  return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "") + "MB";
}

class Planner {
 public:
  explicit Planner(const OldFolder& old) : old_(old) {}

  // The files of folder named prefix + year + count characters + ".dat".
  void TakeFiles(MigrationKind kind, const std::string& folder, const std::string& prefix,
                 const std::string& year, std::size_t count, const std::string& targetFolder, bool perRace) {
    for (const std::string& name : sys::ListFiles(folder)) {
      const std::string path = folder + "/" + name;
      if (IsHiddenName(name)) {
        Skip(path, "隠しファイル");
        continue;
      }
      const auto canonical = OldFileName(name, prefix, year, count);
      if (!canonical) {
        Skip(path, "名前が想定外");
        continue;
      }
      if (!old_.Holds(path)) {
        Skip(path, "フォルダの外を指している");
        continue;
      }
      const std::uint64_t size = sys::FileSize(path).value_or(0);
      if (size > kMaxOldTextFileBytes) {
        Skip(path, "大きすぎる：" + SizeText(size) + "、" + SizeText(kMaxOldTextFileBytes) + "まで");
        continue;
      }
      seen_.insert(path);
      plan_.files.push_back({kind, path, perRace ? targetFolder : targetFolder + "/" + *canonical, old_.Shown(path)});
    }
  }

  // The year folders of yosou, in byte order.
  std::vector<std::string> YearFolders(const std::string& yosou) {
    std::vector<std::string> years;
    for (const std::string& name : sys::ListDirs(yosou)) {
      if (IsHiddenName(name) || (StartsWithNoCase(name, "HNe") && name.size() == 3)) continue;
      const std::string path = yosou + "/" + name;
      if (!IsYearFolderName(name)) {
        SkipFolder(path, "年のフォルダではない");
      } else if (!old_.HoldsDir(path)) {
        SkipFolder(path, "フォルダの外を指している");
      } else {
        years.push_back(name);
      }
    }
    return years;
  }

  MigrationPlan Plan() {
    if (const auto game = OldFolder::FindDir(old_.Root(), "Game")) {
      if (old_.HoldsDir(*game)) {
        plan_.games = FindOldGames(old_, *game);
        seen_.insert(plan_.games.seen.begin(), plan_.games.seen.end());
        ListTheRest(*game);
      } else {
        SkipFolder(*game, "フォルダの外を指している");
      }
    }
    const auto yosou = OldFolder::FindDir(old_.Root(), "Yosou");
    if (!yosou) return std::move(plan_);
    if (!old_.HoldsDir(*yosou)) {
      SkipFolder(*yosou, "フォルダの外を指している");
      return std::move(plan_);
    }
    if (const auto hne = OldFolder::FindDir(*yosou, "HNe"))
      TakeFiles(MigrationKind::kPedigree, *hne, "HNe", "", 3, YosouDir + "/HNe", false);
    const std::vector<std::string> years = YearFolders(*yosou);
    for (const YearKind& kind : kYearKinds) {
      for (const std::string& year : years) {
        const auto folder = OldFolder::FindDir(*yosou + "/" + year, kind.folder);
        if (!folder) continue;
        TakeFiles(kind.kind, *folder, kind.folder, year, kind.count,
                  YosouDir + "/" + year + "/" + kind.target, kind.kind == MigrationKind::kUserMark);
      }
    }
    ListTheRest(*yosou);
    return std::move(plan_);
  }

 private:
  void Skip(const std::string& path, const std::string& why) {
    seen_.insert(path);
    plan_.skipped.push_back(old_.Shown(path) + "（" + why + "）");
  }
  // A folder skipped with all it holds.
  void SkipFolder(const std::string& path, const std::string& why) {
    seenFolders_.insert(path);
    plan_.skipped.push_back(old_.Shown(path) + "（" + why + "）");
  }

  // Lists every file below folder that nothing took or listed: none of
  // them is of a kind the migration brings in. Folders already skipped,
  // hidden folders and folders that lead out of old are not gone into.
  void ListTheRest(const std::string& folder) {
    const std::optional<std::string> real = sys::ResolvedPath(folder);
    if (!real || !walked_.insert(*real).second) return;
    for (const std::string& name : sys::ListFiles(folder)) {
      const std::string path = folder + "/" + name;
      if (!seen_.count(path)) Skip(path, IsHiddenName(name) ? "隠しファイル" : "移行の対象ではないファイル");
    }
    for (const std::string& name : sys::ListDirs(folder)) {
      const std::string path = folder + "/" + name;
      if (IsHiddenName(name) || seenFolders_.count(path)) continue;
      if (!old_.HoldsDir(path)) {
        SkipFolder(path, "フォルダの外を指している");
        continue;
      }
      ListTheRest(path);
    }
  }

  const OldFolder& old_;
  MigrationPlan plan_;
  std::set<std::string> seen_;         // files taken or listed
  std::set<std::string> seenFolders_;  // folders listed as skipped
  std::set<std::string> walked_;       // folders gone through, by their real place
};

}  // namespace

MigrationPlan PlanMigration(const OldFolder& old) { return Planner(old).Plan(); }

std::string MigrationStepMessage(MigrationKind kind) {
  switch (kind) {
    case MigrationKind::kPedigree: return "「手入力繁殖馬」を移行しています";
    case MigrationKind::kMemo: return "「レースメモ」を移行しています";
    case MigrationKind::kTicket: return "「買い目」を移行しています";
    case MigrationKind::kComment: return "「コメント」を移行しています";
    case MigrationKind::kUserMark: return "「ユーザー予想」を移行しています";
  }
  return "";
}

}  // namespace tavrin
