// The migration's one-file routines and the run over a plan. A file that
// exists here is never replaced by a copy, and a prediction file is only
// completed where it holds nothing yet (or made anew when it is a
// special-registration card's). Every file is written whole and atomically
// through sys/whole_file.h, a few dozen at a time so that the disk is
// waited for once for them all.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exchange/migration_plan.h"

namespace tavrin {

// What a run brought in, what it skipped and why, and the files it refused
// as damaged, one line each: every file of the old folder's data folders
// is in one of the three.
struct MigrationReport {
  std::vector<std::string> broughtIn;
  std::vector<std::string> skipped;
  std::vector<std::string> refused;
};

// The files a run writes, held until Flush (also when it goes away); a file
// counts as brought in once it is on disk.
class MigrationWriter {
 public:
  explicit MigrationWriter(MigrationReport& report) : report_(report) {}
  ~MigrationWriter() { Flush(); }
  MigrationWriter(const MigrationWriter&) = delete;
  MigrationWriter& operator=(const MigrationWriter&) = delete;

  MigrationReport& Report() { return report_; }
  // True when path is on disk or waits to be written.
  bool Exists(const std::string& path) const;
  // The bytes path holds or will hold; nullopt when it is not there.
  std::optional<std::string> Bytes(const std::string& path) const;
  // Writes bytes to path (its folder made); shown goes to the list of what
  // was brought in, or with the reason to the skipped ones. modified: the
  // time the file keeps, when it is a copy.
  void Write(const std::string& path, std::string bytes, const std::string& shown,
             std::optional<std::time_t> modified = std::nullopt);
  void Flush();

 private:
  struct Pending {
    std::string path, bytes, shown;
    std::optional<std::time_t> modified;
  };
  MigrationReport& report_;
  std::vector<Pending> pending_;
  std::set<std::string> pendingPaths_;
};

// What is wrong with a file to be copied, "" when it may be copied.
using CopyCheck = std::function<std::string(const std::string& source, const std::string& bytes)>;

// Copies source to target unless target exists; a source that check finds
// damaged is refused.
void CopyIfAbsent(const std::string& source, const std::string& target, const std::string& shown,
                  MigrationWriter& out, const CopyCheck& check = {});

// The checks of the copied kinds: a race memo is printable Shift-JIS (tabs
// allowed); a ticket file loads as the ticket window loads one.
std::string MemoDamage(const std::string& source, const std::string& bytes);
std::string TicketDamage(const std::string& source, const std::string& bytes);

// An old comment file into the prediction file target.
void ConvertCommentFile(const std::string& source, const std::string& target, const std::string& shown,
                        MigrationWriter& out);

// An old user-mark file "SI" + date + racecourse + ".dat" into the
// prediction files "YO" + date + racecourse + race + ".dat" of targetFolder,
// one for each race that holds marks.
void ConvertUserMarkFile(const std::string& source, const std::string& targetFolder, const std::string& shown,
                         MigrationWriter& out);

// Runs the plan: the games, then the files kind by kind, each step under
// its own busy message and written before the next begins. progress(done,
// all) is told after every file.
MigrationReport MigrateFolderFiles(const MigrationPlan& plan, const std::function<void(int, int)>& progress);

}  // namespace tavrin
