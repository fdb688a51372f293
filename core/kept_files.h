// A file the program holds in memory and writes back later (the open race's
// prediction file, the result window's memos, the open race's tickets): the
// owner keeps a KeptFile beside what it holds, noting what the file held
// when it read or wrote it. Before it writes back it takes the lines to
// write from WriteBackLines, so that a change another writer made meanwhile
// (the migration, a settings import, another window) is not undone: a line
// the owner did not change since it noted the file is taken from the file
// as it is now.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrin {

struct KeptFile {
  std::string path;  // empty while nothing is noted
  // The lines the owner holds for the file, as noted: what it read or
  // wrote, or while there is no file what it would write (nullopt: none).
  std::optional<std::vector<std::string>> lines;

  // Notes held as the lines the owner holds for file.
  void Note(const std::string& file, std::optional<std::vector<std::string>> held);
  // Notes what path holds now; forgets it when it cannot be read.
  void NoteNow(const std::string& file);
  void Forget();
  // The file's lines now when it is there and differs from what was noted
  // for it; nullopt when it is as noted, missing, not the noted file, or
  // cannot be read now.
  std::optional<std::vector<std::string>> ChangeOf(const std::string& file) const;
};

// The three-way merge of lines: line i is ours where ours changed it from
// base (a line past an end counts as empty, and a line ours added or cut
// off counts as changed), else theirs. Empty lines past the last line of
// theirs and of ours' changes are dropped.
std::vector<std::string> MergeKeptLines(const std::vector<std::string>& base, const std::vector<std::string>& ours,
                                        const std::vector<std::string>& theirs);

// The lines to write back to file for ours: ours while the file is as kept
// noted it; else MergeKeptLines over what was noted and the file now.
// merged tells that the file had changed: the owner then takes the lines
// as what it holds.
struct WriteBack {
  std::vector<std::string> lines;
  bool merged = false;
};
WriteBack WriteBackLines(const KeptFile& kept, const std::string& file, const std::vector<std::string>& ours);

}  // namespace tavrin
