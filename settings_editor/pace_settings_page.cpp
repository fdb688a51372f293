/*
 * Builds the pace page and ties its controls to the working setting YosouSetteiCur. The
 * constructor places the fixed controls, creates the scenario and preference boxes in loops, and
 * binds handlers last, since binding looks up those boxes. A user's choice then writes its field
 * and calls CheckSettingsModified, while Show goes the other way and loads the fields into the
 * controls. The two band distances are stored in metres rather than as list positions, so they
 * have their own handler, which also rewrites the band captions.
 */
#include "settings_editor/pace_settings_page.h"

#include <algorithm>
#include <string>

#include "core/main_form.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "settings_editor/setting_lists.h"
#include "settings_editor/settings_editor.h"

namespace tavrin {
namespace {

// These letters are indexed by going, surface, pace and pair, and are joined into the names of the
// boxes made in loops.
constexpr const char* kGoingLetters[] = {"R", "O"};
constexpr const char* kSurfaceLetters[] = {"S", "D"};
constexpr const char* kPaceLetters[] = {"SS", "S", "M", "H", "Q"};
constexpr const char* kPaceCaptions[] = {"超Ｓペース", "Ｓペース", "Ｍペース", "Ｈペース", "？ペース"};
constexpr const char* kPairLetters[] = {"MS", "MH"};
constexpr const char* kSurfaceWords[] = {"芝", "ダート"};
constexpr int kSurfaceColumn = 272;  // left of the dirt column of a going page
constexpr int kRow = 24;

// Flattens four 0-based indices with the pace running fastest. With 2 surfaces, 2 bands and 5
// paces, (1, 0, 1, 2) gives ((1 * 2 + 0) * 2 + 1) * 5 + 2 = 27.
std::size_t PaceCell(int going, int surface, int band, int pace) {
  return static_cast<std::size_t>(((going * kSettingSurfaces + surface) * kSettingBands + band) * kSettingPaces + pace);
}

// The same scheme without the going: with 2 bands and 2 pairs, (1, 0, 1) gives (1 * 2 + 0) * 2 + 1
// = 5.
std::size_t PairCell(int surface, int band, int pair) {
  return static_cast<std::size_t>((surface * kSettingBands + band) * kSettingPairs + pair);
}

// The drop-down-list style allows only a choice from the items, which is why handlers can store
// the item index directly.
void FillList(ui::TComboBox& box, const ItemList& items, int left, int top, int width) {
  box.SetBounds(left, top, width, 20);
  box.Style = ui::csDropDownList;
  box.DropDownCount = 16;
  for (const std::string& item : items) box.Items.Add(item);
}

void PlaceLabel(ui::TLabel& label, int left, int top, const std::string& caption) {
  label.SetBounds(left, top, 0, 12);
  label.SetCaption(caption);
}

// For surface 0, 1600 and above this gives "芝1600m以上のレースの時".
std::string BandText(int surface, std::int32_t metres, bool above) {
  return std::string(kSurfaceWords[surface]) + std::to_string(metres) + (above ? "m以上のレースの時" : "m未満のレースの時");
}

// Returns a reference into the working setting, so callers use it both to read and to assign the
// distance.
std::int32_t& Kyori(int surface) { return surface == 0 ? YosouSetteiCur.STSKyori : YosouSetteiCur.STDKyori; }

}  // namespace

// Members are constructed in the order the class declares them, whatever the order here. Each
// container must therefore be declared before the controls that take its address as their parent.
TPaceSettingsPage::TPaceSettingsPage(ui::TTabSheet& sheet)
    : STFumonBtn(&sheet, "STFumonBtn"),
      STMakaseruBtn(&sheet, "STMakaseruBtn"),
      STDokujiBtn(&sheet, "STDokujiBtn"),
      SSTDokujiGrp(&sheet, "SSTDokujiGrp"),
      STShibaLbl(&SSTDokujiGrp, "STShibaLbl"),
      STShibaBox(&SSTDokujiGrp, "STShibaBox"),
      STDartLbl(&SSTDokujiGrp, "STDartLbl"),
      STDartBox(&SSTDokujiGrp, "STDartBox"),
      STBabaPage(&SSTDokujiGrp, "STBabaPage"),
      STRyouSht(&STBabaPage, "STRyouSht"),
      STOmoSht(&STBabaPage, "STOmoSht"),
      STSKyoriBox(&STRyouSht, "STSKyoriBox"),
      STDKyoriBox(&STRyouSht, "STDKyoriBox"),
      STRSKyoriBoxLbl1(&STRyouSht, "STRSKyoriBoxLbl1"),
      STRSKyoriBoxLbl2(&STRyouSht, "STRSKyoriBoxLbl2"),
      STRDKyoriBoxLbl1(&STRyouSht, "STRDKyoriBoxLbl1"),
      STRDKyoriBoxLbl2(&STRyouSht, "STRDKyoriBoxLbl2"),
      STOSKyoriBoxLbl1(&STOmoSht, "STOSKyoriBoxLbl1"),
      STOSKyoriBoxLbl2(&STOmoSht, "STOSKyoriBoxLbl2"),
      STODKyoriBoxLbl1(&STOmoSht, "STODKyoriBoxLbl1"),
      STODKyoriBoxLbl2(&STOmoSht, "STODKyoriBoxLbl2"),
      STPaceGrp(&SSTDokujiGrp, "STPaceGrp"),
      STPSKyoriLbl1(&STPaceGrp, "STPSKyoriLbl1"),
      STPSKyoriLbl2(&STPaceGrp, "STPSKyoriLbl2"),
      STPDKyoriLbl1(&STPaceGrp, "STPDKyoriLbl1"),
      STPDKyoriLbl2(&STPaceGrp, "STPDKyoriLbl2"),
      sheet_(sheet) {
  const std::pair<ui::TRadioButton*, const char*> modes[] = {
      {&STFumonBtn, "常に展開不問とする"}, {&STMakaseruBtn, "タヴリンに任せる"}, {&STDokujiBtn, "独自の展開予想設定を作る"}};
  // The three buttons land at 10, 32 and 54, above the group box that starts at 80.
  int top = 10;
  for (const auto& [button, caption] : modes) {
    button->SetBounds(16, top, 260, 17);
    button->Caption = caption;
    button->TabStop = true;
    top += 22;
  }
  SSTDokujiGrp.SetBounds(8, 80, 970, 470);
  SSTDokujiGrp.Caption = "展開予想設定";
  PlaceLabel(STShibaLbl, 12, 22, "芝");
  FillList(STShibaBox, ShibaGoingItems(), 60, 18, 460);
  PlaceLabel(STDartLbl, 12, 48, "ダート");
  FillList(STDartBox, DartGoingItems(), 60, 44, 460);
  STBabaPage.SetBounds(8, 74, 556, 388);
  STRyouSht.Caption = "良馬場の時";
  STOmoSht.Caption = "重馬場の時";
  FillList(STSKyoriBox, ShibaKyoriItems(), 8, 8, 90);
  FillList(STDKyoriBox, DartKyoriItems(), 8 + kSurfaceColumn, 8, 90);
  PlaceLabel(STRSKyoriBoxLbl1, 104, 12, "以上のレースの時");
  PlaceLabel(STRDKyoriBoxLbl1, 104 + kSurfaceColumn, 12, "以上のレースの時");
  MakeGoingPage(STRyouSht, 0);
  MakeGoingPage(STOmoSht, 1);
  STPaceGrp.SetBounds(572, 74, 390, 388);
  STPaceGrp.Caption = "ペース予想設定";
  MakePreferences();
  // The band captions were placed empty or not at all so far; these calls fill them from the
  // current distances.
  ShowKyori(0);
  ShowKyori(1);
  Bind();
}

TPaceSettingsPage::~TPaceSettingsPage() = default;

// Makes one labelled scenario box per surface, band and pace on the given sheet. made_ owns the
// controls, and pace_ keeps plain pointers for lookup.
void TPaceSettingsPage::MakeGoingPage(ui::TTabSheet& sheet, int going) {
  ui::TLabel* bandLabels[2][2] = {{&STRSKyoriBoxLbl1, &STRSKyoriBoxLbl2}, {&STRDKyoriBoxLbl1, &STRDKyoriBoxLbl2}};
  // The table starts with the labels of going 0; the other sheet has its own four.
  if (going == 1) {
    bandLabels[0][0] = &STOSKyoriBoxLbl1;
    bandLabels[0][1] = &STOSKyoriBoxLbl2;
    bandLabels[1][0] = &STODKyoriBoxLbl1;
    bandLabels[1][1] = &STODKyoriBoxLbl2;
  }
  for (int s = 0; s < kSettingSurfaces; ++s) {
    const int left = 8 + s * kSurfaceColumn;
    // On the sheet of going 0 the upper band's label was already placed beside the distance box by
    // the constructor, so only going 1 places it here.
    if (going == 1) PlaceLabel(*bandLabels[s][0], left, 12, "");
    PlaceLabel(*bandLabels[s][1], left, 160, "");
    for (int b = 0; b < kSettingBands; ++b) {
      // Five rows of 24 from 34 put the last box at 130 to 150, clear of the second band's label
      // at 160 and its boxes from 180.
      const int top = b == 0 ? 34 : 180;
      for (int p = 0; p < kSettingPaces; ++p) {
        auto label = std::make_unique<ui::TLabel>(&sheet, std::string());
        PlaceLabel(*label, left + 8, top + p * kRow + 4, kPaceCaptions[p]);
        made_.push_back(std::move(label));
        // Going 1, surface 0, pace 2 and band 1 give "STOSPaceMBox2"; the band in the name counts
        // from 1.
        const std::string name = std::string("ST") + kGoingLetters[going] + kSurfaceLetters[s] + "Pace" +
                                 kPaceLetters[p] + "Box" + std::to_string(b + 1);
        auto box = std::make_unique<ui::TComboBox>(&sheet, name);
        FillList(*box, PaceScenarioItems(), left + 92, top + p * kRow, 150);
        // The pointer is taken before the move, which empties box. The control itself stays where
        // it is on the heap, so the pointer holds for as long as made_ keeps it.
        pace_[PaceCell(going, s, b, p)] = box.get();
        made_.push_back(std::move(box));
      }
    }
  }
}

void TPaceSettingsPage::MakePreferences() {
  ui::TLabel* labels[2][2] = {{&STPSKyoriLbl1, &STPSKyoriLbl2}, {&STPDKyoriLbl1, &STPDKyoriLbl2}};
  for (int s = 0; s < kSettingSurfaces; ++s)
    for (int b = 0; b < kSettingBands; ++b) {
      // The four blocks start at 20, 104, 188 and 272, turf bands first; each holds a caption and
      // two boxes.
      const int top = 20 + (s * 2 + b) * 84;
      PlaceLabel(*labels[s][b], 8, top, "");
      for (int pair = 0; pair < kSettingPairs; ++pair) {
        // Surface 1, pair 1 and band 0 give "STPDYuusenMHBox1".
        const std::string name = std::string("STP") + kSurfaceLetters[s] + "Yuusen" + kPairLetters[pair] + "Box" +
                                 std::to_string(b + 1);
        auto box = std::make_unique<ui::TComboBox>(&STPaceGrp, name);
        FillList(*box, YuusenItems(pair == 0 ? "Ｓ" : "Ｈ"), 8, top + 18 + pair * kRow, 374);
        yuusen_[PairCell(s, b, pair)] = box.get();
        made_.push_back(std::move(box));
      }
    }
}

ui::TComboBox& TPaceSettingsPage::PaceBox(int going, int surface, int band, int pace) const {
  return *pace_[PaceCell(going, surface, band, pace)];
}

ui::TComboBox& TPaceSettingsPage::YuusenBox(int surface, int band, int pair) const {
  return *yuusen_[PairCell(surface, band, pair)];
}

// The handlers outlive this call, so they hold copies of the local helpers focus and paint; only
// the boxes and the fields of YosouSetteiCur are captured by reference.
void TPaceSettingsPage::Bind() {
  auto focus = [this] { FocusIfVisible(*sheet_.PageControl()); };
  auto paint = [] {
    if (MainForm) MainForm->Update();
  };
  STFumonBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { ModePress(kTenkaiFumon); };
  STMakaseruBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { ModePress(kTenkaiMakase); };
  STDokujiBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { ModePress(kTenkaiDokuji); };
  auto bindValue = [&](ui::TComboBox& box, std::int32_t& field) {
    box.OnSelect = [&box, &field, paint] {
      paint();
      // Works for fields that hold a 0-based list position; the captured reference writes straight
      // into the working setting.
      field = box.ItemIndex();
      CheckSettingsModified();
    };
    box.OnCloseUp = focus;
  };
  bindValue(STShibaBox, YosouSetteiCur.STShiba);
  bindValue(STDartBox, YosouSetteiCur.STDart);
  for (int g = 0; g < kSettingGoings; ++g)
    for (int s = 0; s < kSettingSurfaces; ++s)
      for (int b = 0; b < kSettingBands; ++b) {
        for (int p = 0; p < kSettingPaces; ++p) bindValue(PaceBox(g, s, b, p), YosouSetteiCur.STPace[g][s][b][p]);
        // The preferences have no going index, so they are bound during the first pass only
        // instead of once per going.
        if (g == 0)
          for (int pair = 0; pair < kSettingPairs; ++pair)
            bindValue(YuusenBox(s, b, pair), YosouSetteiCur.STPYuusen[s][b][pair]);
      }
  // These boxes cannot use bindValue, because their fields hold metres and the item index would be
  // stored instead.
  STSKyoriBox.OnSelect = [this] { KyoriSelect(0); };
  STDKyoriBox.OnSelect = [this] { KyoriSelect(1); };
  STSKyoriBox.OnCloseUp = focus;
  STDKyoriBox.OnCloseUp = focus;
}

void TPaceSettingsPage::ModePress(std::int32_t mode) {
  FocusIfVisible(*sheet_.PageControl());
  // The mode must be stored before ShowModeTabs, which reads it to decide on the tabs.
  YosouSetteiCur.STMode = mode;
  (mode == kTenkaiFumon ? STFumonBtn : mode == kTenkaiMakase ? STMakaseruBtn : STDokujiBtn).SetChecked(true);
  ShowModeTabs();
  CheckSettingsModified();
}

void TPaceSettingsPage::KyoriSelect(int surface) {
  if (MainForm) MainForm->Update();
  ui::TComboBox& box = surface == 0 ? STSKyoriBox : STDKyoriBox;
  // The four digits after the two-byte surface letter.
  const std::string text = box.Text();
  // A text that does not parse leaves the distance unchanged; the captions and the modified check
  // run either way.
  if (const auto metres = StrToInt(text.size() >= 6 ? text.substr(2, 4) : text)) Kyori(surface) = *metres;
  ShowKyori(surface);
  CheckSettingsModified();
}

// One distance feeds five captions of its surface, on both going sheets and in the preference
// group. The first band is "at or above" and the second "below", so with 1600 a 1600 m race falls
// in the first. The above[] flags match the label arrays by position. The first label beside the
// distance box is left out, as its fixed caption continues the box's own text.
void TPaceSettingsPage::ShowKyori(int surface) {
  const std::int32_t n = Kyori(surface);
  ui::TLabel* const turf[] = {&STRSKyoriBoxLbl2, &STOSKyoriBoxLbl1, &STOSKyoriBoxLbl2, &STPSKyoriLbl1, &STPSKyoriLbl2};
  ui::TLabel* const dirt[] = {&STRDKyoriBoxLbl2, &STODKyoriBoxLbl1, &STODKyoriBoxLbl2, &STPDKyoriLbl1, &STPDKyoriLbl2};
  const bool above[] = {false, true, false, true, false};
  for (int i = 0; i < 5; ++i) (surface == 0 ? turf : dirt)[i]->SetCaption(BandText(surface, n, above[i]));
}

// Pages 0 and 1 stay as they are; the later ones are hidden in mode kTenkaiFumon and shown in the
// other modes.
void TPaceSettingsPage::ShowModeTabs() {
  ui::TPageControl& pages = *sheet_.PageControl();
  // The scenario pages of slots 2 to 5 follow the page of slot 1 and this one.
  for (int i = 2; i < pages.PageCount(); ++i) pages.Pages(i)->TabVisible = YosouSetteiCur.STMode != kTenkaiFumon;
  pages.Invalidate();
}

// Loads every control from the working setting; call it after the setting has been replaced, since
// the controls do not follow the fields by themselves.
void TPaceSettingsPage::Show() {
  const std::int32_t mode = YosouSetteiCur.STMode;
  (mode == kTenkaiFumon ? STFumonBtn : mode == kTenkaiMakase ? STMakaseruBtn : STDokujiBtn).SetChecked(true);
  ShowModeTabs();
  STShibaBox.SetItemIndex(YosouSetteiCur.STShiba);
  STDartBox.SetItemIndex(YosouSetteiCur.STDart);
  for (int s = 0; s < kSettingSurfaces; ++s) {
    ui::TComboBox& box = s == 0 ? STSKyoriBox : STDKyoriBox;
    const ItemList& items = s == 0 ? ShibaKyoriItems() : DartKyoriItems();
    // Finds the item by its distance: the four characters before the last one, so an ending of
    // "1600m" yields "1600". Items must have at least five characters. If none matches, the box
    // keeps its previous choice, while the captions still show the stored distance.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].substr(items[i].size() - 5, 4) == std::to_string(Kyori(s))) box.SetItemIndex(static_cast<int>(i));
    ShowKyori(s);
  }
  // Walks the same indices as Bind, so each box shows the field that its handler writes; the
  // preferences are again handled in the first pass only.
  for (int g = 0; g < kSettingGoings; ++g)
    for (int s = 0; s < kSettingSurfaces; ++s)
      for (int b = 0; b < kSettingBands; ++b) {
        for (int p = 0; p < kSettingPaces; ++p) PaceBox(g, s, b, p).SetItemIndex(YosouSetteiCur.STPace[g][s][b][p]);
        if (g == 0)
          for (int pair = 0; pair < kSettingPairs; ++pair)
            YuusenBox(s, b, pair).SetItemIndex(YosouSetteiCur.STPYuusen[s][b][pair]);
      }
}

}  // namespace tavrin
