// Packing the members of one old-format archive: the members are packed
// from memory into the archive through the program's archiver (each under
// its bare name, with the time of the pack). A pack writes the archive
// anew; when it fails the archive that was there stays.
#pragma once

#include <string>
#include <vector>

namespace tavrin {

struct OldJravanMember {
  std::string name;   // file name in the archive, e.g. "JracDen1.dat"
  std::string bytes;
};

// Packs members, in this order, into the archive at archivePath. False when
// the archiver is missing or the archive could not be written.
bool PackOldJravanArchive(const std::string& archivePath, const std::vector<OldJravanMember>& members);

// The result line of an archive: its file name, the kind in parentheses
// (e.g. "(成績　　　　　)") and "…OK!" when packed, or the failure.
std::string OldJravanArchiveLine(const std::string& archiveName, const std::string& kind, bool packed);

// The text after "…" of a line whose pack failed.
inline constexpr char kOldJravanPackFailed[] = "書き込めませんでした";

// The text after "…" of an archive not written because what it is made of
// met a damaged store file (told beside the result list).
inline constexpr char kOldJravanDamaged[] = "データ破損のため生成せず";

// The result line of such an archive.
std::string OldJravanRefusedLine(const std::string& archiveName, const std::string& kind);

}  // namespace tavrin
