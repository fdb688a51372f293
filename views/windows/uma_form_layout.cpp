// The controls of the horse window and where they lie.
#include <memory>

#include "core/career_row_painter.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_pages.h"

namespace tavrin {
namespace {

// Pane 1 keeps the bare control name and pane 2 gets a 2 behind it, as in TopBtn and TopBtn2.
std::string Named(const char* name, int pane) { return pane == 1 ? name : std::string(name) + "2"; }

void Place(ui::TControl& c, int x, int y, int w, int h) { c.SetBounds(x, y, w, h); }

// The width of 10 is just a start. FillPane reads Width after setting a caption, so the label is
// expected to grow with its text unless AutoSize is turned off.
void Text(ui::TLabel& label, int x, int y, int size = 12, ui::TFontStyles style = 0) {
  label.Font.Name = "ＭＳ Ｐゴシック";
  label.Font.Height = size;
  label.Font.Style = style;
  label.Transparent = true;
  label.SetBounds(x, y, 10, size + 1);
}

}  // namespace

// Members are built in the order in which the class declares them, not in the order of this list,
// so each panel must be declared ahead of the labels that take its address as their parent. Four
// panels carry names of their own because their names do not follow the pattern of Named.
UmaPaneControls::UmaPaneControls(ui::TForm* form, int pane)
    : UmaPnl(form, Named("UmaPnl", pane)),
      UBameiLbl(&UmaPnl, Named("UBameiLbl", pane)),
      USeireiLbl(&UmaPnl, Named("USeireiLbl", pane)),
      KettouBtn(form, Named("KettouBtn", pane)),
      TansakuBtn(form, Named("TansakuBtn", pane)),
      HeaderPnl(form, pane == 1 ? "Panel1" : "Panel3"),
      MShoukinLbl(&HeaderPnl, Named("MShoukinLbl", pane)),
      MChichiLbl(&HeaderPnl, Named("MChichiLbl", pane)),
      MIntaiLbl(&HeaderPnl, Named("MIntaiLbl", pane)),
      MHahaLbl(&HeaderPnl, Named("MHahaLbl", pane)),
      MToresenLbl(&HeaderPnl, Named("MToresenLbl", pane)),
      MSenseiLbl(&HeaderPnl, Named("MSenseiLbl", pane)),
      MBanushiLbl(&HeaderPnl, Named("MBanushiLbl", pane)),
      MShikaLbl(&HeaderPnl, Named("MShikaLbl", pane)),
      CountPnl(form, pane == 1 ? "MicroUPnl" : "Panel4"),
      MZenLbl(&CountPnl, Named("MZenLbl", pane)),
      MRentaiLbl(&CountPnl, Named("MRentaiLbl", pane)),
      MSensekiLbl(&CountPnl, Named("MSensekiLbl", pane)),
      MJissekiLbl(&CountPnl, Named("MJissekiLbl", pane)),
      MShibaRyouLbl(&CountPnl, Named("MShibaRyouLbl", pane)),
      MShibaOmoLbl(&CountPnl, Named("MShibaOmoLbl", pane)),
      MDartRyouLbl(&CountPnl, Named("MDartRyouLbl", pane)),
      MDartOmoLbl(&CountPnl, Named("MDartOmoLbl", pane)),
      MMigiLbl(&CountPnl, Named("MMigiLbl", pane)),
      MHidariLbl(&CountPnl, Named("MHidariLbl", pane)),
      MShougaiLbl(&CountPnl, Named("MShougaiLbl", pane)),
      KyoriseiPnl(form, Named("KyoriseiPnl", pane)),
      ShibaBtn(&KyoriseiPnl, Named("ShibaBtn", pane)),
      DartBtn(&KyoriseiPnl, Named("DartBtn", pane)),
      TankyoriBtn(&KyoriseiPnl, Named("TankyoriBtn", pane)),
      ChoukyoriBtn(&KyoriseiPnl, Named("ChoukyoriBtn", pane)),
      TopBtn(form, Named("TopBtn", pane)),
      PageUpBtn(form, Named("PageUpBtn", pane)),
      UpBtn(form, Named("UpBtn", pane)),
      DownBtn(form, Named("DownBtn", pane)),
      PageDownBtn(form, Named("PageDownBtn", pane)),
      EndBtn(form, Named("EndBtn", pane)),
      NewPnl(form, Named("NewPnl", pane)),
      ToujitsuBtn(&NewPnl, Named("ToujitsuBtn", pane)),
      SaishinBtn(&NewPnl, Named("SaishinBtn", pane)),
      ToujitsuLbl(&NewPnl, Named("ToujitsuLbl", pane)),
      SaishinLbl(&NewPnl, Named("SaishinLbl", pane)),
      KoushinBtn(form, Named("KoushinBtn", pane)) {
  // Pane 2 is the same layout moved 393 px to the left, so 400 becomes 7. The painted career rows
  // use the same distance in kPaneShift, and the two must change together.
  const int dx = pane == 1 ? 0 : -393;
  Place(UmaPnl, 400 + dx, 3, 270, 25);
  UmaPnl.Color = ui::RGB(255, 255, 176);
  Text(UBameiLbl, 4, 4, 16, ui::fsBold);
  // The x of 120 holds until FillPane moves the label behind the horse's name. The father,
  // trainer, price and record labels are moved from their starting places in the same way.
  Text(USeireiLbl, 120, 7);
  Place(KettouBtn, 672 + dx, 4, 30, 21);
  KettouBtn.Caption = "血統";
  KettouBtn.Hint = "５代血統図を表示します。";
  Place(TansakuBtn, 704 + dx, 4, 22, 21);
  TansakuBtn.Caption = "★";
  TansakuBtn.Hint = "競走馬をより深く探索します。";

  // The panels are stacked without a gap: 28 + 44 = 72, 72 + 44 = 116, and 116 + 72 = 188, one
  // pixel above the career image at 189. A change in one height has to be carried through those
  // below it.
  Place(HeaderPnl, 400 + dx, 28, 385, 44);
  HeaderPnl.Color = ui::clWhite;
  HeaderPnl.BevelOuter = ui::bvNone;
  Text(MShoukinLbl, 2, 1);
  MShoukinLbl.Hint = "中央・地方・海外全てを含んだ獲得賞金です。";
  Text(MChichiLbl, 198, 1, 12, ui::fsBold);
  MChichiLbl.Cursor = ui::crHandPoint;
  Text(MIntaiLbl, 356, 1);
  Text(MHahaLbl, 2, 15, 13);
  // Mother, her sire and the breeder share this line and can run long. The fixed width ends it at
  // 380, inside the 385 px panel.
  MHahaLbl.AutoSize = false;
  MHahaLbl.Width = 378;
  Text(MToresenLbl, 2, 29);
  Text(MSenseiLbl, 32, 29, 12, ui::fsBold);
  MSenseiLbl.Cursor = ui::crHandPoint;
  Text(MBanushiLbl, 121, 29);
  MBanushiLbl.Cursor = ui::crHandPoint;
  Text(MShikaLbl, 305, 29);

  Place(CountPnl, 400 + dx, 72, 385, 44);
  CountPnl.Color = ui::clWhite;
  CountPnl.BevelOuter = ui::bvNone;
  Text(MZenLbl, 2, 1, 12, ui::fsBold);
  MZenLbl.Hint = "中央・地方・海外全てを含んだ着度数です。";
  Text(MRentaiLbl, 2, 15, 12, ui::fsBold);
  Text(MSensekiLbl, 2, 30, 12, ui::fsBold);
  Text(MJissekiLbl, 53, 30);
  MJissekiLbl.Font.Color = ui::RGB(128, 64, 0);
  Text(MShibaRyouLbl, 103, 1);
  Text(MShibaOmoLbl, 103, 15);
  Text(MDartRyouLbl, 197, 1);
  Text(MDartOmoLbl, 197, 15);
  Text(MMigiLbl, 291, 1);
  Text(MHidariLbl, 291, 15);
  Text(MShougaiLbl, 291, 29);

  Place(KyoriseiPnl, 400 + dx, 116, 385, 72);
  KyoriseiPnl.Color = ui::clWhite;
  KyoriseiPnl.BevelOuter = ui::bvNone;
  // Positions on this panel are relative to the panel. The six distance columns of 57 px take up 6
  // * 57 = 342, which is where the four boxes begin.
  Place(ShibaBtn, 342, 2, 40, 16);
  ShibaBtn.Caption = "芝";
  ShibaBtn.Hint = "芝の距離別成績・ベストタイムを表示します。";
  Place(DartBtn, 342, 18, 40, 16);
  DartBtn.Caption = "ダ";
  DartBtn.Hint = "ダートの距離別成績・ベストタイムを表示します。";
  Place(TankyoriBtn, 342, 37, 40, 16);
  TankyoriBtn.Caption = "短";
  TankyoriBtn.Hint = "短距離の距離別成績・ベストタイムを表示します。";
  Place(ChoukyoriBtn, 342, 53, 40, 16);
  ChoukyoriBtn.Caption = "長";
  ChoukyoriBtn.Hint = "長距離の距離別成績・ベストタイムを表示します。";

  // Gives 764 for pane 1 and 371 for pane 2, again 393 px apart. With a width of 21 the right-hand
  // buttons end at 785, level with the panels.
  const int x = 764 + (pane == 1 ? 0 : 371 - 764);
  const std::pair<ui::TButton*, std::pair<int, const char*>> buttons[] = {
      {&TopBtn, {189, "TP"}}, {&PageUpBtn, {215, "PU"}}, {&UpBtn, {241, "▲"}},
      {&DownBtn, {462, "▼"}}, {&PageDownBtn, {489, "PD"}}, {&EndBtn, {515, "ED"}}};
  for (const auto& [button, place] : buttons) {
    // The single-step buttons are one pixel taller so that each group closes up: 189, 215 and 241
    // run down to 268, and 462, 489 and 515 run down to 541, the bottom edge of the career image.
    Place(*button, x, place.first, 21, button == &UpBtn || button == &DownBtn ? 27 : 26);
    button->Caption = place.second;
  }
  TopBtn.Hint = "一番上のページを表示します。";
  PageUpBtn.Hint = "一つ上のページを表示します。";
  PageDownBtn.Hint = "一つ下のページを表示します。";
  EndBtn.Hint = "一番下のページを表示します。";

  Place(NewPnl, pane == 1 ? 399 : 6, 544, 83, 20);
  NewPnl.Color = ui::clGreen;
  NewPnl.BevelOuter = ui::bvNone;
  // The box is 14 px wide and has no caption of its own. The words lie beside it as separate
  // labels, which is why WirePane gives box and label the same handler.
  Place(ToujitsuBtn, 0, 2, 14, 16);
  ToujitsuBtn.Hint = "出馬表（もしくは成績表）当日時点での馬齢＆成績を表示します。";
  Text(ToujitsuLbl, 15, 4);
  ToujitsuLbl.SetCaption("当日");
  ToujitsuLbl.Font.Color = ui::clWhite;
  Place(SaishinBtn, 42, 2, 14, 16);
  SaishinBtn.Hint = "最新の情報で、馬齢＆成績を表示します。";
  Text(SaishinLbl, 57, 4);
  SaishinLbl.SetCaption("最新");
  SaishinLbl.Font.Color = ui::clWhite;
  // Sits directly right of the mode panel: 399 + 83 = 482 for pane 1 and 6 + 83 = 89 for pane 2.
  Place(KoushinBtn, pane == 1 ? 482 : 89, 544, 70, 21);
  KoushinBtn.Caption = "データ更新";
  KoushinBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";

  // The distance table: 6 columns 57 px apart, heading, counts, four times.
  for (int c = 0; c < 6; ++c) {
    // Each label gets the panel as its parent, then passes to the form through Adopt, and the
    // arrays keep what Adopt returns. The lambda sees the column by reference, which works because
    // it is called within the same turn of the loop.
    const auto make = [&](const std::string& name, int y, ui::TFontStyles style) {
      auto label = std::make_unique<ui::TLabel>(&KyoriseiPnl, Named(name.c_str(), pane));
      Text(*label, 2 + c * 57, y, 11, style);
      return form->Adopt(std::move(label));
    };
    KyoriHead[c] = make("UKyoriLbl" + std::to_string(c), 1, ui::fsBold);
    KyoriCount[c] = make("UKyoriseiLbl" + std::to_string(c), 13, 0);
    // The times lie at y 25, 37, 49 and 61. The name joins column, time and pane, so time 3 of
    // column 2 in pane 2 is UKyoriTimeLbl232.
    for (int t = 0; t < 4; ++t) KyoriTime[c][t] = make("UKyoriTimeLbl" + std::to_string(c) + std::to_string(t), 25 + t * 12, 0);
  }
}

TUmaForm::TUmaForm() : ui::TForm("TUmaForm") {
  Caption = "競走馬詳細";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  KeyPreview = true;
  SetClientWidth(790);
  SetClientHeight(569);
  // The top of 189 is repeated as kImageTop in the painting code and in the mouse handler below;
  // all three must agree or the highlight falls on the wrong row.
  SenrekiImg.SetBounds(0, 189, 764, 352);
  Place(ShumadoBtn, 754, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
  Place(IttouBtn, 660, 544, 58, 23);
  IttouBtn.Caption = "１頭表示";
  IttouBtn.Hint = "右側に表示されている馬だけ表示します。";
  Place(TojiruBtn, 719, 544, 69, 23);
  TojiruBtn.Caption = "閉じる";
  // Cancel and Default tie both Esc and Enter to this button, so either key walks back one step in
  // the history.
  TojiruBtn.Cancel = true;
  TojiruBtn.Default = true;
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  IttouBtn.OnClick = [this] { IttouBtnClick(); };
  // The image reports positions from its own corner. Adding its top turns them into client
  // coordinates, which FormMouseMove expects from both sources.
  SenrekiImg.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x, y + 189); };
  SenrekiImg.OnClick = [this] { FormClick(); };
  OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x, y); };
  OnClose = [this](ui::TCloseAction& action) {
    // Closing from the title bar is refused as such, so the form object stays alive for the next
    // request; StepBack decides whether the window is hidden or shows the previous entry.
    action = ui::caNone;
    StepBack();
  };
  WirePane(1);
  WirePane(2);
  WireLinks();
}

}  // namespace tavrin
