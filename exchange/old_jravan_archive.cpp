#include "exchange/old_jravan_archive.h"

#include "core/archiver.h"
#include "core/folders.h"
#include "sys/byte_file.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// A new, empty folder under the work folder; empty when none could be made.
std::string PrivateFolder() {
  for (int n = 1; n < 10000; ++n) {
    const std::string folder = TempDir + "/OldJravan" + std::to_string(n);
    if (sys::FileExists(folder) || sys::DirectoryExists(folder)) continue;
    if (sys::CreateDir(folder)) return folder;
  }
  return {};
}

bool WriteMember(const std::string& path, const std::string& bytes) {
  sys::ByteFile file;
  return file.Open(path, sys::ByteFile::Mode::kCreateNew) && file.Write(bytes.data(), bytes.size());
}

}  // namespace

bool PackOldJravanArchive(const std::string& archivePath, const std::vector<OldJravanMember>& members) {
  if (!ArcFile) return false;
  const std::string folder = PrivateFolder();
  if (folder.empty()) return false;
  std::vector<std::string> files;
  bool written = true;
  for (const OldJravanMember& member : members) {
    const std::string path = folder + "/" + member.name;
    if (!WriteMember(path, member.bytes)) {
      sys::DeleteFile(path);
      written = false;
      break;
    }
    files.push_back(path);
  }
  bool packed = false;
  if (written) {
    ArcFile->FileName = archivePath;
    ArcFile->ArchiverType = sys::atLha;
    packed = ArcFile->Pack(files);
  }
  for (const std::string& path : files) sys::DeleteFile(path);
  sys::RemoveDir(folder);
  return packed;
}

std::string OldJravanArchiveLine(const std::string& archiveName, const std::string& kind, bool packed) {
  return archiveName + kind + "…" + (packed ? "OK!" : kOldJravanPackFailed);
}

}  // namespace tavrin
