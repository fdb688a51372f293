// The painted list of a results explorer (the jockey's rides, a sire's
// offspring): ten 44-pixel slots on the list image, the newest run of a
// page in the bottom slot (slot 0), a 44-pixel number box at x 0 and a
// 307-pixel row box at x 44, each text at the place of a template label.
#pragma once

#include <cstdint>
#include <string>

#include "explorers/results_ride.h"
#include "ui/graphics.h"

namespace tavrin {

// The texts of one row whose run is i of count (header number and its
// word, body texts); dx values are the extra offsets of the texts.
struct Kishu2RowTexts {
  std::string senme, senme2;
  int senmeDx = 0;
  std::string keibajou, course, chaku, ichi, kyaku, cls, chou, bamei, kinryou, kakko, kakko2, chakusa, aite,
      ninki, myPace, pace;
  int chakuDx = 0, kinryouDx = 0, chakusaDx = 0, aiteDx = 0;
};
// senmeMode counts from the oldest run ("戦目"), else from the newest ("鞍前").
Kishu2RowTexts MakeKishu2RowTexts(const Kishu2Ride& ride, std::int32_t i, std::int32_t count, bool senmeMode);

// The class column: race number, "R " and the name with its class.
std::string Kishu2ClassText(const Kishu2Ride& ride);

// The fill of a slot's row box and number box: white without a run, else
// by the run's finish.
void ResultsRunColors(const Kishu2Ride* run, ui::TColor& body, ui::TColor& head);

// Frame and fill of slot r.
void DrawResultsSlot(ui::TCanvas& canvas, int r, ui::TColor head, ui::TColor body);

// The texts of slot r on its fills; without trainerCell the class cell
// takes the trainer cell's place.
void DrawResultsRowText(ui::TCanvas& canvas, int r, const Kishu2RowTexts& x, ui::TColor head, ui::TColor body,
                        bool trainerCell);

}  // namespace tavrin
