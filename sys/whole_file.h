// Reading and writing a file as a whole: bytes, or CRLF text lines as the
// Windows program keeps them. Writes are atomic (see AtomicFile): on failure
// the old file is unchanged. Paths are Shift-JIS as in sys/fs.h.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sys/atomic_file.h"
#include "sys/fs.h"
#include "sys/io_status.h"

namespace sys {

// The whole contents of a file, as large as it was when opened; none when
// it cannot be read (ENOENT: there is no such file; EISDIR: a folder has its
// name; kNotRegularFile: a FIFO, a device or a socket has it; see
// OpenToRead in sys/fs.h).
IoResult<std::string> ReadWholeFile(const std::string& path);

// Reads the whole file at path into buffer, which then holds exactly its
// bytes and keeps its memory from call to call, so that reading many files
// one after another costs no fresh memory each. Returns 0, or the error
// number of the failure as ReadWholeFile has it (buffer empty then).
int ReadWholeFileInto(const std::string& path, std::string& buffer);
// The same for a file already opened (OpenToRead), which it closes: what a
// reader that looks at a file's size before it reads it takes.
int ReadOpenedFileInto(FileToRead file, std::string& buffer);

// True for the error of a read that says only that there is no file to
// read: none, a folder where the file should be, or a file where a folder
// on its path should be.
bool IsNoFileError(int error);

// Reads the file at path from its start in pieces of piece bytes (the last
// may be shorter) through buffer, whose memory is kept from call to call,
// and calls visit with each piece and its offset in the file, up to the
// size the file had when opened. Returns 0, or the error number of the
// failure as ReadWholeFile has it (visit has seen the pieces before it).
// REQUIRES: piece > 0.
int ReadFileInPieces(const std::string& path, std::string& buffer, std::size_t piece,
                     const std::function<void(std::string_view bytes, std::size_t offset)>& visit);

// Replaces path with bytes atomically. Fails when the file cannot be
// written (the old file unchanged).
IoStatus WriteWholeFile(const std::string& path, const std::string& bytes,
                        FileAccess access = FileAccess::kDefault);

// Lines of a text file without their breaks (CRLF or LF). A break at the end
// starts no further line. None when the file cannot be read, as with
// ReadWholeFile.
IoResult<std::vector<std::string>> ReadLines(const std::string& path);
// The lines of bytes as ReadLines cuts a file's.
std::vector<std::string> SplitLines(std::string_view bytes);

// The bytes of lines as WriteLines writes them: each line ending in CRLF.
std::string JoinLines(const std::vector<std::string>& lines);

// Replaces path atomically with lines, each ending in CRLF.
IoStatus WriteLines(const std::string& path, const std::vector<std::string>& lines,
                    FileAccess access = FileAccess::kDefault);

// Replaces each file of files (path, bytes) as WriteWholeFile does, but
// waits for the disk once for them all rather than once a file. For each
// file, 0 when it was written, else the errno of the failure (the file
// unchanged).
std::vector<int> WriteFilesTogether(const std::vector<std::pair<std::string, std::string>>& files);

// As WriteLines, unless path holds exactly those bytes already: then the file
// is left as it is, with nothing written and no wait for the disk (with
// kOwnerOnly its mode is still made 0600).
IoStatus WriteLinesIfChanged(const std::string& path, const std::vector<std::string>& lines,
                             FileAccess access = FileAccess::kDefault);

}  // namespace sys
