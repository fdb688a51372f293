// The search dialogs and their name searches on a small store: which horses,
// breeding horses, jockeys and trainers a text finds, in which order, how a
// row is picked, how a closed dialog leaves the pick, the limits and their
// messages, and the new-horse entry.
#include "explorers/windows/search_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/dates.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "explorers/search_hits.h"
#include "games/windows/entry.h"
#include "store/layouts_master.h"
#include "store/record_builder.h"
#include "sys/text.h"
#include "tests/app/program_fixture.h"
#include "tests/explorers/jockey_records.h"
#include "tests/store/stored_record.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

// A fixed-width name without its padding, as UTF-8.
std::string Trimmed(std::string name) {
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // The half-width blanks go first; a full-width blank in front of them would otherwise not be at
  // the end and would stay.
  return TrimRightZen(name);
}

// The names of entries.
std::vector<std::string> Names(const std::vector<std::string>& entries, size_t width) {
  std::vector<std::string> names;
  // The entry is cut to the name's width before trimming, as the code follows directly and would
  // otherwise remain in the text.
  for (const std::string& e : entries) names.push_back(Trimmed(e.substr(0, width)));
  return names;
}

// The first four digits of the id also serve as the birth year, so 2024100001 is born on 1 April
// 2024 and counts as a two-year-old in 2026.
std::string Uma(const std::string& id, const std::string& name, char sex = '1') {
  return RecordBuilder("UM").Set(UM::KettoNum, id).SetZen(UM::Bamei, name).Set(UM::BirthDate, id.substr(0, 4) + "0401")
      .Set(UM::SexCD, std::string(1, sex)).Build();
}

// No birth year is set, so the dialog shows such a horse with 生年不明.
std::string Hansyoku(const std::string& number, const std::string& name, char sex) {
  return RecordBuilder("HN").Set(HN::HansyokuNum, number).SetZen(HN::Bamei, name).Set(HN::SexCD, std::string(1, sex))
      .Build();
}

// A del of "1" marks a withdrawn trainer, which a search for active persons leaves out.
std::string Trainer(const std::string& code, const std::string& name, const char* del = "0") {
  return RecordBuilder("CH").Set(CH::ChokyosiCode, code).SetZen(CH::ChokyosiName, name).Set(CH::DelKubun, del).Build();
}

// The program on 13 December 2026 with a few horses, breeding horses,
// jockeys and trainers in the store.
class SearchTest : public StartedProgramTest {
 protected:
  // The years in the horse ids are chosen around the age limits of the search. Seen from 2026,
  // 2024 gives age 2, 2023 gives 3, 2010 gives 16 and 2009 gives 17.
  void SetUp() override {
    StartedProgramTest::SetUp();
    Clock = [] { return ClockTime{2026, 12, 13, 10, 0, 0, 0}; };
    UpdateNowStamp();
    UIReady = true;
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
             {"2024100001", "ウエスト"},     {"2024100002", "ウヴァロフ"},   {"2024100003", "ウイング"},
             {"2024100004", "ウアー"},       {"2023100001", "ウイングスリー"}, {"2010100001", "ウイングロウ"},
             {"2009100001", "ウイングオールド"}, {"2024100005", "エイト"},   {"2024100006", "ＡＢＣ"}})
      test::Store(Uma(id, name));
    test::Store(Uma("2024100007", "ウイングメア", '2'));
    test::Store(Hansyoku("1000000001", "サンデーストリーム", '1'));
    test::Store(Hansyoku("1000000002", "サンデーピース", '1'));
    test::Store(Hansyoku("2000000003", "サンデーマリー", '2'));
    test::Store(Hansyoku("2000000004", "ダンスオブザムーン", '2'));
    RecordBuilder katsu = test_jockeys::Jockey("01001", "勝　航");
    RecordBuilder koshiro = test_jockeys::Jockey("01002", "勝　幸四郎");
    // One withdrawn jockey shares the character 勝 with two active ones, so the searches with and
    // without withdrawn persons differ by exactly this name.
    koshiro.Set(KS::DelKubun, "1");
    test_jockeys::FileJockeys("2026", {katsu.Build(), koshiro.Build(), test_jockeys::Jockey("01003", "今川　勝史").Build(),
                                       test_jockeys::Jockey("05339", "Ｆ．ラモール").Build()});
    // The trainers are filed under 2025 alone, while the clock says 2026, so finding them needs
    // the step back to last year's file.
    FileTrainers("2025", {Trainer("01001", "梅沢　和雄"), Trainer("01002", "松枝　栄", "1")});
  }
  // The records are joined without a separator and written as the whole file, so a second call for
  // a year replaces its trainers rather than adding to them. The folder has to exist before the
  // file is written.
  static void FileTrainers(const std::string& year, const std::vector<std::string>& records) {
    const std::string path = YearFilePath(JraDataDir, "CH", year);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    std::string all;
    for (const std::string& r : records) all += r;
    ASSERT_TRUE(sys::WriteWholeFile(path, all));
  }
};

