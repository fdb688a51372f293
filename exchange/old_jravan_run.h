// The run state of one old-format export: the result list that the day
// generator and the deleted-horses routine fill, one line per archive, and
// whether a race card was made with missing past runs. The export commands
// empty both at the start of a run; the result window shows them.
#pragma once

#include <string>
#include <vector>

namespace tavrin {

inline std::vector<std::string> OldJravanResultLines;
inline bool OldJravanShortage = false;

// The archives that a run's result lines tell could not be written (their
// line ends in "…書き込めませんでした"), by file name, in the order of the
// lines. Every archive that failed has such a line.
std::vector<std::string> OldJravanUnwritten(const std::vector<std::string>& lines);

// The archives that a run's result lines tell were not made for a damaged
// store file (their line ends in "…データ破損のため生成せず"), by file
// name, in the order of the lines.
std::vector<std::string> OldJravanRefused(const std::vector<std::string>& lines);

// The result window's bottom line: no lines, archives not written,
// archives not made for damaged data, races made with missing past runs,
// or all made.
inline constexpr char kOJKekkaNone[] = "【生成対象のデータがありませんでした】";
inline constexpr char kOJKekkaShort[] = "【データ不足のレースがありました（詳細はここをクリック）】";
inline constexpr char kOJKekkaDone[] = "【上記のデータが全てデータ不足なく生成完了できました】";

// The bottom line of a run with archives that could not be written: their
// count and the first of them.
std::string OJKekkaUnwrittenLine(const std::vector<std::string>& unwritten);

// The bottom line of a run with archives not made for damaged data: their
// count and the first of them.
std::string OJKekkaRefusedLine(const std::vector<std::string>& refused);

// The bottom line of a run's result lines and shortage, in that order of
// precedence: none, unwritten, refused, short, done.
std::string OJKekkaLine(const std::vector<std::string>& lines, bool shortage);

}  // namespace tavrin
