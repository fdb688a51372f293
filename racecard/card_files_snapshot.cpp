/*
 * Turns the store lookups of a card's build into one string of bytes and back, and keeps that
 * string in a file below a folder for its race day. Encoding writes a magic text, each file with
 * its stamp and keyed answers, and last a check over all the bytes before it. Decoding tests magic
 * and check first, then walks the same fields in the same order through Reader. Values are copied
 * in the machine's own byte order, so both sides must agree on the width and place of each field.
 * Writing a snapshot also clears out older day folders.
 */
#include "racecard/card_files_snapshot.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "core/folders.h"
#include "store/file_memory.h"
#include "sys/atomic_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::string_view kMagic = "TavrinCardFiles1\n";
constexpr char kFolder[] = "/CardFiles";

// A check of bytes, eight at a time: enough to tell a torn or damaged file.
std::uint64_t CheckOf(std::string_view bytes) {
  // The length is part of the start value, so zero bytes cut off or added at the end change the
  // check too.
  std::uint64_t check = 0x9e3779b97f4a7c15ULL ^ bytes.size();
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    check = (check ^ word) * 0x100000001b3ULL;
    check ^= check >> 29;
  }
  // The last 0 to 7 bytes go in singly: 19 bytes make two words and then three single steps.
  for (; at < bytes.size(); ++at) check = (check ^ static_cast<unsigned char>(bytes[at])) * 0x100000001b3ULL;
  return check;
}

