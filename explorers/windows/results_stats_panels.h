// The statistics panels of the results explorers, each laid out in the
// window's statistics panel and filled from its runs and selection: the
// jockey's (ten lines, averages, the pace misjudgements and the running
// styles by pace), the trainer's (ten lines, averages with the body-weight
// change, the running styles of his horses) and the progeny's (twenty-two
// lines, averages, the offspring's running styles).
#pragma once

#include <memory>

namespace tavrin {

class TResultsForm;
struct ResultsStatsPanel;

std::unique_ptr<ResultsStatsPanel> MakeJockeyStats(TResultsForm& form);
std::unique_ptr<ResultsStatsPanel> MakeTrainerStats(TResultsForm& form);
std::unique_ptr<ResultsStatsPanel> MakeProgenyStats(TResultsForm& form);

}  // namespace tavrin
