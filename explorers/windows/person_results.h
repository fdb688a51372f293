// The results explorers of a person, the jockey's "騎手をより探索" and the
// trainer's "調教師をより探索": the explorer stands in for the person's
// detail window, which opens it for one of its panels with the panel's
// profile and career line; its list can be narrowed to the runs of one of
// the persons of the runs (a trainer of the jockey's rides, a jockey of the
// trainer's runs), whose ranking its button shows.
#pragma once

#include <cstdint>
#include <string>

#include "explorers/kishu_ranking.h"
#include "explorers/windows/person_source.h"
#include "explorers/windows/results_form.h"

namespace tavrin {

// Opens the explorer for source's person in place of its detail window.
void ShowPersonResults(TResultsForm& form, const PersonSource& source);

// The explorer's course mode (総 平 障 pressed), with the boxes it locks.
void PersonCourseMouseDown(TResultsForm& form, std::uint8_t course);

// The filter box from the tally, its item the remembered person when he is
// in it.
void FillPersonFilter(TResultsForm& form, const std::string& remembered);

// What the ranking window reads of the explorer and asks it to do.
NoruKyuushaSource RankingSourceOf(TResultsForm& form);

}  // namespace tavrin
