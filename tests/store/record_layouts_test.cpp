// The record layouts against the reference: the published layout table
// (layouts.tsv: record_id, field_path, start, width, repeat_count, stride)
// and one real record of every type.
#include "store/record_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "store/record.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/store/jvdata_reference.h"

namespace tavrin {
namespace {

using test::JVDataDir;
using test::ReadSample;

// One row of layouts.tsv.
struct Row {
  std::string path;
  // Positions count from 1, as the length test shows by ending a field at start + width - 1. A row
  // with count 1 needs no stride, since the stride is multiplied by count - 1.
  int start = 0, width = 0, count = 1, stride = 0;
};

// One published field of one element: "Honsyokin[3]", 730, 8.
struct Slice {
  std::string name;
  int start = 0, width = 0;
};

// Starts with one empty part, so empty columns keep their place: "a", two tabs and "b" give three
// parts, the middle one empty.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> parts(1);
  for (char c : line) {
    if (c == '\t') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Rows of the table by record type.
std::map<std::string, std::vector<Row>> ReadLayoutTable() {
  std::map<std::string, std::vector<Row>> table;
  // An unreadable table comes back empty. The tests assert that it is not, because their loops
  // over it would otherwise pass without checking a thing.
  const auto lines = sys::ReadLines(JVDataDir() + "/layouts.tsv");
  if (!lines) return table;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    const std::vector<std::string> f = Split((*lines)[i]);
    // Blank or short lines are passed over before std::stoi, which throws on text that is no
    // number. Columns after the sixth are ignored.
    if (f.size() < 6) continue;
    table[f[0]].push_back(
        {f[1], std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5])});
  }
  return table;
}

// "A[1..N].b" element i is "A[i].b".
std::vector<Slice> Expand(const std::vector<Row>& rows) {
  // Turns each repeated row into one slice per element. With a start of 714, a stride of 8 and i =
  // 3, the slice starts at 714 + 2 * 8 = 730. A row whose path has no "[1.." keeps its name
  // unchanged.
  std::vector<Slice> slices;
  for (const Row& row : rows) {
    const std::size_t open = row.path.find("[1..");
    for (int i = 1; i <= row.count; ++i) {
      std::string name = row.path;
      if (open != std::string::npos) {
        // The + 1 takes the closing bracket along: "[1..5]" is replaced whole by "[3]", not just
        // up to its last digit.
        name.replace(open, name.find(']', open) - open + 1, "[" + std::to_string(i) + "]");
      }
      slices.push_back({name, row.start + (i - 1) * row.stride, row.width});
    }
  }
  // CheckTiling walks the slices once from left to right and needs them ordered by start.
  std::sort(slices.begin(), slices.end(),
            [](const Slice& a, const Slice& b) { return a.start < b.start; });
  return slices;
}

// '*' matches any run of characters.
bool Matches(const std::string& pattern, const std::string& name) {
  // Compares the text before the first star, then tries the rest of the pattern on every remaining
  // tail of the name. The tails include the empty one, hence the <= below: "id.*" leaves an empty
  // rest, which matches only there.
  const std::size_t star = pattern.find('*');
  if (star == std::string::npos) return pattern == name;
  // A name shorter than the prefix compares unequal, so past this line name.substr(star) is always
  // in range.
  if (name.compare(0, star, pattern, 0, star) != 0) return false;
  const std::string rest = pattern.substr(star + 1);
  for (std::size_t from = star; from <= name.size(); ++from) {
    if (Matches(rest, name.substr(from))) return true;
  }
  return false;
}

// The path with its "[]" replaced by the indexes, in order.
std::string WithIndexes(std::string path, const std::vector<std::string>& indexes) {
  // Indexes left over once no "[]" remains are ignored. The callers can therefore pass the outer
  // and inner index for every field: "A[].b" takes the first only, and a path without brackets
  // takes neither.
  for (const std::string& index : indexes) {
    const std::size_t at = path.find("[]");
    if (at == std::string::npos) break;
    path.replace(at, 2, "[" + index + "]");
  }
  return path;
}

// Compares the path as the table writes it, "[1..N]" included, so it needs the unexpanded rows.
// The pointer is into rows and lasts only as long as that vector is unchanged.
const Row* FindRow(const std::vector<Row>& rows, const std::string& path) {
  for (const Row& row : rows) {
    if (row.path == path) return &row;
  }
  return nullptr;
}

