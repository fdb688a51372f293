// Check, list and extract through lhasa: the library reads the headers and
// its decoders unpack the data, which this reader hands them itself from the
// member's packed bytes, so that no decoder reads past them. Names are taken
// from the raw header bytes (sys/lha_names.h).
#include <lhasa.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "sys/atomic_file.h"
#include "sys/byte_file.h"
#include "sys/crc16.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/lha_names.h"
#include "sys/text.h"

namespace sys {
namespace {

// The methods of the archives the program reads: stored, the -lh5- family
// (the dictionary grows from -lh4- to -lhx-) and folder entries.
constexpr std::array<const char*, 7> kMethods = {"-lh0-", "-lh4-", "-lh5-", "-lh6-", "-lh7-", "-lhx-", "-lhd-"};

bool IsFolderEntry(const LHAFileHeader& header) {
  return std::strcmp(header.compress_method, LHA_COMPRESS_TYPE_DIR) == 0;
}

bool KnownMethod(const LHAFileHeader& header) {
  return std::any_of(kMethods.begin(), kMethods.end(),
                     [&](const char* method) { return std::strcmp(header.compress_method, method) == 0; });
}

// How a member's data decoded.
enum class Decoded { kSound, kBad, kStopped };

// The packed bytes of one member, handed to a decoder. A decoder that keeps
// asking once they are used up is running on with nothing: it is stopped.
struct PackedInput {
  static constexpr int kAsksAfterEnd = 8;
  ByteFile* file;
  std::uint64_t left;
  int asksAfterEnd = 0;

  bool RanOn() const { return asksAfterEnd > kAsksAfterEnd; }

