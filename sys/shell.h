// The desktop shell: opening files and web pages with the user's default
// handler, and the file operations of the shell-operation component.
// Paths are Shift-JIS as in sys/fs.h. Nothing here throws.
#pragma once

#include <string>

#include "sys/io_status.h"

namespace sys {

// Opens a file or a web address ("scheme://...") with the desktop's default
// handler: runs xdg-open (found through PATH) with target as its only
// argument, never through a shell, and does not wait for the handler.
// A path is converted as in sys/fs.h; a relative one starting with '-' is
// passed as "./-..." so that it is never taken for an option.
// False when target is empty or xdg-open could not be started.
bool ShellOpen(const std::string& target);

// Deletes a file, a link (not what it points to) or a folder with
// everything in it. Fails when path is missing (ENOENT) or something in it
// stays.
IoStatus DeletePath(const std::string& path);

// Copies a file or a folder with everything in it to dst. Links are copied
// as links. Fails (EEXIST) when dst exists.
IoStatus CopyPath(const std::string& src, const std::string& dst);

// Moves a file or folder to dst, also to another file system. Fails
// (EEXIST) when dst exists.
IoStatus MovePath(const std::string& src, const std::string& dst);

}  // namespace sys
