// The migration's one-file routines and the run over a plan. Every file is
// written whole and atomically (sys/whole_file.h, sys::CopyFile); a file
// that exists here is never replaced by a copy, and a prediction file is
// only completed where it holds nothing yet (or made anew when it is a
// special-registration card's).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/migration_plan.h"

namespace tavrin {

// What a run brought in and what it skipped, one line each.
struct MigrationReport {
  std::vector<std::string> broughtIn;
  std::vector<std::string> skipped;
};

// Copies source to target unless target exists; makes its folder.
void CopyIfAbsent(const std::string& source, const std::string& target, const std::string& shown,
                  MigrationReport& report);

// An old comment file into the prediction file target.
void ConvertCommentFile(const std::string& source, const std::string& target, const std::string& shown,
                        MigrationReport& report);

// An old user-mark file "SI" + date + racecourse + ".dat" into the
// prediction files "YO" + date + racecourse + race + ".dat" of targetFolder,
// one for each race that holds marks.
void ConvertUserMarkFile(const std::string& source, const std::string& targetFolder, const std::string& shown,
                         MigrationReport& report);

// Runs the plan: the games, then the files kind by kind, each step under
// its own busy message. progress(done, all) is told after every file.
MigrationReport MigrateFolderFiles(const MigrationPlan& plan, const std::function<void(int, int)>& progress);

}  // namespace tavrin
