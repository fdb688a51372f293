// The results explorers as one window told apart by a table: the jockey's
// rides "騎手をより探索", the runs of a trainer's horses "調教師をより探索" and a
// sire's or broodmare's offspring "種牡馬詳細". A row (results_explorer_kind.h)
// says what the explorer collects, what it shows and what stands over its
// list. The next explorer costs a row.
#pragma once

#include "explorers/windows/results_explorer_kind.h"

namespace tavrin {

extern const ResultsExplorerKind kJockeyExplorer;
extern const ResultsExplorerKind kTrainerExplorer;
extern const ResultsExplorerKind kProgenyExplorer;

}  // namespace tavrin
