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
#include <cstdint>
#include <optional>
#include <string>

#include "store/store_catalogue.h"
#include "sys/file_stamp.h"

namespace tavrin {

inline constexpr std::size_t kVouchedStampsKept = 16384;

// The entry the bytes of the file at path, as stamp shows it, matched
// before; none when they did not or the stamp moved since.
std::optional<CatalogueEntry> VouchedBefore(const std::string& path, const sys::FileStamp& stamp);

// The length from which a file's stamp is kept in the catalogue, with its
// entry, for the reads of later runs: a shorter file is summed sooner than
// its stamp is looked up.
inline constexpr std::uint64_t kStampSeenFrom = 64 * 1024;

// Whether a file's checksum was taken by this read (and is to be kept with
// its stamp in the catalogue), or needs no keeping there.
enum class Summed { kNow, kBefore };

// The bytes of the file at path, as stamp shows it, matched entry. A stamp
// summed now is also queued for the catalogue (QueueSeenStamp), for the
// reads of later runs.
void NoteVouched(const std::string& path, const sys::FileStamp& stamp, const CatalogueEntry& entry, Summed summed);

void ForgetVouchedStamps();

}  // namespace tavrin