template <class T>
void Put(std::string& out, T value) {
  // Appends the value's bytes just as they lie in memory. Callers cast to a fixed width first,
  // since Get must read back the same number of bytes.
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutText(std::string& out, std::string_view text) {
  Put(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

// Reads the encoded parts in turn; any read past the end fails it for good.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  template <class T>
  T Get() {
    T value{};
    // at_ stays within bytes_, so this subtraction cannot wrap around.
    if (!ok_ || bytes_.size() - at_ < sizeof value) {
      ok_ = false;
      return value;
    }
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return value;
  }

  std::string Text() {
    const std::uint32_t size = Get<std::uint32_t>();
    // When Get has failed, size is 0 and would pass the length test; ok_ is therefore asked first.
    if (!ok_ || bytes_.size() - at_ < size) {
      ok_ = false;
      return {};
    }
    std::string text(bytes_.substr(at_, size));
    at_ += size;
    return text;
  }

  // A count of items of at least min bytes each that the rest can hold.
  std::uint32_t Count(std::size_t min) {
    const std::uint32_t count = Get<std::uint32_t>();
    // Dividing the rest instead of multiplying the count avoids an overflow. With 20 bytes left
    // and min 9 a count of 2 passes and 3 fails, so a wild count is refused before a loop starts
    // on it.
    if (ok_ && count > (bytes_.size() - at_) / min) ok_ = false;
    return ok_ ? count : 0;
  }

  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

void PutStamp(std::string& out, const std::optional<sys::FileStamp>& stamp) {
  Put(out, static_cast<std::uint8_t>(stamp ? 1 : 0));
  if (!stamp) return;
  Put(out, stamp->modifiedNs);
  Put(out, stamp->changedNs);
  Put(out, stamp->size);
  Put(out, stamp->inode);
  Put(out, stamp->device);
  Put(out, static_cast<std::uint8_t>(stamp->folder ? 1 : 0));
}

// One statement for each field keeps the reads in PutStamp's order. Past the end Get gives zeros,
// so a half-filled stamp can come back; the decoder's closing Ok test throws it away.
std::optional<sys::FileStamp> GetStamp(Reader& in) {
  if (in.Get<std::uint8_t>() == 0) return std::nullopt;
  sys::FileStamp stamp;
  stamp.modifiedNs = in.Get<std::int64_t>();
  stamp.changedNs = in.Get<std::int64_t>();
  stamp.size = in.Get<std::uint64_t>();
  stamp.inode = in.Get<std::uint64_t>();
  stamp.device = in.Get<std::uint64_t>();
  stamp.folder = in.Get<std::uint8_t>() != 0;
  return stamp;
}

std::string Root() { return ExeDir.empty() ? std::string() : ExeDir + kFolder; }

// Drops the day folders below root other than keep and the one written
// last before it.
void DropOtherDays(const std::string& root, const std::string& keep) {
  std::vector<std::pair<std::time_t, std::string>> others;
  for (const std::string& day : sys::ListDirs(root)) {
    if (day == keep) continue;
    others.emplace_back(sys::FileModifiedTime(root + "/" + day).value_or(0), day);
  }
  // Pairs sort by time, then by name, so the last one is the newest of the other days. With keep C
  // and others A (time 1) and B (time 2), B is popped and stays, and A is deleted.
  std::sort(others.begin(), others.end());
  if (!others.empty()) others.pop_back();
  for (const auto& [time, day] : others) {
    const std::string folder = root + "/" + day;
    for (const std::string& name : sys::ListFiles(folder)) sys::DeleteFile(folder + "/" + name);
    sys::RemoveDir(folder);
  }
}

}  // namespace

std::string EncodeCardFilesSnapshot(const CardFilesSnapshot& snapshot) {
  std::string out(kMagic);
  Put(out, static_cast<std::uint32_t>(snapshot.size()));
  for (const SnapshotFile& file : snapshot) {
    PutText(out, file.path);
    PutStamp(out, file.stamp);
    Put(out, static_cast<std::uint32_t>(file.answers.size()));
    for (const auto& [key, records] : file.answers) {
      PutText(out, key);
      Put(out, static_cast<std::uint8_t>(records ? 1 : 0));
      if (!records) continue;
      Put(out, static_cast<std::uint32_t>(records->size()));
      for (const std::string& rec : *records) PutText(out, rec);
    }
  }
  // CheckOf runs before Put appends, so the check covers the magic and all fields but not itself.
  Put(out, CheckOf(out));
  return out;
}

std::optional<CardFilesSnapshot> DecodeCardFilesSnapshot(std::string_view bytes) {
  constexpr std::size_t kCheckSize = sizeof(std::uint64_t);
  if (bytes.size() < kMagic.size() + kCheckSize || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - kCheckSize);
  std::uint64_t check = 0;
  std::memcpy(&check, bytes.data() + body.size(), kCheckSize);
  if (check != CheckOf(body)) return std::nullopt;
  Reader in(body.substr(kMagic.size()));
  CardFilesSnapshot snapshot;
  // The smallest file entry: 4 bytes of path length, 1 stamp flag and 4 bytes of answer count. The
  // counts below use the smallest answer and record in the same way.
  const std::uint32_t files = in.Count(4 + 1 + 4);
  for (std::uint32_t f = 0; f < files && in.Ok(); ++f) {
    SnapshotFile file;
    file.path = in.Text();
    file.stamp = GetStamp(in);
    const std::uint32_t answers = in.Count(4 + 1);
    for (std::uint32_t a = 0; a < answers && in.Ok(); ++a) {
      SnapshotAnswer answer;
      answer.first = in.Text();
      if (in.Get<std::uint8_t>() != 0) {
        answer.second.emplace();
        const std::uint32_t records = in.Count(4);
        for (std::uint32_t r = 0; r < records && in.Ok(); ++r) answer.second->push_back(in.Text());
      }
      file.answers.push_back(std::move(answer));
    }
    snapshot.push_back(std::move(file));
  }
  // Bytes left over count as damage too: a whole snapshot ends exactly where its last field does.
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  return snapshot;
}

std::string CardFilesSnapshotPath(const std::string& day, const std::string& name) {
  const std::string root = Root();
  return root.empty() ? std::string() : root + "/" + day + "/" + name + ".dat";
}

std::optional<CardFilesSnapshot> ReadCardFilesSnapshot(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::optional<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return DecodeCardFilesSnapshot(*bytes);
}

bool WriteCardFilesSnapshot(const std::string& path, const CardFilesSnapshot& snapshot) {
  const std::string root = Root();
  // The path must lie below the root, because the day is cut from it by the root's length and the
  // folders beside that day may be deleted. The added slash keeps out a folder whose name merely
  // begins like the root's.
  if (path.empty() || root.empty() || path.compare(0, root.size() + 1, root + "/") != 0) return false;
  const std::string folder = path.substr(0, path.rfind('/'));
  const std::string day = folder.substr(root.size() + 1);
  if (!sys::ForceDirectories(folder)) return false;
  // The day being written is spared by its name, so its folder's time does not matter here.
  DropOtherDays(root, day);
  sys::AtomicFile file;
  return file.Open(path) && file.Write(EncodeCardFilesSnapshot(snapshot)) && file.CommitUnsynced();
}

// Comparing the optional stamps covers both cases at once: two empty ones are equal, while a file
// that has appeared or gone since differs and is dropped.
CardFilesSnapshot StillValid(CardFilesSnapshot snapshot) {
  // The stamps as the store's memory holds them, as the card's reads take
  // them: a file the memory already looked at in this piece of work, or
  // whose folder the kernel tells every change of, is not looked at again.
  std::erase_if(snapshot, [](const SnapshotFile& file) { return HeldStampOf(file.path) != file.stamp; });
  return snapshot;
}

}  // namespace tavrin