  static size_t Read(void* buffer, size_t size, void* self) {
    auto& in = *static_cast<PackedInput*>(self);
    const size_t want = static_cast<size_t>(std::min<std::uint64_t>(size, in.left));
    const size_t got = want == 0 ? 0 : in.file->Read(buffer, want);
    if (got == 0) {
      ++in.asksAfterEnd;
      return 0;
    }
    in.left -= got;
    return got;
  }
};

struct DecoderFree {
  void operator()(LHADecoder* decoder) const { lha_decoder_free(decoder); }
};

// An open archive: the library's stream and reader for the headers, and the
// file itself for the members' data.
class Archive {
 public:
  explicit Archive(const std::string& path) {
    std::string native = ToNativePath(path);
    stream_ = lha_input_stream_from(native.data());
    if (stream_ != nullptr) reader_ = lha_reader_new(stream_);
    data_.Open(path, ByteFile::Mode::kReadOnly);
  }
  ~Archive() {
    if (reader_ != nullptr) lha_reader_free(reader_);
    if (stream_ != nullptr) lha_input_stream_free(stream_);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool IsOpen() const { return reader_ != nullptr && data_.IsOpen(); }

  // The next member's header, nullptr at the end or on a bad header.
  LHAFileHeader* Next() {
    LHAFileHeader* header = lha_reader_next_file(reader_);
    if (header == nullptr) return nullptr;
    if (chainLength_ == 0) FindStart(*header);
    dataAt_ = start_ ? std::optional<std::uint64_t>(*start_ + chainLength_ + header->raw_data_len) : std::nullopt;
    chainLength_ += header->raw_data_len + header->compressed_length;
    return header;
  }

  // True when the file goes on with another header after the members that
  // Next gave: the library stopped at a header it could not read. The end of
  // the file or the archive's closing 0 byte end the chain.
  // REQUIRES: Next returned nullptr.
  bool ChainGoesOn() {
    if (chainLength_ == 0 || !start_ || !data_.Seek(*start_ + chainLength_)) return false;
    char next = 0;
    return data_.Read(&next, 1) == 1 && next != 0;
  }

  // Decodes the data of the member Next gave last, handing it to sink piece
  // by piece; keepGoing (when set) is asked before each piece. Sound when the
  // data has the header's size and CRC and the decoder kept within the
  // member's packed bytes.
  Decoded Decode(const LHAFileHeader& header, const std::function<bool()>& keepGoing,
                 const std::function<bool(const char*, size_t)>& sink) {
    if (!dataAt_ || !data_.Seek(*dataAt_)) return Decoded::kBad;
    char method[sizeof header.compress_method];
    std::memcpy(method, header.compress_method, sizeof method);
    LHADecoderType* type = lha_decoder_for_name(method);
    if (type == nullptr) return Decoded::kBad;
    PackedInput input{&data_, header.compressed_length};
    const std::unique_ptr<LHADecoder, DecoderFree> decoder(
        lha_decoder_new(type, &PackedInput::Read, &input, header.length));
    if (!decoder) return Decoded::kBad;
    static thread_local std::array<std::uint8_t, 65536> buffer;
    std::uint16_t crc = 0;
    std::uint64_t total = 0;
    while (total < header.length) {
      if (keepGoing && !keepGoing()) return Decoded::kStopped;
      const size_t want = static_cast<size_t>(std::min<std::uint64_t>(buffer.size(), header.length - total));
      const size_t got = lha_decoder_read(decoder.get(), buffer.data(), want);
      if (got == 0 || input.RanOn()) break;
      crc = Crc16(crc, buffer.data(), got);
      total += got;
      if (!sink(reinterpret_cast<const char*>(buffer.data()), got)) return Decoded::kBad;
    }
    return total == header.length && crc == header.crc && !input.RanOn() ? Decoded::kSound : Decoded::kBad;
  }

 private:
  // Every header is at least this long; its first bytes find it in the file.
  static constexpr size_t kHeadLength = 22;
  static constexpr size_t kMaxLead = 65536;

  // The first header starts where the library found it: after any
  // self-extractor, within its first 64 KiB.
  void FindStart(const LHAFileHeader& header) {
    const std::string head(reinterpret_cast<const char*>(header.raw_data), std::min<size_t>(kHeadLength, header.raw_data_len));
    std::string lead(kMaxLead + kHeadLength, '\0');
    if (!data_.Seek(0)) return;
    lead.resize(data_.Read(lead.data(), lead.size()));
    const size_t at = lead.find(head);
    if (at != std::string::npos) start_ = at;
  }

  LHAInputStream* stream_ = nullptr;
  LHAReader* reader_ = nullptr;
  ByteFile data_;
  std::optional<std::uint64_t> start_;
  std::optional<std::uint64_t> dataAt_;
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
  const std::string listed = SjisSafeLeft(name, sizeof info.FileName - 1);
  std::memcpy(info.FileName, listed.data(), listed.size());
  return info;
}

// One member as a header walk finds it.
struct Member {
  std::string name;
  bool folder = false;
  bool usable = false;  // its data may be decoded and written under its name
  ArcEntryInfo info;
};

// Whether the member of header can be extracted under its listed name by a
// caller that takes members up to maxSize.
bool Usable(const LHAFileHeader& header, const LhaHeaderFacts& facts, std::uint64_t maxSize) {
  return !IsFolderEntry(header) && KnownMethod(header) && !facts.over32Bits && header.length <= maxSize &&
         IsFileLhaName(facts.name);
}

// The members of the archive at path in archive order; empty when it cannot
// be read or holds no LHA header.
std::vector<Member> Members(const std::string& path, std::uint64_t maxSize) {
  std::vector<Member> members;
  Archive archive(path);
  if (!archive.IsOpen()) return members;
  while (LHAFileHeader* header = archive.Next()) {
    const LhaHeaderFacts facts = ReadLhaHeader(*header);
    members.push_back({facts.name, IsFolderEntry(*header), Usable(*header, facts, maxSize), EntryInfo(*header, facts.name)});
  }
  return members;
}

// True when two file members share a name.
bool HasTwins(const std::vector<Member>& members) {
  std::set<std::string> keys;
  for (const Member& member : members) {
    if (!member.folder && !keys.insert(LhaNameKey(member.name)).second) return true;
  }
  return false;
}

// True when nothing in the list keeps members from being written: every
// name is safe, every file's name can be a file's and no two files share one.
bool NamesAllowExtraction(const std::vector<Member>& members) {
  if (members.empty() || HasTwins(members)) return false;
  return std::all_of(members.begin(), members.end(),
                     [](const Member& m) { return m.folder ? IsSafeLhaName(m.name) : IsFileLhaName(m.name); });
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
  cancelled_ = false;
  Archive archive(FileName);
  if (!archive.IsOpen()) return false;
  int members = 0;
  std::set<std::string> keys;
  while (LHAFileHeader* header = archive.Next()) {
    ++members;
    const LhaHeaderFacts facts = ReadLhaHeader(*header);
    if (IsFolderEntry(*header)) {
      if (!IsSafeLhaName(facts.name)) return false;
      continue;
    }
    // Refused before any data is decoded.
    if (!Usable(*header, facts, MaxMemberSize) || !keys.insert(LhaNameKey(facts.name)).second) return false;
    const Decoded decoded = archive.Decode(*header, KeepGoing, [](const char*, size_t) { return true; });
    if (decoded == Decoded::kStopped) cancelled_ = true;
    if (decoded != Decoded::kSound) return false;
  }
  return members > 0 && !archive.ChainGoesOn();
}

bool TArchiveFile::OpenArchive() {
  entries_.clear();
  next_ = 0;
  const std::vector<Member> members = Members(FileName, MaxMemberSize);
  if (HasTwins(members)) return false;
  for (const Member& member : members) {
    // A name that leaves the folder stays listed: extracting it fails.
    if (member.folder || member.usable || (!member.name.empty() && !IsSafeLhaName(member.name))) {
      entries_.push_back(member.info);
    }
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
  return ExtractMembers(folder, {member});
}

bool TArchiveFile::ExtractMembers(const std::string& folder, const std::vector<std::string>& wanted) const {
  cancelled_ = false;
  // The list once: every name allowed, and each member wanted usable.
  const std::vector<Member> members = Members(FileName, MaxMemberSize);
  if (!NamesAllowExtraction(members)) return false;
  for (const std::string& name : wanted) {
    const auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
    if (it == members.end() || !it->usable) return false;
  }
  // The data in one pass, each file beside its target until all are sound.
  const std::string root = WithoutTrailingSeparator(folder);
  std::vector<std::unique_ptr<AtomicFile>> files;
  Archive archive(FileName);
  if (!archive.IsOpen()) return false;
  while (LHAFileHeader* header = archive.Next()) {
    const std::string name = ReadLhaHeader(*header).name;
    if (IsFolderEntry(*header) || std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
    const std::vector<std::string> parts = LhaNameParts(name);
    std::string parent = root;
    for (size_t i = 0; i + 1 < parts.size(); ++i) parent += "\\" + parts[i];
    if (!ForceDirectories(parent) || !IsInside(root, parent)) return false;
    files.push_back(std::make_unique<AtomicFile>());
    AtomicFile& file = *files.back();
    if (!file.Open(parent + "\\" + parts.back())) return false;
    const Decoded decoded =
        archive.Decode(*header, KeepGoing, [&file](const char* data, size_t size) { return file.Write(data, size); });
    if (decoded == Decoded::kStopped) cancelled_ = true;
    if (decoded != Decoded::kSound) return false;
  }
  if (files.size() != wanted.size()) return false;
  std::vector<AtomicFile*> commits;
  for (const auto& file : files) commits.push_back(file.get());
  const std::vector<int> errors = AtomicFile::CommitAll(commits);
  return std::all_of(errors.begin(), errors.end(), [](int error) { return error == 0; });
}

}  // namespace sys
