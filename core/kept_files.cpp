/*
 * Detects that a file changed since its owner last noted it, and merges that change with the
 * owner's lines by position. WriteBackLines asks ChangeOf for the file's present lines and calls
 * MergeKeptLines only when it gets some. Nothing here writes the file or renews the note; both are
 * left to the owner.
 */
#include "core/kept_files.h"

#include <algorithm>
#include <utility>

#include "sys/whole_file.h"

namespace tavrin {
namespace {

// The file's lines now; nullopt when it is missing; error set when it
// cannot be read.
std::optional<std::vector<std::string>> LinesNow(const std::string& path, int& error) {
  std::vector<std::string> lines;
  error = sys::ReadLinesInto(path, lines);
  if (error == 0) return lines;
  // A missing file is a normal state, told by nullopt with error 0.
  if (sys::IsNoFileError(error)) error = 0;
  return std::nullopt;
}

}  // namespace

void KeptFile::Note(const std::string& file, std::optional<std::vector<std::string>> held) {
  path = file;
  lines = std::move(held);
}

void KeptFile::NoteNow(const std::string& file) {
  int error = 0;
  std::optional<std::vector<std::string>> now = LinesNow(file, error);
  // After a failed read there is no base to compare with, so the old note is dropped too.
  if (error != 0) {
    Forget();
    return;
  }
  Note(file, std::move(now));
}

void KeptFile::Forget() {
  path.clear();
  lines.reset();
}

std::optional<std::vector<std::string>> KeptFile::ChangeOf(const std::string& file) const {
  if (path.empty() || file != path) return std::nullopt;
  int error = 0;
  std::optional<std::vector<std::string>> now = LinesNow(file, error);
  // Where no lines were noted, a file that exists now counts as changed.
  if (error != 0 || !now || now == lines) return std::nullopt;
  return now;
}

std::vector<std::string> MergeKeptLines(const std::vector<std::string>& base, const std::vector<std::string>& ours,
                                        const std::vector<std::string>& theirs) {
  // Static because the lambda returns a reference to it.
  static const std::string kEmpty;
  const auto at = [](const std::vector<std::string>& lines, std::size_t i) -> const std::string& {
    return i < lines.size() ? lines[i] : kEmpty;
  };
  const std::size_t count = std::max({base.size(), ours.size(), theirs.size()});
  std::vector<std::string> merged(count);
  // The lines to keep: theirs, and any line ours changed.
  std::size_t keep = theirs.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The size test catches an added empty line, whose text alone equals the missing line of base.
    // Base {a, b}, ours {a, x} and theirs {c, b, d} merge to {c, x, d}.
    const bool oursChanged = at(ours, i) != at(base, i) || (i < ours.size()) != (i < base.size());
    merged[i] = oursChanged ? at(ours, i) : at(theirs, i);
    if (oursChanged) keep = std::max(keep, i + 1);
  }
  while (merged.size() > keep && merged.back().empty()) merged.pop_back();
  return merged;
}

WriteBack WriteBackLines(const KeptFile& kept, const std::string& file, const std::vector<std::string>& ours) {
  const std::optional<std::vector<std::string>> now = kept.ChangeOf(file);
  if (!now) return {ours, false};
  // Without noted lines the base is empty, so each line of ours counts as changed and wins.
  return {MergeKeptLines(kept.lines.value_or(std::vector<std::string>{}), ours, *now), true};
}

}  // namespace tavrin
