// Cells that the odds page and the odds analysis window share: the runner
// columns, the decorated grades and marks, the odds-time captions and the
// figures of the pair and triple odds (raw digits in tenths, as the odds
// records hold them).
#pragma once

#include <cstdint>
#include <string>

#include "ui/grid.h"

namespace tavrin {

// n as full-width digits below 10, as plain digits from 10 on.
std::string UmabanText(int n);

// text cut to at most n bytes without splitting a double-byte character,
// then padded with half-width blanks to n bytes.
std::string FitText(const std::string& text, std::size_t n);

// Columns 0..2 (bracket, horse number, name) of rows 1..RunnerCount: each
// bracket shows its number once, a scratched runner's name stands in
// parentheses.
void FillRunnerCells(ui::TStringGrid& grid);

// Columns col and col + 1: the program's and the user's mark of row n, " 消"
// in both for a scratched runner.
void FillMarkCells(ui::TStringGrid& grid, int col, int n);

// A grade "Ｓ".."Ｄ" decorated for a grid cell: "*Ｓ*", "+Ａ+", "-Ｃ-",
// "-Ｄ-", " g " for another grade, " 　 " for none.
std::string GradeCell(const std::string& grade);

// The caption of the loaded odds' time after prefix ("オッズ…" or
// "単勝オッズ…"), from OddsSource and OddsTimeCode; empty without
// OddsKakutei.
std::string OddsTimeCaption(const std::string& prefix);

// The figure of a quinella, exacta or trio entry (6 digits): "----" for a
// marked value, empty for a blank or missing one, "1.2M" for a million and
// more, else the odds in at most four characters.
std::string RenFigure(const std::string& raw);
// The figure of a trifecta entry (7 digits), the same way; from 1000.0
// (10000 tenths) on "12M"-style in four characters.
std::string SanrentanFigure(const std::string& raw);
// The figure of a bracket-quinella entry (5 digits); empty unless all digits.
std::string WakurenFigure(const std::string& raw);
// One bound of a wide entry (5 digits): "------" for a marked value, empty
// for a blank one, at most 999 as whole odds.
std::string WideBound(const std::string& raw);

// prefix + the amount of votes (in 100 yen) as [a億][b万][c] + suffix,
// e.g. "全投票…287億1000万5200円"; "0" for no votes.
std::string VoteTotalText(const std::string& prefix, std::int64_t votes, const std::string& suffix);

}  // namespace tavrin
