// The prediction file of one race (YosouFile): Shift-JIS text lines ending
// in CR LF. Positions count bytes from 1; numbers are zero-padded decimal.
//
//   line 1      card state: "特" special registration, "木" provisional, "確"
//   lines 2-3   YosouVersion, ShisuVersion                          3, 3
//   line 4      setting number (4), setting name (12), YosouStamp (17)
//   line 5      "0000", 12 spaces, 17 zeros
//   line 6      first characters of RaceBaba and RaceBabaKijun          4
//   lines 7-8   SeisekiSanshouRitsu, ChuuouSanshouRitsu (right-aligned) 4
//   line 9      RaceDataKubun (1), RaceTrackCD (2), RaceKyori (4)       7
//   line 10     KishuCodeArr of rows 1..18, 5 each                     90
//   lines 11-12 stored marks for good and for off going               102
//   lines 13-30 runner lines of rows 1..18                             55
//   line 31     RefRaceArr of rows 1..18, one digit each               18
//   then the tail of a normal file (lines 32-73) or of a special-registration
//   file (lines 32 .. 36+3E, E entries), and four empty lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

inline constexpr int kYosouHeadLines = 31;
inline constexpr int kYosouNormalLines = 73;
inline constexpr std::size_t kStoredMarksLineBytes = 102;
inline constexpr std::size_t kRunnerLineBytes = 55;
inline constexpr const char* kYosouLine5 = "0000            00000000000000000";
inline constexpr const char* kZenSpace = "　";

// Lines of a file, line n at index n - 1.
using YosouLines = std::vector<std::string>;

std::string BlankStoredMarksLine();
std::string BlankRunnerLine();
// Replaces lines 7 to 31 by the values of a race without indices.
// REQUIRES: at least 31 lines.
void BlankComputedLines(YosouLines& lines);

// Line 11 or 12 from YosouPace, Shinraido, WPickFlag, HonmeiLevel,
// TwoPickFlag, TokushutsuArr, ShirushiCount, ShirushiMainCount,
// ShirushiOrder, ShirushiArr of rows 1..RunnerCount, and shoubudo (4 bytes).
std::string StoredMarksLine(const std::string& shoubudo);
// Restores the mark globals from a stored-marks line: the counts, the order
// and ShirushiArr always, the confidence fields only when ShirushiCount > 0.
// REQUIRES: the line passed CheckYosouLines.
void ReadStoredMarksLine(const std::string& line);

// Line 12 + row from GosouSueShisu, GosouSPShisu, GosouSenkouShisu, GosouRank.
std::string RunnerLine(int row);
// REQUIRES: the line passed CheckYosouLines.
void ReadRunnerLine(const std::string& line, int row);

// The lines the open race's file holds now, without the going runs of the
// mark engine: lines 1 to 6, the computed lines 7 to 31 given, then the tail
// of the held card's kind (YosouCardKind 3: special registration).
// REQUIRES: computed has 25 lines (7 to 31).
YosouLines YosouFileLines(const YosouLines& computed);
// Lines 7 to 10 and 13 to 31 from the globals; lines 11 and 12 as given.
YosouLines ComputedLines(const std::string& goodMarks, const std::string& offMarks);

// True when lines can be read as a prediction file: the line count of the
// tail that line 1 announces (with toku, or line 1 "特": the
// special-registration tail), and every strict number a whole number inside
// its line. Otherwise false with the reason in error.
bool CheckYosouLines(const YosouLines& lines, bool toku, std::string& error);

// Bytes pos..pos+width-1 (1-based) of line, as far as the line reaches;
// empty when pos lies past its end. REQUIRES: pos >= 1.
std::string LineBytes(const std::string& line, std::size_t pos, std::size_t width);

// The strict number of width bytes at 1-based pos of line; nullopt when it
// lies past the end or is not a whole number.
std::optional<std::int32_t> StrictField(const std::string& line, std::size_t pos, std::size_t width);

// Entry count n of a special-registration file (line 33).
// REQUIRES: lines passed CheckYosouLines and line 1 is "特".
int TokuEntryCount(const YosouLines& lines);

}  // namespace tavrin
