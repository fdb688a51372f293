// Packing: one level-2 header and -lh5- data per member, then a zero byte.
#include <ctime>
#include <optional>

#include "sys/atomic_file.h"
#include "sys/crc16.h"
#include "sys/fs.h"
#include "sys/lh5_encoder.h"
#include "sys/lha.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace sys {
namespace {

// Level-2 header: fixed part, then extended headers, each its type, data and
// the size of the next one (0 ends the list).
constexpr size_t kFixedSize = 26;
constexpr size_t kHeaderCrcAt = kFixedSize + 1;  // in the common extended header
constexpr std::uint8_t kCommonHeader = 0x00;
constexpr std::uint8_t kFileNameHeader = 0x01;

void Put16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// The name after the last '\' or '/' of path.
std::string BaseName(const std::string& path) {
  size_t start = 0;
  for (size_t pos = 0; pos < path.size();) {
    const int length = SjisCharLength(path, pos);
    pos += length;
    if (length == 1 && (path[pos - 1] == '\\' || path[pos - 1] == '/')) start = pos;
  }
  return path.substr(start);
}

std::string Header(const std::string& name, std::string_view data, size_t packedSize, std::time_t modified) {
  const size_t commonSize = 1 + 2 + 2;
  const size_t nameSize = 1 + name.size() + 2;
  size_t total = kFixedSize + commonSize + nameSize;
  // A header whose first byte is 0 would read as the end of the archive.
  const bool pad = (total & 0xFF) == 0;
  if (pad) ++total;

  std::string header;
  Put16(header, static_cast<unsigned>(total));
  header += "-lh5-";
  Put32(header, static_cast<std::uint32_t>(packedSize));
  Put32(header, static_cast<std::uint32_t>(data.size()));
  Put32(header, static_cast<std::uint32_t>(modified));
  header += '\x20';  // reserved
  header += '\x02';  // level
  Put16(header, Crc16(0, data.data(), data.size()));
  header += 'M';
  Put16(header, static_cast<unsigned>(commonSize));
  header += static_cast<char>(kCommonHeader);
  Put16(header, 0);  // header CRC, set below
  Put16(header, static_cast<unsigned>(nameSize));
  header += static_cast<char>(kFileNameHeader);
  header += name;
  Put16(header, 0);
  if (pad) header += '\0';
  const std::uint16_t crc = Crc16(0, header.data(), header.size());
  header[kHeaderCrcAt] = static_cast<char>(crc & 0xFF);
  header[kHeaderCrcAt + 1] = static_cast<char>(crc >> 8);
  return header;
}

}  // namespace

bool TArchiveFile::Pack(const std::vector<std::string>& files) const {
  std::vector<std::string> contents;
  std::vector<ArcMemberData> members;
  contents.reserve(files.size());
  for (const std::string& path : files) {
    std::optional<std::string> data = ReadWholeFile(path);
    const std::optional<std::time_t> modified = FileModifiedTime(path);
    if (!data || !modified) return false;
    contents.push_back(std::move(*data));
    members.push_back({BaseName(path), contents.back(), *modified});
  }
  return PackData(members);
}

bool TArchiveFile::PackData(const std::vector<ArcMemberData>& members) const {
  AtomicFile archive;
  if (!archive.Open(FileName)) return false;
  for (const ArcMemberData& member : members) {
    const std::string packed = Lh5Compress(member.Bytes);
    if (!archive.Write(Header(member.Name, member.Bytes, packed.size(), member.Modified)) || !archive.Write(packed)) {
      return false;
    }
  }
  return archive.Write(std::string(1, '\0')) && archive.Commit();
}

}  // namespace sys
