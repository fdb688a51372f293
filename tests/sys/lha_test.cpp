#include "sys/lha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sys/crc16.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

namespace fs = std::filesystem;

// shared/reference/lha beside the repository: this file is
// <repo>/tests/sys/lha_test.cpp.
std::string ReferenceDir() {
  std::string path = __FILE__;
  for (int up = 0; up < 3; ++up) path.erase(path.find_last_of('/'));
  return path + "/../shared/reference/lha";
}

bool HaveReference() { return FileExists(ReferenceDir() + "/members.tsv"); }

std::vector<ArcEntryInfo> List(const std::string& archive) {
  TArchiveFile arc;
  arc.FileName = archive;
  std::vector<ArcEntryInfo> entries;
  if (!arc.OpenArchive()) return entries;
  ArcEntryInfo info;
  for (int found = arc.FindFirst(info); found == 0; found = arc.FindNext(info)) entries.push_back(info);
  arc.CloseArchive();
  return entries;
}

// Every file under folder, relative, with '/' between parts.
std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  return files;
}

struct ReferenceMember {
  std::string name;     // as stored, '\' between parts
  std::uint32_t size;
  std::uint16_t crc;
  std::string payload;  // file under the reference folder with the contents, or ""
  std::string onDisk;   // where it lands in the work folder
};

struct ReferenceCase {
  std::string archive;
  std::vector<ReferenceMember> members;
};

const ReferenceMember kGpl2{"gpl-2", 18092, 0xA33A, "expected/gpl-2", "gpl-2"};
const ReferenceMember kGpl2Gz{"gpl-2.gz", 6829, 0xB6D5, "expected/gpl-2.gz", "gpl-2.gz"};
const ReferenceMember kGpl2Caps{"GPL-2", 18092, 0xA33A, "expected/gpl-2", "GPL-2"};

const std::vector<ReferenceCase> kSoundArchives = {
    {"explzh_723/h0_lh0.lzh", {kGpl2Gz}},
    {"explzh_723/h0_lh5.lzh", {kGpl2}},
    {"explzh_723/h1_lh0.lzh", {kGpl2Gz}},
    {"explzh_723/h1_lh5.lzh", {kGpl2}},
    {"explzh_723/h2_lh0.lzh", {kGpl2Gz}},
    {"explzh_723/h2_lh5.lzh", {kGpl2}},
    {"lha213/lh5.lzh", {kGpl2Caps}},
    {"lha_unix114i/h0_lh0.lzh", {kGpl2Gz}},
    {"lha_unix114i/h0_lh5.lzh", {kGpl2}},
    {"lha_unix114i/h0_lh6.lzh", {kGpl2}},
    {"lha_unix114i/h0_lh7.lzh", {kGpl2}},
    {"lha_unix114i/h1_lh0.lzh", {kGpl2Gz}},
    {"lha_unix114i/h1_lh5.lzh", {kGpl2}},
    {"lha_unix114i/h1_lh6.lzh", {kGpl2}},
    {"lha_unix114i/h1_lh7.lzh", {kGpl2}},
    {"lha_unix114i/h2_lh0.lzh", {kGpl2Gz}},
    {"lha_unix114i/h2_lh5.lzh", {kGpl2}},
    {"lha_unix114i/h2_lh6.lzh", {kGpl2}},
    {"lha_unix114i/h2_lh7.lzh", {kGpl2}},
    {"unlha32/h2_lhx.lzh", {kGpl2Caps}},
    {"unlha32/lhx_long.lzh", {{"long.txt", 1241658, 0x6A7C, "", "long.txt"}}},
    {"regression/multiple.lzh",
     {{"file1.txt", 11, 0x3245, "", "file1.txt"},
      {"file2-1.txt", 15, 0x59F1, "", "file2-1.txt"},
      {"file2-2.txt", 15, 0x39A9, "", "file2-2.txt"},
      {"file3.txt", 11, 0x7225, "", "file3.txt"},
      {"file4.txt", 12, 0xABBE, "", "file4.txt"}}},
    {"regression/unixsep.lzh", {{"SUBDIR\\SUBDIR2\\HELLO.TXT", 12, 0x9778, "", "SUBDIR/SUBDIR2/HELLO.TXT"}}},
};

