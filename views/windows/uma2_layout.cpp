// The controls of the horse explorer and where they lie.
#include <memory>

#include "views/windows/uma2_form.h"

namespace tavrin {
namespace {

// The width of 10 is only a start value; labels that need a fixed width turn AutoSize off and set
// Width after this call. The height is one pixel more than the font, so size 12 gives 13.
void Text(ui::TLabel& label, int x, int y, int size = 12, ui::TFontStyles style = 0,
          const char* font = "ＭＳ Ｐゴシック") {
  label.Font.Name = font;
  label.Font.Height = size;
  label.Font.Style = style;
  label.Transparent = true;
  label.SetBounds(x, y, 10, size + 1);
}

// A flat panel without bevel; white is only the default, and green, gray and yellow panels go
// through here as well.
void White(ui::TPanel& panel, int x, int y, int w, int h, ui::TColor color = ui::clWhite) {
  panel.SetBounds(x, y, w, h);
  panel.Color = color;
  panel.BevelOuter = ui::bvNone;
}

// For labels that are not members of the form: the form takes ownership through Adopt, and the
// plain pointer returned is for the label arrays, so nobody may delete it.
ui::TLabel* Make(ui::TForm* form, ui::TControl* parent, const std::string& name, int x, int y, int size,
                 const char* font = "ＭＳ Ｐゴシック") {
  auto label = std::make_unique<ui::TLabel>(parent, name);
  Text(*label, x, y, size, 0, font);
  return form->Adopt(std::move(label));
}

}  // namespace

// LayoutPanels creates the labels behind the arrays, which hold null pointers until then, so Wire
// comes last, when the controls are in place.
TUma2Form::TUma2Form() : ui::TForm("TUma2Form") {
  Caption = "競走馬をより探索";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  ShowHint = true;
  KeyPreview = true;
  SetClientWidth(790);
  SetClientHeight(569);
  Layout();
  LayoutPanels();
  Wire();
}

void TUma2Form::Layout() {
  White(UmaPnl, 7, 3, 270, 25, ui::RGB(255, 255, 176));
  Text(UBameiLbl, 4, 4, 16, ui::fsBold);
  Text(USeireiLbl, 120, 7);
  White(Panel4, 7, 28, 393, 58);
  Text(TanjoubiLbl, 2, 1);
  Text(MIntaiLbl, 364, 1);
  Text(MShoukinLbl, 2, 15);
  Text(MChichiLbl, 198, 15, 12, ui::fsBold);
  MChichiLbl.Cursor = ui::crHandPoint;
  Text(MHahaLbl, 2, 29);
  // A long text must not widen the label past the panel: 2 + 390 ends at 392 of 393.
  MHahaLbl.AutoSize = false;
  MHahaLbl.Width = 390;
  Text(MToresenLbl, 2, 43);
  Text(MSenseiLbl, 32, 43, 12, ui::fsBold);
  MSenseiLbl.Cursor = ui::crHandPoint;
  Text(MBanushiLbl, 121, 43);
  // The fixed width ends at 121 + 187 = 308, just before MShikaLbl at 313.
  MBanushiLbl.AutoSize = false;
  MBanushiLbl.Width = 187;
  MBanushiLbl.Cursor = ui::crHandPoint;
  Text(MShikaLbl, 313, 43);

  White(Panel5, 400, 28, 385, 29, ui::RGB(255, 255, 128));
  Text(SensekiLbl, 8, 8, 12, ui::fsBold);
  SensekiLbl.SetCaption("戦績一覧");
  // 484 pixels give eleven rows of 44. The list code keeps its own copies of 400 and 57 for
  // finding the row under the mouse, so both places have to change together.
  ListImg.SetBounds(400, 57, 364, 484);
  const std::pair<ui::TButton*, std::pair<int, const char*>> buttons[] = {
      {&TopBtn, {57, "TP"}}, {&PageUpBtn, {83, "PU"}}, {&UpBtn, {109, "▲"}},
      {&DownBtn, {462, "▼"}}, {&PageDownBtn, {489, "PD"}}, {&EndBtn, {515, "ED"}}};
  for (const auto& [button, place] : buttons) {
    // The arrow buttons are one pixel taller so that the column closes without gaps: 109 + 27 =
    // 136 is the top of TrackPnl, 462 + 27 = 489 the top of PD, and 515 + 26 = 541 the bottom of
    // the list.
    button->SetBounds(764, place.first, 21, button == &UpBtn || button == &DownBtn ? 27 : 26);
    button->Caption = place.second;
  }
  White(TrackPnl, 764, 136, 21, 326, ui::clGray);
  TopBtn.Hint = "一番上のページを表示します。";
  PageUpBtn.Hint = "一つ上のページを表示します。";
  PageDownBtn.Hint = "一つ下のページを表示します。";
  EndBtn.Hint = "一番下のページを表示します。";

  White(NewPnl, 399, 544, 83, 20, ui::clGreen);
  // The radio buttons are just 14 wide and get no caption; the text stands in separate labels
  // beside them, which can then be white on the green panel.
  ToujitsuBtn.SetBounds(0, 2, 14, 16);
  Text(ToujitsuLbl, 15, 4);
  ToujitsuLbl.SetCaption("当日");
  ToujitsuLbl.Font.Color = ui::clWhite;
  SaishinBtn.SetBounds(42, 2, 14, 16);
  Text(SaishinLbl, 57, 4);
  SaishinLbl.SetCaption("最新");
  SaishinLbl.Font.Color = ui::clWhite;
  ToujitsuBtn.Hint = ToujitsuLbl.Hint = "出馬表（もしくは成績表）当日時点での馬齢＆成績を表示します。";
  SaishinBtn.Hint = SaishinLbl.Hint = "最新の情報で、馬齢＆成績を表示します。";
  KoushinBtn.SetBounds(482, 544, 70, 21);
  KoushinBtn.Caption = "データ更新";
  KoushinBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  TojiruBtn.SetBounds(719, 544, 69, 23);
  TojiruBtn.Caption = "閉じる";
  // With Cancel and Default both set, Escape and Enter alike press this button.
  TojiruBtn.Cancel = true;
  TojiruBtn.Default = true;
  KettouBtn.SetBounds(279, 4, 30, 21);
  KettouBtn.Caption = "血統";
  KettouBtn.Hint = "５代血統図を表示します。";
  ShumadoBtn.SetBounds(754, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
}

void TUma2Form::LayoutPanels() {
  White(Panel1, 7, 86, 393, 130);
  Text(MZenLbl, 2, 1, 12, ui::fsBold);
  MZenLbl.Hint =
      "中央・地方・海外全てを含めた成績です。ここに表示されている着度数は、「成績データ」をもとにしています。"
      "最小セットアップ時でJRA-VANデータが不足している場合は、ここの着度数も少なくなります。";
  Text(MRentaiLbl, 2, 15, 12, ui::fsBold);
  Text(MSensekiLbl, 2, 30, 12, ui::fsBold);
  Text(MJissekiLbl, 53, 30);
  MJissekiLbl.Font.Color = ui::RGB(128, 64, 0);
  Text(MShibaRyouLbl, 101, 1);
  Text(MShibaOmoLbl, 101, 15);
  Text(MDartRyouLbl, 193, 1);
  Text(MDartOmoLbl, 193, 15);
  Text(MMigiLbl, 285, 1);
  Text(MHidariLbl, 285, 15);
  Text(MShougaiLbl, 285, 29);
  Text(ZenHeadLbl, 10, 46);
  ZenHeadLbl.SetCaption("全戦");
  Text(RentaiHeadLbl, 58, 46);
  RentaiHeadLbl.SetCaption("連対時");
  static constexpr const char* kStyles[] = {"NigeLbl", "SenkouLbl", "KouiLbl", "SashiLbl", "OikomiLbl"};
  for (int k = 0; k < 5; ++k) {
    // The second column takes the same name with a "2" and sits one pixel higher: for k = 1,
    // SenkouLbl lies at (15, 73) and SenkouLbl2 at (63, 72).
    StyleLbl[k] = Make(this, &Panel1, kStyles[k], 15, 60 + 13 * k, 12, "ＭＳ ゴシック");
    StyleLbl2[k] = Make(this, &Panel1, std::string(kStyles[k]) + "2", 63, 59 + 13 * k, 12, "ＭＳ ゴシック");
  }
  Text(RaceLbl, 119, 49);
  Text(RotationLbl, 225, 63);
  // The eight places run down three columns, 0 to 2, 3 to 5, then 6 and 7; the free ninth place at
  // the lower right goes to MYasumiLbl.
  static constexpr int kNaka[8][2] = {{126, 80}, {122, 95}, {122, 110}, {212, 80},
                                      {212, 95}, {212, 110}, {302, 80}, {302, 95}};
  for (int k = 0; k < 8; ++k) {
    NakaLbl[k] = Make(this, &Panel1, "Naka" + std::to_string(k) + "Lbl", kNaka[k][0], kNaka[k][1], 12);
  }
  Text(MYasumiLbl, 306, 110);
  MYasumiLbl.Hint = "２ヶ月以上休養したレースの成績です。";

  White(ShuukeiPnl, 7, 216, 393, 228);
  KeibajouBox.SetBounds(2, 18, 56, 20);
  CourseBox.SetBounds(60, 18, 42, 20);
  KyoriBox.SetBounds(104, 18, 109, 20);
  // This style takes no typed text, so a choice is one of the items added below; the first item of
  // each box is the one that does not narrow the selection.
  for (ui::TComboBox* box : {&KeibajouBox, &CourseBox, &KyoriBox}) box->Style = ui::csDropDownList;
  for (const char* item : {"全場", "東京", "中山", "京都", "阪神", "中京", "札幌", "小倉", "新潟", "福島", "函館"}) {
    KeibajouBox.Items.Add(item);
  }
  for (const char* item : {"全", "芝", "ダ", "平", "障"}) CourseBox.Items.Add(item);
  for (const char* item : {"全距離", "1000～1400m", "1600～3600m", "2000～3600m", "1000m", "1200m", "1400m", "1500m",
                           "1600m", "1700m", "1800m", "2000m", "2100m", "2200m", "2300m", "2400m", "2500m", "2600m",
                           "2800m", "3000m", "3200m", "3600m"}) {
    KyoriBox.Items.Add(item);
  }
  White(ChakudoPnl, 313, 0, 80, 50);
  // Each entry is a button, its place and its caption. The rows are 15 apart and the buttons 15
  // high, so they touch without overlapping; the upper right place stays empty.
  const std::pair<ui::TRadioButton*, std::pair<std::pair<int, int>, const char*>> toggles[] = {
      {&NormalBtn, {{5, 3}, "普"}}, {&WakujunBtn, {{5, 18}, "枠"}}, {&RotationBtn, {{5, 33}, "間"}},
      {&KeibajouBtn, {{44, 18}, "場"}}, {&KyoriBtn, {{44, 33}, "距"}}};
  for (const auto& [button, place] : toggles) {
    button->SetBounds(place.first.first, place.first.second, 34, 15);
    button->Caption = place.second;
  }
  Text(KikanLbl, 6, 43, 12, ui::fsBold);
  Text(KikanLbl2, 211, 42, 12, ui::fsBold);
  KikanLbl.Hint = KikanLbl2.Hint = "中央・地方・海外全てを含めた成績で集計されます。";
  Text(ChakudoLblZ, 7, 61, 12, 0, "ＭＳ ゴシック");
  ChakudoLblZ.Font.Color = ui::RGB(128, 64, 0);
  ChakudoLblZ.Hint = "中央・地方・海外全てを含めた成績です。";
  for (int k = 0; k < 10; ++k) {
    // The index starts at 0 but the names at 1: k = 9 makes ChakudoLbl10 at y = 202, whose bottom
    // at 215 is still inside the panel's 228.
    ChakudoLbl[k] = Make(this, &ShuukeiPnl, "ChakudoLbl" + std::to_string(k + 1), 7, 76 + 14 * k, 12, "ＭＳ ゴシック");
  }

  White(GraphPnl, 7, 444, 393, 97);
  // The size has to match the 305 x 48 that PaintUma2Graph fills.
  GraphImg.SetBounds(70, 24, 305, 48);
  static constexpr std::pair<const char*, int> kHeads[] = {
      {"５走前", 85}, {"４走前", 147}, {"３走前", 210}, {"前々走", 270}, {"前走", 338}};
  // The captions run from the oldest run to the newest while the numbers fall, from Label11 down
  // to Label7.
  int n = 11;
  for (const auto& [caption, x] : kHeads) {
    Make(this, &GraphPnl, "Label" + std::to_string(n--), x, 10, 12)->SetCaption(caption);
  }
  Text(GMidashiLbl, 8, 74);
  Text(GHokouLbl1B, 8, 34);
  Text(GHokouLbl1, 22, 33, 15, ui::fsBold);
  Text(GHokouLbl2B, 8, 51);
  Text(GHokouLbl2, 23, 50, 15, ui::fsBold);
  // The 0 in front is a filler so that k = 1 is the last run, as in the graph. The steps of 63 are
  // the graph's too: its dot for k = 1 starts at 70 + 276 = 346, right above the figure at 348.
  // Entry 0 of both label arrays stays null.
  static constexpr int kLefts[] = {0, 348, 285, 222, 159, 96};
  for (int k = 1; k <= 5; ++k) {
    GDataLblB[k] = Make(this, &GraphPnl, "GDataLbl" + std::to_string(k) + "B", kLefts[k] - 12, 75, 12);
    GDataLbl[k] = Make(this, &GraphPnl, "GDataLbl" + std::to_string(k), kLefts[k], 73, 15, "ＭＳ ゴシック");
  }
}

}  // namespace tavrin
