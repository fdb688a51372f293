/*
 * Notes which store lookups a card's build makes, so that their answers can be kept as a snapshot
 * and taken from it at a later build. Start opens the notes and loads the snapshot's still valid
 * answers; during the build each lookup is noted either as read from its file or as taken from the
 * snapshot. Stop closes the notes and returns a snapshot when there is something new and each file
 * stood still. Stamps and loaded answers outlive a single build and last until Clear.
 */
#include "racecard/card_lookup_notes.h"

#include <algorithm>
#include <utility>

#include "store/file_memory.h"
#include "store/record_writer.h"

namespace tavrin {
namespace {

// How a lookup is named in a snapshot's list of lookups.
std::string LookupName(const std::string& path, const std::string& key) { return path + '\n' + key; }

}  // namespace

// A null pointer means the snapshot holds no such lookup. A pointer to an empty answer is
// different: that lookup was made and found no file it could read.
const CardLookupNotes::Answer* CardLookupNotes::FromSnapshot(const std::string& path, const std::string& key) const {
  const auto file = fromSnapshot_.find(path);
  if (file == fromSnapshot_.end()) return nullptr;
  const auto answer = file->second.answers.find(key);
  return answer == file->second.answers.end() ? nullptr : &answer->second;
}

void CardLookupNotes::StampBeforeRead(const std::string& path) {
  // The stamp the store's memory reads the file at (no second look at it).
  std::optional<sys::FileStamp> stamp = HeldStampOf(path);
  // The first stamp seen stays as the measure for later reads. If it has moved, answers from two
  // states of the file may be mixed, so this build's notes are given up and the new stamp serves
  // the next ones.
  const auto [it, added] = stamps_.try_emplace(path, stamp);
  if (!added && it->second != stamp) {
    spoiled_ = true;
    it->second = std::move(stamp);
  }
}

void CardLookupNotes::Note(const std::string& path, const std::optional<sys::FileStamp>& stamp,
                           const std::string& key) {
  NotedFile& file = noted_[path];
  file.stamp = stamp;
  file.keys.insert(key);
}

void CardLookupNotes::NoteFromSnapshot(const std::string& path, const std::string& key) {
  if (!noting_) return;
  // The stamp noted is the snapshot's own, since the file itself was not read for this answer.
  const auto file = fromSnapshot_.find(path);
  if (file != fromSnapshot_.end()) Note(path, file->second.stamp, key);
}

void CardLookupNotes::NoteRead(const std::string& path, const std::string& key) {
  if (!noting_) return;
  const auto it = stamps_.find(path);
  if (it == stamps_.end()) {
    spoiled_ = true;  // read before its stamp was taken
    return;
  }
  Note(path, it->second, key);
}

void CardLookupNotes::Start(const std::string& snapshotPath) {
  noted_.clear();
  spoiled_ = false;
  noting_ = !snapshotPath.empty();
  if (!noting_ || snapshotLookups_.count(snapshotPath) != 0) return;
  // The entry is made before the file is read, so a missing or damaged snapshot is not tried again
  // until Clear.
  std::set<std::string>& lookups = snapshotLookups_[snapshotPath];
  std::optional<CardFilesSnapshot> snapshot = ReadCardFilesSnapshot(snapshotPath);
  if (!snapshot) return;
  // Records an import still holds go to their files before the stamps count.
  FlushStoreFiles();
  for (SnapshotFile& file : StillValid(std::move(*snapshot))) {
    // Answers for a file read here come from memory, so the snapshot's are not needed beside them.
    if (stamps_.count(file.path) != 0) continue;  // read here already
    FileAnswers& answers = fromSnapshot_[file.path];
    answers.stamp = file.stamp;
    for (auto& [key, records] : file.answers) {
      lookups.insert(LookupName(file.path, key));
      answers.answers.emplace(key, std::move(records));
    }
  }
}

// True when the snapshot already holds each noted lookup; writing it again would add nothing.
bool CardLookupNotes::AllKept(const std::string& snapshotPath, const std::map<std::string, NotedFile>& noted) const {
  const auto kept = snapshotLookups_.find(snapshotPath);
  if (kept == snapshotLookups_.end()) return false;
  return std::all_of(noted.begin(), noted.end(), [&](const auto& file) {
    return std::all_of(file.second.keys.begin(), file.second.keys.end(),
                       [&](const std::string& key) { return kept->second.count(LookupName(file.first, key)) != 0; });
  });
}

std::optional<CardFilesSnapshot> CardLookupNotes::Stop(const std::string& snapshotPath,
                                                      const AnswerInMemory& inMemory) {
  const bool wasNoting = noting_;
  // Noting ends and the notes are emptied before any test, so a refused snapshot leaves nothing
  // behind for the next build.
  noting_ = false;
  const std::map<std::string, NotedFile> noted = std::move(noted_);
  noted_.clear();
  if (!wasNoting || spoiled_ || noted.empty() || AllKept(snapshotPath, noted)) return std::nullopt;
  // Kept only while every file stood still since it was read, and long
  // enough before that a change would have moved its stamp.
  for (const auto& [path, file] : noted) {
    if (file.stamp && !sys::Settled(*file.stamp)) return std::nullopt;
  }
  CardFilesSnapshot snapshot;
  for (const auto& [path, file] : noted) {
    // A stamp that differs from the noted one gives up the whole snapshot, not just this file, as
    // does an answer found neither in the loaded snapshot nor in memory.
    if (sys::StampOf(path) != file.stamp) return std::nullopt;
    SnapshotFile kept{path, file.stamp, {}};
    for (const std::string& key : file.keys) {
      Answer answer;
      if (const Answer* taken = FromSnapshot(path, key)) {
        answer = *taken;
      } else if (!inMemory(path, key, answer)) {
        return std::nullopt;
      }
      kept.answers.emplace_back(key, std::move(answer));
    }
    snapshot.push_back(std::move(kept));
  }
  std::set<std::string>& lookups = snapshotLookups_[snapshotPath];
  // The list is replaced, not added to: it must name exactly the lookups of the snapshot returned,
  // or AllKept would later count some as kept that are not.
  lookups.clear();
  for (const auto& [path, file] : noted) {
    for (const std::string& key : file.keys) lookups.insert(LookupName(path, key));
  }
  return snapshot;
}

void CardLookupNotes::Clear() {
  stamps_.clear();
  fromSnapshot_.clear();
  snapshotLookups_.clear();
  noted_.clear();
  // With the stamps gone, notes still running cannot be vouched for; Stop gives no snapshot until
  // Start begins new ones.
  spoiled_ = true;
}

}  // namespace tavrin
