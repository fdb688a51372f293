// The owner window: its controls, the loader and the display.
#include "explorers/windows/banushi_form.h"

#include <cerrno>
#include <optional>

#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/silks_bitmap_check.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "store/finders.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

constexpr int kPanel2Shift = 393;
constexpr ui::TColor kBrown = ui::RGB(128, 64, 0);  // 16512
constexpr ui::TColor kLightYellow = ui::RGB(255, 255, 128);  // 8454143
constexpr ui::TColor kGrey = ui::RGB(224, 224, 224);  // 14737632
constexpr char kCountHint[] = "中央競走の成績です。（地方・海外の成績は含まれていません）";

std::string Named(const char* name, int panel) { return panel == 1 ? name : std::string(name) + "2"; }

void Text(ui::TLabel& label, int x, int y, ui::TFontStyles style = 0, const char* font = "ＭＳ Ｐゴシック",
          ui::TColor color = ui::clBlack, int size = 12) {
  label.Font.Name = font;
  label.Font.Height = size;
  label.Font.Style = style;
  label.Font.Color = color;
  label.Transparent = true;
  label.SetBounds(x, y, 10, size + 1);
}

void Fixed(ui::TLabel& label, int x, int y, int w) {
  label.AutoSize = false;
  label.SetBounds(x, y, w, label.Height);
}

void Strip(ui::TPanel& panel, int x, int y, int w, int h, ui::TColor colour) {
  panel.SetBounds(x, y, w, h);
  panel.Color = colour;
  panel.BevelOuter = ui::bvNone;
}

}  // namespace

BanushiPanelControls::BanushiPanelControls(ui::TForm* form, int panel)
    : BanushiPnl(form, Named("BanushiPnl", panel)),
      BanushiLbl(&BanushiPnl, Named("BanushiLbl", panel)),
      InfoPnl(form, panel == 1 ? "Panel1" : "Panel3"),
      BZenshouLbl(&InfoPnl, Named("BZenshouLbl", panel)),
      BFuriganaLbl(&InfoPnl, Named("BFuriganaLbl", panel)),
      BShoubufukuLbl(&InfoPnl, Named("BShoubufukuLbl", panel)),
      BFukuImg(&InfoPnl, Named("BFukuImg", panel)),
      CChakudoPnl(form, Named("CChakudoPnl", panel)),
      BZenLbl(&CChakudoPnl, Named("BZenLbl", panel)),
      BShouritsuLbl0(&CChakudoPnl, panel == 1 ? "BShouritsuLbl0" : "BShouritsuLbl02"),
      BRenritsuLbl0(&CChakudoPnl, panel == 1 ? "BRenritsuLbl0" : "BRenritsuLbl02"),
      BFukuritsuLbl0(&CChakudoPnl, panel == 1 ? "BFukuritsuLbl0" : "BFukuritsuLbl02"),
      BShouritsuLbl(&CChakudoPnl, Named("BShouritsuLbl", panel)),
      BRenritsuLbl(&CChakudoPnl, Named("BRenritsuLbl", panel)),
      BFukuritsuLbl(&CChakudoPnl, Named("BFukuritsuLbl", panel)),
      BShoukinLbl0(&CChakudoPnl, panel == 1 ? "BShoukinLbl0" : "BShoukinLbl02"),
      BShoukinLbl(&CChakudoPnl, Named("BShoukinLbl", panel)),
      BKonnendoLbl(&CChakudoPnl, Named("BKonnendoLbl", panel)),
      BZenKLbl(&CChakudoPnl, Named("BZenKLbl", panel)),
      BShoukinKLbl(&CChakudoPnl, Named("BShoukinKLbl", panel)) {}

