// Check, list and extract through lhasa. Names are taken from the raw header
// bytes, since lhasa changes them (lower case, ".." parts dropped).
#include <lhasa.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>

#include "sys/atomic_file.h"
#include "sys/byte_file.h"
#include "sys/crc16.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/text.h"

namespace sys {
namespace {

unsigned Get16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Get32(const std::uint8_t* p) { return Get16(p) | (std::uint32_t{Get16(p + 2)} << 16); }
std::uint64_t Get64(const std::uint8_t* p) { return Get32(p) | (std::uint64_t{Get32(p + 4)} << 32); }

// The extended header that carries 64-bit compressed and original sizes.
constexpr std::uint8_t kSize64Header = 0x42;

// What the reader takes from a header's raw bytes itself.
struct HeaderFacts {
  std::string file, dir;
  bool over32Bits = false;  // sizes the 32-bit fields cannot hold
};

// Extended headers (levels 1 to 3): each is its size (width bytes: 4 on
// level 3, else 2; the size counts the header from its own type byte on
// through the next header's size field), type, data. Collects the file
// (0x01) and folder (0x02, parts split by 0xFF) names and the 64-bit sizes.
void ReadExtendedHeaders(const std::uint8_t* raw, size_t len, size_t pos, size_t width, HeaderFacts& facts) {
  while (pos + width <= len) {
    const size_t size = width == 4 ? Get32(raw + pos) : Get16(raw + pos);
    if (size < width + 1 || size > len - pos) return;
    const std::uint8_t type = raw[pos + width];
    const std::uint8_t* data = raw + pos + width + 1;
    const size_t dataLen = size - width - 1;
    if (type == 0x01) facts.file.assign(reinterpret_cast<const char*>(data), dataLen);
    if (type == 0x02) facts.dir.assign(reinterpret_cast<const char*>(data), dataLen);
    if (type == kSize64Header && dataLen >= 16) {
      facts.over32Bits = Get64(data) > UINT32_MAX || Get64(data + 8) > UINT32_MAX;
    }
    pos += size;
  }
}

// A name field up to its first NUL: Amiga archivers keep a comment after it.
std::string UpToNul(const std::string& field) { return field.substr(0, field.find('\0')); }

// The facts of a header; the names are empty when the header has a level
// this reader does not know.
HeaderFacts ReadFacts(const LHAFileHeader& header) {
  const std::uint8_t* raw = header.raw_data;
  const size_t len = header.raw_data_len;
  HeaderFacts facts;
  if (header.header_level <= 1) {
    if (len < 22 || 22u + raw[21] > len) return facts;
    facts.file.assign(reinterpret_cast<const char*>(raw) + 22, raw[21]);
    // Level 1: CRC (2) and OS (1) follow the name, then the extended headers.
    if (header.header_level == 1) ReadExtendedHeaders(raw, len, 22 + raw[21] + 3, 2, facts);
  } else if (header.header_level == 2) {
    ReadExtendedHeaders(raw, len, 24, 2, facts);
  } else if (header.header_level == 3) {
    ReadExtendedHeaders(raw, len, 28, 4, facts);
  }
  return facts;
}

// The member name as it is listed: the stored folder and file name joined
// by '\', each cut at a NUL, at most the listing's 512 bytes.
std::string ListedName(const LHAFileHeader& header) {
  const HeaderFacts facts = ReadFacts(header);
  const std::string dir = UpToNul(facts.dir);
  std::string name;
  for (char c : dir) name += (c == '\xFF') ? '\\' : c;
  if (!name.empty() && name.back() != '\\' && !IsFullWidthAt(name, name.size() - 1)) name += '\\';
  name += UpToNul(facts.file);
  // '/' is never a trail byte, so it is always a separator.
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return SjisSafeLeft(name, sizeof ArcEntryInfo::FileName - 1);
}

// False for a member whose sizes need more than 32 bits: the library
// would decode only the size modulo 4 GiB.
bool SizeFits(const LHAFileHeader& header) { return !ReadFacts(header).over32Bits; }

// The parts of a name split at '\' that are not trail bytes.
std::vector<std::string> NameParts(const std::string& name) {
  std::vector<std::string> parts(1);
  for (size_t pos = 0; pos < name.size();) {
    const int length = SjisCharLength(name, pos);
    if (length == 1 && name[pos] == '\\') {
      parts.emplace_back();
    } else {
      parts.back().append(name, pos, length);
    }
    pos += length;
  }
  return parts;
}

// True when name, put under a folder, stays inside it.
bool IsSafeName(const std::string& name) {
  if (name.empty() || name[0] == '\\') return false;
  for (const std::string& part : NameParts(name)) {
    if (part == ".." || part.find(':') != std::string::npos) return false;
  }
  return true;
}

bool IsFolderEntry(const LHAFileHeader& header) {
  return std::strcmp(header.compress_method, LHA_COMPRESS_TYPE_DIR) == 0;
}

// An open archive: the stream and reader, freed together.
class Archive {
 public:
  explicit Archive(const std::string& path) {
    std::string native = ToNativePath(path);
    stream_ = lha_input_stream_from(native.data());
    if (stream_ != nullptr) reader_ = lha_reader_new(stream_);
  }
  ~Archive() {
    if (reader_ != nullptr) lha_reader_free(reader_);
    if (stream_ != nullptr) lha_input_stream_free(stream_);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool IsOpen() const { return reader_ != nullptr; }
  // The next member's header, nullptr at the end or on a bad header.
  LHAFileHeader* Next() {
    LHAFileHeader* header = lha_reader_next_file(reader_);
    if (header != nullptr) {
      if (chainLength_ == 0) firstHeader_.assign(reinterpret_cast<const char*>(header->raw_data), kHeadLength);
      chainLength_ += header->raw_data_len + header->compressed_length;
    }
    return header;
  }

  // True when the file goes on with another header after the members that
  // Next gave: the library stopped at a header it could not read. The end of
  // the file or the archive's closing 0 byte end the chain.
  // REQUIRES: Next returned nullptr.
  bool ChainGoesOn(const std::string& path) const {
    if (chainLength_ == 0) return false;
    // The first header starts where the library found it: after any
    // self-extractor, within its first 64 KiB.
    ByteFile file;
    if (!file.Open(path, ByteFile::Mode::kReadOnly)) return false;
    std::string lead(kMaxLead + kHeadLength, '\0');
    lead.resize(file.Read(lead.data(), lead.size()));
    const size_t start = lead.find(firstHeader_);
    if (start == std::string::npos || !file.Seek(start + chainLength_)) return false;
    char next = 0;
    return file.Read(&next, 1) == 1 && next != 0;
  }

  // Decodes the current member's data, handing it to sink piece by piece.
  // False when the sink fails or the data does not match the header's size
  // and CRC.
  bool Decode(const LHAFileHeader& header, const std::function<bool(const char*, size_t)>& sink) {
    char buffer[65536];
    std::uint16_t crc = 0;
    size_t total = 0;
    for (;;) {
      const size_t got = lha_reader_read(reader_, buffer, sizeof buffer);
      if (got == 0) break;
      crc = Crc16(crc, buffer, got);
      total += got;
      if (total > header.length || !sink(buffer, got)) return false;
    }
    return total == header.length && crc == header.crc;
  }

 private:
  // Every header is at least this long; its first bytes find it in the file.
  static constexpr size_t kHeadLength = 22;
  static constexpr size_t kMaxLead = 65536;

  LHAInputStream* stream_ = nullptr;
  LHAReader* reader_ = nullptr;
  std::string firstHeader_;
  std::uint64_t chainLength_ = 0;
};

ArcEntryInfo EntryInfo(const LHAFileHeader& header, const std::string& name) {
  ArcEntryInfo info;
  info.OriginalSize = static_cast<std::uint32_t>(header.length);
  info.CompressedSize = static_cast<std::uint32_t>(header.compressed_length);
  info.CRC = header.crc;
  info.Flag = IsFolderEntry(header) ? 1 : 0;
  info.OSType = header.os_type;
  info.Ratio = header.length == 0 ? 0
                                  : static_cast<std::uint16_t>(
                                        std::min<std::uint64_t>(0xFFFF, std::uint64_t{header.compressed_length} * 1000 / header.length));
  const std::time_t stamp = header.timestamp;
  std::tm local{};
  if (localtime_r(&stamp, &local) != nullptr && local.tm_year >= 80) {
    info.Date = static_cast<std::uint16_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    info.Time = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  }
  std::memcpy(info.FileName, name.data(), std::min(name.size(), sizeof info.FileName - 1));
  return info;
}

// A folder path with its own trailing separator dropped.
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\') &&
         !IsFullWidthAt(folder, folder.size() - 1)) {
    folder.pop_back();
  }
  return folder;
}

// True when path resolves to a place under root (both resolved).
bool IsInside(const std::string& root, const std::string& path) {
  const std::optional<std::string> resolvedRoot = ResolvedPath(root);
  const std::optional<std::string> resolved = ResolvedPath(path);
  if (!resolvedRoot || !resolved) return false;
  return *resolved == *resolvedRoot || resolved->starts_with(*resolvedRoot + "/");
}

}  // namespace