TEST(LhaReader, ListsAndExtractsEveryReferenceArchive) {
  if (!HaveReference()) GTEST_SKIP() << "no reference archives";
  for (const ReferenceCase& c : kSoundArchives) {
    SCOPED_TRACE(c.archive);
    TArchiveFile arc;
    arc.FileName = ReferenceDir() + "/" + c.archive;
    EXPECT_TRUE(arc.CheckArchive());

    const std::vector<ArcEntryInfo> entries = List(arc.FileName);
    ASSERT_EQ(entries.size(), c.members.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(std::string(entries[i].FileName), c.members[i].name);
      EXPECT_EQ(entries[i].OriginalSize, c.members[i].size);
      EXPECT_EQ(entries[i].CRC, c.members[i].crc);
      EXPECT_EQ(entries[i].Flag, 0u);
    }

    // One member at a time: each extraction adds exactly that file.
    test::TempDir work;
    std::vector<std::string> expectedFiles;
    for (const ReferenceMember& member : c.members) {
      SCOPED_TRACE(member.name);
      ASSERT_TRUE(arc.Extract(work.Path() + "\\", member.name));
      expectedFiles.push_back(member.onDisk);
      std::vector<std::string> files = FilesUnder(work.Native());
      std::sort(files.begin(), files.end());
      std::sort(expectedFiles.begin(), expectedFiles.end());
      EXPECT_EQ(files, expectedFiles);

      const std::optional<std::string> bytes = ReadWholeFile(work.Path(member.onDisk));
      ASSERT_TRUE(bytes);
      EXPECT_EQ(bytes->size(), member.size);
      EXPECT_EQ(Crc16(0, bytes->data(), bytes->size()), member.crc);
      if (!member.payload.empty()) {
        EXPECT_EQ(bytes, ReadWholeFile(ReferenceDir() + "/" + member.payload));
      }
    }
  }
}

TEST(LhaReader, AFolderEntryIsListedButNotExtracted) {
  if (!HaveReference()) GTEST_SKIP() << "no reference archives";
  TArchiveFile arc;
  arc.FileName = ReferenceDir() + "/regression/dir.lzh";
  const std::vector<ArcEntryInfo> entries = List(arc.FileName);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(std::string(entries[0].FileName), "dir\\");
  EXPECT_EQ(entries[0].Flag, 1u);
  test::TempDir work;
  EXPECT_FALSE(arc.Extract(work.Path(), "dir\\"));
}

struct BrokenCase {
  std::string archive;
  std::string member;  // a member to try to extract
};

// Names leaving the folder, data that cannot be decoded, a short file.
const std::vector<BrokenCase> kBrokenArchives = {
    {"regression/abspath.lzh", "\\tmp\\absolute_path.txt"},
    {"regression/badterm.lzh", "\\tmp\\\x1b]2;malicious\x07\n"},
    {"regression/dotdot.lzh", "..\\evil1.txt"},
    {"regression/dotdot.lzh", "foo\\..\\..\\evil2.txt"},
    {"regression/symlink2.lzh", "etc\\passwd"},
    {"regression/truncated.lzh", "GPL-2"},
    {"unlha32/lh2.lzh", "LICENSE.MIT"},
    {"unlha32/lh3.lzh", "LICENSE.MIT"},
    {"expected/gpl-2", "gpl-2"},
};

TEST(LhaReader, BrokenArchivesFailTheCheckAndExtractNothing) {
  if (!HaveReference()) GTEST_SKIP() << "no reference archives";
  for (const BrokenCase& c : kBrokenArchives) {
    SCOPED_TRACE(c.archive + " " + c.member);
    TArchiveFile arc;
    arc.FileName = ReferenceDir() + "/" + c.archive;
    EXPECT_FALSE(arc.CheckArchive());
    test::TempDir outer;
    const std::string work = outer.Path("work");
    ASSERT_TRUE(CreateDir(work));
    EXPECT_FALSE(arc.Extract(work, c.member));
    EXPECT_TRUE(FilesUnder(outer.Native()).empty());
  }
}

TEST(LhaReader, ALinkEntryMakesNoLink) {
  if (!HaveReference()) GTEST_SKIP() << "no reference archives";
  // The symlink entry of symlink3 points at /tmp, but no link is made:
  // etc/passwd lands inside the folder.
  TArchiveFile arc;
  arc.FileName = ReferenceDir() + "/regression/symlink3.lzh";
  test::TempDir work;
  ASSERT_TRUE(arc.Extract(work.Path(), "etc\\passwd"));
  EXPECT_EQ(FilesUnder(work.Native()), std::vector<std::string>{"etc/passwd"});
  EXPECT_FALSE(fs::is_symlink(work.Native() / "etc"));
}

TEST(LhaReader, MissingFilesAndMembersFail) {
  test::TempDir work;
  TArchiveFile arc;
  arc.FileName = work.Path("missing.lzh");
  EXPECT_FALSE(arc.CheckArchive());
  EXPECT_FALSE(arc.OpenArchive());
  EXPECT_FALSE(arc.Extract(work.Path(), "gpl-2"));
  if (!HaveReference()) GTEST_SKIP() << "no reference archives";
  arc.FileName = ReferenceDir() + "/explzh_723/h2_lh5.lzh";
  EXPECT_FALSE(arc.Extract(work.Path(), "gpl-3"));
  EXPECT_TRUE(FilesUnder(work.Native()).empty());
}

}  // namespace
}  // namespace sys
