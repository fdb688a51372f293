// The texts of one row of a results explorer's painted list: the header
// number and its word, and the body's three lines (race and class, course,
// horse and weight, finish, margin, passing order, style and paces), each
// for the place of a template label.
#pragma once

#include <cstdint>
#include <string>

#include "explorers/results_run.h"

namespace tavrin {

// What the list's columns show, where the explorers differ.
struct ResultsColumns {
  // The word under a row's number; empty: "戦目" counting from the oldest
  // run, "鞍前" back from the newest.
  const char* countWord = "";
  // The short name in the first line's right cell: the trainer's, the
  // jockey's, or none (the class text takes the cell's place).
  enum PersonCell { kTrainer, kJockey, kNone } personCell = kTrainer;
  // The running-style cell shows the weeks since the horse's previous run.
  bool rotationInStyleCell = false;
};

// The texts of one row whose run is i of count; dx values are the extra
// offsets of the texts.
struct ResultsRowTexts {
  std::string senme, senme2;
  int senmeDx = 0;
  std::string keibajou, course, chaku, ichi, kyaku, cls, chou, bamei, kinryou, kakko, kakko2, chakusa, aite,
      ninki, myPace, pace;
  int chakuDx = 0, kinryouDx = 0, chakusaDx = 0, aiteDx = 0;
};
// senmeMode counts from the oldest run, else from the newest.
ResultsRowTexts MakeResultsRowTexts(const ResultsRun& run, std::int32_t i, std::int32_t count, bool senmeMode,
                                    const ResultsColumns& columns = {});

// The class column: race number, "R " and the name with its class.
std::string ResultsClassText(const ResultsRun& run);

}  // namespace tavrin
