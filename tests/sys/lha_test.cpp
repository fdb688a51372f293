/*
 * Reads, checks, extracts and packs LHA archives through TArchiveFile and compares names, sizes,
 * CRCs and the files on disk. Sound archives come from a reference folder or from Pack and
 * PackData; the odd and broken ones are built byte by byte with the helpers here and in
 * lha_members.h. Most tests write an archive into a temporary folder, set FileName, and then ask
 * CheckArchive, List and Extract, because these can answer differently for the same archive.
 * CheckArchive judges the whole archive, List shows what may be asked for, and Extract must leave
 * no file behind when it refuses. MaxMemberSize and KeepGoing are set before the calls they are to
 * limit.
 */
#include "sys/lha.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "sys/crc16.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/reference_data.h"
#include "tests/sys/fixtures.h"
#include "tests/sys/lha_members.h"

namespace sys {
namespace {

namespace fs = std::filesystem;

std::string ReferenceDir() { return test_reference::ReferenceDir("lha"); }

// Walks the archive with its own TArchiveFile, so the caller's object is not left open. FindFirst
// and FindNext return 0 while they have an entry. An archive that does not open gives an empty
// list, so a test that must tell the two apart asks OpenArchive itself.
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
  // The order of a directory walk is not defined, so a caller that expects several files has to
  // sort. Folders are not reported: an empty one left behind goes unseen.
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  return files;
}

// What one stored file must look like when listed and when extracted. size and crc are those of
// the unpacked contents.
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
// The same contents under a name in capitals, so the two differ on disk where case counts.
const ReferenceMember kGpl2Caps{"GPL-2", 18092, 0xA33A, "expected/gpl-2", "GPL-2"};

// Members with an empty payload have no file to compare with, and their check rests on size and
// CRC. The last row has folders in its name: '\' in the list, '/' on disk.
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

// Each archive goes through the check, the list and the extraction. CheckArchive and Extract work
// from FileName alone, without OpenArchive before them.
TEST(LhaReader, ListsAndExtractsEveryReferenceArchive) {
  REQUIRE_REFERENCE("lha", "members.tsv");
  for (const ReferenceCase& c : kSoundArchives) {
    SCOPED_TRACE(c.archive);
    TArchiveFile arc;
    arc.FileName = ReferenceDir() + "/" + c.archive;
    EXPECT_TRUE(arc.CheckArchive());

    const std::vector<ArcEntryInfo> entries = List(arc.FileName);
    // Must stop the test on a mismatch, since the loop uses one index for both lists.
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
      // The folder ends in a separator here; other tests pass it without one, and both forms have
      // to work.
      ASSERT_TRUE(arc.Extract(work.Path() + "\\", member.name));
      expectedFiles.push_back(member.onDisk);
      std::vector<std::string> files = FilesUnder(work.Native());
      // Both lists are sorted because the walk has no fixed order. The expected one grows by one
      // file a round, so a member written too early or a leftover file shows up at once.
      std::sort(files.begin(), files.end());
      std::sort(expectedFiles.begin(), expectedFiles.end());
      EXPECT_EQ(files, expectedFiles);

      const std::optional<std::string> bytes = ReadWholeFile(work.Path(member.onDisk));
      ASSERT_TRUE(bytes);
      EXPECT_EQ(bytes->size(), member.size);
      EXPECT_EQ(Crc16(0, bytes->data(), bytes->size()), member.crc);
      if (!member.payload.empty()) {
        // Size and CRC already agree here; this compares the bytes themselves.
        EXPECT_EQ(bytes, ReadWholeFile(ReferenceDir() + "/" + member.payload));
      }
    }
  }
}

TEST(LhaReader, AFolderEntryIsListedButNotExtracted) {
  REQUIRE_REFERENCE("lha", "members.tsv");
  TArchiveFile arc;
  arc.FileName = ReferenceDir() + "/regression/dir.lzh";
  const std::vector<ArcEntryInfo> entries = List(arc.FileName);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(std::string(entries[0].FileName), "dir\\");
  // 1 marks a folder entry; the files of the reference archives have 0.
  EXPECT_EQ(entries[0].Flag, 1u);
  test::TempDir work;
  EXPECT_FALSE(arc.Extract(work.Path(), "dir\\"));
}

// One archive with one member to ask for; an archive with two bad names takes two rows. The last
// row of the table below is the plain text of gpl-2, which is no archive at all.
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
  REQUIRE_REFERENCE("lha", "members.tsv");
  for (const BrokenCase& c : kBrokenArchives) {
    SCOPED_TRACE(c.archive + " " + c.member);
    TArchiveFile arc;
    arc.FileName = ReferenceDir() + "/" + c.archive;
    EXPECT_FALSE(arc.CheckArchive());
    test::TempDir outer;
    // The target is one level below outer, so a name such as ..\evil1.txt would land in outer,
    // where the search below still finds it.
    const std::string work = outer.Path("work");
    ASSERT_TRUE(CreateDir(work));
    EXPECT_FALSE(arc.Extract(work, c.member));
    EXPECT_TRUE(FilesUnder(outer.Native()).empty());
  }
}