TEST_F(SearchTest, EachSearchFindsItsKindByPartOfTheName) {
  using V = std::vector<std::string>;
  // The width is that of the name at the start of an entry: 18 bytes for horses, 36 for breeding
  // horses and 20 for persons, with two bytes for a full-width character.
  struct Case {
    const char* name;
    std::function<KensakuResult()> search;
    size_t width;
    V found;
  };
  const Case cases[] = {
      {"horses by the start of the name, ウ before ヴ before エ", [] { return GUmaInKensaku("ウ", 4); }, 18,
       {"ウアー", "ウイング", "ウイングオールド", "ウイングスリー", "ウイングメア", "ウイングロウ", "ウヴァロフ", "ウエスト"}},
      {"two-year-olds only", [] { return GUmaInKensaku("ウイング", 0); }, 18, {"ウイング", "ウイングメア"}},
      {"three-year-olds only", [] { return GUmaInKensaku("ウイング", 1); }, 18, {"ウイングスリー"}},
      {"older horses: aged 16 included, 17 not", [] { return GUmaInKensaku("ウイング", 2); }, 18, {"ウイングロウ"}},
      {"all up to 15 (and 16)", [] { return GUmaInKensaku("ウイング", 3); }, 18,
       {"ウイング", "ウイングスリー", "ウイングメア", "ウイングロウ"}},
      {"all ages down to the oldest year folder", [] { return GUmaInKensaku("ウイング", 4); }, 18,
       {"ウイング", "ウイングオールド", "ウイングスリー", "ウイングメア", "ウイングロウ"}},
      {"a text from the middle of a name finds nothing", [] { return GUmaInKensaku("イング", 4); }, 18, {}},
      {"half-width katakana find nothing", [] { return GUmaInKensaku("ｳｲﾝｸﾞ", 4); }, 18, {}},
      {"a full-width Latin name from its own file", [] { return GUmaInKensaku("ＡＢ", 4); }, 18, {"ＡＢＣ"}},
      {"sires and broodmares as one list", [] { return GShubobaInKensaku("サンデー", 0); }, 36,
       {"サンデーストリーム", "サンデーピース", "サンデーマリー"}},
      {"sires only", [] { return GShubobaInKensaku("サンデー", 1); }, 36, {"サンデーストリーム", "サンデーピース"}},
      {"broodmares only", [] { return GShubobaInKensaku("サンデー", 2); }, 36, {"サンデーマリー"}},
      {"a kanji anywhere in a jockey's name, withdrawn ones too",
       [] { return GPersonInKensaku(PersonFile::kKishu, "勝", false); }, 20,
       {"今川　勝史", "勝　幸四郎", "勝　航"}},
      {"active jockeys only", [] { return GPersonInKensaku(PersonFile::kKishu, "勝", true); }, 20,
       {"今川　勝史", "勝　航"}},
      {"family and given name typed without the blank", [] { return GPersonInKensaku(PersonFile::kKishu, "勝航", false); },
       20, {}},
      {"a character whose bytes straddle two others is not found",
       [] { return GPersonInKensaku(PersonFile::kKishu, "宴", false); }, 20, {}},
      {"trainers from last year's file when this year has none",
       [] { return GPersonInKensaku(PersonFile::kChou, "栄", false); }, 20, {"松枝　栄"}},
      {"an empty text finds nothing", [] { return GPersonInKensaku(PersonFile::kChou, "", false); }, 20, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KensakuResult r = c.search();
    std::vector<std::string> expected;
    for (const std::string& name : c.found) expected.push_back(name);
    EXPECT_EQ(Names(r.entries, c.width), expected);
    EXPECT_FALSE(r.tooMany);
  }
  // Entries carry the code after the fixed-width name.
  const KensakuResult horses = GUmaInKensaku("ウアー", 4);
  ASSERT_EQ(horses.entries.size(), 1u);
  // 18 bytes of name and 10 of registration number make 28. The dialogs need the code at this
  // fixed place to know which horse a row stands for.
  EXPECT_EQ(horses.entries[0].size(), 28u);
  EXPECT_EQ(horses.entries[0].substr(18), "2024100004");
  const KensakuResult jockeys = GPersonInKensaku(PersonFile::kKishu, "ラモール", false);
  ASSERT_EQ(jockeys.entries.size(), 1u);
  // Six full-width characters are 12 bytes, so 8 blanks fill the name up to 20 before the five
  // digits of the code.
  EXPECT_EQ(jockeys.entries[0], "Ｆ．ラモール        05339");
}

// ヴ has a character code behind the rest of the basic katakana, so a plain comparison would put ウヴ
// after ウエ. The sort must treat it as standing between ウ and エ. For the two ウヴァ entries the names
// are equal and the code decides, 0 before 1.
TEST(SortKensakuTbl, VuSortsAmongUAndEqualNamesByCode) {
  std::vector<std::string> entries = {"ウエ　2", "ウヴァ1", "ウヴ　3", "ウウ　4", "ウイ　5", "ウヴァ0"};
  SortKensakuTbl(entries);
  std::vector<std::string> shown;
  for (const std::string& e : entries) shown.push_back(e);
  EXPECT_EQ(shown, (std::vector<std::string>{"ウイ　5", "ウウ　4", "ウヴ　3", "ウヴァ0", "ウヴァ1", "ウエ　2"}));
}

TEST_F(SearchTest, ALimitCutsTheScanAndSaysSo) {
  // 1001 sires named alike, and one broodmare: the male files alone pass
  // the limit, so no broodmare is listed.
  for (int n = 0; n <= 1000; ++n) {
    const std::string number = std::to_string(1000000000 + n);
    test::Store(Hansyoku(number, "サンデー", '1'));
  }
  // Kind 0 reads sires and broodmares. The result must be flagged as cut and hold exactly the
  // limit, not one entry more.
  const KensakuResult shuboba = GShubobaInKensaku("サンデー", 0);
  EXPECT_TRUE(shuboba.tooMany);
  EXPECT_EQ(shuboba.entries.size(), kPersonKensakuMax);
  // Fourteen bytes are the seven characters of サンデーマリー, the broodmare that a search with the same
  // text finds when the limit is not reached.
  for (const std::string& e : shuboba.entries) EXPECT_NE(e.substr(0, 14), "サンデーマリー");

  std::vector<std::string> trainers;
  for (int n = 0; n <= 1000; ++n) trainers.push_back(Trainer(std::to_string(10000 + n), "調教　師"));
  // This gives 2026 a file of its own, so the search no longer steps back to 2025. The 1001
  // trainers in it are one more than the limit.
  FileTrainers("2026", trainers);
  const KensakuResult chou = GPersonInKensaku(PersonFile::kChou, "調", true);
  EXPECT_TRUE(chou.tooMany);
  EXPECT_EQ(chou.entries.size(), kPersonKensakuMax);

  // The trainer dialog tells it in the plain message box and lists the
  // first thousand.
  std::vector<std::string> told;
  ut::ModalScript script;
  script.Then("TGChouInForm", [&](ui::TForm& form) {
    auto& f = static_cast<TGChouInForm&>(form);
    ut::EnterText(f.ChoumeiEdit, "調");
    // The message box opens during this click, so the script's second step runs before the next
    // line. The list is then checked with the message already answered.
    ut::Click(f.KensakuBtn);
    EXPECT_EQ(f.ChoumeiLst.Items.Count(), 1000);
    EXPECT_EQ(f.KensakuTbl.size(), 1000u);
    ut::Click(f.TojiruBtn);
  });
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) told.push_back(line->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  // The dialog was closed without a pick, so nothing may come back although the list was full.
  EXPECT_FALSE(PickChouWithDialog({}).has_value());
  EXPECT_EQ(told, std::vector<std::string>{"該当調教師が多すぎて表示できません。キーワードを絞ってください。"});
}

TEST_F(SearchTest, FiveThousandHorsesAtMostAndTheDialogSaysSo) {
  std::string file;
  // The ids run from 2024200000 to 2024205000, which is 5001 horses and one more than the limit.
  for (int n = 0; n <= 5000; ++n) file += Uma(std::to_string(2024200000 + n), "ウマ");
  const std::string path = UMFilePath(JraDataDir, "2024", "UU");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, file));
  const KensakuResult r = GUmaInKensaku("ウマ", 4);
  EXPECT_TRUE(r.tooMany);
  EXPECT_EQ(r.entries.size(), kUmaKensakuMax);
  // Read from the last record: the first record stored is left out.
  EXPECT_EQ(r.entries.back().substr(18), "2024205000");

  ut::ModalScript script;
  script.Then("TGUmaInForm", [](ui::TForm& form) {
    auto& f = static_cast<TGUmaInForm&>(form);
    ut::EnterText(f.BameiEdit, "ウマ");
    ut::Click(f.KensakuBtn);
    EXPECT_EQ(f.BameiLst.Items.Count(), 5000);
    ut::Click(f.TojiruBtn);
  });
  std::vector<std::string> told;
  // The horse dialog reports through TPrintForm and not through the message box of the trainer
  // dialog. The two text lines are copied while that window is open.
  script.Then("TPrintForm", [&](ui::TForm& form) {
    told = {MsgLine1, MsgLine2};
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  PickUmaWithDialog({});
  EXPECT_EQ(told, (std::vector<std::string>{"該当馬が多すぎて全馬の表示はできません。", "キーワードをお絞りください。"}));
}

TEST_F(SearchTest, ARowIsPickedByASecondClickOrADoubleClick) {
  struct Case {
    const char* name;
    std::function<void(TGKishuInForm&)> act;
    std::optional<std::string> picked;  // name, UTF-8
  };
  const Case cases[] = {
      {"a second click on the same row",
       [](TGKishuInForm& f) {
         ut::Select(f.KishumeiLst, 1);
         ut::Select(f.KishumeiLst, 1);
       },
       "勝　航"},
      {"a double click",
       [](TGKishuInForm& f) {
         ut::Select(f.KishumeiLst, 0);
         ut::DblClick(f.KishumeiLst);
       },
       "今川　勝史"},
      {"clicks on two rows pick nothing; closing leaves no pick",
       [](TGKishuInForm& f) {
         ut::Select(f.KishumeiLst, 0);
         ut::Select(f.KishumeiLst, 1);
         ut::Click(f.TojiruBtn);
       },
       std::nullopt},
      {"blank rows pick nothing",
       [](TGKishuInForm& f) {
         ut::Select(f.KishumeiLst, 5);
         ut::Select(f.KishumeiLst, 5);
         ut::DblClick(f.KishumeiLst);
         EXPECT_TRUE(f.Visible);
         ut::CloseByTitleBar(f);
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A leftover name is planted, so an empty PickedName at the end proves that closing without a
    // pick cleared it.
    PickedName = "前の騎手";
    ut::ModalScript script;
    script.Then("TGKishuInForm", [&](ui::TForm& form) {
      auto& f = static_cast<TGKishuInForm&>(form);
      EXPECT_EQ(f.KishumeiEdit.Text(), "");
      EXPECT_EQ(f.KishumeiLst.Items.Count(), 29);
      // Index 1 is "全騎手", the choice the dialog opens with; index 0 is "現役騎手".
      EXPECT_EQ(f.SeirekiBox.ItemIndex(), 1);
      ut::EnterText(f.KishumeiEdit, "勝");
      ut::Click(f.KensakuBtn);
      ASSERT_EQ(f.KishumeiLst.Items.Count(), 29);
      EXPECT_EQ(f.KishumeiLst.Items[2], "勝　航             1969年生 美浦");
      EXPECT_EQ(f.KishumeiLst.Items[3], " ");
      // "現役騎手" searches again at once without the withdrawn jockey.
      ut::Select(f.SeirekiBox, 0);
      EXPECT_EQ(f.KishumeiLst.Items[1], "勝　航             1969年生 美浦");
      c.act(f);
    });
    SearchDialogLook look;
    look.Caption = "騎手を選択";
    const std::optional<SearchPick> pick = PickKishuWithDialog(look);
    EXPECT_EQ(script.Pending(), 0u);
    if (c.picked) {
      ASSERT_TRUE(pick.has_value());
      EXPECT_EQ(Trimmed(pick->Name), *c.picked);
      // The pick keeps its name padded to the full 20 bytes, as in the entry, so a caller that
      // shows or compares it must trim it first.
      EXPECT_EQ(pick->Name.size(), 20u);
      EXPECT_EQ(pick->Code.size(), 5u);
    } else {
      EXPECT_FALSE(pick.has_value());
      EXPECT_EQ(PickedName, "");
    }
  }
}

TEST_F(SearchTest, TheHorseDialogGivesTheSexAndTheBreedingDialogItsKind) {
  struct Case {
    const char* name;
    std::function<std::optional<SearchPick>()> show;
    const char* formClass;
    const char* text;
    int row;
    const char* code;
    const char* sex;
  };
  // Row 3 is ウイングメア only when ウイングオールド, aged 17, is listed before it, so the horse dialog has to
  // open on all ages. The breeding dialogs get kind 1 for sires and 2 for broodmares and leave the
  // sex empty.
  const Case cases[] = {
      {"a colt", [] { return PickUmaWithDialog({}); }, "TGUmaInForm", "ウイング", 0, "2024100003", "牡"},
      {"a filly", [] { return PickUmaWithDialog({}); }, "TGUmaInForm", "ウイング", 3, "2024100007", "牝"},
      {"a broodmare", [] { return PickShubobaWithDialog({}, 2); }, "TGShubobaInForm", "サンデー", 0, "2000000003", ""},
      {"a sire", [] { return PickShubobaWithDialog({}, 1); }, "TGShubobaInForm", "サンデー", 1, "1000000002", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ut::ModalScript script;
    script.Then(c.formClass, [&](ui::TForm& form) {
      auto& f = static_cast<TKensakuForm&>(form);
      ut::EnterText(f.NameEdit, c.text);
      // The Return key has to start the search just as the button does, with the key press sent to
      // the form itself.
      ut::PressKey(f, ui::VK_RETURN);
      ut::Select(f.NameLst, c.row);
      ut::Select(f.NameLst, c.row);
    });
    const std::optional<SearchPick> pick = c.show();
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->Code, c.code);
    EXPECT_EQ(pick->Sex, c.sex);
  }
}

// Rows with the same name are ordered by code, not by the order of storing: the horses go in as
// 2024, 2019, 2012 and are listed as 2012, 2019, 2024. The row picked must then deliver the code
// of exactly that horse or person.
TEST_F(SearchTest, HitsOfOneNameAreToldApartByWhatTheirRecordsSay) {
  // Three horses named ファイン (a filly, a colt, a gelding of other years
  // and stables) and one whose name only begins so; two sires of one name;
  // three jockeys of one name and three trainers of one name, of other
  // years and affiliations.
  const auto fine = [](const std::string& id, char sex, const std::string& trainer) {
    // No birth date is set, yet the rows show a year, so it has to come from the first four digits
    // of the registration number.
    return RecordBuilder("UM").Set(UM::KettoNum, id).SetZen(UM::Bamei, "ファイン").Set(UM::SexCD, std::string(1, sex))
        .SetZen(UM::ChokyosiRyakusyo, trainer).Build();
  };
  test::Store(fine("2024101001", '2', "池田健一"));
  test::Store(fine("2019101002", '1', "梅沢"));
  test::Store(fine("2012101003", '3', ""));
  test::Store(Uma("2023101004", "ファインメロディー"));
  // Together with the サンデーストリーム from SetUp, which has no birth year, this makes three sires of one
  // name.
  for (const auto& [number, year] : {std::pair<const char*, const char*>{"1000000011", "1986"}, {"1000000012", "2005"}})
    test::Store(RecordBuilder("HN").Set(HN::HansyokuNum, number).SetZen(HN::Bamei, "サンデーストリーム")
                    .Set(HN::SexCD, "1").Set(HN::BirthYear, year).Build());
  std::vector<std::string> jockeys, trainers;
  // The affiliation code decides the last word of a row: 1 is 美浦, 2 栗東, 3 地方 and 4 外国, while 0
  // adds nothing. A birth date of zeros reads as 生年不明.
  for (const auto& [code, birth, tozai] : {std::tuple<const char*, const char*, const char*>{"01101", "19900611", "2"},
                                          {"01102", "19851013", "1"},
                                          {"01103", "00000000", "3"}})
    jockeys.push_back(test_jockeys::Jockey(code, "松本　大輔").Set(KS::BirthDate, birth).Set(KS::TozaiCD, tozai).Build());
  test_jockeys::FileJockeys("2026", jockeys);
  for (const auto& [code, birth, tozai] : {std::tuple<const char*, const char*, const char*>{"01201", "19640208", "1"},
                                          {"01202", "19730613", "4"},
                                          {"01203", "19591023", "0"}})
    trainers.push_back(RecordBuilder("CH").Set(CH::ChokyosiCode, code).SetZen(CH::ChokyosiName, "松本　隆")
                           .Set(CH::DelKubun, "0").Set(CH::BirthDate, birth).Set(CH::TozaiCD, tozai).Build());
  FileTrainers("2026", trainers);
  struct Case {
    const char* name;
    std::function<std::optional<SearchPick>()> show;
    const char* formClass;
    const char* text;
    // Breeding horses get 26 bytes in the row, though their name takes 36 in the entry; the other
    // kinds show 18.
    std::size_t nameWidth;  // of the name the rows show before the details
    std::vector<std::pair<std::string, std::string>> rows;  // name, details
    const char* pickedCode;  // of the second row
  };
  const Case cases[] = {
      {"horses",
       [] { return PickUmaWithDialog({}); },
       "TGUmaInForm",
       "ファイン",
       18,
       {{"ファイン", "2012年生 ｾﾝ"},
        {"ファイン", "2019年生 牡 梅沢"},
        {"ファイン", "2024年生 牝 池田健一"},
        {"ファインメロディー", "2023年生 牡"}},
       "2019101002"},
      {"breeding horses (one born in a year not known)",
       [] { return PickShubobaWithDialog({}, 1); },
       "TGShubobaInForm",
       "サンデーストリーム",
       26,
       {{"サンデーストリーム", "生年不明 牡"}, {"サンデーストリーム", "1986年生 牡"}, {"サンデーストリーム", "2005年生 牡"}},
       "1000000011"},
      {"jockeys (one born in a year not known)",
       [] { return PickKishuWithDialog({}); },
       "TGKishuInForm",
       "松本",
       18,
       {{"松本　大輔", "1990年生 栗東"}, {"松本　大輔", "1985年生 美浦"}, {"松本　大輔", "生年不明 地方"}},
       "01102"},
      {"trainers (one of no known affiliation)",
       [] { return PickChouWithDialog({}); },
       "TGChouInForm",
       "松本",
       18,
       {{"松本　隆", "1964年生 美浦"}, {"松本　隆", "1973年生 外国"}, {"松本　隆", "1959年生"}},
       "01202"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> rows;
    ut::ModalScript script;
    script.Then(c.formClass, [&](ui::TForm& form) {
      auto& f = static_cast<TKensakuForm&>(form);
      ut::EnterText(f.NameEdit, c.text);
      ut::Click(f.KensakuBtn);
      // The loop is bounded by the entries found and not by the lines of the list, which is filled
      // up with blank rows.
      for (int i = 0; i < static_cast<int>(f.KensakuTbl.size()); ++i) {
        const std::string& row = f.NameLst.Items[i];
        // The details start one blank behind the name. The start is held within the row, since
        // substr throws when it is asked to begin past the end.
        rows.emplace_back(Trimmed(row.substr(0, c.nameWidth)), row.substr(std::min(c.nameWidth + 1, row.size())));
      }
      ut::Select(f.NameLst, 1);
      ut::Select(f.NameLst, 1);
    });
    const std::optional<SearchPick> pick = c.show();
    EXPECT_EQ(rows, c.rows);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->Code, c.pickedCode);
  }
}

// An empty text and a search without a hit give different advice. A third line appears when the
// box had narrowed the search, because the same text may be found among all horses or all jockeys.
TEST_F(SearchTest, ASearchThatListsNothingSaysWhatToType) {
  struct Case {
    const char* name;
    std::function<std::optional<SearchPick>()> show;
    const char* formClass;
    std::function<void(TKensakuForm&)> search;
    std::vector<std::string> lines;  // UTF-8
  };
  // The returned function keeps the pointer and not a copy of the text, so it must be given a
  // literal or something else that outlives the case.
  const auto typed = [](const char* text) {
    return [text](TKensakuForm& f) {
      ut::EnterText(f.NameEdit, text);
      ut::Click(f.KensakuBtn);
    };
  };
  const Case cases[] = {
      {"a horse search without a text", [] { return PickUmaWithDialog({}); }, "TGUmaInForm", typed(""),
       {"馬名（最初の何文字かでもＯＫです）を入れて、", "「検索」ボタンをお押しください。"}},
      {"a horse from the middle of its name", [] { return PickUmaWithDialog({}); }, "TGUmaInForm", typed("イング"),
       {"該当する馬は見つかりませんでした。", "馬名は最初の文字から入力してください。"}},
      {"a horse among the two-year-olds only", [] { return PickUmaWithDialog({}); }, "TGUmaInForm",
       [](TKensakuForm& f) {
         ut::EnterText(f.NameEdit, "ウイングスリー");
         // Changing the box repeats the search by itself, so no button is pressed here. ウイングスリー is
         // three years old and falls out of the two-year-olds.
         ut::Select(static_cast<TGUmaInForm&>(f).BareiBox, 0);
       },
       {"該当する馬は見つかりませんでした。", "馬名は最初の文字から入力してください。",
        "「全馬（全馬齢）」から検索すると見つかるかもしれません。"}},
      {"a breeding horse", [] { return PickShubobaWithDialog({}, 2); }, "TGShubobaInForm", typed("サンデース"),
       {"該当する馬は見つかりませんでした。", "馬名は最初の文字から入力してください。"}},
      {"a trainer without a text", [] { return PickChouWithDialog({}); }, "TGChouInForm", typed(""),
       {"調教師名（苗字か名前。一部でもＯＫです）を入れて、", "「検索」ボタンをお押しください。"}},
      {"a withdrawn jockey among the active ones", [] { return PickKishuWithDialog({}); }, "TGKishuInForm",
       [](TKensakuForm& f) {
         ut::EnterText(f.NameEdit, "幸四郎");
         ut::Select(static_cast<TGKishuInForm&>(f).SeirekiBox, 0);
       },
       {"該当する騎手は見つかりませんでした。", "苗字のみ、もしくは名前のみで検索してください。",
        "「全騎手」から検索すると見つかるかもしれません。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ut::ModalScript script;
    script.Then(c.formClass, [&](ui::TForm& form) {
      auto& f = static_cast<TKensakuForm&>(form);
      c.search(f);
      // The hint fills the visible list while KensakuTbl stays empty. Picks depend on an entry
      // behind the row, which is why clicking the hint has no effect.
      EXPECT_TRUE(f.KensakuTbl.empty());
      ASSERT_GE(f.NameLst.Items.Count(), 29);
      for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(f.NameLst.Items[static_cast<int>(i)], c.lines[i]);
      EXPECT_EQ(f.NameLst.Items[static_cast<int>(c.lines.size())], " ");
      // The hint's rows pick nothing.
      ut::Select(f.NameLst, 0);
      ut::Select(f.NameLst, 0);
      ut::DblClick(f.NameLst);
      EXPECT_TRUE(f.Visible);
      ut::CloseByTitleBar(f);
    });
    EXPECT_FALSE(c.show().has_value());
    EXPECT_EQ(script.Pending(), 0u);
  }
}

TEST_F(SearchTest, TheCallersLookDressesTheDialog) {
  SearchDialogLook look;
  look.Caption = "種牡馬を選択";
  look.Hint = "リストを２回クリックすると種牡馬を選択できます。";
  look.HintShift = -7;
  ut::ModalScript script;
  script.Then("TGShubobaInForm", [](ui::TForm& form) {
    auto& f = static_cast<TGShubobaInForm&>(form);
    EXPECT_EQ(f.Caption, "種牡馬を選択");
    EXPECT_EQ(f.InfoLbl.Caption, "リストを２回クリックすると種牡馬を選択できます。");
    // The shift of -7 is added to the label's own position, so without it the label would stand at
    // 42.
    EXPECT_EQ(f.InfoLbl.Left, 35);
    // The second argument of PickShubobaWithDialog has to reach the search as its kind before the
    // user types anything.
    EXPECT_EQ(HNKensakuKubun, 1);
    ut::Click(f.TojiruBtn);
  });
  EXPECT_FALSE(PickShubobaWithDialog(look, 1).has_value());
  EXPECT_EQ(script.Pending(), 0u);
}

// The input holds the button result (1 accepted, 2 closed), the name, a two-digit year and the
// sex. The year becomes four digits and six blanks, as wide as a registration number. ２４ and ２０
// give 2024 and 2020; ９９ gives 1999, as 2099 would lie ahead of the clock's 2026.
TEST_F(SearchTest, TheNewHorseButtonTakesTheNewHorseDialogsEntries) {
  struct Case {
    const char* name;
    NewUmaInput input;
    bool closes;
    const char* pickedName;
    const char* code;
    const char* sex;
  };
  const Case cases[] = {
      {"a filly born two years ago", {1, "シンウマ　", "２４年", "牝馬"}, true, "シンウマ", "2024      ", "牝"},
      {"sex unknown", {1, "シンウマ", "２４年", "不明"}, true, "シンウマ", "2024      ", "？"},
      {"a gelding", {1, "シンウマ", "２０年", "ｾﾝ馬"}, true, "シンウマ", "2020      ", "ｾﾝ"},
      {"99 in this century is the last one", {1, "シンウマ", "９９年", "牡馬"}, true, "シンウマ", "1999      ", "牡"},
      {"closed: the search stays open", {2, "シンウマ", "２４年", "牡馬"}, false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string handedOver;
    // The fake refers to the locals of this case, so it must be replaced or cleared before they
    // are gone. It also records the name it is given.
    GamesEntry.ShowNewUmaInForm = [&](const std::string& bamei, ui::TForm& over) {
      handedOver = bamei;
      EXPECT_EQ(over.ClassName(), "TGUmaInForm");
      return c.input;
    };
    ut::ModalScript script;
    script.Then("TGUmaInForm", [&](ui::TForm& form) {
      auto& f = static_cast<TGUmaInForm&>(form);
      EXPECT_TRUE(f.ShinbaBtn.Visible);
      ut::EnterText(f.BameiEdit, "シンウマ　");
      ut::Click(f.ShinbaBtn);
      if (!c.closes) {
        // A closed new-horse dialog must not end the search, so the search window is still there
        // and has to be closed by hand.
        EXPECT_TRUE(f.Visible);
        ut::Click(f.TojiruBtn);
      }
    });
    SearchDialogLook look;
    look.Shinba = true;
    const std::optional<SearchPick> pick = PickUmaWithDialog(look);
    // The typed text ends in a full-width blank, which must be gone before the name is handed
    // over.
    EXPECT_EQ(handedOver, "シンウマ");
    if (c.closes) {
      ASSERT_TRUE(pick.has_value());
      EXPECT_EQ(pick->Name, c.pickedName);
      EXPECT_EQ(pick->Code, c.code);
      EXPECT_EQ(pick->Sex, c.sex);
    } else {
      EXPECT_FALSE(pick.has_value());
    }
  }
  // This drops the last fake, whose captured locals no longer exist, and leaves the entry without
  // a dialog for the check below.
  GamesEntry = {};
  // Without the game's dialog the button leaves the search open.
  ut::ModalScript script;
  script.Then("TGUmaInForm", [](ui::TForm& form) {
    auto& f = static_cast<TGUmaInForm&>(form);
    // With no dialog behind the entry, the click must be ignored: calling an empty std::function
    // would throw.
    ut::Click(f.ShinbaBtn);
    EXPECT_TRUE(f.Visible);
    ut::Click(f.TojiruBtn);
  });
  SearchDialogLook look;
  look.Shinba = true;
  EXPECT_FALSE(PickUmaWithDialog(look).has_value());
}

}  // namespace
}  // namespace tavrin
