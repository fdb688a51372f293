// The owner window: its panels, and the owners' texts and silks in them.
#include "explorers/windows/banushi_form.h"

#include <optional>

#include "core/silks_bitmap_check.h"

namespace tavrin {
namespace {

// Red sits in the low byte and green in the next: 128 + 64 * 256 = 16512.
constexpr ui::TColor kBrown = ui::RGB(128, 64, 0);  // 16512

// The values are matched by position, so their order has to follow the members of PersonPanelLook.
const PersonPanelLook kBanushiPanel{
    "BanushiPnl", 326, "BanushiLbl", 7, 5, 318, 219, 13, "CChakudoPnl", 247, 246, "BZenLbl", 0, 2,
    {"BShouritsuLbl0", "BRenritsuLbl0", "BFukuritsuLbl0"}, {"BShouritsuLbl", "BRenritsuLbl", "BFukuritsuLbl"}, 16,
    43, true, "BKonnendoLbl", 86, 38, "BZenKLbl", 87, 51, true, true, true};

// The last value hands over the address of BanushiOpen, so the shared form code works on this
// window's own flag.
const PersonFormLook kBanushiForm{"TBanushiForm", "馬主詳細", "右側に表示されている馬主だけ表示します。", true,
                                  {{{"Panel6", 391, 0, 7, 493},
                                    {"Panel7", 0, 0, 5, 493},
                                    {"Panel13", 783, 0, 5, 493},
                                    {"Panel15", 0, 493, 788, 2}}},
                                  4, &BanushiOpen};

// A label of the given font and colour.
void Text(ui::TLabel& label, int x, int y, ui::TFontStyles style, const char* font, ui::TColor color, int size = 12) {
  // Font name and colour are set after PersonText, so these values hold whatever it sets itself.
  PersonText(label, x, y, style, size);
  label.Font.Name = font;
  label.Font.Color = color;
}

// A label of a fixed width.
void Fixed(ui::TLabel& label, int x, int y, int w) {
  // AutoSize goes off before the width is set, so that a later caption does not resize the label.
  // The height is kept as it stands, so the font should be set before this call.
  label.AutoSize = false;
  label.SetBounds(x, y, w, label.Height);
}

// Paints the silks pixel by pixel and shows the image only once it is complete; without pixels the
// image is hidden, so the previous owner's silks do not stay in view.
void DrawSilksOf(ui::TImage& image, const std::string& description) {
  const std::optional<SilksPixels> pixels = FetchSilks(description);
  if (!pixels) {
    // A missing or short picture is not painted.
    image.Visible = false;
    return;
  }
  ui::TCanvas& canvas = image.Canvas();
  for (int y = 0; y < sys::kSilksHeight; ++y)
    for (int x = 0; x < sys::kSilksWidth; ++x) canvas.SetPixel(x, y, (*pixels)[y][x]);
  image.Visible = true;
}

// Needs an existing BanushiForm, which DispBanushi checks, and a pane already filled by ReadPanel.
// It writes all 16 labels that ClearPanel empties.
void ShowPanel(int panel) {
  TBanushiForm& f = *BanushiForm;
  BanushiPanelControls& c = f.PanelControls(panel);
  const BanushiPane& p = f.Panes[static_cast<std::size_t>(panel)];
  c.NameLbl.SetCaption(p.Name);
  c.BZenshouLbl.SetCaption("馬主名全称：" + p.FullName);
  c.BFuriganaLbl.SetCaption("（" + p.Reading + "）");
  c.BShoubufukuLbl.SetCaption("勝負服：");
  DrawSilksOf(c.BFukuImg, p.Fukusyoku);
  c.ShouritsuLbl0.SetCaption("単勝率");
  c.RenritsuLbl0.SetCaption("連対率");
  c.FukuritsuLbl0.SetCaption("複勝率");
  c.ZenLbl.SetCaption("［平地・障害］全" + p.CareerLine);
  c.ShouritsuLbl.SetCaption(p.CareerRates[0] + "%");
  c.RenritsuLbl.SetCaption(p.CareerRates[1] + "%");
  c.FukuritsuLbl.SetCaption(p.CareerRates[2] + "%");
  c.BShoukinLbl0.SetCaption("賞金総額");
  c.BShoukinLbl.SetCaption(BanushiPrizeText(p.CareerPrize));
  c.KonnendoLbl.SetCaption("今年度（" + p.KonHeader + "）");
  c.ZenKLbl.SetCaption(BanushiKonText(p.KonLine));
  c.BShoukinKLbl.SetCaption("賞金総額 " + BanushiPrizeText(p.KonPrize));
}

}  // namespace

// The PersonPanel base is built first, so InfoPnl and StatsPnl exist when the labels and the image
// are attached to them.
BanushiPanelControls::BanushiPanelControls(ui::TForm* form, int panel)
    : PersonPanel(form, panel, kBanushiPanel),
      BZenshouLbl(&InfoPnl, PanelNamed("BZenshouLbl", panel)),
      BFuriganaLbl(&InfoPnl, PanelNamed("BFuriganaLbl", panel)),
      BShoubufukuLbl(&InfoPnl, PanelNamed("BShoubufukuLbl", panel)),
      BFukuImg(&InfoPnl, PanelNamed("BFukuImg", panel)),
      BShoukinLbl0(&StatsPnl, PanelNamed("BShoukinLbl0", panel)),
      BShoukinLbl(&StatsPnl, PanelNamed("BShoukinLbl", panel)),
      BShoukinKLbl(&StatsPnl, PanelNamed("BShoukinKLbl", panel)) {
  // Text comes before Fixed, because Fixed takes over the height the label has by then.
  Text(BZenshouLbl, 2, 5, 0, "ＭＳ Ｐゴシック", ui::clBlack, 13);
  Fixed(BZenshouLbl, 2, 5, 382);
  Text(BFuriganaLbl, 68, 19, 0, "ＭＳ Ｐゴシック", ui::clBlack, 13);
  Fixed(BFuriganaLbl, 68, 19, 316);
  Text(BShoubufukuLbl, 3, 41, 0, "ＭＳ Ｐゴシック", ui::clBlack, 13);
  BFukuImg.SetBounds(18, 56, 50, 50);
  // The image stays hidden until DrawSilksOf has pixels for it.
  BFukuImg.Visible = false;
  Text(BShoukinLbl0, 85, 16, ui::fsBold, "ＭＳ ゴシック", kBrown);
  Text(BShoukinLbl, 141, 16, ui::fsBold, "ＭＳ ゴシック", kBrown);
  Text(BShoukinKLbl, 87, 65, 0, "ＭＳ ゴシック", kBrown);
}

// The codes and the flag are program-wide and can outlast a window, so a new one starts with both
// panels belonging to nobody.
TBanushiForm::TBanushiForm() : TPersonForm(kBanushiForm) {
  BanushiPaneCode = {};
  BanushiOpen = 0;
}

// A label that is added to ShowPanel has to be added to this list too, or the text of an earlier
// owner would stay in an emptied panel.
void TBanushiForm::ClearPanel(int panel) {
  BanushiPanelControls& c = PanelControls(panel);
  for (ui::TLabel* l : {&c.NameLbl, &c.BZenshouLbl, &c.BFuriganaLbl, &c.BShoubufukuLbl, &c.ZenLbl,
                        &c.ShouritsuLbl0, &c.RenritsuLbl0, &c.FukuritsuLbl0, &c.ShouritsuLbl, &c.RenritsuLbl,
                        &c.FukuritsuLbl, &c.BShoukinLbl0, &c.BShoukinLbl, &c.KonnendoLbl, &c.ZenKLbl,
                        &c.BShoukinKLbl}) {
    l->SetCaption("");
  }
  c.BFukuImg.Visible = false;
}

void TBanushiForm::ClearTexts() {
  ClearPanel(1);
  ClearPanel(2);
}

void TBanushiForm::Disp() { DispBanushi(); }

void DispBanushi() {
  if (!BanushiForm) return;
  for (int panel = 1; panel <= 2; ++panel) {
    // The code decides, not the pane: Panes may still hold the texts of an owner shown earlier.
    if (BanushiPaneCode[static_cast<std::size_t>(panel)].empty()) {
      BanushiForm->ClearPanel(panel);
    } else {
      ShowPanel(panel);
    }
  }
}

// Does nothing without the window. The copies matter when a caller passes BanushiPaneCode[1] as
// code2: through a reference, the first assignment below would already have replaced it.
void ShowBanushi(std::string code1, std::string code2, std::string asOf) {
  TBanushiForm* f = BanushiForm;
  if (!f) return;
  BanushiPaneCode[1] = code1;
  BanushiPaneCode[2] = code2;
  // Codes and date are in place before Open because ReadPanel takes them from these variables.
  BanushiAsOfDate = asOf;
  f->Open();
}

}  // namespace tavrin