TEST(LhaReader, ALinkEntryMakesNoLink) {
  REQUIRE_REFERENCE("lha", "members.tsv");
  // The symlink entry of symlink3 points at /tmp, but no link is made:
  // etc/passwd lands inside the folder.
  TArchiveFile arc;
  arc.FileName = ReferenceDir() + "/regression/symlink3.lzh";
  test::TempDir work;
  ASSERT_TRUE(arc.Extract(work.Path(), "etc\\passwd"));
  EXPECT_EQ(FilesUnder(work.Native()), std::vector<std::string>{"etc/passwd"});
  // is_symlink looks at etc itself and does not follow it, so a link to a folder would be noticed.
  EXPECT_FALSE(fs::is_symlink(work.Native() / "etc"));
}

// The first half needs no reference data and therefore comes before the line that asks for it.
TEST(LhaReader, MissingFilesAndMembersFail) {
  test::TempDir work;
  TArchiveFile arc;
  arc.FileName = work.Path("missing.lzh");
  EXPECT_FALSE(arc.CheckArchive());
  EXPECT_FALSE(arc.OpenArchive());
  EXPECT_FALSE(arc.Extract(work.Path(), "gpl-2"));
  REQUIRE_REFERENCE("lha", "members.tsv");
  arc.FileName = ReferenceDir() + "/explzh_723/h2_lh5.lzh";
  // The archive is sound but has no member of this name.
  EXPECT_FALSE(arc.Extract(work.Path(), "gpl-3"));
  EXPECT_TRUE(FilesUnder(work.Native()).empty());
}

using test::Crc;
using test::Put16;
using test::Put32;
using test::StoredArchive;
using test::StoredMember;

// Writes the low half first. Put32 keeps the low 32 bits of what it gets, so v needs no mask: 2^32
// + 16 becomes 10 00 00 00 01 00 00 00.
void Put64(std::string& out, std::uint64_t v) {
  Put32(out, v);
  Put32(out, v >> 32);
}

// A level-2 member named name of packed bytes that method unpacks to
// original bytes of CRC crc.
std::string PackedMember(const std::string& name, const std::string& packed, const std::string& method,
                         std::uint32_t original, std::uint16_t crc) {
  // The fixed fields come in the order the format gives them and add up to 22 bytes: method 5,
  // three 32-bit fields 12, attribute 1, level 1, CRC 2, system 1.
  std::string header = method;
  Put32(header, packed.size());
  Put32(header, original);
  Put32(header, 1262304000);  // 2010-01-01, a Unix time
  header += '\x20';
  header += '\x02';
  Put16(header, crc);
  header += 'U';
  std::string chain;
  // The size of the name's extended header counts the type byte, the name and a 2-byte size field:
  // 5 + 3 = 8 for "gpl-2".
  Put16(chain, name.size() + 3);
  chain += '\x01';
  chain += name;
  // A size of 0 ends the chain of extended headers.
  Put16(chain, 0);
  std::string sized;
  // A level-2 header starts with its whole length, these 2 bytes included. For "gpl-2" that is 2 +
  // 22 + 10 = 34, and the packed bytes start at offset 34.
  Put16(sized, 2 + header.size() + chain.size());
  return sized + header + chain + packed;
}

// An extended header of a level-2 (width 2) or level-3 (width 4) header
// without its size field: type and data, then the next size follows.
struct Extended {
  std::uint8_t type;
  std::string data;
};

// A stored member with a level-2 or level-3 header; sizes holds the
// 32-bit size fields (the data's length unless given).
std::string LevelMember(int level, const std::vector<Extended>& extended, const std::string& data,
                        std::optional<std::uint32_t> sizes = std::nullopt) {
  const size_t width = level == 3 ? 4 : 2;
  std::string chain;
  for (const Extended& e : extended) {
    std::string one(1, static_cast<char>(e.type));
    one += e.data;
    // The stored size is that of type and data plus one size field. For "notes.txt" type and data
    // are 10 bytes, so level 2 stores 12 and level 3 stores 14.
    if (width == 4) Put32(chain, one.size() + 4); else Put16(chain, one.size() + 2);
    chain += one;
  }
  if (width == 4) Put32(chain, 0); else Put16(chain, 0);
  std::string header;
  // Level 3 starts with the width of its size fields where level 2 has the header's length.
  if (level == 3) Put16(header, 4);
  header += "-lh0-";
  Put32(header, sizes.value_or(data.size()));
  Put32(header, sizes.value_or(data.size()));
  Put32(header, 1262304000);  // 2010-01-01, a Unix time
  header += '\x20';
  header += static_cast<char>(level);
  Put16(header, Crc(data));
  header += 'U';
  if (level == 3) {
    // header.size() is taken before anything is appended, so it is 24 here, and the 4 stands for
    // this field itself. With "notes.txt" alone the chain is 18 bytes and the length 46.
    Put32(header, header.size() + 4 + chain.size());
    return header + chain + data;
  }
  std::string sized;
  // The same sum as in PackedMember; with "notes.txt" alone the chain is 14 bytes and the length 2
  // + 22 + 14 = 38.
  Put16(sized, 2 + header.size() + chain.size());
  return sized + header + chain + data;
}

