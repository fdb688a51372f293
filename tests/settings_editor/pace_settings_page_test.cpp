/*
 * Works the controls of the pace settings page and checks what reaches YosouSetteiCur, the setting
 * being edited. The fixture puts the same setting into YosouSetteiCur and the snapshot
 * YosouSetteiSnap, and SettingsToControls carries it to the controls; presses and list choices
 * carry changes back. YosouSetteiHenkou tells whether the edited setting differs from the
 * snapshot. Tests that edit many cells go back to the snapshot after each one, so a change can't
 * leak into the next comparison.
 */
#include <string>
#include <vector>

#include "core/main_form.h"
#include "prediction/standard_setting.h"
#include "prediction/yosou_settei.h"
#include "settings_editor/scenario_handlers.h"
#include "settings_editor/settings_editor.h"
#include "settings_editor/settings_editor_tab.h"
#include "sys/text.h"
#include "tests/app/program_fixture.h"
#include "ui/text_layout.h"

using namespace tavrin;

namespace {

class PaceSettingsPageTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // Opening the tab loads the standard setting over YosouSetteiCur, so the test's own setting
    // can only be shown after it.
    ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
    tab = MainForm->YosouSakuseiTab;
    page = &tab->Pace;
    tab->MKShirushiPage.SetActivePage(&tab->MKTenkaiSht);
    YosouSettei s = StandardYosouSettei();
    s.STMode = kTenkaiDokuji;
    Show(s);
  }

  // The two copies must be equal and the flag clear before the controls are filled, or a test
  // would begin with a setting that counts as changed.
  static void Show(const YosouSettei& setting) {
    YosouSetteiCur = setting;
    YosouSetteiSnap = setting;
    YosouSetteiHenkou = false;
    SettingsToControls();
  }

  // Captions are held in Shift_JIS and are converted here to compare with the UTF-8 literals.
  // Hidden tabs are left out.
  std::vector<std::string> VisibleTabs() const {
    std::vector<std::string> out;
    for (int i = 0; i < tab->MKShirushiPage.PageCount(); ++i)
      if (tab->MKShirushiPage.Pages(i)->TabVisible) out.push_back(sys::SjisToUtf8(tab->MKShirushiPage.Pages(i)->Caption));
    return out;
  }

  std::string Caption(const ui::TLabel& label) const { return sys::SjisToUtf8(label.Caption); }

  TYosouSakuseiTab* tab = nullptr;
  TPaceSettingsPage* page = nullptr;
};

