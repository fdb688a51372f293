// Files and folders by Shift-JIS path. Every path is the program's text: it is
// converted to UTF-8 first, then '\' is taken as '/', so a trail byte 0x5C
// (as in "表") is never a separator. Nothing here throws; failures come back
// as false, an empty list or an empty optional.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// The UTF-8 path Linux calls take for a Shift-JIS path, '\' mapped to '/'.
std::string ToNativePath(const std::string& sjisPath);

// True when path names something that is not a folder (following links).
bool FileExists(const std::string& path);

// True when path names a folder (following links).
bool DirectoryExists(const std::string& path);

// Creates one folder. False when it exists already or its parent is missing.
bool CreateDir(const std::string& path);

// Creates a folder and any missing parents. True when the folder exists
// afterwards, also when it existed before.
bool ForceDirectories(const std::string& path);

// Whether a file can be written in folder (made when missing): a small file
// is made, written, synced and removed. 0 when it can, else the errno of the
// step that failed (EACCES, EROFS, ENOSPC, ...).
int FolderWriteError(const std::string& folder);

// Deletes a file. False when it is missing or a folder.
bool DeleteFile(const std::string& path);
// The same; 0, or the error number of the failure (ENOENT when missing).
int DeleteFileError(const std::string& path);

// Removes an empty folder.
bool RemoveDir(const std::string& path);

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
// atomically (see AtomicFile). With failIfExists, fails when dst exists.
// On failure dst is unchanged.
bool CopyFile(const std::string& src, const std::string& dst, bool failIfExists);

// Moves or renames a file or folder. Fails when dst exists. A file is copied
// and deleted when dst is on another file system.
bool MoveFile(const std::string& src, const std::string& dst);
inline bool RenameFile(const std::string& oldPath, const std::string& newPath) {
  return MoveFile(oldPath, newPath);
}

// Size in bytes of a file; empty when it is missing or a folder.
std::optional<std::uint64_t> FileSize(const std::string& path);

// Last modification time; empty when path is missing.
std::optional<std::time_t> FileModifiedTime(const std::string& path);

// Sets the last modification (and access) time of path.
bool SetFileModifiedTime(const std::string& path, std::time_t time);

// The absolute path of what path names, with every link, "." and ".."
// resolved; empty when it does not exist.
std::optional<std::string> ResolvedPath(const std::string& path);

// The user's home folder ($HOME) as the program's text; "" when unset.
std::string HomeFolder();

}  // namespace sys
