// The lines of the prediction and balance exports: the text form (as the
// print-out and the .txt file take it) and the CSV form of each source,
// built from the sources' models (core/output_sources.h). Plain functions;
// the export window writes or prints what they return. A CSV field that holds a comma
// or a double quote is quoted (a quote doubled inside), so that no name or
// comment shifts the columns.
#pragma once

#include <string>
#include <vector>

#include "core/output_sources.h"

namespace tavrin {

std::vector<std::string> RaceOutputLines(const OutputRaceSource& race);
std::vector<std::string> RaceOutputCsvLines(const OutputRaceSource& race);
std::vector<std::string> DayOutputLines(const OutputDaySource& day);
std::vector<std::string> DayOutputCsvLines(const OutputDaySource& day);
// amountsAsIs: KingakuSonomama; false writes "???" for the amounts.
std::vector<std::string> BalanceOutputLines(const OutputBalanceSource& balance, bool amountsAsIs);
std::vector<std::string> BalanceOutputCsvLines(const OutputBalanceSource& balance, bool amountsAsIs);

// The lines that close every export.
std::vector<std::string> OutputClosingLines();

// The lines as the print-out sets them, one a row: an empty line first,
// then each line after a full-width space.
std::vector<std::string> OutputPrintedLines(const std::vector<std::string>& lines);

// A CSV field: as it is, or quoted when it holds a comma or a quote.
std::string CsvField(const std::string& text);

// The index figure F(v, ready): "52.3", " 8.5", or "----".
std::string OutputIndexFigure(std::int32_t value, bool ready);

// The text left of "円" or "%" of a balance cell without blanks or
// thousands separators ("  1,234円" gives "1234").
std::string BalanceCellNumber(const std::string& cell);

}  // namespace tavrin
