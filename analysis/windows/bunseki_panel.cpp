/*
 * Builds one analysis panel on a tab sheet and reads its conditions into a single BunsekiJouken.
 * The constructor first pairs each combo with its spec, because SetDesignState fills the lists
 * from those pairs and NeutralIndex looks up the neutral item in them. Layout and default state
 * follow, and binding comes last. The same code serves both panels, which differ in name suffix,
 * position and explanatory texts. ReadJouken changes nothing: it hands on item indexes, some item
 * texts and the panel's picks.
 */
#include "analysis/windows/bunseki_panel.h"

#include "analysis/bunseki_state.h"

namespace tavrin {
namespace {

// Boxes are 20 high and sit 2 below the row's top, which leaves 2 pixels under them as well.
constexpr int kRowHeight = 24;
constexpr int kBoxWidth = 88;     // the race and horse boxes at the left
constexpr int kRowWidth = 684;    // the condition rows
constexpr int kMainWidth = 210;   // the analysis box at the right
constexpr ui::TColor kRowColor = ui::RGB(255, 255, 128);
constexpr ui::TColor kBoxColor = ui::RGB(176, 255, 176);

// Places a row's controls from left to right, with the fixed texts between
// them.
class RowPlacer {
 public:
  // Meant as a temporary for one chained statement per row. It holds only references; the labels
  // it makes go into the panel's store and so outlive it.
  RowPlacer(ui::TControl& row, std::vector<std::unique_ptr<ui::TLabel>>& texts) : row_(row), texts_(texts) {}

  // Starting at x 3, a box 60 wide moves the next control to 65. The row itself is used only as
  // owner of the labels, so a control passed here must already belong to it.
  RowPlacer& Box(ui::TControl& control, int width) {
    control.SetBounds(x_, 2, width, 20);
    x_ += width + 2;
    return *this;
  }
  RowPlacer& Button(ui::TButton& button, const char* caption, int width) {
    button.Caption = caption;
    return Box(button, width);
  }
  RowPlacer& Text(const char* text) {
    // The label lives on the heap, so this reference stays good when the vector grows.
    ui::TLabel& label = *texts_.emplace_back(std::make_unique<ui::TLabel>(&row_, ""));
    label.Left = x_;
    label.Top = 6;
    label.SetCaption(text);
    // The caption is set before this step because the label's width is needed for the next
    // position.
    x_ += label.Width + 3;
    return *this;
  }