// The published fields that exactly fill [f.pos, f.pos + f.width), each
// named by the pattern; describes the first mismatch otherwise.
std::string CheckTiling(const std::vector<Slice>& slices, Field f, const std::string& pattern) {
  // next is where the following slice must begin. A field at 12 of width 16 over slices of 4, 4,
  // 2, 2, 2 and 2 bytes moves it through 16, 20, 22, 24 and 26 to 28, which is the field's end.
  int next = f.pos;
  for (const Slice& s : slices) {
    // Skips only slices wholly outside the field. One that begins before f.pos and reaches into it
    // stays, and fails the next check; so do gaps and overlaps between slices.
    if (s.start + s.width <= f.pos || s.start >= f.pos + f.width) continue;
    if (s.start != next) return "does not start at a published field: " + s.name;
    if (!Matches(pattern, s.name)) return "covers " + s.name;
    next = s.start + s.width;
  }
  // Also catches a field that no slice touches, where next is still f.pos, and a last slice that
  // runs past the field's end.
  if (next != f.pos + f.width) return "does not end at the end of a published field";
  return "";
}

// True for empty text as well, so callers that need a certain width check the size themselves.
bool IsDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// yyyymmdd of a real day, or eight zeros (no date).
bool IsDateOrZeros(std::string_view text) {
  // Must come first: with eight digits assured, the std::stoi calls below cannot throw.
  if (text.size() != 8 || !IsDigits(text)) return false;
  if (text == "00000000") return true;
  const int year = std::stoi(std::string(text.substr(0, 4)));
  const int month = std::stoi(std::string(text.substr(4, 2)));
  const int day = std::stoi(std::string(text.substr(6, 2)));
  return year >= 1900 && year <= 2100 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The current samples ("RA.rec"; not the "_old" ones), as type and record.
std::vector<std::pair<std::string, std::string>> CurrentSamples() {
  std::vector<std::pair<std::string, std::string>> samples;
  for (const std::string& name : sys::ListFiles(JVDataDir() + "/samples", "*.rec")) {
    // "RA.rec" has six characters; a name such as "RA_old.rec" has ten and drops out here.
    if (name.size() != 6) continue;
    const std::string type = name.substr(0, 2);
    if (auto rec = ReadSample(type)) samples.emplace_back(type, *rec);
  }
  return samples;
}

class RecordLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  }
};

TEST_F(RecordLayoutsTest, EverySampleHasItsTypesLength) {
  const auto samples = CurrentSamples();
  // With no samples the loop below would pass without checking anything.
  ASSERT_FALSE(samples.empty());
  for (const auto& [type, rec] : samples) {
    SCOPED_TRACE(type);
    EXPECT_EQ(static_cast<int>(rec.size()), RecordLength(type));
    EXPECT_EQ(RecordType(rec), type);
    EXPECT_EQ(rec.substr(rec.size() - 2), "\r\n");
  }
}

TEST_F(RecordLayoutsTest, EveryPublishedTypeIsKnownWithItsLength) {
  const auto table = ReadLayoutTable();
  ASSERT_FALSE(table.empty());
  for (const auto& [type, rows] : table) {
    // The furthest last byte of any row is the record's length. A row at 714 with three elements
    // of width 8 and stride 8 ends at 714 + 16 + 8 - 1 = 737.
    int end = 0;
    for (const Row& row : rows) {
      end = std::max(end, row.start + (row.count - 1) * row.stride + row.width - 1);
    }
    EXPECT_EQ(RecordLength(type), end) << type;
  }
  // An unknown or too short type has length 0. A longer one is not cut down to its first two
  // letters, so "RAX" does not find "RA".
  EXPECT_EQ(RecordLength("ZZ"), 0);
  EXPECT_EQ(RecordLength("PR"), 0);
  EXPECT_EQ(RecordLength("R"), 0);
  EXPECT_EQ(RecordLength(""), 0);
  EXPECT_EQ(FindRecordLayout("RAX"), nullptr);
}

