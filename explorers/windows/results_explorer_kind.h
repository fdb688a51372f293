// A row of the results explorers' table (results_kinds.h): what tells one
// explorer from another. It says what the explorer collects (the record
// kind), what its list's columns show, its texts, the statistics panel it
// computes and, for an explorer of a person, what stands over the list: the
// person's profile from the detail window it stands in for, and the filter
// by the persons of the runs with their ranking.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "explorers/results_records.h"
#include "explorers/results_row_texts.h"

namespace tavrin {

class TResultsForm;
struct ResultsStatsPanel;
struct RankingLook;  // the ranking window's texts (kishu_ranking_form.h)

// Where the parts of the frame lie: the same for every person explorer.
struct ResultsFrameLook {
  const char* statsPanel;  // the statistics panel's name
  int statsTop, statsHeight;
  int boxTop;                // the period and filter boxes in the statistics panel
  int kikanTop, kikan2Top;   // the period labels
  bool kikanBold;            // KikanLbl in bold (KikanLbl2 always)
  bool kikan2Hint;           // KikanLbl2 with KikanLbl's hint
  const char* chakudoZ;      // the total line's name
  int chakudoZTop;
  int sensekiTop;            // the list heading in Panel5
  int panel2Height;          // the grey strip between ▲ and ▼
  int koushinLeft;           // データ更新
  bool showHint;
};

// A breakdown button of the statistics panel: 普 場 距 間 or 距 他.
struct ResultsBreakdownButton {
  const char* name;
  const char* caption;
  std::uint8_t mode;
  int x, y;
};

struct ResultsBreakdowns {
  int x, y, w, h;  // their panel ChakudoPnl in the statistics panel
  std::array<ResultsBreakdownButton, 4> buttons;
  int count;
  std::uint8_t start;  // the mode the window opens on
};

// What an explorer of a person (a jockey, a trainer) adds: the header of
// the person's profile, the career line with the 総 平 障 buttons, and the
// filter box with its ranking button below the list.
struct PersonExplorerLook {
  // The header's labels: name, age, birth, affiliation, first ride or
  // licence, first win ("" none); the career line, its rate captions and
  // rates.
  const char* name;
  const char* nenrei;
  const char* umare;
  const char* shozoku;
  const char* hatsu;
  const char* hatsuWin;
  const char* zen;
  std::array<const char*, 3> rateCaptions;
  std::array<const char*, 3> rates;
  // The filter box and the ranking button.
  const char* filterBox;
  const char* everyone;  // the filter box's first item
  int filterLines;
  const char* filterHint;
  const char* rankingButton;
  const char* rankingCaption;
  const char* rankingHint;
  const RankingLook* ranking;
  // The course mode of the detail window the explorer opens on (KishuKubun,
  // ChouKubun), its "open" flag (1 the detail window, 2 the explorer), and
  // the kind of the person index the store builds for it.
  std::uint8_t* detailCourse;
  std::uint8_t* openFlag;
  std::uint8_t indexKind;
};

struct ResultsExplorerKind {
  const char* formName;
  const char* caption;
  const char* listImage;
  const char* busy;         // the busy message of a collection
  const char* listHeading;  // after the period's item above the list
  const char* cutNote;      // KikanLbl2 of a list cut at its limit
  // What it collects; nullptr: chosen when it opens (a sire's or a
  // broodmare's offspring).
  const ResultsRecordKind* records;
  ResultsColumns columns;
  const ResultsFrameLook* frame;
  ResultsBreakdowns breakdowns;
  std::unique_ptr<ResultsStatsPanel> (*makeStats)(TResultsForm& form);
  const PersonExplorerLook* person;  // nullptr: the progeny explorer
};

}  // namespace tavrin
