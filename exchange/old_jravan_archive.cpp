/*
 * Hands members held in memory to the program's archiver as one LHA archive, and words the result
 * lines.
 */
#include "exchange/old_jravan_archive.h"

#include <ctime>

#include "core/archiver.h"

namespace tavrin {

bool PackOldJravanArchive(const std::string& archivePath, const std::vector<OldJravanMember>& members) {
  if (!ArcFile) return false;
  // Every member carries the time it was made, as a work file would.
  const std::time_t now = std::time(nullptr);
  // One time is taken for the whole pack, so all members of an archive carry the same one.
  std::vector<sys::ArcMemberData> data;
  data.reserve(members.size());
  for (const OldJravanMember& member : members) data.push_back({member.name, member.bytes, now});
  // ArcFile is not made here but shared, so its name and type are set before each pack.
  ArcFile->FileName = archivePath;
  ArcFile->ArchiverType = sys::atLha;
  return ArcFile->PackData(data);
}

std::string OldJravanArchiveLine(const std::string& archiveName, const std::string& kind, bool packed) {
  return archiveName + kind + "…" + (packed ? "OK!" : kOldJravanPackFailed);
}

std::string OldJravanRefusedLine(const std::string& archiveName, const std::string& kind) {
  return archiveName + kind + "…" + kOldJravanDamaged;
}

}  // namespace tavrin