 private:
  ui::TControl& row_;
  std::vector<std::unique_ptr<ui::TLabel>>& texts_;
  int x_ = 3;
};

}  // namespace

TBunsekiPanel::TBunsekiPanel(ui::TTabSheet* sheet, std::int32_t panel, int top)
    : sheet_(sheet), suffix_(panel == 2 ? "2" : ""), Panel(panel) {
  // A combo left out of this list would get no items and no neutral colour, and NeutralIndex would
  // answer -1 for it.
  for (ui::TComboBox* combo :
       {&BKeibajouBox, &BCourseBox,    &BKyoriBoxA,    &BKyoriBoxB,   &BMawariBox,   &BBabaBox,      &BBareiBox,
        &BClassBox,    &BPaceBox,      &BTousuuBoxA,   &BTousuuBoxB,  &BKisetsuBox,  &BShoubudoBox,  &BUSeibetsuBox,
        &BUBareiBox,   &BKinryouBoxA,  &BKinryouBoxB,  &BTaijuuBoxA,  &BTaijuuBoxB,  &BNalYosouBox,  &BNinYosouBox,
        &BUmabanBoxA,  &BUmabanBoxB,   &BNinkiBoxA,    &BNinkiBoxB,   &BOddsBoxA,    &BOddsBoxB,     &BKyakuBox,
        &BRotationBoxA, &BRotationBoxB, &BKishuBox,    &BKettouBox,   &BZChakuBoxA,  &BZChakuBoxB,   &BZNinkiBoxA,
        &BZNinkiBoxB,  &BZKyakuBox,    &BZCourseBox,   &BZKyoriBoxA,  &BZKyoriBoxB,  &BZBabaBox,     &BZBareiBox,
        &BZClassBox,   &BYearBox,      &BDaysBox,      &BSubBox,      &BSubChakuBox}) {
    // Panel 2's controls carry the suffix "2", which is cut so that both panels share a spec:
    // "BPaceBox2" becomes "BPaceBox". Panel 1 has an empty suffix and keeps the whole name.
    const std::string base = combo->Name.substr(0, combo->Name.size() - suffix_.size());
    // The spec pointer is later used without a null check, so every combo listed above needs a
    // spec under its base name.
    conditions_.push_back({combo, FindBunsekiComboSpec(base)});
  }
  LayOut(top);
  SetDesignState();
  // Comes last, so it finds every control placed, filled and on its default item.
  BindBunsekiPanel(*this);
}

TBunsekiPanel::~TBunsekiPanel() = default;

void TBunsekiPanel::LayOut(int top) {
  BRacePnl.SetBounds(2, top, kBoxWidth, 2 * kRowHeight);
  // The race box stands beside the first 2 rows and the horse box beside the other 5, so a row
  // added to either part needs its box height and the sevens below changed too.
  BUmaPnl.SetBounds(2, top + 2 * kRowHeight, kBoxWidth, 5 * kRowHeight);
  ui::TPanel* rows[] = {&BRaceAPnl, &BRaceBPnl, &BUmaAPnl, &BUmaBPnl, &BUmaCPnl, &BUmaDPnl, &BUmaEPnl};
  for (int r = 0; r < 7; ++r) {
    rows[r]->SetBounds(kBoxWidth + 4, top + r * kRowHeight, kRowWidth, kRowHeight);
    rows[r]->Color = kRowColor;
  }
  // Across, the left boxes span 2 to 90, the rows 92 to 776 and this box 778 to 988. BRaceLst
  // below ends at 988 too (646 + 342), but with fixed numbers, so a change of width has to be
  // matched there by hand.
  BBunsekiPnl.SetBounds(kBoxWidth + kRowWidth + 6, top, kMainWidth, 7 * kRowHeight);
  for (ui::TPanel* box : {&BRacePnl, &BUmaPnl, &BBunsekiPnl}) box->Color = kBoxColor;

  BRaceChk.Caption = "レースを絞る";
  BRaceChk.SetBounds(4, 3, 84, 18);
  BRAllClearBtn.Caption = "全クリア";
  BRAllClearBtn.SetBounds(4, 24, 64, 20);
  BUmaChk.Caption = "馬を絞る";
  BUmaChk.SetBounds(4, 3, 84, 18);
  BUAllClearBtn.Caption = "全クリア";
  BUAllClearBtn.SetBounds(4, 24, 64, 20);

  // The order of each chain is the order on screen. A wider box or longer text pushes all that
  // follows to the right; nothing wraps, so the sum has to stay within kRowWidth.
  RowPlacer(BRaceAPnl, texts_)
      .Box(BKeibajouBox, 60).Text("競馬場").Box(BCourseBox, 40)
      .Box(BKyoriBoxA, 66).Text("～").Box(BKyoriBoxB, 66)
      .Box(BMawariBox, 50).Box(BBabaBox, 52).Text("コース").Box(BBareiBox, 62)
      .Box(BClassBox, 74).Text("クラス").Button(BClearBtn1, "クリア", 40);
  RowPlacer(BRaceBPnl, texts_)
      .Box(BPaceBox, 60).Text("ペース").Text("頭数").Box(BTousuuBoxA, 48).Text("～").Box(BTousuuBoxB, 48)
      .Text("季節").Box(BKisetsuBox, 82).Text("レース名").Box(BRaceNameEdit, 84)
      .Button(BRaceNameClearBtn, "クリア", 38).Text("勝負度").Box(BShoubudoBox, 54).Button(BClearBtn2, "クリア", 40);
  RowPlacer(BUmaAPnl, texts_)
      .Box(BUSeibetsuBox, 50).Box(BUBareiBox, 56).Text("斤量").Box(BKinryouBoxA, 66).Text("～").Box(BKinryouBoxB, 66)
      .Text("馬体重").Box(BTaijuuBoxA, 66).Text("～").Box(BTaijuuBoxB, 66).Text("予想印").Box(BNalYosouBox, 36)
      .Text("User印").Box(BNinYosouBox, 36).Button(BClearBtn3, "クリア", 40);
  RowPlacer(BUmaBPnl, texts_)
      .Box(BUmabanBoxA, 40).Text("～").Box(BUmabanBoxB, 40).Text("番枠")
      .Box(BNinkiBoxA, 40).Text("～").Box(BNinkiBoxB, 40).Text("人気")
      .Text("単ｵｯｽﾞ").Box(BOddsBoxA, 70).Text("～").Box(BOddsBoxB, 70)
      .Text("ﾛｰﾃｰｼｮﾝ").Box(BRotationBoxA, 60).Text("～").Box(BRotationBoxB, 60).Button(BClearBtn4, "クリア", 40);
  RowPlacer(BUmaCPnl, texts_)
      .Box(BKyakuBox, 76).Box(BKishuEdit, 70).Button(BKishuBtn, "選択", 34).Box(BKishuBox, 68)
      .Box(BChouEdit, 80).Button(BChouBtn, "選択", 34).Text("厩舎").Box(BKettouBox, 58)
      .Box(BKettouEdit, 122).Button(BKettouBtn, "選択", 34).Button(BClearBtn5, "クリア", 40);
  // "以下前走→" heads this row and the next one: their conditions concern the horse's previous race.
  RowPlacer(BUmaDPnl, texts_)
      .Text("以下前走→").Box(BZChakuBoxA, 50).Text("～").Box(BZChakuBoxB, 50)
      .Box(BZNinkiBoxA, 40).Text("～").Box(BZNinkiBoxB, 40).Text("人気").Box(BZKyakuBox, 76)
      .Box(BZKishuEdit, 70).Button(BZKishuBtn, "選択", 34).Text("騎乗").Button(BClearBtn6, "クリア", 40);
  RowPlacer(BUmaEPnl, texts_)
      .Box(BZCourseBox, 40).Box(BZKyoriBoxA, 66).Text("～").Box(BZKyoriBoxB, 66)
      .Box(BZBabaBox, 52).Text("コース").Box(BZBareiBox, 62).Box(BZClassBox, 70).Text("クラス")
      .Button(BClearBtn7, "クリア", 40);

  // The analysis box: what to do (panel 2: what it is for), the date window,
  // the sub-analysis and the analyse button.
  auto text = [this](const char* caption, int left, int y, int height) {
    ui::TLabel& label = *texts_.emplace_back(std::make_unique<ui::TLabel>(&BBunsekiPnl, ""));
    // The font height is set before the caption, since the width returned below depends on both.
    label.Font.Height = height;
    label.Left = left;
    label.Top = y;
    label.SetCaption(caption);
    // The right edge is returned so that a second text can be set directly after the first.
    return label.Left + label.Width;
  };
  if (Panel == 1) {
    text("左のパネルでレースや馬を絞ってください。", 4, 3, 11);
    text("その後、右下にある「分析」ボタンを押すと", 4, 17, 11);
    text("分析が始まります。", 4, 31, 11);
  } else {
    text("上段と同様に分析できます。（比較用）", 4, 3, 11);
  }
  // The date window's boxes hold an entered date and "10年前の始め" whole.
  constexpr int kDateBoxWidth = 104;
  BYearBox.SetBounds(4, 52, kDateBoxWidth, 20);
  text("から", 8 + kDateBoxWidth, 56, 12);
  BDaysBox.SetBounds(4, 76, kDateBoxWidth, 20);
  // The inner call runs first and places "ぶん"; its right edge plus 2 is where this text begins.
  text("の成績を分析", text("ぶん", 8 + kDateBoxWidth, 80, 12) + 2, 80, 12);
  text("サブ分析結果の表示", 4, 104, 12);
  BSubBox.SetBounds(4, 120, 74, 20);
  BSubChakuBox.SetBounds(80, 120, 52, 20);
  BunsekiBtn.Caption = "分析";
  BunsekiBtn.Font.Style = ui::fsBold;
  // Left and top both come to 134, so the button ends 6 pixels from the box's right edge and 4
  // from its bottom.
  BunsekiBtn.SetBounds(kMainWidth - 76, 7 * kRowHeight - 34, 70, 30);

  BKekkaMemo.ReadOnly = true;
  BKekkaMemo.ScrollBars = ui::ssVertical;
  // The memo runs from top + 170 to top + 298, and BRaceLst ends at the same height (186 + 112). A
  // panel thus takes up 298 pixels, which the top of a panel below has to allow for.
  BKekkaMemo.SetBounds(2, top + 7 * kRowHeight + 2, 640, 128);
  ui::TLabel& listNote = *texts_.emplace_back(std::make_unique<ui::TLabel>(sheet_, ""));
  listNote.Left = 648;
  listNote.Top = top + 7 * kRowHeight + 2;
  listNote.SetCaption("↓２回クリックすると成績が見られます。");
  BRaceLst.SetBounds(646, top + 7 * kRowHeight + 18, 342, 112);
}

void TBunsekiPanel::SetDesignState() {
  for (const Condition& c : conditions_) {
    ui::TComboBox& combo = *c.combo;
    combo.Style = ui::csDropDownList;
    // Items are appended without clearing the list first, so this is to run once per panel.
    for (const std::string& item : c.spec->items) combo.Items.Add(item);
    // The default index needs the items in place, so it follows the loop that adds them.
    combo.SetItemIndex(c.spec->defaultIndex);
    // Combos with a kPicked neutral are coloured here too, although NeutralIndex gives -1 for
    // them.
    if (c.spec->neutral != BNeutral::kNone) combo.Color = kBNeutralColor;
  }
  BSubChakuBox.Enabled = false;
  BRaceChk.SetChecked(true);
  BUmaChk.SetChecked(true);
  BRaceNameEdit.MaxLength = 255;
  BRaceNameEdit.Color = kBNeutralColor;
  const std::pair<ui::TEdit*, const char*> pickers[] = {{&BKishuEdit, "（全騎手）"},
                                                        {&BChouEdit, "（全調教師）"},
                                                        {&BKettouEdit, "（全種牡馬・繁殖牝馬）"},
                                                        {&BZKishuEdit, "（全騎手）"}};
  for (const auto& [edit, nothingPicked] : pickers) {
    // The pick itself is a code kept outside the edit, so typed text would have no code behind it;
    // hence read-only and out of the tab order.
    edit->ReadOnly = true;
    edit->TabStop = false;
    edit->Color = kBNeutralColor;
    edit->SetText(nothingPicked);
  }
}

int TBunsekiPanel::NeutralIndex(const ui::TComboBox& combo) const {
  for (const Condition& c : conditions_) {
    // Combos are matched by address, so one that belongs to the other panel is not found and gives
    // -1.
    if (c.combo != &combo) continue;
    switch (c.spec->neutral) {
      // Worked out from the present count, since lists can be rebuilt: 12 items give 11 here and
      // 10 for kSecondLast, where a custom range takes the last place.
      case BNeutral::kLast: return combo.Items.Count() - 1;
      case BNeutral::kSecondLast: return combo.Items.Count() - 2;
      // A fixed position, so the order of items in such a spec must not change.
      case BNeutral::kHeichi: return 2;
      case BNeutral::kPicked:
      case BNeutral::kNone: return -1;
    }
  }
  return -1;
}

BunsekiJouken TBunsekiPanel::ReadJouken() const {
  auto at = [](const ui::TComboBox& combo) { return static_cast<std::int32_t>(combo.ItemIndex()); };
  auto text = [](const ui::TComboBox& combo) {
    // A combo with nothing chosen gives an empty text, while its index goes out as -1.
    return combo.ItemIndex() >= 0 ? combo.Items[combo.ItemIndex()] : std::string();
  };
  BunsekiJouken j;
  j.Panel = Panel;
  j.Keibajou = at(BKeibajouBox);
  j.Course = at(BCourseBox);
  j.KyoriA = at(BKyoriBoxA);
  j.KyoriB = at(BKyoriBoxB);
  j.Mawari = at(BMawariBox);
  j.Baba = at(BBabaBox);
  j.Barei = at(BBareiBox);
  j.Class = at(BClassBox);
  j.Pace = at(BPaceBox);
  j.TousuuA = at(BTousuuBoxA);
  j.TousuuB = at(BTousuuBoxB);
  j.Kisetsu = at(BKisetsuBox);
  j.RaceName = BRaceNameEdit.Text();
  j.Shoubudo = at(BShoubudoBox);
  j.USeibetsu = at(BUSeibetsuBox);
  j.UBarei = at(BUBareiBox);
  j.KinryouA = at(BKinryouBoxA);
  j.KinryouB = at(BKinryouBoxB);
  j.TaijuuA = at(BTaijuuBoxA);
  j.TaijuuB = at(BTaijuuBoxB);
  j.NalYosou = at(BNalYosouBox);
  j.NinYosou = at(BNinYosouBox);
  j.UmabanA = at(BUmabanBoxA);
  j.UmabanB = at(BUmabanBoxB);
  j.NinkiA = at(BNinkiBoxA);
  j.NinkiB = at(BNinkiBoxB);
  j.OddsA = at(BOddsBoxA);
  j.OddsB = at(BOddsBoxB);
  j.Kyaku = at(BKyakuBox);
  j.RotationA = at(BRotationBoxA);
  j.RotationB = at(BRotationBoxB);
  j.KishuKubun = at(BKishuBox);
  j.Kettou = at(BKettouBox);
  j.ZChakuA = at(BZChakuBoxA);
  j.ZChakuB = at(BZChakuBoxB);
  j.ZNinkiA = at(BZNinkiBoxA);
  j.ZNinkiB = at(BZNinkiBoxB);
  j.ZKyaku = at(BZKyakuBox);
  j.ZCourse = at(BZCourseBox);
  j.ZKyoriA = at(BZKyoriBoxA);
  j.ZKyoriB = at(BZKyoriBoxB);
  j.ZBaba = at(BZBabaBox);
  j.ZBarei = at(BZBareiBox);
  j.ZClass = at(BZClassBox);
  j.Year = at(BYearBox);
  j.Days = at(BDaysBox);
  j.Sub = at(BSubBox);
  j.SubChaku = at(BSubChakuBox);
  // Distance lists are rebuilt for each racecourse and course, so an index alone does not name a
  // distance. The custom items of the weight and odds boxes likewise have labels that change, so
  // their texts are sent too.
  j.KyoriAText = text(BKyoriBoxA);
  j.KyoriBText = text(BKyoriBoxB);
  j.NalYosouText = text(BNalYosouBox);
  j.NinYosouText = text(BNinYosouBox);
  j.KinryouAText = text(BKinryouBoxA);
  j.KinryouBText = text(BKinryouBoxB);
  j.TaijuuAText = text(BTaijuuBoxA);
  j.TaijuuBText = text(BTaijuuBoxB);
  j.OddsAText = text(BOddsBoxA);
  j.OddsBText = text(BOddsBoxB);
  // With nothing picked, these edits show a placeholder such as "（全騎手）", so the name alone does
  // not tell whether a pick was made.
  j.KishuName = BKishuEdit.Text();
  j.ChouName = BChouEdit.Text();
  j.KettouName = BKettouEdit.Text();
  j.ZKishuName = BZKishuEdit.Text();
  // The picks are kept per panel outside the controls, so they are fetched by panel number.
  j.Picks = PanelPicks(Panel);
  return j;
}

}  // namespace tavrin
