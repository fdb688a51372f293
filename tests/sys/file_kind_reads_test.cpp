// Every read of a whole file, in one piece or many, takes a regular file
// only, and at most the size it had when opened. What stands in a file's
// place and is no file (a FIFO, a device, a socket) fails at once with
// kNotRegularFile: a FIFO once kept the read waiting for a writer for ever,
// and a link to /dev/zero once grew the buffer until memory ran out.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/io_status.h"
#include "sys/whole_file.h"
#include "sys/whole_file_reader.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

// What a read gave: 0 and the bytes, or its error and no bytes.
struct Got {
  int error = 0;
  std::string bytes;
};

bool operator==(const Got& a, const Got& b) { return a.error == b.error && a.bytes == b.bytes; }

void PrintTo(const Got& got, std::ostream* out) { *out << "error " << got.error << ", \"" << got.bytes << "\""; }

// A socket bound at path, closed at the end of the scope.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() {
    if (fd_ >= 0) close(fd_);
  }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

class FileKindReadsTest : public ::testing::Test {
 protected:
  // The readers of a whole file, each as (error, bytes) of path.
  using Reader = std::function<Got(const std::string&)>;
  std::vector<std::pair<const char*, Reader>> Readers() {
    return {
        {"ReadWholeFile",
         [](const std::string& path) {
           const IoResult<std::string> bytes = ReadWholeFile(path);
           return bytes ? Got{0, *bytes} : Got{bytes.Error(), ""};
         }},
        {"ReadWholeFileInto",
         [](const std::string& path) {
           std::string buffer = "bytes of the file before";
           const int error = ReadWholeFileInto(path, buffer);
           return Got{error, buffer};
         }},
        {"ReadFileInPieces",
         [](const std::string& path) {
           std::string buffer, bytes;
           const int error = ReadFileInPieces(path, buffer, 2, [&](std::string_view piece, std::size_t offset) {
             EXPECT_EQ(offset, bytes.size());
             bytes += piece;
           });
           return Got{error, bytes};
         }},
        {"WholeFileReader",
         [](const std::string& path) {
           WholeFileReader reader;
           const int error = reader.Read(path);
           return Got{error, std::string(reader.Bytes())};
         }},
        {"ByteFile read only",
         [](const std::string& path) {
           ByteFile file;
           if (const IoStatus opened = file.Open(path, ByteFile::Mode::kReadOnly); !opened) return Got{opened.Error(), ""};
           const IoResult<std::uint64_t> size = file.Size();
           std::string bytes(size ? *size : 0, '\0');
           bytes.resize(file.Read(bytes.data(), bytes.size()));
           return Got{file.ReadError(), bytes};
         }},
        {"CopyFile",
         [this](const std::string& path) {
           const std::string copy = dir_.Path("copy");
           DeleteFile(copy);
           if (const IoStatus copied = CopyFile(path, copy, true); !copied) {
             EXPECT_FALSE(FileExists(copy));
             return Got{copied.Error(), ""};
           }
           return Got{0, ReadWholeFile(copy).value_or("(no copy)")};
         }},
    };
  }

  test::TempDir dir_;
};

TEST_F(FileKindReadsTest, OnlyARegularFileIsReadAndAnythingElseFailsAtOnce) {
  const std::string file = dir_.Path("SE20261206.dat");
  ASSERT_TRUE(WriteWholeFile(file, "abcde"));
  // A reader that took a device for a file would copy it without end: the
  // copies stop short of filling the disk, and its reads short of the
  // machine's memory.
  const test::FileSizeLimit limit(1 << 20);
  const test::MemoryLimit memory(rlim_t{1} << 30);
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    Got got;
  };
  const Case cases[] = {
      {"a regular file", [&](const std::string& path) { ASSERT_TRUE(WriteWholeFile(path, "abcde")); }, {0, "abcde"}},
      {"a link to a regular file",
       [&](const std::string& path) { ASSERT_EQ(symlink(file.c_str(), path.c_str()), 0); },
       {0, "abcde"}},
      {"a link to /dev/zero",
       [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
       {kNotRegularFile, ""}},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, {kNotRegularFile, ""}},
      {"a link to itself",
       [](const std::string& path) { ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0); },
       {ELOOP, ""}},
      {"a folder", [](const std::string& path) { ASSERT_TRUE(CreateDir(path)); }, {EISDIR, ""}},
  };
  int made = 0;
  for (const Case& c : cases) {
    const std::string path = dir_.Path("in place " + std::to_string(++made));
    c.make(path);
    for (const auto& [readerName, read] : Readers()) {
      SCOPED_TRACE(std::string(c.name) + ", " + readerName);
      EXPECT_EQ(read(path), c.got);
    }
  }
  // A socket refuses the open itself.
  const std::string socketPath = dir_.Path("socket");
  const BoundSocket socket(socketPath);
  ASSERT_TRUE(socket.bound());
  for (const auto& [readerName, read] : Readers()) {
    SCOPED_TRACE(std::string("a socket, ") + readerName);
    EXPECT_EQ(read(socketPath), (Got{kNotRegularFile, ""}));
  }
}

