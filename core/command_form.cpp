/*
 * Shows the palette and hands back the choice as one letter in the shared CommandKey. The
 * constructor walks kCommandButtons to place each button and bind its handler. A click stores the
 * letter in that handler, and the button's ModalResult ends the modal loop; a letter key goes
 * through FormKeyDown, which stores it and calls Close itself. FormShow empties CommandKey first,
 * so what RunCommandPalette returns belongs to the current showing.
 */
#include "core/command_form.h"

#include <string_view>

#include "core/sub_windows.h"
#include "core/window_placement.h"

namespace tavrin {

namespace {

// The keys that pick a command: the letters of the command buttons.
constexpr std::string_view kCommandLetters = "ABCDEFGHIJKMNOPQRSTUWXYZ";

// Holds pointers to members instead of objects, so that one constant table serves every form made;
// the constructor applies them to its own instance.
struct CommandButton {
  ui::TButton TCommandForm::*button;
  void (TCommandForm::*click)();
  int left;
  int top;
  const char* caption;
  const char* hint;
};

// Buttons are 129 wide, so the left column ends at 133, three pixels before the right one, which
// ends at 265 inside the 268-pixel client area.
constexpr int kLeftColumn = 4, kRightColumn = 136;
constexpr int kRowTop = 4, kRowStep = 26;

// Buttons are 23 high, which leaves 3 pixels between rows. Row(11) is 4 + 26 * 11 = 290, and that
// row ends at 313, just above the first label at 316.
constexpr int Row(int i) { return kRowTop + kRowStep * i; }

// The letter in a caption, the one its click handler stores and the entry in kCommandLetters have
// to agree; a new or changed command needs all three.
const CommandButton kCommandButtons[] = {
    {&TCommandForm::NeraiumaBtn, &TCommandForm::NeraiumaBtnClick, kLeftColumn, Row(0),
     "ホーム・狙い馬（H）", "ホーム画面の狙い馬を見ます。"},
    {&TCommandForm::OpenBtn, &TCommandForm::OpenBtnClick, kLeftColumn, Row(1),
     "出馬表を開く（O）", "出馬表を開きます。メイン画面・出馬表ページの「開く」ボタンと同様です。"},
    {&TCommandForm::AllYosouBtn, &TCommandForm::AllYosouBtnClick, kLeftColumn, Row(2),
     "１日ぶん予想する（A）", "読み込んでいる出馬表の日、１日ぶんの予想をします。"},
    {&TCommandForm::MKYosouBtn, &TCommandForm::MKYosouBtnClick, kLeftColumn, Row(3),
     "予想設定を作成（Z）", "予想設定を作成・編集します。"},
    {&TCommandForm::ShuushiBtn, &TCommandForm::ShuushiBtnClick, kLeftColumn, Row(4),
     "収支を見る（M）", "馬券収支の詳細を見ます。"},
    {&TCommandForm::SeisekiBtn, &TCommandForm::SeisekiBtnClick, kLeftColumn, Row(5),
     "競走成績を見る（S）", "競走成績の詳細を見ます。"},
    {&TCommandForm::UmaBtn, &TCommandForm::UmaBtnClick, kLeftColumn, Row(6),
     "競走馬を見る（U）", "競走馬の詳細を見ます。"},
    {&TCommandForm::KishuBtn, &TCommandForm::KishuBtnClick, kLeftColumn, Row(7),
     "騎手を見る（K）", "騎手の詳細を見ます。"},
    {&TCommandForm::ChouBtn, &TCommandForm::ChouBtnClick, kLeftColumn, Row(8),
     "調教師を見る（C）", "調教師の詳細を見ます。"},
    {&TCommandForm::BunsekiBtn, &TCommandForm::BunsekiBtnClick, kLeftColumn, Row(9),
     "データを分析する（B）", "データを色々な角度から分析します。"},
    {&TCommandForm::SetteiBtn, &TCommandForm::SetteiBtnClick, kLeftColumn, Row(10),
     "各種設定（X）", "「タヴリン」を使う上での、各種設定をします。"},
    {&TCommandForm::HomepageBtn, &TCommandForm::HomepageBtnClick, kLeftColumn, Row(11),
     "公式サイトへ（W）",
     "「タヴリン」のホームページ、また、JRA-VAN、競馬道OnLine、のホームぺージへ行くために、"
     "ブラウザを開きます。"},
    {&TCommandForm::TokubetsuBtn, &TCommandForm::TokubetsuBtnClick, kRightColumn, Row(0),
     "取り消し馬を確認（T）",
     "出走取消馬を確認できます。週初めに配信される「特別登録馬の出馬表」を読み込んでいる際には、"
     "その想定出走メンバーを変更できます。"},
    {&TCommandForm::YosouBtn, &TCommandForm::YosouBtnClick, kRightColumn, Row(1),
     "予想する（Y）", "読み込んでいる出馬表レースの予想をします。"},
    {&TCommandForm::ShisuBtn, &TCommandForm::ShisuBtnClick, kRightColumn, Row(2),
     "指数を見る（N）", "読み込んでいる出馬表レースの、各出走馬の指数を見ます。"},
    {&TCommandForm::OddsBtn, &TCommandForm::OddsBtnClick, kRightColumn, Row(3),
     "オッズ・調教を見る（D）", "読み込んでいる出馬表のオッズ・調教・馬体重・コメントなどを見ます。"},
    {&TCommandForm::RaceBtn, &TCommandForm::RaceBtnClick, kRightColumn, Row(4),
     "レース展開を分析（R）", "読み込んでいる出馬表レースの展開を分析します。"},
    {&TCommandForm::CourseBtn, &TCommandForm::CourseBtnClick, kRightColumn, Row(5),
     "レースコースを分析（E）", "読み込んでいる出馬表レースのコースを分析します。"},
    {&TCommandForm::KakoBtn, &TCommandForm::KakoBtnClick, kRightColumn, Row(6),
     "過去１０年の傾向（I）", "読み込んでいる出馬表レースの、過去１０年の傾向を分析します。"},
    {&TCommandForm::TaisenBtn, &TCommandForm::TaisenBtnClick, kRightColumn, Row(7),
     "対戦成績を見る（F）", "読み込んでいる出馬表レースの、出走馬どうしの対戦成績を見ます。"},
    {&TCommandForm::InsatsuBtn, &TCommandForm::InsatsuBtnClick, kRightColumn, Row(8),
     "競馬新聞を印刷（P）", "読み込んでいる出馬表レースの、競馬新聞を作成して印刷します。"},
    {&TCommandForm::OldJravanBtn, &TCommandForm::OldJravanBtnClick, kRightColumn, Row(9),
     "旧JRA-VAN生成（J）", "古い競馬ソフトウェアのための「旧JRA-VANデータ」を生成します。"},
    {&TCommandForm::GameBtn, &TCommandForm::GameBtnClick, kRightColumn, Row(10),
     "ゲーム（G）",
     "大勢でペーパーオーナーゲームを楽しむことができます。また、お気に入りの競走馬や騎手などの"
     "登録もできます。"},
    {&TCommandForm::QuitBtn, &TCommandForm::ShuryouBtnClick, kRightColumn, Row(11),
     "タヴリンを終了（Q）", "「タヴリン」を終了します。"},
};

void SetupLabel(ui::TLabel& label, int top, const char* caption) {
  label.Left = 8;
  label.Top = top;
  label.Transparent = true;
  label.Font.Color = ui::clWhite;
  label.SetCaption(caption);
}

}  // namespace

TCommandForm::TCommandForm() : ui::TForm("TCommandForm") {
  Caption = "コマンド";
  BorderStyle = ui::bsDialog;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  SetClientWidth(268);
  SetClientHeight(346);
  ShowHint = true;
  // Lets the form see a key before the focused button does; without it FormKeyDown would miss
  // letters typed while a button has the focus.
  KeyPreview = true;
  for (const CommandButton& c : kCommandButtons) {
    ui::TButton& b = this->*c.button;
    b.SetBounds(c.left, c.top, 129, 23);
    b.Caption = c.caption;
    b.Hint = c.hint;
    b.ShowHint = true;
    // A non-zero ModalResult closes a modal form after the click, so the handlers only store a
    // letter.
    b.ModalResult = ui::mrOk;
    // The member pointer is copied into the closure. The captured this stays valid because the
    // button is itself a member of the form.
    b.OnClick = [this, click = c.click] { (this->*click)(); };
  }
  SetupLabel(Label1, 316, "（カッコ）内のキーを押しても");
  SetupLabel(Label2, 331, "コマンドを実行できます");
  TojiruBtn.SetBounds(196, 320, 69, 23);
  TojiruBtn.Caption = "閉じる";
  // Default answers Enter and Cancel answers Esc. The button has no click handler, so CommandKey
  // stays empty.
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  // With the focus starting here, Enter or Space pressed right after opening closes the palette
  // without choosing a command.
  ActiveControl = &TojiruBtn;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
}

void TCommandForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  ShowHelpIfOpen();
  // FormKeyDown closes the window on any key while CommandKey is filled, so a letter left from the
  // last showing would end this one at the first key and be returned again.
  CommandKey.clear();
}