bool TArchiveFile::CheckArchive() const {
  Archive archive(FileName);
  if (!archive.IsOpen()) return false;
  int members = 0;
  while (LHAFileHeader* header = archive.Next()) {
    if (!IsSafeName(ListedName(*header)) || !SizeFits(*header)) return false;
    if (!IsFolderEntry(*header) && !archive.Decode(*header, [](const char*, size_t) { return true; })) {
      return false;
    }
    ++members;
  }
  return members > 0 && !archive.ChainGoesOn(FileName);
}

bool TArchiveFile::OpenArchive() {
  entries_.clear();
  next_ = 0;
  Archive archive(FileName);
  if (!archive.IsOpen()) return false;
  while (LHAFileHeader* header = archive.Next()) {
    if (SizeFits(*header)) entries_.push_back(EntryInfo(*header, ListedName(*header)));
  }
  return !entries_.empty();
}

int TArchiveFile::FindFirst(ArcEntryInfo& info) {
  next_ = 0;
  return FindNext(info);
}

int TArchiveFile::FindNext(ArcEntryInfo& info) {
  if (next_ >= entries_.size()) return -1;
  info = entries_[next_++];
  return 0;
}

void TArchiveFile::CloseArchive() {
  entries_.clear();
  next_ = 0;
}

bool TArchiveFile::Extract(const std::string& folder, const std::string& member) const {
  {
    Archive names(FileName);
    if (!names.IsOpen()) return false;
    while (LHAFileHeader* header = names.Next()) {
      if (!IsSafeName(ListedName(*header))) return false;
    }
  }
  Archive archive(FileName);
  if (!archive.IsOpen()) return false;
  while (LHAFileHeader* header = archive.Next()) {
    if (ListedName(*header) != member) continue;
    if (IsFolderEntry(*header) || !SizeFits(*header)) return false;
    const std::string root = WithoutTrailingSeparator(folder);
    const std::vector<std::string> parts = NameParts(member);
    std::string parent = root;
    for (size_t i = 0; i + 1 < parts.size(); ++i) parent += "\\" + parts[i];
    if (!ForceDirectories(parent) || !IsInside(root, parent)) return false;
    AtomicFile file;
    if (!file.Open(parent + "\\" + parts.back())) return false;
    if (!archive.Decode(*header, [&file](const char* data, size_t size) { return file.Write(data, size); })) {
      return false;
    }
    return file.Commit();
  }
  return false;
}

}  // namespace sys