// A file opened to be read and written in place takes no FIFO (it has no
// positions: every read and write failed with a bare error number) and no
// socket. A device opens: a write to /dev/full fails as on a full disk.
TEST_F(FileKindReadsTest, AFileOpenedInPlaceIsNoFifoOrSocket) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    int opened;  // the error of the open
    int written;  // the error of a write, when it opened
  };
  const Case cases[] = {
      {"a regular file", [&](const std::string& path) { ASSERT_TRUE(WriteWholeFile(path, "abcde")); }, 0, 0},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, kNotRegularFile, 0},
      {"a link to /dev/full", [](const std::string& path) { ASSERT_EQ(symlink("/dev/full", path.c_str()), 0); }, 0,
       ENOSPC},
      {"a folder", [](const std::string& path) { ASSERT_TRUE(CreateDir(path)); }, EISDIR, 0},
  };
  int made = 0;
  for (const Case& c : cases) {
    const std::string path = dir_.Path("in place " + std::to_string(++made));
    c.make(path);
    for (const ByteFile::Mode mode : {ByteFile::Mode::kOpenExisting, ByteFile::Mode::kOpenOrCreate}) {
      SCOPED_TRACE(std::string(c.name) + (mode == ByteFile::Mode::kOpenExisting ? ", existing" : ", or made"));
      ByteFile file;
      EXPECT_EQ(file.Open(path, mode).Error(), c.opened);
      EXPECT_EQ(file.IsOpen(), c.opened == 0);
      if (file.IsOpen()) {
        EXPECT_EQ(file.Write("xy", 2).Error(), c.written);
      }
    }
  }
  const std::string socketPath = dir_.Path("socket");
  const BoundSocket socket(socketPath);
  ASSERT_TRUE(socket.bound());
  ByteFile file;
  EXPECT_EQ(file.Open(socketPath, ByteFile::Mode::kOpenOrCreate).Error(), kNotRegularFile);
}

// A read takes the size the file had when it was opened, however it grows
// meanwhile, and stops early at the end of one cut meanwhile.
TEST_F(FileKindReadsTest, AnOpenedFileIsReadUpToItsSizeWhenOpened) {
  const std::string path = dir_.Path("KSSE01234.dat");
  ASSERT_TRUE(WriteWholeFile(path, "0123456789"));
  struct Case {
    const char* name;
    const char* after;  // the file's bytes once opened
    const char* got;
  };
  const Case cases[] = {
      {"grown", "0123456789abcdef", "0123456789"},
      {"cut", "01234", "01234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(path, "0123456789"));
    const IoResult<FileToRead> file = OpenToRead(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size, 10u);
    // Changed in place, as another program writing the file would.
    ByteFile writer;
    ASSERT_TRUE(writer.Open(path, ByteFile::Mode::kOpenExisting));
    ASSERT_TRUE(writer.Truncate(0));
    ASSERT_TRUE(writer.Write(c.after, std::strlen(c.after)));
    std::string bytes(32, '\0');
    const IoResult<std::size_t> got = ReadUpTo(file->fd, bytes.data(), file->size);
    close(file->fd);
    ASSERT_TRUE(got);
    bytes.resize(*got);
    EXPECT_EQ(bytes, c.got);
  }
}

}  // namespace
}  // namespace sys