TEST_F(PaceSettingsPageTest, ModeHidesOrShowsTheScenarioPagesAndKeepsTheirRules) {
  const std::vector<std::string> all{Utf8(u8"展開不問の時"),     Utf8(u8"展開予想の設定"),   Utf8(u8"逃げ先行断然の時"),
                                     Utf8(u8"逃げ先行有利の時"), Utf8(u8"差し追込有利の時"), Utf8(u8"差し追込断然の時")};
  const YosouSettei before = YosouSetteiCur;
  struct Case {
    ui::TRadioButton* button;
    std::int32_t mode;
  } cases[] = {{&page->STFumonBtn, 0}, {&page->STMakaseruBtn, 1}, {&page->STFumonBtn, 0}, {&page->STDokujiBtn, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ut::MouseDown(*c.button, 2, 2);
    EXPECT_EQ(YosouSetteiCur.STMode, c.mode);
    EXPECT_TRUE(c.button->Checked());
    // Mode 0 leaves the first two tabs; modes 1 and 2 show all six. Mode 0 comes twice, so the
    // tabs are also hidden again after having been shown.
    EXPECT_EQ(VisibleTabs(), c.mode == 0 ? std::vector<std::string>(all.begin(), all.begin() + 2) : all);
    // The setting began in mode 2. The last press returns to it and must clear the flag, which a
    // flag that merely remembers presses would not do.
    EXPECT_EQ(YosouSetteiHenkou, c.mode != before.STMode);
    // Hiding a scenario's tab must not touch its rules.
    EXPECT_EQ(YosouSetteiCur.Slot, before.Slot);
  }
  // Showing a setting applies the same visibility.
  YosouSettei fumon = before;
  fumon.STMode = 0;
  Show(fumon);
  EXPECT_TRUE(page->STFumonBtn.Checked());
  EXPECT_EQ(VisibleTabs().size(), 2u);
}

// Each tab of the scenario pages shows its whole caption.
TEST_F(PaceSettingsPageTest, EveryScenarioTabShowsItsWholeCaption) {
  const ui::TPageControl& pages = tab->MKShirushiPage;
  ASSERT_EQ(VisibleTabs().size(), 6u);
  for (int i = 0; i < pages.PageCount(); ++i)
    EXPECT_LE(ui::MeasureText(pages.Font, pages.Pages(i)->Caption).width, pages.TabCaptionRoom())
        << sys::SjisToUtf8(pages.Pages(i)->Caption);
}

TEST_F(PaceSettingsPageTest, DistanceChoiceStoresTheMetresAndRelabelsItsSurfaceOnly) {
  ut::Select(page->STSKyoriBox, 4);  // 芝1800m
  EXPECT_EQ(YosouSetteiCur.STSKyori, 1800);
  EXPECT_TRUE(YosouSetteiHenkou);
  EXPECT_EQ(Caption(page->STRSKyoriBoxLbl1), Utf8(u8"以上のレースの時"));
  for (const ui::TLabel* l : {&page->STRSKyoriBoxLbl2, &page->STOSKyoriBoxLbl2, &page->STPSKyoriLbl2})
    EXPECT_EQ(Caption(*l), Utf8(u8"芝1800m未満のレースの時")) << l->Name;
  for (const ui::TLabel* l : {&page->STOSKyoriBoxLbl1, &page->STPSKyoriLbl1})
    EXPECT_EQ(Caption(*l), Utf8(u8"芝1800m以上のレースの時")) << l->Name;
  // Read after the turf choice, to show that the dirt label still names its earlier distance.
  const std::string dirt = std::to_string(YosouSetteiCur.STDKyori);
  EXPECT_EQ(Caption(page->STPDKyoriLbl1), Utf8(u8"ダート") + dirt + Utf8(u8"m以上のレースの時"));

  ut::Select(page->STDKyoriBox, 7);  // ダ2100m
  EXPECT_EQ(YosouSetteiCur.STDKyori, 2100);
  EXPECT_EQ(Caption(page->STRDKyoriBoxLbl2), Utf8(u8"ダート2100m未満のレースの時"));
  EXPECT_EQ(Caption(page->STODKyoriBoxLbl1), Utf8(u8"ダート2100m以上のレースの時"));
  EXPECT_EQ(Caption(page->STPSKyoriLbl1), Utf8(u8"芝1800m以上のレースの時"));
}

TEST_F(PaceSettingsPageTest, ADistanceOutsideTheListLeavesTheBoxAndNamesItInTheLabels) {
  YosouSettei s = YosouSetteiCur;
  s.STSKyori = 1600;
  Show(s);
  EXPECT_EQ(page->STSKyoriBox.ItemIndex(), 3);
  // 1700 has no item, so the box keeps item 3 from the 1600 shown before, while the labels name
  // the real distance.
  s.STSKyori = 1700;
  Show(s);
  EXPECT_EQ(page->STSKyoriBox.ItemIndex(), 3);
  EXPECT_EQ(Caption(page->STOSKyoriBoxLbl1), Utf8(u8"芝1700m以上のレースの時"));
  EXPECT_EQ(Caption(page->STRSKyoriBoxLbl2), Utf8(u8"芝1700m未満のレースの時"));
}

TEST_F(PaceSettingsPageTest, EveryPaceAndPreferenceBoxEditsItsOwnCell) {
  for (int g = 0; g < kSettingGoings; ++g)
    for (int s = 0; s < kSettingSurfaces; ++s)
      for (int b = 0; b < kSettingBands; ++b)
        for (int p = 0; p < kSettingPaces; ++p) {
          ui::TComboBox& box = page->PaceBox(g, s, b, p);
          SCOPED_TRACE(box.Name);
          const char* going[] = {"R", "O"};
          const char* surface[] = {"S", "D"};
          const char* pace[] = {"SS", "S", "M", "H", "Q"};
          EXPECT_EQ(box.Name, std::string("ST") + going[g] + surface[s] + "Pace" + pace[p] + "Box" + std::to_string(b + 1));
          page->STBabaPage.SetActivePage(g == 0 ? &page->STRyouSht : &page->STOmoSht);
          EXPECT_EQ(box.ItemIndex(), YosouSetteiCur.STPace[g][s][b][p]);
          // Adding 2 and wrapping at 5 always gives another valid item: 4 becomes 1, 0 becomes 2.
          const int value = (YosouSetteiCur.STPace[g][s][b][p] + 2) % 5;
          YosouSettei expected = YosouSetteiCur;
          expected.STPace[g][s][b][p] = value;
          ut::Select(box, value);
          // Comparing the whole setting also catches a box that writes to a neighbouring cell.
          EXPECT_EQ(YosouSetteiCur, expected);
          EXPECT_TRUE(YosouSetteiHenkou);
          Show(YosouSetteiSnap);
        }
  for (int s = 0; s < kSettingSurfaces; ++s)
    for (int b = 0; b < kSettingBands; ++b)
      for (int pair = 0; pair < kSettingPairs; ++pair) {
        ui::TComboBox& box = page->YuusenBox(s, b, pair);
        SCOPED_TRACE(box.Name);
        EXPECT_EQ(box.Name, std::string("STP") + (s == 0 ? "S" : "D") + "Yuusen" + (pair == 0 ? "MS" : "MH") + "Box" +
                                std::to_string(b + 1));
        // The preference is 0 or 1, so this picks the other one.
        const int value = 1 - YosouSetteiCur.STPYuusen[s][b][pair];
        YosouSettei expected = YosouSetteiCur;
        expected.STPYuusen[s][b][pair] = value;
        ut::Select(box, value);
        EXPECT_EQ(YosouSetteiCur, expected);
        Show(YosouSetteiSnap);
      }
}

TEST_F(PaceSettingsPageTest, GoingRulesStoreTheirItem) {
  ut::Select(page->STShibaBox, 3);
  ut::Select(page->STDartBox, 2);
  EXPECT_EQ(YosouSetteiCur.STShiba, 3);
  EXPECT_EQ(YosouSetteiCur.STDart, 2);
  // Item 3 is worded differently in the two lists: the turf one adds だけ.
  EXPECT_EQ(sys::SjisToUtf8(page->STDartBox.Items[3]), Utf8(u8"不良の場合、重馬場設定で予想する"));
  EXPECT_EQ(sys::SjisToUtf8(page->STShibaBox.Items[3]), Utf8(u8"不良の場合だけ、重馬場設定で予想する"));
}

}  // namespace
