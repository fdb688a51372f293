// The race-result window's post-race comments of jockeys, stables and a
// racing newspaper, read from the 競馬道OnLine comment day file of the
// shown race's date (store/seiseki_comment_file.h). The window shows them
// (views/windows/seiseki_comment_pane.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_fault.h"

namespace tavrin {

// The comment records of the shown race's runners have been read.
inline bool SeisekiCommentLoaded = false;
// Those records, one after another, each SeisekiCommentRecSize bytes.
inline std::string SeisekiCommentBuf;
inline std::int32_t SeisekiCommentCount = 0;
// 3010 for a file of the current generation (LB3), 2050 for an older one.
inline std::int32_t SeisekiCommentRecSize = 3010;

// The comment pane of one runner.
struct SeisekiCommentView {
  std::string heading;             // over the left memo
  std::vector<std::string> left;   // jockey and stable
  std::vector<std::string> right;  // newspaper
};

// The 18-byte name field of a comment record as the result shows names:
// every pair of half-width blanks one full-width blank.
std::string KolCommentName(std::string_view field);

// Of the records in file (recSize bytes each), the first whose name is each
// of names (first 18 bytes of a runner's name), in the order of names; a
// name without record adds nothing.
std::string PickCommentRecords(std::string_view file, std::int32_t recSize, const std::vector<std::string>& names);

// A comment field as memo lines: "(コメントなし)" when it begins with a
// blank, else the text up to its first two blanks in lines of 62 bytes.
std::vector<std::string> CommentMemoLines(std::string_view field);

// The pane of the runner named name (first 18 bytes) from count records of
// recSize bytes in buf.
SeisekiCommentView FormatSeisekiComments(std::string_view buf, std::int32_t count, std::int32_t recSize,
                                         const std::string& name);

// Reads the records of the shown race's runners into SeisekiCommentBuf;
// true when the race's comment file was read. A file that is there but
// cannot be read gives false and its fault (for the window to show).
bool LoadSeisekiComments(FileFault& fault);
// Drops the comment records read for the race shown so far.
void DiscardSeisekiComments();

}  // namespace tavrin
