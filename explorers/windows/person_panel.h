// One panel of the person windows (the jockey's "騎手詳細", the trainer's
// "調教師詳細", the owner's "馬主詳細"), two side by side: panel 1 the right
// half, panel 2 the left half, whose names end in "2" and which lies 393 px
// left. Every panel has the name on a yellow strip, a white profile block
// and a white statistics block with the career line, its three rates and
// this year's line; a jockey's or trainer's panel (LicensedPanel) adds the
// profile, the graded wins, last year's line, the rows of both years, the
// 総 平 障 buttons and the "★" that opens the person's results explorer. A
// table row of each window says how its panel differs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

struct PersonPanelLook {
  const char* namePanel;
  int namePanelWidth;
  const char* nameLabel;
  int nameX, nameY;
  int nameWidth;  // 0: as wide as its text
  int infoHeight;
  int infoFontHeight;  // 0: the form's
  const char* statsPanel;
  int statsTop, statsHeight;
  const char* zen;
  int zenX, zenY;
  std::array<const char*, 3> rateCaptions;  // 単勝率 連対率 複勝率
  std::array<const char*, 3> rates;
  int rateTop;         // the first of the three lines
  int rateX;           // the rates beside their captions
  bool brownCaptions;  // the captions bold and brown like the rates
  const char* konnendo;
  int konX, konY;
  const char* zenK;
  int zenKX, zenKY;
  bool boldYears;    // this year's (and last year's) heading in bold
  bool brownTotals;  // this year's (and last year's) total line in brown
  bool hintRates;    // the count hint on the rates, not on the year headings
};

struct PersonPanel {
  PersonPanel(ui::TForm* form, int panel, const PersonPanelLook& look);
  ui::TPanel NamePnl;
  ui::TLabel NameLbl;
  ui::TPanel InfoPnl;  // Panel1, or Panel3 of panel 2
  ui::TPanel StatsPnl;
  ui::TLabel ZenLbl, ShouritsuLbl0, RenritsuLbl0, FukuritsuLbl0, ShouritsuLbl, RenritsuLbl, FukuritsuLbl,
      KonnendoLbl, ZenKLbl;
  // The panel's left edge in the window.
  int Left() const { return NamePnl.Left; }
};

// What a jockey's and a trainer's panel differ in.
struct LicensedPanelLook {
  PersonPanelLook panel;
  const char* nenrei;
  const char* umare;
  const char* shozoku;
  int shozokuX, shozokuY;
  const char* hatsu;
  int hatsuY;
  int raceTop;  // the first graded win's race
  const char* sakunendo;
  const char* zenS;
  const char* konRow;  // the rows' names, numbered from 1
  const char* sakuRow;
  int konRowTop;
  int rowWidth;
  bool rowHint;
  int courseX, courseY, courseW, courseH;  // the 総 平 障 buttons' panel
  int radioX, radioW, radioH;
  std::array<int, 3> radioY;
  const char* star;
  const char* starHint;
};

struct LicensedPanel : PersonPanel {
  LicensedPanel(ui::TForm* form, int panel, const LicensedPanelLook& look);
  ui::TLabel NenreiLbl, UmareLbl, ShozokuLbl, HatsuLbl, IntaiLbl, JushouLbl;
  std::array<ui::TLabel*, 3> JHidukeLbl{}, JRaceLbl{};
  ui::TLabel SakunendoLbl, ZenSLbl;
  // Rows 0..9 of this year and of last year.
  std::array<ui::TLabel*, 10> KonRows{}, SakuRows{};
  ui::TPanel CoursePnl;
  ui::TRadioButton AllBtn, HirachiBtn, ShougaiBtn;
  ui::TButton StarBtn;  // TansakuBtn, AdviceBtn

  ui::TRadioButton& CourseButton(int course) { return course == 1 ? AllBtn : course == 2 ? HirachiBtn : ShougaiBtn; }
  // Every label emptied.
  void Clear();
  // "★" pressed calls star, a course button pressed down course with its
  // mode 1..3.
  void Wire(std::function<void()> star, std::function<void(std::uint8_t)> course);
};

// What a jockey's or trainer's profile shows: name, reading and age, birth,
// affiliation, the first ride or licence line, the retirement year (empty
// while licensed), the recent graded wins, and the periods of this year's
// and last year's headings.
struct LicensedProfile {
  std::string name, reading, age, birth, shozoku, intaiNen, hatsu;
  std::array<std::string, 3> jushouHiduke, jushouText;
  std::string kon, saku;
};

// The profile into panel c, with the rate captions and the year headings.
// A reading too long for the name strip is cut at its "." or "･", keeping
// the part after it when keepAfter.
void ShowLicensedProfile(LicensedPanel& c, const LicensedProfile& p, bool keepAfter);

// A component's name in panel 1 or 2.
std::string PanelNamed(const char* name, int panel);

// A transparent label of the person windows at (x, y): ＭＳ Ｐゴシック of size
// pixels, as wide as its text.
void PersonText(ui::TLabel& label, int x, int y, ui::TFontStyles style = 0, int size = 12);

// The count hint of the statistics blocks.
inline constexpr char kPersonCountHint[] = "中央競走の成績です。（地方・海外の成績は含まれていません）";

// The brown of the rates and the grey of the frames.
inline constexpr ui::TColor kPersonBrown = ui::RGB(128, 64, 0);
inline constexpr ui::TColor kPersonGrey = ui::RGB(224, 224, 224);

}  // namespace tavrin