struct NameCase {
  std::string title;
  std::string name;
};

TEST(LhaReader, RefusesEveryNameThatLeavesTheFolder) {
  // Both separators are tried, since either could lead out of the folder. The third name goes down
  // two levels and up three, so it ends one above the target although it starts inside.
  const std::vector<NameCase> cases = {
      {"parent, backslash", "..\\evil.txt"},
      {"parent, slash", "../evil.txt"},
      {"parent deep inside", "a\\b\\..\\..\\..\\evil.txt"},
      {"parent at the end", "a/.."},
      {"root, backslash", "\\evil.txt"},
      {"root, slash", "/evil.txt"},
      {"drive and root", "C:\\evil.txt"},
      {"drive only", "C:evil.txt"},
      {"UNC", "\\\\server\\share\\evil.txt"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.title);
    test::TempDir outer;
    const std::string work = outer.Path("work");
    ASSERT_TRUE(CreateDir(work));
    TArchiveFile arc;
    arc.FileName = outer.Path("evil.lzh");
    ASSERT_TRUE(WriteWholeFile(arc.FileName, StoredArchive(c.name, "evil")));
    const std::vector<ArcEntryInfo> entries = List(arc.FileName);
    // Such a member is still listed, unlike the names further down that no file can have. The
    // refusal has to come from CheckArchive and Extract.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(arc.CheckArchive());
    // Asks by the listed name, whose separators may differ from the stored ones.
    EXPECT_FALSE(arc.Extract(work, entries[0].FileName));
    // The archive lies in outer beside the target folder, so it must be the one file found in
    // either.
    EXPECT_EQ(FilesUnder(outer.Native()), std::vector<std::string>{"evil.lzh"});
  }
}

TEST(LhaReader, ShiftJisNamesKeepTheirTrailBytes) {
  // "表" ends in 0x5C and "ポ" in 0x7C: neither is a separator.
  const std::vector<NameCase> cases = {
      {"trail 0x5C", "表.txt"},
      {"trail 0x7C", "ポ.txt"},
      {"in a folder", "データ\\表.txt"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.title);
    test::TempDir work;
    TArchiveFile arc;
    arc.FileName = work.Path("names.lzh");
    ASSERT_TRUE(WriteWholeFile(arc.FileName, StoredArchive(c.name, "text")));
    EXPECT_TRUE(arc.CheckArchive());
    const std::vector<ArcEntryInfo> entries = List(arc.FileName);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(std::string(entries[0].FileName), c.name);
    // The folder out does not exist yet: Extract makes it, and the folders inside the name as
    // well.
    ASSERT_TRUE(arc.Extract(work.Path("out"), c.name));
    // The path is joined with '\' and read through the same Shift-JIS conversion, so 表 has to stay
    // one character here too.
    EXPECT_EQ(ReadWholeFile(work.Path("out\\" + c.name)), "text");
  }
}

