/*
 * Builds the two side-by-side person panels of a window from a table row, then fills or empties
 * the licensed kind with one person's texts. PersonPanel lays out the name strip, the profile
 * block and the statistics block; LicensedPanel builds on that base and adds its own labels, rows
 * and buttons. Wire joins the buttons to the window's handlers. ShowLicensedProfile leaves the
 * career line, the rates, the totals and the year rows alone, so the window has to fill those
 * itself.
 */
#include "explorers/windows/person_panel.h"

#include <memory>
#include <utility>

#include "explorers/person_texts.h"

namespace tavrin {
namespace {

constexpr ui::TColor kYellow = ui::RGB(255, 255, 128);

void White(ui::TPanel& panel, int x, int y, int w, int h) {
  panel.SetBounds(x, y, w, h);
  panel.Color = ui::clWhite;
  panel.BevelOuter = ui::bvNone;
}

void Fixed(ui::TLabel& label) { label.Font.Name = "ＭＳ ゴシック"; }

// A label of the statistics block made at run time, kept by the window.
ui::TLabel* Made(ui::TForm* form, ui::TControl* parent, const std::string& name, int x, int y) {
  // The form owns the label once it has adopted it. The returned pointer owns nothing and is good
  // only as long as the form keeps the label.
  auto label = std::make_unique<ui::TLabel>(parent, name);
  PersonText(*label, x, y);
  return form->Adopt(std::move(label));
}

// Places the age by the name's present width, so NameLbl must have its caption first. A wide space
// parts reading and age; without a reading the text is just （45歳）.
void SetNenrei(LicensedPanel& c, const std::string& reading, const std::string& age) {
  c.NenreiLbl.Left = c.NameLbl.Left + c.NameLbl.Width + 5;
  c.NenreiLbl.SetCaption("（" + reading + (reading.empty() ? "" : "　") + age + "歳）");
}

}  // namespace

std::string PanelNamed(const char* name, int panel) { return panel == 1 ? name : std::string(name) + "2"; }

// The width of 10 is only a start value for a label that fits its text. One that needs a fixed
// width must switch AutoSize off and set its width afterwards.
void PersonText(ui::TLabel& label, int x, int y, ui::TFontStyles style, int size) {
  label.Font.Name = "ＭＳ Ｐゴシック";
  label.Font.Height = size;
  label.Font.Style = style;
  label.Transparent = true;
  label.SetBounds(x, y, 10, size + 1);
}

// Members are constructed in the order the struct declares them, so each block has to stay
// declared before the labels that take it as their parent.
PersonPanel::PersonPanel(ui::TForm* form, int panel, const PersonPanelLook& look)
    : NamePnl(form, PanelNamed(look.namePanel, panel)),
      NameLbl(&NamePnl, PanelNamed(look.nameLabel, panel)),
      InfoPnl(form, panel == 1 ? "Panel1" : "Panel3"),
      StatsPnl(form, PanelNamed(look.statsPanel, panel)),
      ZenLbl(&StatsPnl, PanelNamed(look.zen, panel)),
      ShouritsuLbl0(&StatsPnl, PanelNamed(look.rateCaptions[0], panel)),
      RenritsuLbl0(&StatsPnl, PanelNamed(look.rateCaptions[1], panel)),
      FukuritsuLbl0(&StatsPnl, PanelNamed(look.rateCaptions[2], panel)),
      ShouritsuLbl(&StatsPnl, PanelNamed(look.rates[0], panel)),
      RenritsuLbl(&StatsPnl, PanelNamed(look.rates[1], panel)),
      FukuritsuLbl(&StatsPnl, PanelNamed(look.rates[2], panel)),
      KonnendoLbl(&StatsPnl, PanelNamed(look.konnendo, panel)),
      ZenKLbl(&StatsPnl, PanelNamed(look.zenK, panel)) {
  // The blocks are children of the form, so x is in form coordinates: 398 - 5 gives the 393 px
  // between the two panels.
  const int x = panel == 1 ? 398 : 5;
  NamePnl.SetBounds(x, 3, look.namePanelWidth, 25);
  NamePnl.Color = kYellow;
  NamePnl.BevelOuter = ui::bvNone;
  PersonText(NameLbl, look.nameX, look.nameY, ui::fsBold, 16);
  // AutoSize goes off first, so that the fixed width holds whatever the length of the name. The
  // height set by PersonText is kept.
  if (look.nameWidth > 0) {
    NameLbl.AutoSize = false;
    NameLbl.SetBounds(look.nameX, look.nameY, look.nameWidth, NameLbl.Height);
  }
  White(InfoPnl, x, 28, 385, look.infoHeight);
  if (look.infoFontHeight > 0) InfoPnl.Font.Height = look.infoFontHeight;

  White(StatsPnl, x, look.statsTop, 385, look.statsHeight);
  PersonText(ZenLbl, look.zenX, look.zenY, ui::fsBold);
  // Both arrays run in the same order, so index i is one line of caption and rate. With a rateTop
  // of 16 the lines stand at 16, 29 and 42.
  ui::TLabel* captions[] = {&ShouritsuLbl0, &RenritsuLbl0, &FukuritsuLbl0};
  ui::TLabel* rates[] = {&ShouritsuLbl, &RenritsuLbl, &FukuritsuLbl};
  for (int i = 0; i < 3; ++i) {
    PersonText(*captions[i], 4, look.rateTop + 13 * i, look.brownCaptions ? ui::fsBold : 0u);
    if (look.brownCaptions) captions[i]->Font.Color = kPersonBrown;
    PersonText(*rates[i], look.rateX, look.rateTop + 13 * i, ui::fsBold);
    rates[i]->Font.Color = kPersonBrown;
  }
  PersonText(KonnendoLbl, look.konX, look.konY, look.boldYears ? ui::fsBold : 0u);
  PersonText(ZenKLbl, look.zenKX, look.zenKY);
  Fixed(ZenKLbl);
  if (look.brownTotals) ZenKLbl.Font.Color = kPersonBrown;
  for (ui::TLabel* l : {&ZenLbl, &ZenKLbl}) l->Hint = kPersonCountHint;
  if (look.hintRates) {
    for (ui::TLabel* l : rates) l->Hint = kPersonCountHint;
  } else {
    KonnendoLbl.Hint = kPersonCountHint;
  }
}

// The base is built first, so its three blocks exist when the labels here take them as parents.
// CoursePnl likewise has to stay declared before its three buttons.
LicensedPanel::LicensedPanel(ui::TForm* form, int panel, const LicensedPanelLook& look)
    : PersonPanel(form, panel, look.panel),
      NenreiLbl(&NamePnl, PanelNamed(look.nenrei, panel)),
      UmareLbl(&InfoPnl, PanelNamed(look.umare, panel)),
      ShozokuLbl(&InfoPnl, PanelNamed(look.shozoku, panel)),
      HatsuLbl(&InfoPnl, PanelNamed(look.hatsu, panel)),
      IntaiLbl(&InfoPnl, PanelNamed("IntaiLbl", panel)),
      JushouLbl(&InfoPnl, PanelNamed("JushouLbl", panel)),
      SakunendoLbl(&StatsPnl, PanelNamed(look.sakunendo, panel)),
      ZenSLbl(&StatsPnl, PanelNamed(look.zenS, panel)),
      CoursePnl(&StatsPnl, PanelNamed("CoursePnl", panel)),
      AllBtn(&CoursePnl, PanelNamed("AllBtn", panel)),
      HirachiBtn(&CoursePnl, PanelNamed("HirachiBtn", panel)),
      ShougaiBtn(&CoursePnl, PanelNamed("ShougaiBtn", panel)),
      StarBtn(form, PanelNamed(look.star, panel)) {
  const PersonPanelLook& p = look.panel;
  PersonText(NenreiLbl, 100, 7);
  PersonText(UmareLbl, 2, 1);
  PersonText(ShozokuLbl, look.shozokuX, look.shozokuY);
  PersonText(HatsuLbl, 2, look.hatsuY);
  PersonText(IntaiLbl, 316, 1);
  PersonText(JushouLbl, 3, 44);
  // The letter comes before the panel's "2": the second win's date is JHidukeLblB in panel 1 and
  // JHidukeLblB2 in panel 2.
  const char* suffix[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    JHidukeLbl[i] = Made(form, &InfoPnl, PanelNamed(("JHidukeLbl" + std::string(suffix[i])).c_str(), panel), 8,
                         58 + 13 * i);
    Fixed(*JHidukeLbl[i]);
    JRaceLbl[i] = Made(form, &InfoPnl, PanelNamed(("JRaceLbl" + std::string(suffix[i])).c_str(), panel), 71,
                       look.raceTop + 13 * i);
    // A long race name must not widen the label: 71 + 313 = 384 stays just inside the block's
    // width of 385.
    JRaceLbl[i]->AutoSize = false;
    JRaceLbl[i]->Width = 313;
  }

  PersonText(SakunendoLbl, p.konX, 194, p.boldYears ? ui::fsBold : 0u);
  PersonText(ZenSLbl, p.zenKX, 207);
  Fixed(ZenSLbl);
  if (p.brownTotals) ZenSLbl.Font.Color = kPersonBrown;
  for (ui::TLabel* l : {&SakunendoLbl, &ZenSLbl}) l->Hint = kPersonCountHint;
  // Rows are stored from 0 but named from 1. In panel 2 the first row's name ends in "12" and the
  // last in "102", so none meets a panel 1 name, which ends in 1 to 10. Last year's rows start at
  // 222 and step by 14, which puts the last at 348.
  for (int year = 0; year < 2; ++year) {
    for (int i = 0; i < 10; ++i) {
      const std::string name = (year == 0 ? look.konRow : look.sakuRow) + std::to_string(i + 1);
      ui::TLabel* row = Made(form, &StatsPnl, PanelNamed(name.c_str(), panel), 84,
                             (year == 0 ? look.konRowTop : 222) + 14 * i);
      Fixed(*row);
      row->AutoSize = false;
      row->SetBounds(row->Left, row->Top, look.rowWidth, 12);
      if (look.rowHint) row->Hint = kPersonCountHint;
      (year == 0 ? KonRows : SakuRows)[i] = row;
    }
  }

  CoursePnl.SetBounds(look.courseX, look.courseY, look.courseW, look.courseH);
  CoursePnl.BevelOuter = ui::bvNone;
  CoursePnl.Color = kPersonGrey;
  const char* captions[] = {"総", "平", "障"};
  for (int i = 0; i < 3; ++i) {
    CourseButton(i + 1).SetBounds(look.radioX, look.radioY[i], look.radioW, look.radioH);
    CourseButton(i + 1).Caption = captions[i];
  }
  // The button is the form's child, not the name strip's, so the panel's left edge is added: 398 +
  // 290 = 688 in panel 1, 5 + 290 = 295 in panel 2.
  StarBtn.SetBounds(Left() + 290, 4, 22, 21);
  StarBtn.Caption = "★";
  StarBtn.Hint = look.starHint;
}

void LicensedPanel::Wire(std::function<void()> star, std::function<void(std::uint8_t)> course) {
  StarBtn.OnClick = std::move(star);
  // Each handler holds its own copy of mode and of the callback, so the buttons stay apart after
  // the loop has ended.
  for (std::uint8_t mode = 1; mode <= 3; ++mode) {
    CourseButton(mode).OnMouseDown = [course, mode](ui::TMouseButton, ui::TShiftState, int, int) { course(mode); };
  }
}

// Empties the fixed captions too, such as the rate names and year headings, which
// ShowLicensedProfile writes again. Positions stay as they were.
void LicensedPanel::Clear() {
  for (ui::TLabel* l : {&NameLbl, &NenreiLbl, &UmareLbl, &ShozokuLbl, &IntaiLbl, &HatsuLbl, &JushouLbl, &ZenLbl,
                        &ShouritsuLbl0, &RenritsuLbl0, &FukuritsuLbl0, &ShouritsuLbl, &RenritsuLbl, &FukuritsuLbl,
                        &KonnendoLbl, &ZenKLbl, &SakunendoLbl, &ZenSLbl}) {
    l->SetCaption("");
  }
  for (int i = 0; i < 3; ++i) {
    JHidukeLbl[i]->SetCaption("");
    JRaceLbl[i]->SetCaption("");
  }
  for (int i = 0; i < 10; ++i) {
    KonRows[i]->SetCaption("");
    SakuRows[i]->SetCaption("");
  }
}

void ShowLicensedProfile(LicensedPanel& c, const LicensedProfile& p, bool keepAfter) {
  c.NameLbl.SetCaption(p.name);
  SetNenrei(c, p.reading, p.age);
  // The width is known only once the full reading is set, so the short one is a second pass. On a
  // strip 285 wide, an age label at 105 that is 180 wide reaches 285 and is shortened.
  if (c.NenreiLbl.Left + c.NenreiLbl.Width >= c.NamePnl.Width) SetNenrei(c, ShortReading(p.reading, keepAfter), p.age);
  c.UmareLbl.SetCaption(p.birth + "生まれ");
  c.ShozokuLbl.SetCaption(p.shozoku);
  c.HatsuLbl.SetCaption(p.hatsu);
  // Only a home jockey's or trainer's retirement is told.
  const std::string home = p.shozoku.substr(0, 4);
  // The first four bytes are two double-byte characters, so any text after 美浦 or 栗東 does not
  // matter.
  if (p.intaiNen.empty() || (home != "美浦" && home != "栗東")) {
    c.IntaiLbl.SetCaption("");
  } else if (p.intaiNen == "0000") {
    // The year "0000" gives the bare word without a year. Both branches set Left, because the
    // label may still stand where the person shown before left it.
    c.IntaiLbl.SetCaption("引退");
    c.IntaiLbl.Left = 357;
  } else {
    c.IntaiLbl.SetCaption(p.intaiNen + "年引退");
    c.IntaiLbl.Left = 316;
  }
  c.JushouLbl.SetCaption("最近の重賞勝利");
  for (int i = 0; i < 3; ++i) {
    c.JHidukeLbl[i]->SetCaption(p.jushouHiduke[i]);
    c.JRaceLbl[i]->SetCaption(p.jushouText[i]);
  }
  c.ShouritsuLbl0.SetCaption("単勝率");
  c.RenritsuLbl0.SetCaption("連対率");
  c.FukuritsuLbl0.SetCaption("複勝率");
  c.KonnendoLbl.SetCaption("今年度（" + p.kon + "）");
  c.SakunendoLbl.SetCaption("昨年度（" + p.saku + "）");
}

}  // namespace tavrin
