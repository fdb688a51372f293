// The results explorers of a person, the jockey's "騎手をより探索" and the
// trainer's "調教師をより探索": the explorer stands in for the person's
// detail window, which opens it for one of its panels with the panel's
// profile and career line; its list can be narrowed to the runs of one of
// the persons of the runs (a trainer of the jockey's rides, a jockey of the
// trainer's runs), whose ranking its button shows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "explorers/kishu_ranking.h"
#include "explorers/windows/person_panel.h"
#include "explorers/windows/results_form.h"
#include "ui/controls.h"
#include "ui/lists.h"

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

// The person's header over the statistics: the name panel, the profile
// panel, and in the statistics panel the career line with its rates and
// the 総 平 障 buttons.
struct PersonHead {
  PersonHead(TResultsForm& form, const PersonExplorerLook& look);
  ui::TPanel KishuPnl;
  ui::TLabel NameLbl, NenreiLbl;
  ui::TPanel Panel1;
  ui::TLabel UmareLbl, ShozokuLbl, IntaiLbl, HatsuLbl;
  std::unique_ptr<ui::TLabel> HatsuWinLbl;  // the jockey's first win
  ui::TLabel ZenLbl;
  std::array<ui::TLabel*, 3> RateCaptions{}, Rates{};
  ui::TPanel CoursePnl;
  ui::TRadioButton AllBtn, HirachiBtn, ShougaiBtn;
  // The panel handed over by the last opening: the person shown.
  PersonSource From;
};

// The filter box below the list and the ranking button beside it.
struct PersonFoot {
  PersonFoot(TResultsForm& form, const PersonExplorerLook& look);
  ui::TComboBox FilterBox;
  ui::TButton RankingBtn;
};

// The handlers of the person's parts and what the window does when it shows
// and closes.
void WirePersonResults(TResultsForm& form);
// The course mode the explorer opens on: the detail window's, its button
// checked.
void StartPersonCourse(TResultsForm& form);

// Opens the explorer for source's person in place of its detail window.
void ShowPersonResults(TResultsForm& form, const PersonSource& source);

// The explorer's course mode (総 平 障 pressed) and breakdown, with the
// boxes they lock.
void PersonCourseMouseDown(TResultsForm& form, std::uint8_t course);
void PersonChakudoMouseDown(TResultsForm& form, std::uint8_t breakdown);

// The filter box from the tally, its item the remembered person when he is
// in it.
void FillPersonFilter(TResultsForm& form, const std::string& remembered);

// The retirement year of a retired home person, empty for one still
// licensed: the period list's whole years end there.
std::string PersonRetiredIn(const PersonSource& source);

// What the ranking window reads of the explorer and asks it to do.
NoruKyuushaSource RankingSourceOf(TResultsForm& form);

}  // namespace tavrin
