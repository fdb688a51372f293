// What a person explorer is opened with: the jockey's or trainer's panel
// of the detail window whose "★" was pressed, as texts, with the person's
// career lines and the detail window itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "explorers/windows/person_panel.h"
#include "ui/form.h"

namespace tavrin {

// What the detail window hands over for the panel whose "★" was pressed.
struct PersonSource {
  std::string code;       // [5]
  std::string shozoku;    // affiliation text
  std::string intaiYear;  // retirement year, empty while licensed
  std::int32_t firstYear = 0;  // of the first ride or licence; 0 unknown
  // The panel's header texts: name, age, birth, affiliation, first ride or
  // licence, first win, retirement (and its left edge), career line and
  // its rates.
  std::string name, nenrei, umare, shozokuText, hatsu, hatsuWin, intai, zen;
  std::array<std::string, 3> rates;
  int intaiLeft = 0;
  // [course mode 1 総 2 平 3 障]: career line and its three rate texts.
  std::array<std::string, 4> careerLine;
  std::array<std::array<std::string, 3>, 4> careerRates;
  // The window the explorer stands in for (placed over it, hidden
  // meanwhile), and what it does when the explorer gives way on a course
  // mode.
  ui::TForm* detail = nullptr;
  std::function<void(std::uint8_t course)> back;
};

// What the explorer shows of a detail window's panel: its labels' texts;
// the detail window adds the person, his career lines and itself.
PersonSource PersonSourceOf(const LicensedPanel& panel);

// The retirement year of a retired home person, empty for one still
// licensed: the period list's whole years end there.
std::string PersonRetiredIn(const PersonSource& source);

}  // namespace tavrin
