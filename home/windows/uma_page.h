// The horse tab's work: the ranking grid under the page's category and
// filters, loading and ordering the chosen ranking, the name search, and
// opening the horse window from the list or the ranking.
#pragma once

#include <string>

namespace tavrin {

// Fills the grid from UmaRankTable under the page's category and filters
// (only the title while no ranking is loaded).
void ShowUmaRanking();
// Orders UmaRankTable for the page's category, then ShowUmaRanking.
void SortUmaRanking();
// Loads (or computes) the ranking of the age box's item into UmaRankTable,
// sets the as-of label and shows it ordered. ask: whether a missing age of a
// combined ranking is asked for before it is computed.
void OpenUmaRanking(bool ask);

// The progress line of the busy window while a ranking is computed or
// updated (RankProgress).
void ShowRankProgress(const std::string& text);

void SearchUmaName();
void OpenUmaFromList();
void OpenUmaFromRanking();

void UKoushinBtnClick();
void USeirekiBoxRSelect();
void URankGridClick();

}  // namespace tavrin
