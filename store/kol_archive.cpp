/*
 * Finds an archive by name, checks that it is the expected kind, and copies chosen members to day
 * files by way of the work folder. ImportKolArchive drives it all: the listing gives the member
 * names as the archive spells them, and those spellings are used for unpacking and for the work
 * files. The archive object is the shared ArcFile, so its settings are assigned before each use. A
 * file error is shown to the user and the remaining members are still tried.
 */
#include "store/kol_archive.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <string>

#include "core/archiver.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "store/finders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

namespace {

// Only A to Z change, so the bytes of Japanese text compare exactly and no locale plays a part.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

// Without a slash, npos + 1 wraps to 0 and the whole path is returned.
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// An archive that does not open gives an empty list, which ImportKolArchive then refuses for want
// of the required member.
std::vector<std::string> ListMembers(sys::TArchiveFile& archive) {
  std::vector<std::string> names;
  if (!archive.OpenArchive()) return names;
  sys::ArcEntryInfo info;
  for (int found = archive.FindFirst(info); found == 0; found = archive.FindNext(info)) {
    names.emplace_back(info.FileName);
  }
  archive.CloseArchive();
  return names;
}

// The member's name as the archive lists it, or "" when it is not there.
std::string ListedName(const std::vector<std::string>& names, const std::string& member) {
  for (const std::string& name : names) {
    if (SameName(name, member)) return name;
  }
  return "";
}

}  // namespace

std::vector<std::string> BrokenKolArchiveLines(const std::string& archiveName, const std::string& kindLine) {
  return {"ファイル「" + archiveName + "」は、", kindLine, "もしくは、壊れているようです。",
          "もう一度、ファイルをダウンロード", "し直してみてください。"};
}

KolArchiveResult ImportKolArchive(const std::string& folder, const KolArchiveRule& rule) {
  std::string archivePath;
  for (const std::string& name : rule.archiveNames) {
    archivePath = FindFileInSubdirs(folder + "/" + name);
    if (!archivePath.empty()) break;
  }
  if (archivePath.empty()) return KolArchiveResult::NotFound;
  sys::TArchiveFile& archive = *ArcFile;
  archive.FileName = archivePath;
  archive.ArchiverType = sys::atLha;
  archive.MaxMemberSize = sys::TArchiveFile::kDefaultMaxMemberSize;
  archive.KeepGoing = nullptr;
  auto refuse = [&] {
    ShowMessage(BrokenKolArchiveLines(NameOf(archivePath), rule.kindLine));
    return KolArchiveResult::Refused;
  };
  if (!archive.CheckArchive()) return refuse();
  const std::vector<std::string> names = ListMembers(archive);
  // Limited to the entries there are: a rule of 3 on an archive of two members looks at two. With
  // zero entries to compare, none_of is true and the archive is refused.
  const size_t compared = std::min(names.size(), static_cast<size_t>(std::max(rule.compared, 0)));
  if (std::none_of(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(compared),
                   [&](const std::string& name) { return SameName(name, rule.required); })) {
    return refuse();
  }
  // The members copied, unpacked together in one pass and read back from
  // the work folder; a member that does not unpack leaves no file.
  std::vector<std::string> unpacked;
  // Two copies may name the same member. It is unpacked once, and the second loop over rule.copies
  // writes it to each day file.
  for (const KolMemberCopy& copy : rule.copies) {
    const std::string listed = ListedName(names, copy.member);
    if (!listed.empty() && std::find(unpacked.begin(), unpacked.end(), listed) == unpacked.end()) {
      unpacked.push_back(listed);
    }
  }
  // Imported says that the archive was accepted, not that a day file now exists. A caller that
  // needs the file has to look for it.
  if (unpacked.empty() || !archive.ExtractMembers(TempDir, unpacked)) return KolArchiveResult::Imported;
  // The texts are held in memory so that each work file can be deleted at once, even after a
  // failed read, before any day file is written.
  std::map<std::string, std::optional<std::string>> contents;
  for (const std::string& listed : unpacked) {
    // Members are compared by their whole name, so a copied one has no folder.
    const std::string work = TempDir + "/" + listed;
    sys::IoResult<std::string> read = sys::ReadWholeFile(work);
    if (!read) ShowFileError(work, read.Error(), FileOperation::kRead);
    contents[listed] = std::move(read);
    sys::DeleteFile(work);
  }
  for (const KolMemberCopy& copy : rule.copies) {
    const std::string listed = ListedName(names, copy.member);
    // Skips a member the archive lacks and one whose text could not be read, leaving any existing
    // day file as it was.
    if (listed.empty() || !contents[listed]) continue;
    // The day file is replaced atomically: a failed copy keeps the old one.
    if (const sys::IoStatus made = sys::ForceDirectories(FolderOf(copy.dayFile)); !made) {
      ShowFileError(FolderOf(copy.dayFile), made.Error(), FileOperation::kCreateFolder);
      continue;
    }
    if (const sys::IoStatus written = sys::WriteWholeFile(copy.dayFile, *contents[listed]); !written)
      ShowFileError(copy.dayFile, written.Error(), FileOperation::kWrite);
  }
  return KolArchiveResult::Imported;
}

}  // namespace tavrin
