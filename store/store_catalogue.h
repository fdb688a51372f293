// The store's record of what it wrote: for every file under JraDataDir that
// the store's writer finished writing, its length and a CRC-32 of its bytes
// (zlib's sum), so that a reader can vouch for a file by its record instead of
// guessing from its bytes whether it is sound.
//
// The record is one SQLite database in the store's folder ("Catalogue.db"),
// in WAL mode: an entry changes in one small transaction without the rest
// being written again, tens of thousands of entries (one per horse index)
// cost nothing to keep, and a kill at any instant leaves the last committed
// state (a sidecar written beside and renamed would have to be written
// whole at every change).
//
// A reader that found a file's bytes as settled records the file's stamp
// with its entry (NoteSeenStamps): while the file keeps that stamp (its
// change time moves with any write by any path), a reader in any later run
// trusts it without summing it again. Marking, settling or forgetting a
// file drops its stamp.
//
// A file is marked as being written (MarkWriting) before the writer's first
// change to it and settled (Settle) with its length and checksum after the
// last. A file still marked when the program starts was cut off by a kill:
// it is checked by its structure, as before there was a catalogue, and
// settled when it passes (catalogue_pass.h).
//
//   MarkWriting(path);                   // before the first byte changes
//   ... write ...
//   Settle({{path, length, Crc32(bytes)}});
//   std::optional<CatalogueEntry> e = CataloguedFile(path);  // the reader
//
// Failures of the database are recorded as store failures (FailStore) that
// name the catalogue's file; the writer then fails as for any file error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sys/file_stamp.h"

namespace tavrin {

// The catalogue's file in the store's folder.
inline constexpr const char* kCatalogueFileName = "Catalogue.db";

// CRC-32 of bytes continued from crc (0 for the start of a file): the
// checksum of a file extended by an append is Crc32(appended, old).
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

// What the catalogue holds of a file.
struct CatalogueEntry {
  bool writing = false;      // marked, and not settled since
  std::uint64_t length = 0;  // settled: the file's length
  std::uint32_t crc = 0;     // settled: Crc32 of its bytes
  // The stamp a reader last found the settled bytes with; none when none is
  // recorded (the file changed since, or was never found so).
  std::optional<sys::FileStamp> seen;
  bool operator==(const CatalogueEntry&) const = default;
};

// A file settled: its path, length and checksum; with the stamp its writer
// left it with, when the writer set it back (sys::StampSetBack), which then
// vouches for the file as a reader's seen stamp does.
struct WrittenFile {
  WrittenFile(std::string path, std::uint64_t length, std::uint32_t crc,
              std::optional<sys::FileStamp> stamp = std::nullopt)
      : path(std::move(path)), length(length), crc(crc), stamp(stamp) {}
  std::string path;
  std::uint64_t length = 0;
  std::uint32_t crc = 0;
  std::optional<sys::FileStamp> stamp;
};

// The catalogue's key of path: its path below JraDataDir in the system's
// form; empty when path does not lie below JraDataDir (no store file).
std::string CatalogueKey(const std::string& path);

// The entry of path; none when the catalogue does not know the file (or the
// store has no catalogue yet). Reading never creates the catalogue.
std::optional<CatalogueEntry> CataloguedFile(const std::string& path);

// The entries of paths, in their order, asked in one read transaction.
std::vector<std::optional<CatalogueEntry>> CataloguedFiles(const std::vector<std::string>& paths);

// The same for a reader that looks at the store's files once a look (a
// number that moves whenever what was looked at is to be looked at again,
// as the file memory's does): the look's lookups share one read
// transaction, and see the catalogue as it stood at its start (or since
// this process last changed it). Another process may change a file and its
// entry within a look: an answer the file disagrees with is asked again of
// CataloguedFile, which sees the catalogue as it stands, before the file
// is called damaged. look 0 asks as CataloguedFile does.
std::optional<CatalogueEntry> CataloguedFileInLook(const std::string& path, std::uint64_t look);

// Marks paths as being written (a path outside the store is passed over);
// the catalogue is made when missing. False on a failure (LastStoreError).
bool MarkWriting(const std::vector<std::string>& paths);
bool MarkWriting(const std::string& path);

// Settles files with their lengths and checksums, in one transaction. False
// on a failure (LastStoreError): the files then stay marked.
bool Settle(const std::vector<WrittenFile>& files);

// A file found as its entry holds it (length, crc) with its stamp then.
struct SeenStamp {
  std::string path;
  sys::FileStamp stamp;
  std::uint64_t length = 0;
  std::uint32_t crc = 0;
};

// Records the stamps of files found as their entries hold them, in one
// transaction; an entry that changed meanwhile (marked, settled anew,
// forgotten) takes none. Only a help to later reads: false when the
// catalogue could not take them, and nothing is recorded as a store failure.
bool NoteSeenStamps(const std::vector<SeenStamp>& seen);

// Queues seen for NoteSeenStamps, which takes the queue when it is full, at
// FlushSeenStamps and when the catalogue is closed; a queue lost to a kill
// only costs a later read its checksum.
void QueueSeenStamp(SeenStamp seen);
void FlushSeenStamps();

// Ends the read transaction of the reader's look (CataloguedFileInLook):
// at the end of a piece of work, so that none is held while the program
// waits.
void EndCatalogueReading();

// Forgets path (the store deleted the file), or every file below folder.
bool ForgetCatalogued(const std::string& path);
bool ForgetCataloguedBelow(const std::string& folder);

// The files marked as being written (full paths), oldest mark first.
std::vector<std::string> FilesBeingWritten();

// Whether every file of the store was catalogued once (a store the program
// made from empty, or one whose first cataloguing ended); NoteCatalogueMade
// records it.
bool CatalogueMade();
bool NoteCatalogueMade();

// Whether the store's folder holds a catalogue.
bool CatalogueExists();

// Closes the catalogue (it is opened again at its next use): for another
// store folder, and before the store's folder is deleted.
void CloseStoreCatalogue();

}  // namespace tavrin
