// The ticket window: its layouts, its horse lists, the stake field, the
// total and the line limit it shares with the bracket-quinella dialog.
#include <gtest/gtest.h>

#include "betting/windows/entry.h"
#include "betting/kaime_builder.h"
#include "betting/kaime_checks.h"
#include "betting/kaime_form_shared.h"
#include "betting/windows/wakuren_form.h"
#include "prediction/mark_state.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/betting/windows/kaime_form_fixture.h"

namespace tavrin {
namespace {

const std::vector<std::string> kStakeRefused = {"金額欄が「0」か、数字以外の文字が", "入力されています。修正してください。"};

TEST_F(KaimeFormTest, StakesAreWholePositiveNumbersOfFiveDigitsAtMost) {
  KaimeTanka = "3";
  const struct {
    const char* field;
    const char* stored;  // nullptr: refused
  } cases[] = {{"", "3"},        {"12", "12"},       {"99999", "99999"}, {" 7", "7"},
               {"5abc", nullptr}, {"-5", nullptr},  {"0", nullptr},     {"00", nullptr},
               {"１", nullptr},   {"1.5", nullptr}, {"+5", nullptr},    {"abc", nullptr}};
  ShowForm();
  PickKind(kTansho);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const std::vector<std::string> before = KaimeSaveLst;
    Form().UmaLst1.ClearSelection();
    Click(0, {3});
    if (c.stored) {
      Add(c.field);
      ASSERT_EQ(KaimeSaveLst.size(), before.size() + 3);
      EXPECT_EQ(KaimeSaveLst[KaimeSaveLst.size() - 2], c.stored);
      EXPECT_EQ(Form().KakekinEdit.Text(), "");
    } else {
      EXPECT_EQ(MessageShownBy([&] { Add(c.field); }), kStakeRefused);
      EXPECT_EQ(KaimeSaveLst, before);
      EXPECT_EQ(Form().KakekinEdit.Text(), c.field);
    }
  }
}

TEST_F(KaimeFormTest, TheTotalOfStakesPastTwoBillionIsShownWhole) {
  OpenRace(18);
  KaimeBox = 1;
  ShowForm();
  PickKind(kSanrentan);
  for (int i = 0; i < 5; ++i) {
    ut::Click(Form().SounagashiBtn1);
    Add("99999");  // 4896 points each
  }
  EXPECT_EQ(KaimeGoukei, 5LL * 4896 * 99999);
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…244797552,000円");
  Form().Close();
  ShowForm();  // read back from the file
  EXPECT_EQ(KaimeGoukei, 5LL * 4896 * 99999);
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…244797552,000円");
}

// The list filled up to `lines` lines with a ticket of the race.
void FillList(TKaimeForm& form, int lines) {
  while (form.KaimeLst.Items.Count() < lines) form.KaimeLst.Items.Add("x");
}

// The window counts its lines after the addition; the bracket dialog counts
// tickets of two lines and refuses only once the list is full.
TEST_F(KaimeFormTest, LineLimitsOfTheWindowAndTheBracketDialog) {
  OpenRace(12);
  const char* const kWindowFull = "すでに30000行以上の買い目が入力されています。";
  const char* const kWindowPast = "この買い目を加えると30000行を超えます。";
  const char* const kDialogFull = "すでに30000通りの買い目が入力されています。";
  const struct {
    const char* name;
    bool dialog;
    int lines;            // before; a ticket adds two
    const char* refusal;  // first message line; nullptr: added
  } cases[] = {{"window, room for one", false, kKaimeLineLimit - 2, nullptr},
               {"window, one line short", false, kKaimeLineLimit - 1, kWindowPast},
               {"window, full", false, kKaimeLineLimit, kWindowFull},
               {"dialog, past the window's limit", true, kKaimeLineLimit, nullptr},
               {"dialog, one line short", true, kWakurenLineLimit - 1, nullptr},
               {"dialog, full", true, kWakurenLineLimit, kDialogFull}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KaimeBox = 0;
    ShowForm();
    (void)FillList(Form(), c.lines);
    const std::size_t saved = KaimeSaveLst.size();
    std::vector<std::string> shown;
    ut::ModalScript script;
    if (c.dialog) {
      script.Then("TWakurenForm", [&](ui::TForm& f) {
        auto& w = static_cast<TWakurenForm&>(f);
        ut::Select(w.WakuLst1, 2);
        ut::Select(w.WakuLst2, 4);
        if (!c.refusal) {
          ut::Click(w.TsuikaBtn);
        } else {
          shown = MessageShownBy([&] { ut::Click(w.TsuikaBtn); });
          ut::CloseByTitleBar(f);
        }
      });
      ut::Click(Form().WakuBtn);
    } else {
      PickKind(kTansho);
      Form().UmaLst1.ClearSelection();
      Click(0, {4});
      if (!c.refusal) ut::Click(Form().TsuikaBtn);
      else shown = MessageShownBy([&] { ut::Click(Form().TsuikaBtn); });
    }
    EXPECT_EQ(KaimeSaveLst.size(), saved + (c.refusal ? 0 : 3));
    EXPECT_EQ(Form().KaimeLst.Items.Count(), c.lines + (c.refusal ? 0 : 2));
    if (c.refusal) {
      ASSERT_EQ(shown.size(), 3u);
      EXPECT_EQ(shown[0], c.refusal);
      EXPECT_EQ(shown[2], "流しやボックスをご利用ください。");
    }
    Form().Close();
    sys::DeleteFile(KaimeFilePath());
  }
}

TEST_F(KaimeFormTest, HeadersFollowTheBetTypeAndMode) {
  const struct {
    int kind, formation, box, multi, runners;
    const char *h1, *h2, *h3, *caption;
  } cases[] = {
      {kTansho, 0, 0, 0, 10, "１着馬", "", "", ""},
      {kFukusho, 0, 0, 0, 8, "３着以内馬", "", "", ""},
      {kFukusho, 0, 0, 0, 7, "２着以内馬", "", "", ""},
      {kUmaren, 1, 0, 0, 10, "１着馬", "２着馬", "", "フォーメーション"},
      {kSanrentan, 1, 0, 0, 10, "１着馬", "２着馬", "３着馬", "フォーメーション"},
      {kWide, 0, 1, 0, 10, "ボックス(18頭まで)", "", "", "ボックス"},
      {kUmaren, 0, 0, 0, 10, "軸馬(複数可)", "相手馬", "", "流し"},
      {kUmatan, 0, 0, 1, 10, "１着馬(軸or相手)", "２着馬(軸or相手)", "", "マルチ"},
      {kSanrenpuku, 0, 0, 0, 10, "軸馬１(複数可)", "軸馬２(空…軸１頭)", "相手馬", "流し"},
      {kSanrentan, 0, 0, 0, 10, "１着軸(複数可)", "２着軸(空…軸１頭)", "相手馬", "流し"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + c.h1);
    OpenRace(c.runners);
    KaimeFormation = static_cast<std::uint8_t>(c.formation);
    KaimeBox = static_cast<std::uint8_t>(c.box);
    KaimeMulti = static_cast<std::uint8_t>(c.multi);
    ShowForm();
    PickKind(c.kind);
    EXPECT_EQ(Form().Header(0), c.h1);
    EXPECT_EQ(Form().Header(1), c.h2);
    EXPECT_EQ(Form().Header(2), c.h3);
    EXPECT_EQ(Form().BoxLbl1.Caption, c.caption);
    EXPECT_EQ(Form().UmaLst2.Enabled, *c.h2 != 0);
    EXPECT_EQ(Form().UmaLst3.Enabled, *c.h3 != 0);
    EXPECT_EQ(KaimeShuruiSel, c.kind);
    Form().Close();
  }
}

TEST_F(KaimeFormTest, ScratchedRowsAndOtherListsAreLeftOutOfSelections) {
  IjouArr[4] = 1;
  IjouArr[6] = 2;
  ShowForm();
  PickKind(kSanrenpuku);
  EXPECT_EQ(Form().UmaLst2.Items[3], "４(出 走 取 消)");
  Click(0, {4, 1});
  EXPECT_EQ(Selected(0), std::vector<int>{1});
  Click(1, {2, 3});  // the second axis list keeps the newest
  EXPECT_EQ(Selected(1), std::vector<int>{3});
  ut::Click(Form().SounagashiBtn3);
  EXPECT_EQ(Selected(2), (std::vector<int>{2, 5, 7, 8, 9, 10}));
  PickKind(kUmaren);  // the axis and the second axis stay, the partners go
  EXPECT_EQ(Selected(0), std::vector<int>{1});
  EXPECT_EQ(Selected(1), std::vector<int>{3});
  EXPECT_TRUE(Selected(2).empty());
  KaimeFormation = 0;
  ut::MouseDown(Form().FormationLbl, 2, 2);  // formation on copies list 1 into list 2
  EXPECT_EQ(KaimeFormation, 1);
  EXPECT_EQ(Selected(1), (std::vector<int>{1, 3}));
  ut::MouseDown(Form().BoxChk, 2, 2);  // box turns formation off and empties list 2
  EXPECT_EQ(KaimeFormation, 0);
  EXPECT_TRUE(Form().BoxChk.Checked());
  EXPECT_TRUE(Selected(1).empty());
  EXPECT_EQ(Selected(0), std::vector<int>{1});
}

// Every switch of bet type or method keeps the picks that the new layout
// has room for: a list that the layout turns off lets go of its picks, the
// second axis of a wheel keeps its first, and a formation column that comes
// up empty starts with the picks of the column before it. What the lists
// show picked is what they hold and what "→" reads.
TEST_F(KaimeFormTest, EverySwitchKeepsThePicksItsLayoutHasRoomFor) {
  enum Switch { kByLabel, kByRadio, kMultiBox, kBoxBox, kFormationBox };
  struct Mode {
    int kind, formation, box, multi;
  };
  const struct {
    const char* name;
    Mode from;
    std::vector<int> picks[3];
    Switch by;
    int to;  // the bet type picked (kByLabel, kByRadio)
    std::vector<int> kept[3];
  } cases[] = {
      {"win to quinella", {kTansho, 0, 0, 0}, {{3}, {}, {}}, kByLabel, kUmaren, {{3}, {}, {}}},
      {"win to place", {kTansho, 0, 0, 0}, {{3}, {}, {}}, kByLabel, kFukusho, {{3}, {}, {}}},
      {"win to quinella by the radio button", {kTansho, 0, 0, 0}, {{3}, {}, {}}, kByRadio, kUmaren, {{3}, {}, {}}},
      {"quinella to quinella place", {kUmaren, 0, 0, 0}, {{1}, {3, 4}, {}}, kByLabel, kWide, {{1}, {3, 4}, {}}},
      {"quinella to trio wheel", {kUmaren, 0, 0, 0}, {{1}, {3, 4}, {}}, kByLabel, kSanrenpuku, {{1}, {3}, {}}},
      {"exacta to trifecta wheel", {kUmatan, 0, 0, 0}, {{1}, {2, 3}, {}}, kByLabel, kSanrentan, {{1}, {2, 3}, {}}},
      {"trio wheel to quinella", {kSanrenpuku, 0, 0, 0}, {{1}, {2}, {4, 5}}, kByLabel, kUmaren, {{1}, {2}, {}}},
      {"trifecta wheel to win", {kSanrentan, 0, 0, 0}, {{1}, {2}, {4}}, kByRadio, kTansho, {{1}, {}, {}}},
      {"exacta formation to trifecta formation", {kUmatan, 1, 0, 0}, {{1}, {2, 3}, {}}, kByLabel, kSanrentan,
       {{1}, {2, 3}, {2, 3}}},
      {"trio formation to trifecta formation", {kSanrenpuku, 1, 0, 0}, {{1}, {2}, {4}}, kByLabel, kSanrentan,
       {{1}, {2}, {4}}},
      {"quinella box to trifecta box", {kUmaren, 0, 1, 0}, {{1, 2, 5}, {}, {}}, kByLabel, kSanrentan,
       {{1, 2, 5}, {}, {}}},
      {"box on", {kUmaren, 0, 0, 0}, {{1}, {3, 4}, {}}, kBoxBox, 0, {{1}, {}, {}}},
      {"box off", {kUmaren, 0, 1, 0}, {{1, 2, 5}, {}, {}}, kBoxBox, 0, {{1, 2, 5}, {}, {}}},
      {"formation to box", {kSanrentan, 1, 0, 0}, {{1}, {2}, {4}}, kBoxBox, 0, {{1}, {}, {}}},
      {"formation on", {kSanrentan, 0, 0, 0}, {{1}, {2}, {4}}, kFormationBox, 0, {{1}, {1, 2}, {1, 2, 4}}},
      {"formation off", {kSanrentan, 1, 0, 0}, {{1}, {1, 2}, {1, 2, 4}}, kFormationBox, 0, {{1}, {2}, {4}}},
      {"multi on", {kUmatan, 0, 0, 0}, {{1}, {2}, {}}, kMultiBox, 0, {{1}, {2}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KaimeFormation = static_cast<std::uint8_t>(c.from.formation);
    KaimeBox = static_cast<std::uint8_t>(c.from.box);
    KaimeMulti = static_cast<std::uint8_t>(c.from.multi);
    ShowForm();
    PickKind(c.from.kind);
    for (int k = 0; k < 3; ++k) {
      Form().UmaLsts[k]->ClearSelection();
      for (int h : c.picks[k]) Click(k, {h});
    }
    switch (c.by) {
      case kByLabel: PickKind(c.to); break;
      case kByRadio: ut::Click(*Form().ShuruiBtns[c.to - 1]); break;
      case kMultiBox: ut::MouseDown(Form().MultiChk, 2, 2); break;
      case kBoxBox: ut::MouseDown(Form().BoxChk, 2, 2); break;
      case kFormationBox: ut::MouseDown(Form().FormationChk, 2, 2); break;
    }
    if (c.to != 0) {
      EXPECT_EQ(KaimeShuruiSel, c.to);
      EXPECT_TRUE(Form().ShuruiBtns[c.to - 1]->Checked());
    }
    const KaimePick read = KaimePickOf(Form());
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("list " + std::to_string(k + 1));
      EXPECT_EQ(Selected(k), c.kept[k]);
      EXPECT_EQ(Shown(k), c.kept[k]);
      EXPECT_EQ(read.cols[k], c.kept[k]);
    }
    Form().Close();
  }
}

// The bet type checked is the one the lists are laid out for and "→" reads,
// also for a settings value out of range.
TEST_F(KaimeFormTest, ABetTypeOutOfRangeIsShownAndHeldAsTheTrifecta) {
  KaimeShuruiSel = 0;
  ShowForm();
  EXPECT_TRUE(Form().SanrentanBtn.Checked());
  EXPECT_EQ(KaimeShuruiSel, kSanrentan);
  EXPECT_EQ(Form().Header(0), "１着軸(複数可)");
  EXPECT_EQ(KaimePickOf(Form()).kind, kSanrentan);
}

// In a formation each column holds the user's own picks: a pick or "全通り"
// in one column selects nothing in the later ones, so that the clicks meant
// for a later column are not taken as clicks on picks already there.
TEST_F(KaimeFormTest, AFormationColumnHoldsOnlyItsOwnPicks) {
  KaimeFormation = 1;
  ShowForm();
  PickKind(kSanrentan);
  Click(0, {1});
  Click(1, {2, 3});
  Click(2, {2, 3, 4, 5});
  EXPECT_EQ(Selected(0), std::vector<int>{1});
  EXPECT_EQ(Selected(1), (std::vector<int>{2, 3}));
  EXPECT_EQ(Selected(2), (std::vector<int>{2, 3, 4, 5}));
  Add("");
  ASSERT_GE(KaimeSaveLst.size(), 2u);
  EXPECT_EQ(KaimeSaveLst[1], "３連単フ01020401020302030405");
  EXPECT_EQ(ListLines()[0], "３連単:ﾌｫｰﾒｰｼｮﾝ[１着]１[２着]２,３[３着]２,３,４,５[6点]");
  ut::Click(Form().UmaClearBtn2);
  ut::Click(Form().UmaClearBtn3);
  ut::Click(Form().SounagashiBtn1);
  EXPECT_EQ(Selected(0).size(), 10u);
  EXPECT_TRUE(Selected(1).empty());
  EXPECT_TRUE(Selected(2).empty());
}

TEST_F(KaimeFormTest, HidingTheProgramsMarksKeepsTheSelections) {
  YosouZumi = true;
  ShirushiArr[2] = "◎";
  ShowForm();
  PickKind(kTansho);
  Click(0, {2});
  EXPECT_EQ(Form().UmaLst1.Items[1], "◎２ウマ2");
  ut::MouseDown(Form().HideLbl, 2, 2);
  EXPECT_EQ(Form().UmaLst1.Items[1], "２ウマ2");
  EXPECT_EQ(Selected(0), std::vector<int>{2});
  ut::MouseDown(Form().HideChk, 2, 2);
  EXPECT_EQ(Form().UmaLst1.Items[1], "◎２ウマ2");
}

TEST_F(KaimeFormTest, TicketsAreSavedAndShownAgainOnTheNextOpening) {
  RaceHondai = "有馬記念";
  RaceName = "有馬記念";
  ShowForm();
  EXPECT_EQ(Form().Caption, "任意の買い目を入力　中山11Ｒ 有馬記念");
  PickKind(kUmaren);
  Click(0, {3, 5});
  Click(1, {7});
  Add("2");
  PickKind(kTansho);  // the picks stay until cleared
  EXPECT_EQ(Selected(0), (std::vector<int>{3, 5}));
  ut::Click(Form().UmaClearBtn1);
  Click(0, {1});
  Add("10");
  const std::vector<std::string> shown = {"馬連:３流し５,７へ", "↑各200円", "馬連:５流し７へ", "↑各200円",
                                          "単勝:１ウマ1", "↑1,000円"};
  EXPECT_EQ(ListLines(), shown);
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…1,600円");
  EXPECT_TRUE(KaimeExists);
  const auto file = sys::ReadLines(KaimeFilePath());
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, (std::vector<std::string>{"101", "馬連　流03020507", "2", "", "馬連　流050107", "2", "",
                                             "単勝　01", "10", ""}));
  CloseKaime();
  EXPECT_EQ(KaimeOpen, 0);
  ShowForm();
  EXPECT_EQ(KaimeOpen, 1);
  EXPECT_EQ(ListLines(), shown);
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…1,600円");
}

TEST_F(KaimeFormTest, ARefusedSelectionAddsNothing) {
  ShowForm();
  PickKind(kUmaren);
  Click(0, {3});
  Click(1, {3});
  EXPECT_EQ(MessageShownBy([&] { Add("1"); }),
            (std::vector<std::string>{"無効な買い目（ゾロ目など）が選択されています。",
                                      "軸馬と相手馬は重ならないように選択してください。",
                                      "修正後、もう一度ボタンをお押しください。"}));
  EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
  EXPECT_FALSE(sys::FileExists(KaimeFilePath()));
  EXPECT_EQ(Form().KakekinEdit.Text(), "1");
}

// A file that fails to load is not written over, and a ticket refused for
// it does not stay in the window's list: the list shows what the file holds.
TEST_F(KaimeFormTest, ATicketRefusedForADamagedFileLeavesTheListAsTheFileIs) {
  const std::vector<std::string> lines = {"101", "単勝　03", "-5", "○", "単勝　05", "1", ""};
  ASSERT_TRUE(sys::ForceDirectories(KaimeFilePath().substr(0, KaimeFilePath().rfind('/'))));
  ASSERT_TRUE(sys::WriteLines(KaimeFilePath(), lines));
  const std::string bytes = *sys::ReadWholeFile(KaimeFilePath());
  const std::vector<std::string> told = MessageShownBy([&] { ShowForm(); });
  ASSERT_FALSE(told.empty());
  EXPECT_NE(told[0].find("読めない"), std::string::npos);
  const std::vector<std::string> shown = {"単勝:３ウマ3", "↑（読めない買い目）", "単勝:５ウマ5", "↑100円"};
  EXPECT_EQ(ListLines(), shown);
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…100円");
  PickKind(kTansho);
  Click(0, {1});
  const std::vector<std::string> refused = MessageShownBy([&] { Add("2"); });
  ASSERT_GE(refused.size(), 2u);
  EXPECT_NE(refused[1].find("書き込みません"), std::string::npos);
  EXPECT_EQ(ListLines(), shown);
  EXPECT_EQ(KaimeSaveLst, lines);
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…100円");
  EXPECT_EQ(*sys::ReadWholeFile(KaimeFilePath()), bytes);
  // Deleting is taken back as well.
  Form().KaimeLst.SetItemIndex(2);
  {
    ut::ModalScript script;
    script.Press("TKakuninForm", "HaiBtn");
    script.Then("TPrintForm", [](ui::TForm& form) { ut::Click(*form.Find<ui::TButton>("TojiruBtn")); });
    ut::Click(Form().DeleteBtn);
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(ListLines(), shown);
  EXPECT_EQ(KaimeSaveLst, lines);
  EXPECT_EQ(*sys::ReadWholeFile(KaimeFilePath()), bytes);
}

}  // namespace
}  // namespace tavrin
