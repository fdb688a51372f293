// What the catalogue's check of a file found, kept by the file's stamp: a
// file read again unchanged since its bytes matched the catalogue (the same
// inode, length, modification and change times) needs neither the
// catalogue's entry looked up again nor a second checksum: the store's
// writer changes a file's stamp before it changes its entry. The change time moves with every write
// to the file by any path (a hard link, another machine's write on a share),
// and only a stamp old enough to move with the next change is kept
// (sys::Settled). At most kVouchedStampsKept files are kept; past that the
// memo starts again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "store/store_catalogue.h"
#include "sys/file_stamp.h"

namespace tavrin {

inline constexpr std::size_t kVouchedStampsKept = 16384;

// The entry the bytes of the file at path, as stamp shows it, matched
// before; none when they did not or the stamp moved since.
std::optional<CatalogueEntry> VouchedBefore(const std::string& path, const sys::FileStamp& stamp);

// Whether a file's checksum was taken by this read or found with its stamp
// in the catalogue.
enum class Summed { kNow, kBefore };

// The bytes of the file at path, as stamp shows it, matched entry. A stamp
// summed now is also queued for the catalogue (QueueSeenStamp), for the
// reads of later runs.
void NoteVouched(const std::string& path, const sys::FileStamp& stamp, const CatalogueEntry& entry, Summed summed);

void ForgetVouchedStamps();

}  // namespace tavrin
