// What a race card's build asked of the store files, kept in a file of the
// program's own so that the card's next build (after its day is loaded
// again, or in a later run) takes the answers without reading the store's
// large day files: for each store file its stamp when it was read and the
// answers its lookups gave, by key. The answers of a file stand only while
// the file keeps that stamp; the kept file is checked whole when read, as
// it is written without waiting for the disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sys/file_stamp.h"

namespace tavrin {

// A lookup's answer: its key and its records (none: the lookup found no
// file it could read).
using SnapshotAnswer = std::pair<std::string, std::optional<std::vector<std::string>>>;

struct SnapshotFile {
  std::string path;
  std::optional<sys::FileStamp> stamp;  // none: the file was missing
  std::vector<SnapshotAnswer> answers;
  bool operator==(const SnapshotFile&) const = default;
};

using CardFilesSnapshot = std::vector<SnapshotFile>;

std::string EncodeCardFilesSnapshot(const CardFilesSnapshot& snapshot);
// nullopt for bytes that are not a whole snapshot (torn, foreign or damaged).
std::optional<CardFilesSnapshot> DecodeCardFilesSnapshot(std::string_view bytes);

// Where the snapshot named name of the race day day is kept:
// <ExeDir>/CardFiles/<day>/<name>.dat; empty when ExeDir is not set.
std::string CardFilesSnapshotPath(const std::string& day, const std::string& name);

// The snapshot at path; nullopt when there is none or it is not whole.
std::optional<CardFilesSnapshot> ReadCardFilesSnapshot(const std::string& path);

// Keeps snapshot at path, and drops the snapshots of race days other than
// path's and the one written last before it. False when it could not be
// written (nothing is lost: it is made again at the card's next build).
bool WriteCardFilesSnapshot(const std::string& path, const CardFilesSnapshot& snapshot);

// The snapshot's files whose stamps are still the files' own (a missing
// file still missing); the rest are left out.
CardFilesSnapshot StillValid(CardFilesSnapshot snapshot);

}  // namespace tavrin
