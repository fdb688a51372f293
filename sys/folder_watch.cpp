#include "sys/folder_watch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include <cerrno>
#include <cstring>

#include "sys/native_path.h"
#include "sys/process_id.h"
#include "sys/text.h"

namespace sys {
namespace {

// Every change of an entry's content, attributes or name, and the folder's
// own going.
constexpr std::uint32_t kNotices = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                   IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Notices that notices were lost or the folders' file system went: nothing
// watched tells every change any more.
constexpr std::uint32_t kAllLost = IN_UNMOUNT | IN_Q_OVERFLOW;
// Notices that a watched folder itself went, moved or was unwatched.
constexpr std::uint32_t kFolderLost = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;

// The file systems whose every change passes the kernel that gives the
// notices: local ones. A network share (nfs, cifs/smb), FUSE, 9p or an
// overlay may change where this kernel does not see it.
constexpr std::array<unsigned long, 16> kLocalFileSystems = {
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // xfs
    0x9123683E,  // btrfs
    0x01021994,  // tmpfs
    0x858458F6,  // ramfs
    0xF2F52010,  // f2fs
    0x3153464A,  // jfs
    0x52654973,  // reiserfs
    0x2FC12FC1,  // zfs
    0xCA451A4E,  // bcachefs
    0x3434,      // nilfs
    0x4D44,      // vfat
    0x2011BAB0,  // exfat
    0x7366746E,  // ntfs3
    0x482B,      // hfs+
    0x5346544E,  // ntfs
};

bool OnLocalFileSystem(const std::string& nativePath) {
  struct statfs fs;
  if (statfs(nativePath.c_str(), &fs) != 0) return false;
  const auto type = static_cast<unsigned long>(fs.f_type) & 0xFFFFFFFFul;
  return std::find(kLocalFileSystems.begin(), kLocalFileSystems.end(), type) != kLocalFileSystems.end();
}

}  // namespace

FolderWatch::FileLook FolderWatch::LookAt(const std::string& path) {
  FileLook look;
  const std::string native = ToNativePath(path);
  struct stat st;
  if (lstat(native.c_str(), &st) != 0) {
    // Nothing there: its making is told.
    look.toldEveryChange = look.stamped = errno == ENOENT;
    return look;
  }
  // Only a link's own stamp is not its file's.
  if (S_ISLNK(st.st_mode)) return look;
  look.stamped = true;
  look.stamp = StampOfStat(st);
  if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return look;
  const auto [known, added] = localByDevice_.try_emplace(static_cast<std::uint64_t>(st.st_dev), false);
  if (added) known->second = OnLocalFileSystem(native);
  look.toldEveryChange = known->second;
  return look;
}

FolderWatch::FolderWatch() : owner_(ProcessId()) {}

FolderWatch::~FolderWatch() { Close(); }

void FolderWatch::Close() {
  // Another process's copy of the descriptor is closed without a word to
  // the kernel's watches, which are the owner's.
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  byFolder_.clear();
  byWatch_.clear();
  localByDevice_.clear();
}

bool FolderWatch::Watch(const std::string& folder) {
  if (owner_ != ProcessId()) return false;
  if (byFolder_.count(folder)) return true;
  const std::string native = ToNativePath(folder);
  if (!OnLocalFileSystem(native)) return false;
  if (fd_ < 0) fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return false;
  const int wd = inotify_add_watch(fd_, native.c_str(), kNotices);
  if (wd < 0) return false;
  // The same folder under another path shares the watch: its changes are
  // told under each path.
  byFolder_[folder] = wd;
  byWatch_[wd].push_back(folder);
  return true;
}

bool FolderWatch::Watching(const std::string& folder) const {
  return owner_ == ProcessId() && byFolder_.count(folder) > 0;
}

FolderWatch::Changes FolderWatch::Take() {
  Changes changes;
  if (owner_ != ProcessId()) {
    changes.all = true;
    return changes;
  }
  if (fd_ < 0) return changes;
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) break;
    if (got <= 0) {
      changes.all = true;
      break;
    }
    for (ssize_t at = 0; at < got;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = buffer + at + sizeof event;
      at += static_cast<ssize_t>(sizeof event + event.len);
      if (event.mask & kAllLost) {
        changes.all = true;
        continue;
      }
      // A watch ended by Unwatch is no longer known: its last notices are
      // of no folder.
      const auto it = byWatch_.find(event.wd);
      if (it == byWatch_.end()) continue;
      if (event.mask & kFolderLost) {
        changes.folders.insert(changes.folders.end(), it->second.begin(), it->second.end());
        changes.named = true;
        continue;
      }
      if (event.len == 0) continue;
      const std::string entry = Utf8ToSjis(std::string_view(name, strnlen(name, event.len)));
      // A folder made, removed or renamed in a watched one: what it holds
      // came or went with it, unheard.
      if (event.mask & IN_ISDIR) {
        for (const std::string& folder : it->second) changes.folders.push_back(folder + "/" + entry);
        changes.named = true;
        continue;
      }
      if (event.mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO)) changes.named = true;
      for (const std::string& folder : it->second) changes.paths.push_back(folder + "/" + entry);
    }
  }
  if (changes.all) {
    Close();
    changes.paths.clear();
    changes.folders.clear();
    return changes;
  }
  // A folder gone is told by its own watch and its parent's: once each.
  std::sort(changes.folders.begin(), changes.folders.end());
  changes.folders.erase(std::unique(changes.folders.begin(), changes.folders.end()), changes.folders.end());
  for (const std::string& folder : changes.folders) Unwatch(folder);
  return changes;
}

void FolderWatch::Unwatch(const std::string& folder) {
  const std::string below = folder + "/";
  for (auto it = byFolder_.begin(); it != byFolder_.end();) {
    if (it->first != folder && !it->first.starts_with(below)) {
      ++it;
      continue;
    }
    // The kernel's watch ends with the last path it was given under.
    const int wd = it->second;
    std::vector<std::string>& names = byWatch_[wd];
    std::erase(names, it->first);
    if (names.empty()) {
      inotify_rm_watch(fd_, wd);
      byWatch_.erase(wd);
    }
    it = byFolder_.erase(it);
  }
}

}  // namespace sys
