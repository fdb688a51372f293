// Files and folders by Shift-JIS path. Every path is the program's text,
// handed to the system as ToNativePath (sys/native_path.h) makes it.
// Nothing here throws; a call that can fail hands back its errno in an
// IoStatus or IoResult (sys/io_status.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sys/file_stamp.h"
#include "sys/io_status.h"
#include "sys/native_path.h"

namespace sys {

// True when path names something that is not a folder (following links).
bool FileExists(const std::string& path);

// A regular file opened to read: its descriptor (close-on-exec; the caller
// closes it) and its size when it was opened, which is all a read takes of
// it, however it grows meanwhile.
struct FileToRead {
  int fd = -1;
  std::size_t size = 0;
  FileStamp stamp;  // of the file opened
};

// Opens the file at path to read. Only a regular file opens, or a link to
// one: a folder fails with EISDIR, anything else (a FIFO, a device, a
// socket) with kNotRegularFile, without waiting for a writer and without a
// byte read; a link that leads back to itself fails with ELOOP. A file of
// the user's own is read without its access time being written: a first
// read after a file was written would otherwise write its inode back too.
IoResult<FileToRead> OpenToRead(const std::string& path);

// Reads from fd into into until size bytes came or the file ended. The
// count read (fewer than size only at the end), or the errno of the read
// that failed.
IoResult<std::size_t> ReadUpTo(int fd, char* into, std::size_t size);
// The same from offset on, the descriptor's own position left as it was.
IoResult<std::size_t> ReadUpToAt(int fd, std::uint64_t offset, char* into, std::size_t size);

// True when path names a folder (following links).
bool DirectoryExists(const std::string& path);

// Creates one folder. Fails when it exists already (EEXIST) or its parent
// is missing.
IoStatus CreateDir(const std::string& path);

// Creates a folder and any missing parents. Done when the folder exists
// afterwards, also when it existed before; else the reason of the step that
// failed (EEXIST for a file of the folder's name, ENOTDIR for one on its
// path).
IoStatus ForceDirectories(const std::string& path);

// Whether a file can be written in folder (made when missing): a small file
// is made, written, synced and removed. 0 when it can, else the errno of the
// step that failed (EACCES, EROFS, ENOSPC, ...).
int FolderWriteError(const std::string& folder);

// Deletes a file. Fails when it is missing (ENOENT) or a folder.
IoStatus DeleteFile(const std::string& path);

// Removes an empty folder.
IoStatus RemoveDir(const std::string& path);

// Names (Shift-JIS, without folder) of the files (ListFiles) or sub-folders
// (ListDirs) of folder that match pattern, sorted by byte order; characters
// CP932 lacks show as '?'. In pattern '*' matches any run of
// characters and '?' one character (a double-byte character counts once);
// ASCII letters match either case; as on Windows, a pattern ending in ".*"
// also matches names without that extension ("*.*" matches every name).
// "." and ".." are never listed. Empty when folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern = "*");
// A name matches pattern as ListFiles matches them.
bool NameMatches(std::string_view name, std::string_view pattern);
std::vector<std::string> ListDirs(const std::string& folder, const std::string& pattern = "*");

// Copies the file src to dst with its modification time, replacing dst
// atomically (see AtomicFile). With failIfExists, fails (EEXIST) when dst
// exists; src opens as OpenToRead opens it (a regular file only). On
// failure dst is unchanged.
IoStatus CopyFile(const std::string& src, const std::string& dst, bool failIfExists);

// Moves or renames a file or folder. Fails (EEXIST) when dst exists. A file
// is copied and deleted when dst is on another file system.
IoStatus MoveFile(const std::string& src, const std::string& dst);
inline IoStatus RenameFile(const std::string& oldPath, const std::string& newPath) {
  return MoveFile(oldPath, newPath);
}

// Renames the file from to to in one step, replacing a file to names.
// Both must lie on one file system.
IoStatus ReplaceFile(const std::string& from, const std::string& to);

// Bytes a user may still write on the file system that holds folder, or
// its nearest existing parent.
IoResult<std::uint64_t> FreeSpace(const std::string& folder);

// Size in bytes of a file; none when it is missing or a folder (EISDIR).
IoResult<std::uint64_t> FileSize(const std::string& path);

// Last modification time; none when path is missing.
IoResult<std::time_t> FileModifiedTime(const std::string& path);

// Sets the last modification (and access) time of path.
IoStatus SetFileModifiedTime(const std::string& path, std::time_t time);

// The absolute path of what path names, with every link, "." and ".."
// resolved; empty when it does not exist.
std::optional<std::string> ResolvedPath(const std::string& path);

// What stands at path itself, a link not followed: nothing, a regular
// file, a folder, a symbolic link, or anything else (a FIFO, a device, a
// socket).
enum class EntryKind { kNone, kRegular, kFolder, kLink, kOther };
IoResult<EntryKind> EntryKindAt(const std::string& path);

// The user's home folder ($HOME) as the program's text; "" when unset.
std::string HomeFolder();

}  // namespace sys
