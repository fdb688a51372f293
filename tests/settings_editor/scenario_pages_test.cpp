/*
 * Drives the five scenario pages of the settings editor through their controls and compares the
 * whole edited setting after each step. Slot 1's controls are the named originals and slots 2 to 5
 * hold copies, so a control is reached by its slot and the rest of its name. Tables pair such a
 * name with a function returning a reference to the field behind it, which lets one loop read the
 * field, change it in an expected copy and compare. The fixture starts from a setting whose slots
 * differ, so an edit or paste that reaches the wrong slot shows.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "prediction/standard_setting.h"
#include "prediction/yosou_settei.h"
#include "settings_editor/scenario_handlers.h"
#include "settings_editor/scenario_layout.h"
#include "settings_editor/settings_editor.h"
#include "settings_editor/settings_editor_tab.h"
#include "sys/text.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

namespace {

using FlagRef = std::function<bool&(YosouSlot&)>;
using ValueRef = std::function<std::int32_t&(YosouSlot&)>;

// A setting whose five slots differ in every kind of field.
YosouSettei DistinctSetting() {
  // The tests lean on these values: MYobi is the slot's own number, so after a paste it tells
  // where the rules came from, and BJouken2 is 20 plus that number.
  YosouSettei s = StandardYosouSettei();
  s.STMode = kTenkaiDokuji;
  for (int k = 1; k <= kScenarioSlots; ++k) {
    YosouSlot& slot = s.Slot[static_cast<std::size_t>(k - 1)];
    // Each slot flips a different flag from the standard setting, slot 1 the second one and slot 5
    // the sixth.
    slot.NShisu[static_cast<std::size_t>(k)] = !slot.NShisu[static_cast<std::size_t>(k)];
    // Gives 2, 1, 2, 1, 2, so neighbouring slots differ while the value stays one of the two that
    // the radio buttons store.
    slot.NJuniAtai = k % 2 + 1;
    slot.NOmomi[0] = 100 + k;
    slot.MYobi = k;
    slot.KSanshou2 = k + 2;
    slot.SKyakushitsu[static_cast<std::size_t>(k - 1)] = !slot.SKyakushitsu[static_cast<std::size_t>(k - 1)];
    slot.BJouken2 = 20 + k;
    slot.CJouken[5] = k;
    slot.Kaikata = k % 2;
  }
  return s;
}

// Every flag box of a page and the flag it edits, told apart from the page's
// own list.
std::vector<std::pair<std::string, FlagRef>> FlagBoxes() {
  // A name's place in this list is the index of its flag, so the order here must follow that of
  // NShisu and MShisu.
  const char* shisu[] = {"Power",    "Sueashi",    "Speed",   "BestSP",     "SenkouSS",
                         "MaeSueashi", "MaeSpeed", "SouSueashi", "SouSpeed", "SouSenkou"};
  const char* styles[] = {"Nige", "Senkou", "Koui", "Sashi", "Oikomi"};
  std::vector<std::pair<std::string, FlagRef>> out;
  for (std::size_t k = 0; k < 10; ++k) {
    // k is captured by value, since the function is called long after the loop has ended. It
    // returns a reference, so the caller can flip the flag as well as read it.
    out.push_back({std::string("N") + shisu[k] + "Chk", [k](YosouSlot& s) -> bool& { return s.NShisu[k]; }});
    out.push_back({std::string("M") + shisu[k] + "Chk", [k](YosouSlot& s) -> bool& { return s.MShisu[k]; }});
  }
  // Five styles in five groups give 25 boxes, with the 20 index boxes above 45 in all, the number
  // the flag test expects.
  for (std::size_t k = 0; k < 5; ++k) {
    out.push_back({std::string("N") + styles[k] + "Chk", [k](YosouSlot& s) -> bool& { return s.NKyakushitsu[k]; }});
    out.push_back({std::string("M") + styles[k] + "Chk", [k](YosouSlot& s) -> bool& { return s.MKyakushitsu[k]; }});
    out.push_back({std::string("K") + styles[k] + "Chk", [k](YosouSlot& s) -> bool& { return s.KKyakushitsu[k]; }});
    out.push_back({std::string("S") + styles[k] + "Chk", [k](YosouSlot& s) -> bool& { return s.SKyakushitsu[k]; }});
    out.push_back({std::string("B") + styles[k] + "Chk", [k](YosouSlot& s) -> bool& { return s.BKyakushitsu[k]; }});
  }
  return out;
}

struct ListCase {
  // The control's name without its page prefix: "NYobiBox" stands for S1NYobiBox on the first
  // page.
  std::string rest;
  ValueRef field;
  int items;  // the values 0..items-1
};

std::vector<ListCase> ListBoxes() {
  // The auto& return type matters: without it the functions would return a copy, and there would
  // be no reference to write through.
  std::vector<ListCase> out = {
      {"NYobiBox", [](YosouSlot& s) -> auto& { return s.NYobi; }, 11},
      {"MYobiBox", [](YosouSlot& s) -> auto& { return s.MYobi; }, 11},
      {"KSanshouBox1", [](YosouSlot& s) -> auto& { return s.KSanshou1; }, 10},
      {"KSanshouBox2", [](YosouSlot& s) -> auto& { return s.KSanshou2; }, 10},
      {"SSanshouBox1", [](YosouSlot& s) -> auto& { return s.SSanshou1; }, 10},
      {"SSanshouBox2", [](YosouSlot& s) -> auto& { return s.SSanshou2; }, 10},
      {"BJoukenBox1", [](YosouSlot& s) -> auto& { return s.BJouken1; }, 14},
      {"BJoukenBox2", [](YosouSlot& s) -> auto& { return s.BJouken2; }, 32},
      {"BJoukenBox3", [](YosouSlot& s) -> auto& { return s.BJouken3; }, 12},
      {"CJoukenBox1", [](YosouSlot& s) -> auto& { return s.CJouken[0]; }, 14},
      {"CJoukenBox2", [](YosouSlot& s) -> auto& { return s.CJouken[1]; }, 32},
  };
  // The last four conditions differ only in their index. CJouken[2] belongs to CJoukenBox3, since
  // the boxes count from 1.
  for (std::size_t i = 2; i < 6; ++i)
    out.push_back({"CJoukenBox" + std::to_string(i + 1), [i](YosouSlot& s) -> auto& { return s.CJouken[i]; }, 12});
  const std::pair<char, std::array<ValueRef, 3>> filters[] = {
      {'N', {[](YosouSlot& s) -> auto& { return s.NZensou; }, [](YosouSlot& s) -> auto& { return s.NZenzensou; },
             [](YosouSlot& s) -> auto& { return s.NRotation; }}},
      {'M', {[](YosouSlot& s) -> auto& { return s.MZensou; }, [](YosouSlot& s) -> auto& { return s.MZenzensou; },
             [](YosouSlot& s) -> auto& { return s.MRotation; }}},
      {'K', {[](YosouSlot& s) -> auto& { return s.KZensou; }, [](YosouSlot& s) -> auto& { return s.KZenzensou; },
             [](YosouSlot& s) -> auto& { return s.KRotation; }}},
      {'S', {[](YosouSlot& s) -> auto& { return s.SZensou; }, [](YosouSlot& s) -> auto& { return s.SZenzensou; },
             [](YosouSlot& s) -> auto& { return s.SRotation; }}}};
  // Four groups with three lists each add 12 to the 11 fixed entries and the 4 above, 27 in all.
  for (const auto& [letter, refs] : filters) {
    out.push_back({std::string(1, letter) + "ZensouBox", refs[0], 12});
    out.push_back({std::string(1, letter) + "ZenzensouBox", refs[1], 23});
    out.push_back({std::string(1, letter) + "RotationBox", refs[2], 23});
  }
  return out;
}

class ScenarioPagesTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
    tab = MainForm->YosouSakuseiTab;
    // Has to follow the selection of the tab, which loads the standard setting over the one being
    // edited.
    Show(DistinctSetting());
  }

  // Setting and snapshot are made equal and the flag cleared before the controls are filled, so a
  // test starts from an unchanged setting.
  static void Show(const YosouSettei& setting) {
    YosouSetteiCur = setting;
    YosouSetteiSnap = setting;
    YosouSetteiHenkou = false;
    SettingsToControls();
  }

  // The control rest of the page of slot, the page shown.
  template <class T>
  T& On(int slot, const std::string& rest) {
    // The page is brought to the front first, so the control is used while it shows. A name that
    // isn't in the list throws with that name, since a negative index must not reach
    // ScenarioControl.
    tab->MKShirushiPage.SetActivePage(&tab->ScenarioSheet(slot));
    const int i = ScenarioControlIndex(rest);
    if (i < 0) throw std::runtime_error("no control " + rest);
    return tab->ScenarioControl<T>(slot, i);
  }

  static void Press(ui::TControl& c) {
    // The mouse press is what edits the setting. A box toggled from the keyboard keeps its old
    // state, and a click on a radio button without a press stores nothing, so both steps are
    // needed to act like a real click.
    ut::MouseDown(c, 2, 2);
    ut::Click(c);  // the framework's own toggle follows the press
  }

  TYosouSakuseiTab* tab = nullptr;
};

TEST_F(ScenarioPagesTest, CopiesOfSlotsTwoToFiveTakeOverTheLookOfSlotOne) {
  const auto& defs = ScenarioControlDefs();
  ASSERT_EQ(defs.size(), 135u);
  for (int slot = 2; slot <= kScenarioSlots; ++slot) {
    for (std::size_t i = 0; i < defs.size(); ++i) {
      SCOPED_TRACE("S" + std::to_string(slot) + defs[i].rest);
      const ui::TControl& one = *tab->Scenario[0][i];
      const ui::TControl& copy = *tab->Scenario[static_cast<std::size_t>(slot - 1)][i];
      // Only the originals carry a name. A copy can't be found by name and has to be reached
      // through its slot and index.
      EXPECT_EQ(one.Name, "S1" + defs[i].rest);
      EXPECT_EQ(copy.Name, "");
      EXPECT_STREQ(copy.KindName(), one.KindName());
      EXPECT_EQ(copy.Caption, one.Caption);
      EXPECT_EQ(copy.BoundsRect(), one.BoundsRect());
      EXPECT_EQ(copy.Font, one.Font);
      EXPECT_EQ(copy.Visible, one.Visible);
      // A negative group means the control lies directly on its page. Otherwise it is the index of
      // the surrounding control, looked up among the same slot's controls, so that a copy sits in
      // its own page's group and not in that of slot 1.
      const ui::TControl* parent = defs[i].group < 0
                                       ? &tab->ScenarioSheet(slot)
                                       : tab->Scenario[static_cast<std::size_t>(slot - 1)][defs[i].group];
      EXPECT_EQ(copy.Parent(), parent);
      if (auto* box = dynamic_cast<const ui::TComboBox*>(&one)) {
        EXPECT_EQ(static_cast<const ui::TComboBox&>(copy).Items.Items(), box->Items.Items());
      }
    }
  }
  for (const char* hidden : {"NOmomiBtn", "MOmomiBtn", "KaikataGrp"})
    for (int slot = 1; slot <= kScenarioSlots; ++slot) EXPECT_FALSE(On<ui::TControl>(slot, hidden).Visible);
  // The paste button of slot 1 tells what it does; the copies take over no hint.
  const ui::TControl& paste = On<ui::TControl>(1, "PasteBtn");
  EXPECT_EQ(paste.Hint, "他の展開時の予想設定を取り込みます。他の「予想設定」の設定からも取り込めます。");
  EXPECT_TRUE(paste.ShowHint);
  for (int slot = 2; slot <= kScenarioSlots; ++slot) EXPECT_EQ(On<ui::TControl>(slot, "PasteBtn").Hint, "");
}

TEST_F(ScenarioPagesTest, EveryFlagBoxOfEveryPageFlipsItsOwnFlagOnAPress) {
  const auto boxes = FlagBoxes();
  // The count guards the table itself: a box dropped from it would otherwise go untested without
  // notice.
  ASSERT_EQ(boxes.size(), 45u);
  for (int slot = 1; slot <= kScenarioSlots; ++slot)
    for (const auto& [rest, flag] : boxes) {
      SCOPED_TRACE("S" + std::to_string(slot) + rest);
      auto& box = On<ui::TCheckBox>(slot, rest);
      EXPECT_EQ(box.Checked(), flag(YosouSetteiCur.Slot[static_cast<std::size_t>(slot - 1)]));
      YosouSettei expected = YosouSetteiCur;
      // f refers into expected, so flipping it changes the setting compared below, and it still
      // holds the new state when the box is checked.
      bool& f = flag(expected.Slot[static_cast<std::size_t>(slot - 1)]);
      f = !f;
      Press(box);
      EXPECT_EQ(YosouSetteiCur, expected);
      EXPECT_EQ(box.Checked(), f);
      EXPECT_TRUE(YosouSetteiHenkou);
      // The second press puts it back, and the setting is unchanged again.
      Press(box);
      // The flag has to clear as well, so it must follow the comparison with the snapshot and not
      // the number of presses.
      EXPECT_EQ(YosouSetteiCur, YosouSetteiSnap);
      EXPECT_EQ(box.Checked(), !f);
      EXPECT_FALSE(YosouSetteiHenkou);
    }
}

TEST_F(ScenarioPagesTest, KeyboardTogglesAndRadioArrowsChangeNoSetting) {
  auto& box = On<ui::TCheckBox>(3, "BSashiChk");
  const bool before = box.Checked();
  box.SetFocus();
  // The space key would toggle an ordinary check box; here the box has to keep its state, or it
  // would no longer agree with the setting.
  box.UserKey(ui::VK_SPACE, 0);
  EXPECT_EQ(box.Checked(), before);
  // Clicks without a mouse press before them, unlike Press.
  ut::Click(On<ui::TRadioButton>(3, "NAtaiBtn"));
  ut::Click(On<ui::TRadioButton>(3, "NJuniBtn"));
  EXPECT_EQ(YosouSetteiCur, YosouSetteiSnap);
  EXPECT_FALSE(YosouSetteiHenkou);
}

TEST_F(ScenarioPagesTest, EveryListBoxOfEveryPageStoresItsItemIndex) {
  const auto lists = ListBoxes();
  ASSERT_EQ(lists.size(), 27u);
  for (int slot = 1; slot <= kScenarioSlots; ++slot)
    for (const ListCase& c : lists) {
      SCOPED_TRACE("S" + std::to_string(slot) + c.rest);
      auto& box = On<ui::TComboBox>(slot, c.rest);
      EXPECT_EQ(box.Items.Count(), c.items);
      EXPECT_EQ(box.ItemIndex(), c.field(YosouSetteiCur.Slot[static_cast<std::size_t>(slot - 1)]));
      YosouSettei expected = YosouSetteiCur;
      // The last item proves that the whole range can be stored. A field may already hold it, so
      // the changed flag below is compared with the snapshot instead of being expected as true.
      const int last = c.items - 1;
      c.field(expected.Slot[static_cast<std::size_t>(slot - 1)]) = last;
      ut::Select(box, last);
      EXPECT_EQ(YosouSetteiCur, expected);
      EXPECT_EQ(YosouSetteiHenkou, !(expected == YosouSetteiSnap));
      EXPECT_EQ(MainForm->ActiveControl, &tab->MKShirushiPage);  // closing the list moved the focus
      // Puts the slot back, so the next list starts from the snapshot again.
      Show(YosouSetteiSnap);
    }
}

TEST_F(ScenarioPagesTest, RadioPressesStoreTheModeOfTheirPageOnly) {
  struct Case {
    const char* rest;
    ValueRef field;
    std::int32_t value;
  } cases[] = {{"NJuniBtn", [](YosouSlot& s) -> auto& { return s.NJuniAtai; }, 1},
               {"NAtaiBtn", [](YosouSlot& s) -> auto& { return s.NJuniAtai; }, 2},
               {"MJuniBtn", [](YosouSlot& s) -> auto& { return s.MJuniAtai; }, 1},
               {"MAtaiBtn", [](YosouSlot& s) -> auto& { return s.MJuniAtai; }, 2}};
  for (int slot = 1; slot <= kScenarioSlots; ++slot)
    for (const Case& c : cases) {
      SCOPED_TRACE("S" + std::to_string(slot) + c.rest);
      // Taken anew from the current setting for each case, because the presses add up here without
      // a reset. Slot 2 starts with NJuniAtai at 1, so its first press changes nothing and the
      // second makes it 2.
      YosouSettei expected = YosouSetteiCur;
      c.field(expected.Slot[static_cast<std::size_t>(slot - 1)]) = c.value;
      auto& radio = On<ui::TRadioButton>(slot, c.rest);
      ut::MouseDown(radio, 2, 2);
      EXPECT_EQ(YosouSetteiCur, expected);
      EXPECT_TRUE(radio.Checked());
    }
}

TEST_F(ScenarioPagesTest, AllStylesButtonsSetTheFiveStylesOfTheirGroupAndPage) {
  struct Case {
    char letter;
    std::function<KyakushitsuFlags&(YosouSlot&)> styles;
  } cases[] = {{'N', [](YosouSlot& s) -> auto& { return s.NKyakushitsu; }},
               {'M', [](YosouSlot& s) -> auto& { return s.MKyakushitsu; }},
               {'K', [](YosouSlot& s) -> auto& { return s.KKyakushitsu; }},
               {'S', [](YosouSlot& s) -> auto& { return s.SKyakushitsu; }},
               {'B', [](YosouSlot& s) -> auto& { return s.BKyakushitsu; }}};
  for (int slot = 1; slot <= kScenarioSlots; ++slot)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(slot) + c.letter);
      YosouSettei start = DistinctSetting();
      // A mixed start tells setting from toggling: a button that toggled would leave true, false,
      // true, true, false instead of five times true.
      c.styles(start.Slot[static_cast<std::size_t>(slot - 1)]) = {false, true, false, false, true};
      Show(start);
      YosouSettei expected = start;
      c.styles(expected.Slot[static_cast<std::size_t>(slot - 1)]).fill(true);
      ut::Click(On<ui::TButton>(slot, std::string(1, c.letter) + "AllBtn"));
      EXPECT_EQ(YosouSetteiCur, expected);
      for (const char* style : {"Nige", "Senkou", "Koui", "Sashi", "Oikomi"})
        EXPECT_TRUE(On<ui::TCheckBox>(slot, std::string(1, c.letter) + style + "Chk").Checked()) << style;
      EXPECT_TRUE(YosouSetteiHenkou);
    }
}

TEST_F(ScenarioPagesTest, PasteCopiesEveryRuleOfTheChosenScenario) {
  // The answer buttons: 1 差追断然 (slot 5) .. 5 展開不問 (slot 1); 0 closes.
  for (int dest = 1; dest <= kScenarioSlots; ++dest)
    for (int answer = 0; answer <= 5; ++answer) {
      SCOPED_TRACE(std::to_string(dest) + " <- answer " + std::to_string(answer));
      Show(DistinctSetting());
      YosouSettei expected = YosouSetteiCur;
      // The buttons count the slots backwards: answer 1 means slot 5, which is Slot[4], and answer
      // 5 means slot 1, Slot[0]. With answer 0 the window is closed and nothing may change.
      if (answer > 0) expected.Slot[static_cast<std::size_t>(dest - 1)] = expected.Slot[static_cast<std::size_t>(5 - answer)];
      std::vector<std::string> lines;
      std::string defaultCaption;
      ut::ModalScript script;
      script.Then("TSelectForm", [&](ui::TForm& form) {
        // The message lines are copied while the window is open, as they are shared variables that
        // the test reads only after the click has returned.
        lines = {MsgLine1, MsgLine2};
        // The default is the button of the destination itself: 5 for slot 1 and 1 for slot 5.
        EXPECT_EQ(SelDefault, 6 - dest);
        if (answer == 0)
          ut::CloseByTitleBar(form);
        else
          ut::Click(*form.Find<ui::TButton>("S" + std::to_string(answer) + "Btn"));
      });
      ut::Click(On<ui::TButton>(dest, "PasteBtn"));
      EXPECT_EQ(script.Pending(), 0u);
      EXPECT_EQ(YosouSetteiCur, expected);
      // Choosing the destination as its own source leaves the setting equal to the snapshot, so
      // such a paste must not count as a change.
      EXPECT_EQ(YosouSetteiHenkou, !(expected == YosouSetteiSnap));
      // Since MYobi holds the slot number, the list must now show the source: answer 2 gives 4.
      // After a closed window it still shows the destination.
      const int source = answer > 0 ? 6 - answer : dest;
      // The page shows what it now holds.
      EXPECT_EQ(On<ui::TComboBox>(dest, "MYobiBox").ItemIndex(), source);
      EXPECT_EQ(On<ui::TCheckBox>(dest, std::string("N") + "SpeedChk").Checked(),
                expected.Slot[static_cast<std::size_t>(dest - 1)].NShisu[2]);
      ASSERT_EQ(lines.size(), 2u);
      // For slot 1 the sentence ends on the first line. For the other slots its end runs over, so
      // their second line begins with ます。
      if (dest == 1) {
        EXPECT_EQ(sys::SjisToUtf8(lines[0]), Utf8(u8"「展開不問」に、他の展開時の予想設定を取り込みます。"));
        EXPECT_EQ(sys::SjisToUtf8(lines[1]), Utf8(u8"（キャンセルは右上の×ボタン）"));
      } else {
        EXPECT_EQ(sys::SjisToUtf8(lines[1]), Utf8(u8" ます。（キャンセルは右上の×ボタン）"));
      }
    }
  EXPECT_EQ(sys::SjisToUtf8(SelCaption1), Utf8(u8"差追断然"));
  EXPECT_EQ(sys::SjisToUtf8(SelCaption5), Utf8(u8"展開不問"));
}

TEST_F(ScenarioPagesTest, PasteBetweenSlotsLeavesThePaceFieldsAndOtherSlots) {
  YosouSettei start = DistinctSetting();
  // The pace table and the distance lie outside the slots. They are given their own values so that
  // a paste copying more than the rules would show.
  start.STPace[1][0][1][4] = 3;
  start.STSKyori = 1800;
  Show(start);
  // The destination comes first, then the source: slot 1 takes over slot 5, whose BJouken2 is 25.
  PasteScenarioSettings(1, 5);
  YosouSettei expected = start;
  expected.Slot[0] = start.Slot[4];
  EXPECT_EQ(YosouSetteiCur, expected);
  EXPECT_EQ(On<ui::TComboBox>(1, "BJoukenBox2").ItemIndex(), start.Slot[4].BJouken2);
  // A slot pasted onto itself must come out as it was.
  PasteScenarioSettings(3, 3);
  EXPECT_EQ(YosouSetteiCur, expected);
}

TEST_F(ScenarioPagesTest, ShowingTheTabFillsEveryPageFromTheLoadedSetting) {
  ut::Select(MainForm->MainPage, MainForm->HomeSht);
  // Changed while another tab is open, so the return to the editor has something to replace.
  YosouSetteiCur = DistinctSetting();
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  // The standard setting is loaded again, shown on all five pages and taken as the snapshot.
  const YosouSettei standard = StandardYosouSettei();
  EXPECT_EQ(YosouSetteiCur, standard);
  EXPECT_EQ(YosouSetteiSnap, standard);
  for (int slot = 1; slot <= kScenarioSlots; ++slot) {
    SCOPED_TRACE(slot);
    const YosouSlot& rules = standard.Slot[static_cast<std::size_t>(slot - 1)];
    EXPECT_EQ(On<ui::TComboBox>(slot, "NRotationBox").ItemIndex(), rules.NRotation);
    EXPECT_EQ(On<ui::TCheckBox>(slot, "MSueashiChk").Checked(), rules.MShisu[kShisuSueashi]);
    // The value button is the counterpart of the rank button, so it is ticked whenever the mode is
    // not kJuniAtaiRanks.
    EXPECT_EQ(On<ui::TRadioButton>(slot, "NAtaiBtn").Checked(), rules.NJuniAtai != kJuniAtaiRanks);
  }
}

TEST_F(ScenarioPagesTest, APressOnAScenarioPageTakesTheFocusToThePages) {
  auto& box = On<ui::TComboBox>(4, "CJoukenBox6");
  // The list box takes the focus first, so that the change checked below can only come from the
  // press on the sheet.
  box.SetFocus();
  ut::MouseDown(tab->ScenarioSheet(4), 500, 560);
  EXPECT_EQ(MainForm->ActiveControl, &tab->MKShirushiPage);
}

}  // namespace