TEST(LhaReader, EveryListedNameExtracts) {
  struct Case {
    std::string title;
    std::string archive;
    std::string listed;
  };
  // Adding the zero as a single character keeps it in the string. The stored name is then 9 + 1 +
  // 13 = 23 bytes long, and the 9 before the zero are what is listed.
  const std::string comment = std::string("notes.txt") + '\0' + "Amiga comment";
  // 0xFF separates the folders of a 0x02 header, and that header may come before or after the file
  // name. "sub\xFF" and "deep\xFF" are two literals because the letters d and e would otherwise be
  // read as more hex digits of \xFF. The last archive has no closing 0 byte.
  const std::vector<Case> cases = {
      {"a comment after a NUL, level 0", StoredArchive(comment, "text"), "notes.txt"},
      {"level 2, folder and file", LevelMember(2, {{0x01, "notes.txt"}, {0x02, std::string("sub\xFF")}}, "text") + '\0',
       "sub\\notes.txt"},
      {"level 3, file", LevelMember(3, {{0x01, "notes.txt"}}, "text") + '\0', "notes.txt"},
      {"level 3, folder and file", LevelMember(3, {{0x02, std::string("sub\xFF" "deep\xFF")}, {0x01, "notes.txt"}}, "text"),
       "sub\\deep\\notes.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    test::TempDir work;
    TArchiveFile arc;
    arc.FileName = work.Path("names.lzh");
    ASSERT_TRUE(WriteWholeFile(arc.FileName, c.archive));
    const std::vector<ArcEntryInfo> entries = List(arc.FileName);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(std::string(entries[0].FileName), c.listed);
    EXPECT_TRUE(arc.CheckArchive());
    // Whatever List shows must work as a name for Extract, however the header spelled it.
    ASSERT_TRUE(arc.Extract(work.Path("out"), entries[0].FileName));
    EXPECT_EQ(ReadWholeFile(work.Path("out\\" + c.listed)), "text");
  }
}

TEST(LhaReader, RefusesAMemberOver4GiB) {
  // The 32-bit fields hold the size modulo 4 GiB (16 bytes); the 64-bit
  // extended header holds the real size.
  const std::string data = "sixteen bytes...";
  std::string sizes;
  // First the packed and then the original size, both 2^32 + 16. Their low halves agree with the
  // 16 in the plain fields, so a reader that looked no further would find a sound member of 16
  // bytes.
  Put64(sizes, (std::uint64_t{1} << 32) + data.size());
  Put64(sizes, (std::uint64_t{1} << 32) + data.size());
  test::TempDir work;
  TArchiveFile arc;
  arc.FileName = work.Path("big.lzh");
  ASSERT_TRUE(WriteWholeFile(arc.FileName, LevelMember(2, {{0x01, "big.bin"}, {0x42, sizes}}, data) +
                                               StoredArchive("small.txt", "small")));
  EXPECT_FALSE(arc.CheckArchive());
  const std::vector<ArcEntryInfo> entries = List(arc.FileName);
  // The large member is left out of the list, but the walk goes on to the one behind it.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(std::string(entries[0].FileName), "small.txt");
  EXPECT_FALSE(arc.Extract(work.Path("out"), "big.bin"));
  EXPECT_FALSE(FileExists(work.Path("out/big.bin")));
  // The check failed, yet the sound member can still be extracted. An archive with an impossible
  // name is stricter and gives out nothing.
  EXPECT_TRUE(arc.Extract(work.Path("out"), "small.txt"));
}

TEST(LhaReader, AnArchiveReadOnlyInPartIsBroken) {
  std::string unreadable = StoredMember("second.txt", "second");
  // Byte 0 is the header's length and byte 1 its sum. Adding 1 makes the sum wrong whatever it
  // was, since FF wraps to 00.
  unreadable[1] = static_cast<char>(unreadable[1] + 1);  // the header's checksum
  struct Case {
    std::string title;
    std::string archive;
    bool sound;
  };
  // The closing 0 byte may be missing, but bytes that are no readable header may not follow. In
  // the last case the first header has to be found behind 300 other bytes, and the damage after it
  // must still count.
  const std::vector<Case> cases = {
      {"closed by its 0 byte", StoredMember("first.txt", "first") + std::string(1, '\0'), true},
      {"ends after its last member", StoredMember("first.txt", "first"), true},
      {"a header the library cannot read follows", StoredMember("first.txt", "first") + unreadable, false},
      {"after a self-extractor", std::string(300, 'x') + StoredMember("first.txt", "first") + unreadable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    test::TempDir work;
    TArchiveFile arc;
    arc.FileName = work.Path("part.lzh");
    ASSERT_TRUE(WriteWholeFile(arc.FileName, c.archive));
    // All four archives list one member, so the list cannot tell a whole archive from a partly
    // read one; CheckArchive has to.
    ASSERT_EQ(List(arc.FileName).size(), 1u);
    EXPECT_EQ(arc.CheckArchive(), c.sound);
  }
}

// The generator's sequence is fixed by the C++ standard, so one seed gives the same bytes in every
// run and a failure can be repeated.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// The lines differ in one number from 0 to 36, which leaves long repeats for the packer. The final
// cut may fall inside a character, which does not matter because the bytes are compared and not
// read as text.
std::string RepetitiveBytes(size_t size) {
  std::string bytes;
  for (int line = 0; bytes.size() < size; ++line) {
    bytes += "2024120506050101 東京 芝1600m 良 " + std::to_string(line % 37) + "\r\n";
  }
  bytes.resize(size);
  return bytes;
}

struct PackedFile {
  std::string name;  // Shift-JIS
  std::string bytes;
};

struct PackCase {
  std::string title;
  std::vector<PackedFile> files;
};

TEST(LhaWriter, PackedArchivesReadBackByteForByte) {
  // The padded case has a name of 218 + 4 = 222 bytes. 256 is 0x0100 and is stored low byte first,
  // so its first byte would be 0. next.txt behind it is listed only if the reader does not stop
  // there.
  const std::vector<PackCase> cases = {
      {"empty file", {{"empty.txt", ""}}},
      {"one byte", {{"a.txt", "A"}}},
      {"small text", {{"note.txt", "Tavrin\r\nprediction settings\r\n"}}},
      {"Shift-JIS names", {{"表計算.csv", "一,二\r\n"}, {"ポイント.txt", "予想"}}},
      {"repetitive", {{"cards.txt", RepetitiveBytes(400000)}}},
      {"random", {{"noise.bin", RandomBytes(300000, 7)}}},
      {"runs of one byte", {{"zeros.bin", std::string(70000, '\0')}}},
      // A 256-byte header would start with a zero byte, the end mark.
      {"header padded off 256 bytes", {{std::string(218, 'n') + ".txt", "x"}, {"next.txt", "y"}}},
      {"several members",
       {{"1.txt", "first"}, {"2.bin", RandomBytes(20000, 3)}, {"3.txt", RepetitiveBytes(50000)}, {"4.txt", ""}}},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.title);
    test::TempDir work;
    std::vector<std::string> paths;
    for (const PackedFile& file : c.files) {
      // The files lie in a folder of their own, so the archive and the extracted files do not mix
      // with them. The archive stores the bare name, without this folder.
      paths.push_back(work.Path("in\\" + file.name));
      ASSERT_TRUE(ForceDirectories(work.Path("in")));
      ASSERT_TRUE(WriteWholeFile(paths.back(), file.bytes));
    }
    TArchiveFile arc;
    arc.FileName = work.Path("packed.lzh");
    ASSERT_TRUE(arc.Pack(paths));
    EXPECT_TRUE(arc.CheckArchive());
    // Packed from memory with the files' names and times: the same bytes.
    std::vector<ArcMemberData> members;
    for (size_t i = 0; i < c.files.size(); ++i) {
      // The time goes into the archive too, so it is read back from the file; another time would
      // make the two archives differ.
      members.push_back({c.files[i].name, c.files[i].bytes, FileModifiedTime(paths[i]).value_or(0)});
    }
    TArchiveFile fromMemory;
    fromMemory.FileName = work.Path("memory.lzh");
    ASSERT_TRUE(fromMemory.PackData(members));
    // Compares whole archives, headers included, so the two ways of packing cannot drift apart.
    EXPECT_EQ(ReadWholeFile(fromMemory.FileName), ReadWholeFile(arc.FileName));

    const std::vector<ArcEntryInfo> entries = List(arc.FileName);
    ASSERT_EQ(entries.size(), c.files.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      const PackedFile& file = c.files[i];
      SCOPED_TRACE(file.name);
      EXPECT_EQ(std::string(entries[i].FileName), file.name);
      EXPECT_EQ(entries[i].OriginalSize, file.bytes.size());
      EXPECT_EQ(entries[i].CRC, Crc16(0, file.bytes.data(), file.bytes.size()));
      EXPECT_EQ(entries[i].OSType, static_cast<std::uint32_t>('M'));
      ASSERT_TRUE(arc.Extract(work.Path("out"), file.name));
      EXPECT_EQ(ReadWholeFile(work.Path("out\\" + file.name)), file.bytes);
    }
  }
}

// The CRC of the archives' headers and members: its check value, and the
// same value however the bytes are split between calls (the reader feeds
// it a buffer at a time), long runs taking the eight-byte steps.
TEST(Crc16, KnownValuesAndAnySplitAgree) {
  EXPECT_EQ(Crc16(0, "123456789", 9), 0xBB3D);
  // With no bytes the starting value comes back unchanged, which makes 0 the CRC of an empty
  // member.
  EXPECT_EQ(Crc16(0, "", 0), 0);
  const std::string bytes = RandomBytes(1000, 11);
  const std::uint16_t whole = Crc16(0, bytes.data(), bytes.size());
  std::uint16_t bytewise = 0;
  // One byte a call keeps this on the single-byte path, against which the long run above is
  // checked.
  for (const char c : bytes) bytewise = Crc16(bytewise, &c, 1);
  EXPECT_EQ(whole, bytewise);
  // 1, 7, 8 and 9 put the seam before, on and after an eight-byte step, and 999 leaves a single
  // byte for the second call.
  for (const size_t split : {1u, 7u, 8u, 9u, 500u, 999u}) {
    SCOPED_TRACE(split);
    const std::uint16_t first = Crc16(0, bytes.data(), split);
    // The first result is the starting value of the second call; starting again from 0 would give
    // the CRC of the tail alone.
    EXPECT_EQ(Crc16(first, bytes.data() + split, bytes.size() - split), whole);
  }
}

TEST(LhaWriter, RepetitiveDataShrinks) {
  test::TempDir work;
  const std::string bytes = RepetitiveBytes(400000);
  ASSERT_TRUE(WriteWholeFile(work.Path("cards.txt"), bytes));
  TArchiveFile arc;
  arc.FileName = work.Path("packed.lzh");
  ASSERT_TRUE(arc.Pack({work.Path("cards.txt")}));
  const std::vector<ArcEntryInfo> entries = List(arc.FileName);
  ASSERT_EQ(entries.size(), 1u);
  // 400000 / 20 = 20000 bytes at most. Reading back correctly would not show a packer that merely
  // stores, so the size is checked here.
  EXPECT_LT(entries[0].CompressedSize, bytes.size() / 20);
}

TEST(LhaWriter, AMissingFileLeavesTheOldArchive) {
  test::TempDir work;
  TArchiveFile arc;
  arc.FileName = work.Path("packed.lzh");
  ASSERT_TRUE(WriteWholeFile(arc.FileName, "old"));
  ASSERT_TRUE(WriteWholeFile(work.Path("a.txt"), "a"));
  // The first file can be packed and the second cannot, so the failure comes with part of the work
  // possible.
  EXPECT_FALSE(arc.Pack({work.Path("a.txt"), work.Path("missing.txt")}));
  EXPECT_EQ(ReadWholeFile(arc.FileName), "old");
  // The two files are the old archive and a.txt: no half-written archive stays beside them.
  EXPECT_EQ(FilesUnder(work.Native()).size(), 2u);
}

// Methods the program's archives never use are refused, even when the
// library could unpack them: each is another decoder to trust.
TEST(LhaReader, RefusesMethodsTheProgramsArchivesDoNotUse) {
  struct Case {
    std::string method;
    bool sound;
  };
  const std::vector<Case> cases = {
      {"-lh0-", true}, {"-pm0-", false}, {"-lz4-", false}, {"-lh1-", false}, {"-lzs-", false}, {"-pm2-", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Stored methods carry the text as it is. The others get an empty member, whose size and CRC
    // of 0 are right without decoding, so the method's name is the one thing left to refuse.
    const std::string data = c.method == "-lh0-" || c.method == "-pm0-" || c.method == "-lz4-" ? "stored text" : "";
    test::TempDir work;
    TArchiveFile arc;
    arc.FileName = work.Path("method.lzh");
    ASSERT_TRUE(WriteWholeFile(arc.FileName, StoredArchive("a.txt", data, c.method)));
    EXPECT_EQ(arc.CheckArchive(), c.sound);
    // A refused method is not listed either, so the program is not offered a name it could not
    // extract.
    EXPECT_EQ(List(arc.FileName).size(), c.sound ? 1u : 0u);
    EXPECT_EQ(arc.Extract(work.Path("out"), "a.txt"), c.sound);
    EXPECT_EQ(FileExists(work.Path("out/a.txt")), c.sound);
  }
}

// A 10 kB member that declares 2 GiB: refused from its header, before a
// byte of it is decoded (KeepGoing is asked before each piece).
TEST(LhaReader, AMemberLargerThanTheCallerTakesIsRefusedBeforeItIsDecoded) {
  std::mt19937 random(17);
  std::string packed(10000, '\0');
  // 8 random bytes followed by zeros: the contents do not matter, because the size in the header
  // has to decide.
  for (size_t i = 0; i < 8; ++i) packed[i] = static_cast<char>(random() & 0xFF);
  struct Case {
    std::string title;
    std::string archive;
    std::uint64_t maxSize;
  };
  // 0x80000000 is 2^31 bytes, or 2 GiB, against the default limit. The third case is one byte over
  // its own limit, 938 against 937.
  const std::vector<Case> cases = {
      {"-pm1- declaring 2 GiB", PackedMember("bomb.bin", packed, "-pm1-", 0x80000000u, 0) + '\0',
       TArchiveFile::kDefaultMaxMemberSize},
      {"-lh5- declaring 2 GiB", PackedMember("bomb.bin", packed, "-lh5-", 0x80000000u, 0) + '\0',
       TArchiveFile::kDefaultMaxMemberSize},
      {"more than this caller takes", StoredArchive("bomb.bin", std::string(938, 'x')), 937},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    test::TempDir work;
    TArchiveFile arc;
    arc.FileName = work.Path("bomb.lzh");
    arc.MaxMemberSize = c.maxSize;
    int asked = 0;
    // Returns true at each call, so it does not stop anything and merely counts the questions.
    arc.KeepGoing = [&asked] { return ++asked > 0; };
    ASSERT_TRUE(WriteWholeFile(arc.FileName, c.archive));
    EXPECT_FALSE(arc.CheckArchive());
    EXPECT_FALSE(arc.Extract(work.Path("out"), "bomb.bin"));
    // Zero questions after both calls means that not one piece was decoded.
    EXPECT_EQ(asked, 0);
    // A refusal for size is not a cancel, and a caller can tell the two apart by this.
    EXPECT_FALSE(arc.Cancelled());
    EXPECT_FALSE(arc.OpenArchive()) << "nothing is listed";
    EXPECT_FALSE(FileExists(work.Path("out/bomb.bin")));
  }
  // The same member within the limit is read.
  test::TempDir work;
  TArchiveFile arc;
  arc.FileName = work.Path("fits.lzh");
  // The limit itself is still allowed: 938 bytes pass with 938 and failed above with 937.
  arc.MaxMemberSize = 938;
  ASSERT_TRUE(WriteWholeFile(arc.FileName, StoredArchive("fits.bin", std::string(938, 'x'))));
  EXPECT_TRUE(arc.CheckArchive());
}

// A decoder stops where the member's packed bytes end: a stream that
// decodes to less than its header declares is broken, whatever follows it.
TEST(LhaReader, DataThatEndsBeforeItsDeclaredSizeIsBroken) {
  REQUIRE_REFERENCE("lha", "members.tsv");
  // The bare packed stream without a header, which unpacks to the 18092 bytes of gpl-2.
  const std::optional<std::string> lh5 = ReadWholeFile(ReferenceDir() + "/compressed/lh5.bin");
  ASSERT_TRUE(lh5);
  // 4000 more bytes lie right behind the short stream, so a decoder that ran past its member would
  // find data to go on with.
  const std::string next = StoredMember("next.txt", std::string(4000, 'n'));
  // One byte too many, 1 MiB, and one byte less than 2 GiB.
  for (const std::uint32_t declared : {18092u + 1, 1u << 20, 0x7FFFFFFFu}) {
    SCOPED_TRACE(declared);
    test::TempDir work;
    TArchiveFile arc;
    arc.FileName = work.Path("short.lzh");
    // The CRC is that of the true contents, so the declared size is the one wrong value.
    ASSERT_TRUE(WriteWholeFile(arc.FileName, PackedMember("gpl-2", *lh5, "-lh5-", declared, 0xA33A) + next + '\0'));
    EXPECT_FALSE(arc.CheckArchive());
    EXPECT_FALSE(arc.Extract(work.Path("out"), "gpl-2"));
  }
  // Declared right, the same bytes are sound.
  test::TempDir work;
  TArchiveFile arc;
  arc.FileName = work.Path("right.lzh");
  ASSERT_TRUE(WriteWholeFile(arc.FileName, PackedMember("gpl-2", *lh5, "-lh5-", 18092, 0xA33A) + next + '\0'));
  EXPECT_TRUE(arc.CheckArchive());
}

TEST(LhaReader, KeepGoingStopsTheCheckAndTheExtraction) {
  test::TempDir work;
  ASSERT_TRUE(WriteWholeFile(work.Path("big.txt"), RepetitiveBytes(1 << 20)));
  TArchiveFile arc;
  arc.FileName = work.Path("big.lzh");
  ASSERT_TRUE(arc.Pack({work.Path("big.txt")}));
  int asked = 0;
  // Says yes twice and no at the third question. The count of exactly 3 below also shows that
  // nothing is asked after the no.
  arc.KeepGoing = [&asked] { return ++asked < 3; };
  EXPECT_FALSE(arc.CheckArchive());
  EXPECT_TRUE(arc.Cancelled());
  EXPECT_EQ(asked, 3);
  // Extract is a run of its own and must meet the same yes, yes, no.
  asked = 0;
  EXPECT_FALSE(arc.Extract(work.Path("out"), "big.txt"));
  EXPECT_TRUE(arc.Cancelled());
  // The pieces decoded before the stop must not remain as a partial file.
  EXPECT_FALSE(FileExists(work.Path("out/big.txt")));
  arc.KeepGoing = [&asked] { return ++asked > 0; };
  EXPECT_TRUE(arc.CheckArchive());
  // The mark of the cancelled run is gone after a run that went to its end.
  EXPECT_FALSE(arc.Cancelled());
  // The member holds 2^20 bytes, and 2^20 / 65536 = 16 pieces.
  EXPECT_GE(asked, 16) << "asked for each 64 KiB";
}

// Names a file cannot have: listed, they could never be extracted.
TEST(LhaReader, NamesThatCannotBeAFilesAreLeftOutAndTheArchiveIsBroken) {
  const std::vector<NameCase> cases = {
      {"a lone dot", "."},
      {"a dot part", "sub\\.\\notes.txt"},
      {"an empty last part", "dir\\"},
      {"an empty part inside", "sub\\\\notes.txt"},
      {"3,000 bytes", std::string(3000, 'n')},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.title);
    test::TempDir work;
    TArchiveFile arc;
    arc.FileName = work.Path("names.lzh");
    // The bad name comes first, so the good member shows that the walk goes on past it.
    ASSERT_TRUE(WriteWholeFile(arc.FileName, LevelMember(2, {{0x01, c.name}}, "bad") +
                                                 LevelMember(2, {{0x01, "good.txt"}}, "good") + '\0'));
    const std::vector<ArcEntryInfo> entries = List(arc.FileName);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(std::string(entries[0].FileName), "good.txt");
    EXPECT_FALSE(arc.CheckArchive());
    // Even the listed member is refused: one impossible name makes Extract turn down the whole
    // archive.
    EXPECT_FALSE(arc.Extract(work.Path("out"), "good.txt"));
    EXPECT_EQ(FilesUnder(work.Native()), std::vector<std::string>{"names.lzh"});
  }
}

// Two members of one name would both be extracted as the first one's data.
TEST(LhaReader, TwoMembersOfOneNameRefuseTheArchive) {
  // Names that differ in case count as the same name, so A.TXT collides with a.txt even where the
  // disk would keep both.
  const std::vector<NameCase> cases = {
      {"the same bytes", "a.txt"},
      {"another case", "A.TXT"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.title);
    test::TempDir work;
    TArchiveFile arc;
    arc.FileName = work.Path("twins.lzh");
    ASSERT_TRUE(WriteWholeFile(arc.FileName, StoredMember("a.txt", "first") + StoredMember(c.name, "second") + '\0'));
    EXPECT_FALSE(arc.CheckArchive());
    // Stricter than for a bad name: the archive does not open, so nothing can be listed.
    EXPECT_FALSE(arc.OpenArchive());
    EXPECT_FALSE(arc.Extract(work.Path("out"), "a.txt"));
    EXPECT_FALSE(arc.Extract(work.Path("out"), c.name));
    EXPECT_EQ(FilesUnder(work.Native()), std::vector<std::string>{"twins.lzh"});
  }
  // Shift-JIS trail bytes that differ only as letters would do are no twins:
  // "ア" is 83 41 and "チ" 83 60; "a" and "a" of other cases are.
  test::TempDir work;
  TArchiveFile arc;
  arc.FileName = work.Path("kana.lzh");
  // The second bytes are 41 and 61, which are A and a in ASCII. Folding case byte by byte would
  // make one name of these two characters, so the comparison has to skip trail bytes.
  ASSERT_TRUE(WriteWholeFile(arc.FileName, StoredMember("\x83\x41", "1") + StoredMember("\x83\x61", "2") + '\0'));
  EXPECT_TRUE(arc.CheckArchive());
  EXPECT_EQ(List(arc.FileName).size(), 2u);
}

TEST(LhaReader, SeveralMembersAreExtractedInOnePass) {
  test::TempDir work;
  std::vector<std::string> paths, names;
  ASSERT_TRUE(ForceDirectories(work.Path("in")));
  for (int i = 0; i < 64; ++i) {
    names.push_back("m" + std::to_string(i) + ".txt");
    paths.push_back(work.Path("in/" + names.back()));
    // The lengths run from 1000 to 1000 + 63 * 37 = 3331 and are all different, so contents given
    // to the wrong name would not match.
    ASSERT_TRUE(WriteWholeFile(paths.back(), RepetitiveBytes(1000 + static_cast<size_t>(i) * 37)));
  }
  TArchiveFile arc;
  arc.FileName = work.Path("many.lzh");
  ASSERT_TRUE(arc.Pack(paths));
  // Takes all 64 names in one call, where Extract takes a single one.
  ASSERT_TRUE(arc.ExtractMembers(work.Path("out"), names));
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(ReadWholeFile(work.Path("out/" + names[i])), ReadWholeFile(paths[i])) << names[i];
  }
  // The count shows that nothing was written besides the files asked for.
  EXPECT_EQ(FilesUnder(work.Native() / "out").size(), 64u);
  // One member missing: none is written.
  EXPECT_FALSE(arc.ExtractMembers(work.Path("none"), {"m1.txt", "m99.txt"}));
  // The folder may or may not have been made; what matters is that it holds no file, not even
  // m1.txt, which the archive has.
  EXPECT_FALSE(DirectoryExists(work.Path("none")) && !ListFiles(work.Path("none")).empty());
}

}  // namespace
}  // namespace sys