// Checks every layout entry twice: each of its elements must tile published fields of its name,
// and an entry without a wildcard must also agree with its row in the table on start, width and
// repeat.
TEST_F(RecordLayoutsTest, EveryFieldIsThePublishedField) {
  const auto table = ReadLayoutTable();
  ASSERT_FALSE(table.empty());
  for (const auto& [type, rows] : table) {
    const RecordLayout* layout = FindRecordLayout(type);
    ASSERT_NE(layout, nullptr) << type;
    const std::vector<Slice> slices = Expand(rows);
    for (const FieldEntry& e : layout->fields) {
      SCOPED_TRACE(type + " " + std::string(e.path));
      const std::string path(e.path);
      // Each element lies exactly on the published fields of its name.
      for (int i = 1; i <= e.count; ++i) {
        // A field without an inner repeat still passes through here once, with j = 1.
        for (int j = 1; j <= e.innerCount; ++j) {
          const std::string pattern = WithIndexes(path, {std::to_string(i), std::to_string(j)});
          EXPECT_EQ(CheckTiling(slices, e.At(i, j), pattern), "") << "element " << i << "," << j;
        }
      }
      // A wildcard entry spans several published fields, so there is no single row to compare it
      // with.
      if (path.find('*') != std::string::npos) continue;
      // A field named exactly as a published one has its start, width and repeat.
      if (e.innerCount > 1) {
        // The table has one row per outer block for a nested repeat, such as "A[2].b[1..5]".
        // Comparing the start of every block also proves the outer stride.
        for (int i = 1; i <= e.count; ++i) {
          const Row* row = FindRow(
              rows, WithIndexes(path, {std::to_string(i), "1.." + std::to_string(e.innerCount)}));
          ASSERT_NE(row, nullptr) << "block " << i;
          EXPECT_EQ(row->start, e.At(i, 1).pos);
          EXPECT_EQ(row->width, e.width);
          EXPECT_EQ(row->stride, e.innerStride);
        }
      } else {
        const Row* row = FindRow(
            rows, e.count > 1 ? WithIndexes(path, {"1.." + std::to_string(e.count)}) : path);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->start, e.pos);
        EXPECT_EQ(row->width, e.width);
        EXPECT_EQ(row->count, e.count);
        EXPECT_EQ(row->stride, e.stride);
      }
    }
  }
}

TEST_F(RecordLayoutsTest, FieldsOfTheSamplesHoldWhatTheirKindSays) {
  for (const auto& [type, rec] : CurrentSamples()) {
    const RecordLayout* layout = FindRecordLayout(type);
    ASSERT_NE(layout, nullptr) << type;
    EXPECT_TRUE(IsDateOrZeros(MakeDate(rec))) << type << " creation date";
    for (const FieldEntry& e : layout->fields) {
      for (int i = 1; i <= e.count; ++i) {
        for (int j = 1; j <= e.innerCount; ++j) {
          const std::string_view text = FieldText(rec, e.At(i, j));
          SCOPED_TRACE(type + " " + std::string(e.path) + " " + std::to_string(i) + "," +
                       std::to_string(j) + " \"" + sys::SjisToUtf8(text) + "\"");
          // FieldText gives empty text when the field does not lie wholly inside the record.
          // Stopping here keeps the checks below from judging such text, which IsDigits would
          // accept.
          ASSERT_EQ(static_cast<int>(text.size()), e.width);
          if (e.kind == FieldKind::kDigits) {
            // Digits, or blanks where the service has no value yet.
            EXPECT_TRUE(IsDigits(text) || text.find_first_not_of(' ') == std::string_view::npos);
          } else {
            // Shift-JIS that does not end inside a double-byte character.
            EXPECT_EQ(sys::Utf8ToSjis(sys::SjisToUtf8(text)), text);
          }
          // Race keys and dates hold dates.
          const std::string path(e.path);
          // The names that begin with yyyymmdd: a whole key, a date made of parts, and a path
          // ending in "id". Only the first eight bytes are checked, as a race key goes on after
          // its date.
          const bool dated = path == "id.*" || path.ends_with("Date.*") || path.ends_with("id");
          if (dated) {
            EXPECT_TRUE(IsDateOrZeros(text.substr(0, 8)));
          }
        }
      }
    }
  }
}

struct SampleCase {
  const char* name;
  const char* type;
  Field field;
  const char* expected;  // trimmed
};

