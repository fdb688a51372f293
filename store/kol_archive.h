// Copies members of a 競馬道OnLine archive from the user's folder into the
// program's KOL day files. The archive is checked and only the members
// copied are unpacked, into the work folder, and deleted there afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// One member of an archive and the day file it is copied to.
struct KolMemberCopy {
  std::string member;   // compared without regard to case
  std::string dayFile;  // replaced when it exists
};

// What to look for and what to take.
struct KolArchiveRule {
  std::vector<std::string> archiveNames;  // file names tried in this order
  std::int32_t compared = 1;              // required must be among the first entries
  std::string required;
  std::vector<KolMemberCopy> copies;      // a member the archive lacks leaves no file
  std::string kindLine;                   // second line of the broken-archive message
};

enum class KolArchiveResult {
  NotFound,  // no archive of these names in folder or one level down
  Imported,  // the members were copied
  Refused,   // broken, or without the required member: the message was shown
};

// Looks for the archive in folder and in its immediate sub-folders
// (FindFileInSubdirs), checks it with ArcFile and copies the members.
// REQUIRES: LhaDllExists and ArcFile set; TempDir exists.
KolArchiveResult ImportKolArchive(const std::string& folder, const KolArchiveRule& rule);

// The five lines shown for an archive that is broken or of another kind.
std::vector<std::string> BrokenKolArchiveLines(const std::string& archiveName, const std::string& kindLine);

}  // namespace tavrin