void TCommandForm::FormActivate() { Repaint(); }

void TCommandForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  // Virtual-key codes of letters equal their ASCII capitals, so the shift state plays no part. The
  // bound guards the narrowing to char: 0x141 would otherwise turn into 0x41, "A".
  if (key < 0x80 && kCommandLetters.find(static_cast<char>(key)) != std::string_view::npos) {
    CommandKey = std::string(1, static_cast<char>(key));
    // A key set to 0 counts as handled, so the focused control does not act on it too.
    key = 0;
  }
  if (!CommandKey.empty()) Close();
}

// This handler and those below store the letter shown in their button's caption and leave the
// closing to its ModalResult.
void TCommandForm::NeraiumaBtnClick() { CommandKey = "H"; }
void TCommandForm::OpenBtnClick() { CommandKey = "O"; }
void TCommandForm::AllYosouBtnClick() { CommandKey = "A"; }
void TCommandForm::MKYosouBtnClick() { CommandKey = "Z"; }
void TCommandForm::ShuushiBtnClick() { CommandKey = "M"; }
void TCommandForm::SeisekiBtnClick() { CommandKey = "S"; }
void TCommandForm::UmaBtnClick() { CommandKey = "U"; }
void TCommandForm::KishuBtnClick() { CommandKey = "K"; }
void TCommandForm::ChouBtnClick() { CommandKey = "C"; }
void TCommandForm::BunsekiBtnClick() { CommandKey = "B"; }
void TCommandForm::SetteiBtnClick() { CommandKey = "X"; }
void TCommandForm::HomepageBtnClick() { CommandKey = "W"; }
void TCommandForm::TokubetsuBtnClick() { CommandKey = "T"; }
void TCommandForm::YosouBtnClick() { CommandKey = "Y"; }
void TCommandForm::ShisuBtnClick() { CommandKey = "N"; }
void TCommandForm::OddsBtnClick() { CommandKey = "D"; }
void TCommandForm::RaceBtnClick() { CommandKey = "R"; }
void TCommandForm::CourseBtnClick() { CommandKey = "E"; }
void TCommandForm::KakoBtnClick() { CommandKey = "I"; }
void TCommandForm::TaisenBtnClick() { CommandKey = "F"; }
void TCommandForm::InsatsuBtnClick() { CommandKey = "P"; }
void TCommandForm::OldJravanBtnClick() { CommandKey = "J"; }
void TCommandForm::GameBtnClick() { CommandKey = "G"; }
void TCommandForm::ShuryouBtnClick() { CommandKey = "Q"; }

std::string RunCommandPalette() {
  TCommandForm form;
  // The modal result is not looked at: a click ends with mrOk but a letter key ends through Close,
  // so only CommandKey tells a choice from a cancel in both cases.
  form.ShowModal();
  return CommandKey;
}

void ResetCommandGlobals() { CommandKey.clear(); }

}  // namespace tavrin
