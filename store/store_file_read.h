// Reading a store file whole, with one answer to what stands at its path:
// no file (nothing there, or a file where a folder on the way should be),
// damage in the file's place (a folder, anything that is not a regular file
// such as a device or a pipe, a link that leads back to itself), a read
// that failed, or the file's bytes. Every reader of the store's files asks
// here, so that each of these is told in one form.
//
// The store's catalogue (store_catalogue.h) vouches for the files the store
// wrote: a file it knows is held against its length before a byte is read
// (longer or shorter: damage, nothing read), then against its checksum; a
// file it knows that is gone is damage too. A file it does not know (being
// written, or from before the catalogue) is read unless it is longer than
// its kind can hold (store_file_checks.h), and its readers check its bytes
// as before.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/file_fault.h"
#include "sys/file_stamp.h"

namespace tavrin {

struct StoreFileRead {
  enum class State { kMissing, kRead, kDamaged, kUnreadable };
  State state = State::kMissing;
  std::string bytes;  // kRead: the whole file
  // kDamaged: what stands in the file's place, or how it differs from what
  // the store wrote (DamagedFault); kUnreadable: the failed read
  // (OperationFault, kRead, with its error number).
  FileFault fault;
  // kRead: the catalogue vouches for the bytes; nothing else need be read
  // or checked to trust them.
  bool vouched = false;
  // The stamp of the file as it was opened (links followed); none when no
  // file could be opened.
  std::optional<sys::FileStamp> stamp;
};

// The length from which a file's stamp is kept in the catalogue with its
// entry (store_catalogue.h CatalogueEntry::seen), for the reads of later runs: a
// shorter file is summed sooner than its stamp is looked up.
inline constexpr std::uint64_t kStampSeenFrom = 64 * 1024;

// The file at path read whole (an empty path reads as no file). vouchedAt:
// the stamp with which the caller's memory (file_memory.h) holds the file
// as vouched for; a file opened with that stamp is taken without its entry
// or checksum.
// look: the caller's look (file_memory.h), within which the catalogue's
// answers stand (CataloguedFileInLook); 0 asks the catalogue itself.
StoreFileRead ReadStoreFile(const std::string& path, const sys::FileStamp* vouchedAt = nullptr,
                            std::uint64_t look = 0);
// The same, its bytes read into buffer (whose room is used again) rather
// than into the answer.
StoreFileRead ReadStoreFileInto(const std::string& path, std::string& buffer,
                                const sys::FileStamp* vouchedAt = nullptr, std::uint64_t look = 0);

// The records at offsets (each length bytes) of the file at path, appended
// to out in the order given, read only from the file the caller's memory
// vouched for: the one opened with stamp. False, out as it was, when the
// file at path is another now or a record could not be read whole.
bool ReadVouchedRecords(const std::string& path, const sys::FileStamp& stamp,
                        const std::vector<std::uint32_t>& offsets, std::size_t length, std::string& out);

// What a read that failed with error (an errno) found in the file's place,
// as damage: the words for a folder, a file that is not a regular one or a
// link that leads back to itself; empty for any other error.
std::string DamageInPlaceOf(int error);

// True for the error of a read that found no file at all.
bool IsMissingFileError(int error);

}  // namespace tavrin