TBanushiForm::TBanushiForm() : ui::TForm("TBanushiForm") {
  Caption = "馬主詳細";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  ShowHint = true;
  SetClientWidth(788);
  SetClientHeight(521);
  Layout(1);
  Layout(2);
  Strip(Panel6, 391, 0, 7, 493, kGrey);
  Strip(Panel7, 0, 0, 5, 493, kGrey);
  Strip(Panel13, 783, 0, 5, 493, kGrey);
  Strip(Panel15, 0, 493, 788, 2, kGrey);
  TojiruBtn.SetBounds(716, 495, 69, 23);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.Default = true;
  HitoriBtn.SetBounds(657, 495, 58, 23);
  HitoriBtn.Caption = "１人表示";
  HitoriBtn.Hint = "右側に表示されている馬主だけ表示します。";
  ShumadoBtn.SetBounds(752, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
  Wire();
  BanushiPaneCode = {};
  BanushiOpen = 0;
}

void TBanushiForm::Layout(int panel) {
  BanushiPanelControls& c = PanelControls(panel);
  const int x = panel == 1 ? 398 : 398 - kPanel2Shift;
  Strip(c.BanushiPnl, x, 3, 326, 25, kLightYellow);
  Text(c.BanushiLbl, 7, 5, ui::fsBold, "ＭＳ Ｐゴシック", ui::clBlack, 16);
  Fixed(c.BanushiLbl, 7, 5, 318);
  Strip(c.InfoPnl, x, 28, 385, 219, ui::clWhite);
  c.InfoPnl.Font.Height = 13;
  Text(c.BZenshouLbl, 2, 5, 0, "ＭＳ Ｐゴシック", ui::clBlack, 13);
  Fixed(c.BZenshouLbl, 2, 5, 382);
  Text(c.BFuriganaLbl, 68, 19, 0, "ＭＳ Ｐゴシック", ui::clBlack, 13);
  Fixed(c.BFuriganaLbl, 68, 19, 316);
  Text(c.BShoubufukuLbl, 3, 41, 0, "ＭＳ Ｐゴシック", ui::clBlack, 13);
  c.BFukuImg.SetBounds(18, 56, 50, 50);
  c.BFukuImg.Visible = false;
  Strip(c.CChakudoPnl, x, 247, 385, 246, ui::clWhite);
  Text(c.BZenLbl, 0, 2, ui::fsBold);
  Text(c.BShouritsuLbl0, 4, 16, ui::fsBold, "ＭＳ Ｐゴシック", kBrown);
  Text(c.BRenritsuLbl0, 4, 29, ui::fsBold, "ＭＳ Ｐゴシック", kBrown);
  Text(c.BFukuritsuLbl0, 4, 42, ui::fsBold, "ＭＳ Ｐゴシック", kBrown);
  Text(c.BShouritsuLbl, 43, 16, ui::fsBold, "ＭＳ Ｐゴシック", kBrown);
  Text(c.BRenritsuLbl, 43, 29, ui::fsBold, "ＭＳ Ｐゴシック", kBrown);
  Text(c.BFukuritsuLbl, 43, 42, ui::fsBold, "ＭＳ Ｐゴシック", kBrown);
  Text(c.BShoukinLbl0, 85, 16, ui::fsBold, "ＭＳ ゴシック", kBrown);
  Text(c.BShoukinLbl, 141, 16, ui::fsBold, "ＭＳ ゴシック", kBrown);
  Text(c.BKonnendoLbl, 86, 38, ui::fsBold);
  Text(c.BZenKLbl, 87, 51, 0, "ＭＳ ゴシック", kBrown);
  Text(c.BShoukinKLbl, 87, 65, 0, "ＭＳ ゴシック", kBrown);
  for (ui::TLabel* l : {&c.BZenLbl, &c.BShouritsuLbl, &c.BRenritsuLbl, &c.BFukuritsuLbl, &c.BZenKLbl}) {
    l->Hint = kCountHint;
  }
}

void TBanushiForm::Wire() {
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  ShumadoBtn.OnClick = [this] { ShumadoBtnClick(); };
  HitoriBtn.OnClick = [this] { HitoriBtnClick(); };
  OnClick = [this] { FocusIfVisible(TojiruBtn); };
  OnActivate = [this] {
    Repaint();
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
  OnShow = [this] {
    KeepOnScreen(*this);
    BanushiOpen = 1;
    FocusIfVisible(TojiruBtn);
  };
  OnClose = [](ui::TCloseAction&) { BanushiOpen = 0; };
}

void TBanushiForm::ClearPanel(int panel) {
  BanushiPanelControls& c = PanelControls(panel);
  for (ui::TLabel* l : {&c.BanushiLbl, &c.BZenshouLbl, &c.BFuriganaLbl, &c.BShoubufukuLbl, &c.BZenLbl,
                        &c.BShouritsuLbl0, &c.BRenritsuLbl0, &c.BFukuritsuLbl0, &c.BShouritsuLbl, &c.BRenritsuLbl,
                        &c.BFukuritsuLbl, &c.BShoukinLbl0, &c.BShoukinLbl, &c.BKonnendoLbl, &c.BZenKLbl,
                        &c.BShoukinKLbl}) {
    l->SetCaption("");
  }
  c.BFukuImg.Visible = false;
}

void TBanushiForm::ClearTexts() {
  ClearPanel(1);
  ClearPanel(2);
}

void TBanushiForm::TojiruBtnClick() {
  if (UIReady) Close();
}

void TBanushiForm::ShumadoBtnClick() {
  if (!UIReady) return;
  FocusIfVisible(TojiruBtn);
  ShowRaceCardWindow();
}

void TBanushiForm::HitoriBtnClick() {
  if (!UIReady || BanushiPaneCode[2].empty()) return;
  BanushiPaneCode[2].clear();
  ReadBanushi(2);
  ReadBanushi(1);
  DispBanushi();
  Repaint();
}

void ReadBanushi(int panel) {
  if (!BanushiForm) return;
  std::string& code = BanushiPaneCode[static_cast<std::size_t>(panel)];
  if (code.empty()) return;
  BanushiPane& pane = BanushiForm->Panes[static_cast<std::size_t>(panel)];
  // Whatever stops the load, the panel shows nobody rather than the owner
  // it showed before.
  pane = {};
  UIReadyGuard reading;
  std::string path;
  const std::int32_t at = FindBNRecord(BanushiAsOfDate, code, path);
  if (at < 0) {
    UIReady = true;
    ShowMessage({"この馬主のデータは、登録されていません。"});
    code.clear();
    return;
  }
  std::string rec;
  const ReadResult read = ReadStoredRecord(path, at, BN::kLength, rec);
  std::optional<BanushiPane> loaded;
  if (read == ReadResult::kFound) loaded = MakeBanushiPane(rec);
  if (!loaded) {
    // The file error was shown by the reader; a record cut short or with a
    // count or prize that is no number is a damaged file.
    if (read != ReadResult::kFailed)
      ShowFileError(path, read == ReadResult::kFound ? EBADMSG : 0, FileOperation::kRead);
    code.clear();
    return;
  }
  pane = *loaded;
}

namespace {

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

void ShowPanel(int panel) {
  TBanushiForm& f = *BanushiForm;
  BanushiPanelControls& c = f.PanelControls(panel);
  const BanushiPane& p = f.Panes[static_cast<std::size_t>(panel)];
  c.BanushiLbl.SetCaption(p.Name);
  c.BZenshouLbl.SetCaption("馬主名全称：" + p.FullName);
  c.BFuriganaLbl.SetCaption("（" + p.Reading + "）");
  c.BShoubufukuLbl.SetCaption("勝負服：");
  DrawSilksOf(c.BFukuImg, p.Fukusyoku);
  c.BShouritsuLbl0.SetCaption("単勝率");
  c.BRenritsuLbl0.SetCaption("連対率");
  c.BFukuritsuLbl0.SetCaption("複勝率");
  c.BZenLbl.SetCaption("［平地・障害］全" + p.CareerLine);
  c.BShouritsuLbl.SetCaption(p.CareerRates[0] + "%");
  c.BRenritsuLbl.SetCaption(p.CareerRates[1] + "%");
  c.BFukuritsuLbl.SetCaption(p.CareerRates[2] + "%");
  c.BShoukinLbl0.SetCaption("賞金総額");
  c.BShoukinLbl.SetCaption(BanushiPrizeText(p.CareerPrize));
  c.BKonnendoLbl.SetCaption("今年度（" + p.KonHeader + "）");
  c.BZenKLbl.SetCaption(BanushiKonText(p.KonLine));
  c.BShoukinKLbl.SetCaption("賞金総額 " + BanushiPrizeText(p.KonPrize));
}

}  // namespace

void DispBanushi() {
  if (!BanushiForm) return;
  for (int panel = 1; panel <= 2; ++panel) {
    if (BanushiPaneCode[static_cast<std::size_t>(panel)].empty()) {
      BanushiForm->ClearPanel(panel);
    } else {
      ShowPanel(panel);
    }
  }
}

void ShowBanushi(std::string code1, std::string code2, std::string asOf) {
  TBanushiForm* f = BanushiForm;
  if (!f) return;
  BanushiPaneCode[1] = code1;
  BanushiPaneCode[2] = code2;
  BanushiAsOfDate = asOf;
  f->ClearTexts();
  ReanchorSubWindows();
  f->SetWindowState(ui::wsNormal);
  f->Show();
  f->Repaint();
  FocusIfVisible(f->TojiruBtn);
  ReadBanushi(2);
  ReadBanushi(1);
  DispBanushi();
  f->Repaint();
}

}  // namespace tavrin
