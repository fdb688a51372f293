/*
 * Remembers, by path, the stamp a file had when its bytes matched the catalogue, with the length
 * and checksum of that match. NoteVouched fills the memo and VouchedBefore answers from it only
 * while the stamp is equal; an outdated entry stays until the path is noted again or the memo is
 * emptied.
 */
#include "store/vouched_stamps.h"

#include <algorithm>
#include <unordered_map>

namespace tavrin {
namespace {

struct Vouched {
  sys::FileStamp stamp;
  std::uint64_t length = 0;
  std::uint32_t crc = 0;
};

std::unordered_map<std::string, Vouched>& Memo() {
  static std::unordered_map<std::string, Vouched> memo;
  return memo;
}

}  // namespace

std::optional<CatalogueEntry> VouchedBefore(const std::string& path, const sys::FileStamp& stamp) {
  const auto it = Memo().find(path);
  if (it == Memo().end() || !(it->second.stamp == stamp)) return std::nullopt;
  return CatalogueEntry{false, it->second.length, it->second.crc, std::nullopt};
}

void NoteVouched(const std::string& path, const sys::FileStamp& stamp, const CatalogueEntry& entry, Summed summed) {
  // Either time may be the later one (a restored modification time).
  sys::FileStamp latest = stamp;
  latest.modifiedNs = std::max(stamp.modifiedNs, stamp.changedNs);
  // An unsettled stamp is neither kept nor queued, so the file's next read finds nothing new here.
  if (!sys::Settled(latest)) return;
  if (Memo().size() >= kVouchedStampsKept) Memo().clear();
  Memo()[path] = Vouched{stamp, entry.length, entry.crc};
  if (summed == Summed::kNow) QueueSeenStamp({path, stamp, entry.length, entry.crc});
}

void ForgetVouchedStamps() { Memo().clear(); }

}  // namespace tavrin
