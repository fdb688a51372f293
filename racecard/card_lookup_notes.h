// The lookups a race card's build makes in the store files, noted so that
// they can be kept on disk for the card's next build (card_files_snapshot.h),
// and the answers taken from such a snapshot. A lookup is named by its store
// file's path and a key of its own; each file read from disk is stamped
// before it is read, so that what is kept can be checked against the file.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "racecard/card_files_snapshot.h"
#include "sys/file_stamp.h"

namespace tavrin {

class CardLookupNotes {
 public:
  // A lookup's records; none: no file could be read for it.
  using Answer = std::optional<std::vector<std::string>>;
  // Puts the answer to a noted lookup as it stands in memory into answer;
  // false when it is no longer there.
  using AnswerInMemory = std::function<bool(const std::string& path, const std::string& key, Answer& answer)>;

  // Nothing is noted and no answer was taken from a snapshot: lookups
  // need not be named.
  bool Idle() const { return !noting_ && fromSnapshot_.empty(); }

  // The answer to key of path taken from a snapshot; null when there is none.
  const Answer* FromSnapshot(const std::string& path, const std::string& key) const;

  // Stamps path before it is read from disk. A file read again under
  // another stamp spoils what is noted meanwhile.
  void StampBeforeRead(const std::string& path);

  // Notes a lookup answered from a snapshot, or from the file as read here.
  void NoteFromSnapshot(const std::string& path, const std::string& key);
  void NoteRead(const std::string& path, const std::string& key);

  // Starts noting. The snapshot at snapshotPath is read the first time it
  // is named (until Clear): its answers are taken for the files that still
  // have their stamps and were not read here.
  void Start(const std::string& snapshotPath);

  // Stops noting: the snapshot to keep at snapshotPath when the lookups
  // noted are not all in it already and every file they read still has the
  // stamp it had then, settled; else nullopt.
  std::optional<CardFilesSnapshot> Stop(const std::string& snapshotPath, const AnswerInMemory& inMemory);

  // Forgets everything (the store changed): a build noting across it keeps
  // nothing.
  void Clear();

 private:
  struct FileAnswers {
    std::optional<sys::FileStamp> stamp;
    std::map<std::string, Answer> answers;
  };
  struct NotedFile {
    std::optional<sys::FileStamp> stamp;
    std::set<std::string> keys;
  };

  void Note(const std::string& path, const std::optional<sys::FileStamp>& stamp, const std::string& key);
  // The lookups noted are all in the snapshot at snapshotPath.
  bool AllKept(const std::string& snapshotPath, const std::map<std::string, NotedFile>& noted) const;

  std::unordered_map<std::string, std::optional<sys::FileStamp>> stamps_;  // files read here
  std::unordered_map<std::string, FileAnswers> fromSnapshot_;
  // Snapshots read or written, by path, with the lookups each holds.
  std::unordered_map<std::string, std::set<std::string>> snapshotLookups_;
  bool noting_ = false;
  bool spoiled_ = false;
  std::map<std::string, NotedFile> noted_;
};

}  // namespace tavrin