TEST_F(RecordLayoutsTest, SamplesReadAsTheReferenceDescribesThem) {
  // Where a field repeats, At(1) picks the first element, which turns it into the plain Field that
  // the struct holds.
  const SampleCase cases[] = {
      {"race key", "RA", RA::RaceKey, "2023090201020701"},
      {"distance", "RA", RA::Kyori, "1200"},
      {"racecourse", "RA", RA::JyoCD, "01"},
      {"race number", "RA", RA::RaceNum, "01"},
      {"runner race key", "SE", SE::RaceKey, "2023090201020701"},
      {"horse number", "SE", SE::Umaban, "01"},
      {"runner horse id", "SE", SE::KettoNum, "2021100446"},
      {"runner name", "SE", SE::Bamei, "メジャーデビュー"},
      {"payout race key", "HR", HR::RaceKey, "2023082601020501"},
      {"payout registered", "HR", HR::TorokuTosu, "11"},
      {"payout starters", "HR", HR::SyussoTosu, "11"},
      {"horse id", "UM", UM::KettoNum, "2012101547"},
      {"horse name", "UM", UM::Bamei, "シゲルシチフクジン"},
      {"jockey code", "KS", KS::KisyuCode, "00422"},
      {"jockey name", "KS", KS::KisyuName, "内田　博幸"},
      {"trainer code", "CH", CH::ChokyosiCode, "00399"},
      {"trainer name", "CH", CH::ChokyosiName, "国枝　栄"},
      {"owner code", "BN", BN::BanusiCode, "002803"},
      {"owner name", "BN", BN::BanusiName, "キーファーズ"},
      {"breeder code", "BR", BR::BreederCode, "00001400"},
      {"breeder name", "BR", BR::BreederName, "辻　牧場"},
      {"training centre", "HC", HC::TresenKubun, "1"},
      {"training date", "HC", HC::ChokyoDate, "20230825"},
      {"training time", "HC", HC::ChokyoTime, "0752"},
      {"trained horse", "HC", HC::KettoNum, "2014103514"},
      {"breeding number", "HN", HN::HansyokuNum, "1220071733"},
      {"breeding horse id", "HN", HN::KettoNum, "2016105644"},
      {"breeding horse name", "HN", HN::Bamei, "マーヴェラスクイン"},
      {"sold horse", "HS", HS::KettoNum, "2022100006"},
      {"sale price", "HS", HS::Price, "0002750000"},
      {"offspring", "SK", SK::KettoNum, "2021106226"},
      {"record kind", "RC", RC::RecInfoKubun, "1"},
      {"record race", "RC", RC::RaceKey, "2021061901010305"},
      {"record distance", "RC", RC::Kyori, "1200"},
      {"record time", "RC", RC::RecTime, "1079"},
      {"special race key", "TK", TK::RaceKey, "2023090201020709"},
      {"special race name", "TK", TK::Hondai, "知床特別"},
      {"nominees", "TK", TK::TorokuTosu, "022"},
      {"win odds race", "O1", O1::RaceKey, "2023082601020501"},
      {"quinella race", "O2", O2::RaceKey, "2023082601020501"},
      {"wide race", "O3", O3::RaceKey, "2023082601020501"},
      {"exacta race", "O4", O4::RaceKey, "2023082601020501"},
      {"trio race", "O5", O5::RaceKey, "2023082601020501"},
      {"trifecta race", "O6", O6::RaceKey, "2023082601020501"},
      {"votes race", "H1", H1::RaceKey, "2023082601020501"},
      {"trifecta votes race", "H6", H6::RaceKey, "2023082601020501"},
      {"mining race", "DM", DM::RaceKey, "2023090301020811"},
      {"match mining race", "TM", TM::RaceKey, "2023082601020501"},
      {"WIN5 day", "WF", WF::KaisaiDate, "20230827"},
      {"schedule day", "YS", YS::DayKey, "20230105060101"},
      {"weights race", "WH", WH::RaceKey, "2023090301020801"},
      {"first weight number", "WH", WH::Umaban.At(1), "01"},
      {"first weight name", "WH", WH::Bamei.At(1), "メイオウ"},
      {"first weight", "WH", WH::BaTaijyu.At(1), "402"},
      {"weather day", "WE", WE::DayKey, "20230903010208"},
      {"weather change", "WE", WE::HenkoID, "1"},
      {"scratch race", "AV", AV::RaceKey, "2023090201020707"},
      {"scratched horse", "AV", AV::Umaban, "06"},
      {"jockey change race", "JC", JC::RaceKey, "2023090201020703"},
      {"jockey change horse", "JC", JC::Umaban, "07"},
      {"post-time race", "TC", TC::RaceKey, "2023090204030709"},
      {"new post time", "TC", TC::HassoTimeAfter, "1436"},
      {"course change race", "CC", CC::RaceKey, "1998021505010611"},
      {"new distance", "CC", CC::KyoriAfter, "1600"},
      {"old distance", "CC", CC::KyoriBefore, "1800"},
  };
  for (const SampleCase& c : cases) {
    const auto rec = ReadSample(c.type);
    // Stops before the optional is dereferenced; the message names the type whose sample could not
    // be read.
    ASSERT_TRUE(rec) << c.type;
    EXPECT_EQ(FieldTrim(*rec, c.field), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tavrin
