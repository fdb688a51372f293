// A results explorer: the runs of a period as a painted list of ten rows
// beside a statistics panel with period, racecourse, course and distance
// boxes and its breakdown buttons; paging, a row opened in the race-result
// window, the data update. What differs between the jockey, trainer and
// progeny explorers is the row of results_kinds.h its window is made with;
// an explorer of a person adds the person's header and filter
// (person_results.h), the progeny explorer the breeding horse's header
// (progeny_results.h). This header holds the window's controls, the parts
// of each kind and the routines its constructor and handlers call, each
// defined in the file named beside it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "explorers/progeny.h"
#include "explorers/results_list.h"
#include "explorers/windows/person_source.h"
#include "explorers/windows/results_explorer_kind.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/pictures.h"

namespace tavrin {

struct PersonHead;
struct PersonFoot;
struct ProgenyHead;
struct ProgenyFoot;

// A statistics panel of the explorers: its labels in the statistics panel,
// and their texts from the window's runs and selection.
struct ResultsStatsPanel {
  virtual ~ResultsStatsPanel() = default;
  virtual void Show(TResultsForm& form) = 0;
  virtual void Clear() = 0;
};

class TResultsForm : public ui::TForm {
 public:
  explicit TResultsForm(const ResultsExplorerKind& kind);
  ~TResultsForm() override;

  const ResultsExplorerKind& Kind;
  // What the list holds (the progeny explorer's follows the breeding horse).
  const ResultsRecordKind* Records;
  ResultsList List;

  // The controls, in the order the window makes them; the parts of a kind
  // are null in the others.
  ui::TPanel StatsPnl;
  std::unique_ptr<PersonHead> Person;
  std::unique_ptr<ProgenyHead> Progeny;
  ui::TPanel ChakudoPnl{&StatsPnl, "ChakudoPnl"};
  ui::TComboBox KikanBox{&StatsPnl, "KikanBox"}, KeibajouBox{&StatsPnl, "KeibajouBox"},
      CourseBox{&StatsPnl, "CourseBox"}, KyoriBox{&StatsPnl, "KyoriBox"};
  ui::TLabel KikanLbl{&StatsPnl, "KikanLbl"}, KikanLbl2{&StatsPnl, "KikanLbl2"};
  ui::TLabel ChakudoLblZ;
  std::unique_ptr<ResultsStatsPanel> Stats;
  ui::TPanel Panel5{this, "Panel5"};
  ui::TLabel SensekiLbl{&Panel5, "SensekiLbl"};
  // The ten rows: number boxes at client x 410, row boxes at 454, y 52..491.
  ui::TImage SeisekiImg;
  ui::TButton TopBtn{this, "TopBtn"}, PageUpBtn{this, "PageUpBtn"}, UpBtn{this, "UpBtn"}, DownBtn{this, "DownBtn"},
      PageDownBtn{this, "PageDownBtn"}, EndBtn{this, "EndBtn"};
  ui::TPanel Panel2{this, "Panel2"};
  std::unique_ptr<PersonFoot> PersonFilter;
  std::unique_ptr<ProgenyFoot> ProgenyRules;
  ui::TButton KoushinBtn{this, "KoushinBtn"}, TojiruBtn{this, "TojiruBtn"}, ShumadoBtn{this, "ShumadoBtn"};
  // The breakdown buttons in ChakudoPnl, in the table's order.
  std::vector<ui::TRadioButton*> ChakudoBtns;

  // The selection: item indexes of the boxes, course mode 1 総 2 平 3 障,
  // the breakdown of the statistics lines.
  std::uint8_t Kikan = 0, Jyo = 0, Course = 1, CourseIndex = 0, Kyori = 0, Breakdown = 1;
  // The lit row (0..9, -1 none) and where the mouse was last.
  std::int32_t Hover = -1;
  int MouseX = 0, MouseY = 0;
  // A held paging button; its release clears it.
  bool RepeatHeld = false;

  void TojiruBtnClick();
  void ShumadoBtnClick();
  // A paging button pressed: one step, repeated while held when repeating.
  void PageMouseDown(ResultsStep step, bool repeating);
  void KikanBoxSelect();
  void KeibajouBoxSelect();
  void CourseBoxSelect();
  void KyoriBoxSelect();
  void ChakudoMouseDown(std::uint8_t breakdown);
  void FormMouseMove(int x, int y);
  void FormClick();
  void KoushinBtnClick();

  // The breakdown button of mode; null when there is none.
  ui::TRadioButton* BreakdownButton(std::uint8_t mode) const;

 private:
  void Layout();
  void Wire();
  void FormCreate();
};

// The three explorers, made at start-up.
inline TResultsForm* Kishu2Form = nullptr;
inline TResultsForm* Chou2Form = nullptr;
inline TResultsForm* ShubobaForm = nullptr;

// The collection and the statistics (results_search.cpp).
// The statistics panel from the runs.
void ShowResultsStats(TResultsForm& form);
// Collects the runs of the period form.Kikan and shows them.
void SearchResults(TResultsForm& form);
// Every label of the statistics panel, the period labels and the heading
// emptied.
void ClearResultsTexts(TResultsForm& form);
// The race of the lit row in the race-result window.
void OpenResultsRow(TResultsForm& form);

// The painted list (results_list_paint.cpp).
// The window's list: every slot and the texts of its runs.
void PaintResultsList(TResultsForm& form);
// The lit slot put out; the slot under the mouse lit.
void ClearResultsHover(TResultsForm& form);
void SetResultsHover(TResultsForm& form);

// The parts of an explorer of a person (person_results.cpp).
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
// A breakdown button pressed: the boxes it locks.
void PersonChakudoMouseDown(TResultsForm& form, std::uint8_t breakdown);

// The parts of the progeny explorer (progeny_results.cpp).
// The breeding horse's header: its name (a click opens its horse window),
// birth year and coat colour, and the pedigree button.
struct ProgenyHead {
  explicit ProgenyHead(TResultsForm& form);
  ui::TPanel Panel6;
  ui::TPanel ShubobaPnl;
  ui::TLabel BameiLbl, SeinenLbl;
  ui::TButton KettouBtn;
  // The breeding record of the horse shown, read when it opens.
  ShubobaBreedingRecord breeding;
};

// The rules around the list.
struct ProgenyFoot {
  explicit ProgenyFoot(TResultsForm& form);
  ui::TPanel SeisekiBouPnl1, SeisekiBouPnl2, SeisekiShitaPnl;
};

// The handlers of the breeding horse's header and what the window does when
// it shows, comes to the front, paints and closes.
void WireProgenyResults(TResultsForm& form);

}  // namespace tavrin
