// LHA archives (.lzh) as the program uses them: check, list, extract one
// member, pack files. Reading goes through lhasa; packing writes level-2
// headers with -lh5- data. Archive paths, folders and member names are the
// program's text (Shift-JIS); member names keep the bytes stored in the
// archive, with '\' between folders.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// One archive member as listed.
struct ArcEntryInfo {
  std::uint32_t OriginalSize = 0;
  std::uint32_t CompressedSize = 0;
  std::uint32_t CRC = 0;
  std::uint32_t Flag = 0;     // 1 for a folder or link entry (-lhd-), else 0
  std::uint32_t OSType = 0;   // the header's OS byte ('M', 'U', ...; 0 when none)
  std::uint16_t Ratio = 0;    // compressed size per mille of the original
  std::uint16_t Date = 0;     // MS-DOS date, local time
  std::uint16_t Time = 0;     // MS-DOS time, local time
  char FileName[513] = {};    // zero-terminated, cut at 512 bytes
};

enum TArchiverType { atLha };

// One member to pack from memory: its name in the archive (without folder),
// its bytes and its modification time.
struct ArcMemberData {
  std::string Name;
  std::string_view Bytes;
  std::time_t Modified = 0;
};

// The archiver the program drives: set FileName, then call an operation.
// An archive is broken when lhasa cannot read it, or reads only part of it
// (another header follows the last member it reads), a member's data fails
// its CRC or runs past its packed bytes, a member's size needs more than 32
// bits or more than MaxMemberSize, a member is packed with a method the
// program's archives do not use (-lh0-, -lh4- to -lh7-, -lhx-; a
// folder entry is -lhd-), two members have one name (ASCII case does not
// count), or a member name is absolute, leaves the folder it is extracted to
// (a leading slash, a drive letter or any ':', a ".." part; '\' and '/'
// both separate parts) or cannot be a file's (an empty or "." part, longer
// than the listing holds). A name is taken up to a NUL (a comment may follow
// it) and headers of levels 0 to 3 are read.
class TArchiveFile {
 public:
  // The largest member the callers of the program take from an archive.
  static constexpr std::uint64_t kDefaultMaxMemberSize = std::uint64_t{64} << 20;

  std::string FileName;
  TArchiverType ArchiverType = atLha;
  // The largest member size the caller can use: a member that declares more
  // is refused before any of its data is decoded.
  std::uint64_t MaxMemberSize = kDefaultMaxMemberSize;
  // Asked before each piece of data is decoded (64 KiB at most); false stops
  // the work, which then fails with Cancelled() true. Unset: never stops.
  std::function<bool()> KeepGoing;

  // True when the last CheckArchive or Extract was stopped by KeepGoing.
  bool Cancelled() const { return cancelled_; }

  // True when FileName is a sound LHA archive: every member decodes with the
  // right size and CRC and every name is safe. False for a missing file,
  // another kind of file or a broken archive.
  bool CheckArchive() const;

  // Reads the member list of FileName for FindFirst/FindNext. False when the
  // file cannot be opened, holds no LHA header or two members of one name.
  // Data is not decoded; a member that cannot be extracted under its listed
  // name (its name cannot be a file's, its method is not one of the
  // program's, its size is too large) is left out.
  bool OpenArchive();

  // The first (next) member of the list in archive order: 0 and info filled
  // when there is one, -1 at the end.
  // REQUIRES: OpenArchive succeeded.
  int FindFirst(ArcEntryInfo& info);
  int FindNext(ArcEntryInfo& info);

  // Forgets the list.
  void CloseArchive();

  // Writes the member named member (as listed) into folder, creating the
  // folders of its path there. Nothing is written outside folder; a file of
  // the same name is replaced atomically. False, with nothing written, when
  // the archive is broken (any member's name unsafe or unusable, two of one
  // name, or this member's data bad), the member is missing or a folder
  // entry, the file cannot be written or KeepGoing stopped it.
  bool Extract(const std::string& folder, const std::string& member) const;

  // Writes the members named (as listed) into folder as Extract does each,
  // in one pass over the archive, and waits for the disk once for them all.
  // False when Extract would fail for any of them; none is written then,
  // unless putting the sound files in place fails part way.
  bool ExtractMembers(const std::string& folder, const std::vector<std::string>& members) const;

  // Writes FileName anew (atomically) holding files, each under its name
  // without folder, -lh5- compressed, with its modification time. False, with
  // FileName unchanged, when a file cannot be read or the archive written.
  bool Pack(const std::vector<std::string>& files) const;

  // Writes FileName anew (atomically) holding members in this order, as
  // Pack does with files of these names, bytes and times, without files.
  // False, with FileName unchanged, when the archive cannot be written.
  bool PackData(const std::vector<ArcMemberData>& members) const;

 private:
  std::vector<ArcEntryInfo> entries_;
  size_t next_ = 0;
  mutable bool cancelled_ = false;
};

}  // namespace sys
