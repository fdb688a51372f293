/*
 * Lays out the set-up chooser in the constructor and leaves the user's answer in the global
 * SetupKind. The texts go in first, because each memo's height is measured from its lines; a
 * running top then places the rows, the group box, the bottom line and finally the window's own
 * height. A size button stores its kind in its click handler and ends the modal loop through its
 * ModalResult, and RunJVSetup reads both.
 */
#include "store/windows/setup_form.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/settings.h"
#include "core/window_placement.h"
#include "store/setup_plan.h"

namespace tavrin {
namespace {

constexpr int kButtonLeft = 12, kMemoLeft = 176, kWidth = 640;
constexpr char kStartHint[] = "セットアップを開始するには、ボタンをお押しください。";

void Fill(ui::TMemo& memo, std::initializer_list<const char*> lines) {
  memo.ReadOnly = true;
  for (const char* line : lines) memo.Lines.Add(line);
}

// The height that shows all of a memo's lines, each wrapped at the memo's
// width, with a line to spare for the host's own wrapping.
int WholeTextHeight(ui::TMemo& memo) {
  // Only the memo's lines, font and width are read, so these must be set before the call. At a
  // width of 452 the usable width is 436, and a line measuring 900 pixels counts as (900 + 435) /
  // 436 = 3 rows; an empty line still counts as one.
  constexpr int kPadding = 8;       // inside the memo's frame, across and down
  constexpr int kLineSpacing = 14;  // a 12-pixel font's line
  ui::TBitmap measure(1, 1);
  ui::TCanvas& canvas = measure.Canvas();
  canvas.Font = memo.Font;
  // The lower bound of 1 keeps the division below from a zero or negative divisor when the memo is
  // no wider than its padding.
  const int usable = std::max(memo.Width - 2 * kPadding, 1);
  int rows = 1;
  for (const std::string& line : memo.Lines.Items()) rows += std::max(1, (canvas.TextWidth(line) + usable - 1) / usable);
  return rows * kLineSpacing + kPadding;
}

}  // namespace

TJVSetupForm::TJVSetupForm() : ui::TForm("TJVSetupForm") {
  Caption = "JRA-VAN初期データ全取り込み（セットアップ）";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  KeyPreview = true;
  SetClientWidth(kWidth);
  struct Row {
    ui::TButton& button;
    ui::TLabel& label;
    ui::TMemo& memo;
    const char* caption;
    void (TJVSetupForm::*click)();
  };
  const Row rows[] = {{SaishouBtn, SaishouLbl, SaishouMemo, "最小セットアップ", &TJVSetupForm::SaishouBtnClick},
                      {JuunenBtn, JuunenLbl, JuunenMemo, "１０年セットアップ", &TJVSetupForm::JuunenBtnClick},
                      {FullBtn, FullLbl, FullMemo, "フルセットアップ", &TJVSetupForm::FullBtnClick}};
  Fill(SaishouMemo, {"予想に必要な過去２年ぶんのデータを取得します。今後の予想をおこなうには充分なデータ量です。",
                     "取り込みの時間は、データの量とお使いのパソコン環境によります。（血統表画面は10年セットアップ以上で利用可）",
                     "ハードディスクの空き容量は２Ｇバイト以上必要です。あとから、１０年・フルセットアップへ移行することもできます。"});
  Fill(JuunenMemo, {"過去10年ぶんのデータを取得します。過去５年程の予想は、フルセットアップと同等の予想が可能です。",
                    "迷った場合、このセットアップをお薦めします。",
                    "ハードディスクの空き容量は４Ｇバイト以上必要です。あとからフルセットアップへ移行することもできます。"});
  Fill(FullMemo, {"1986年以降の全てのデータを取得します。時間はかかりますが１度だけおこなえばOKですので",
                  "お時間のある場合、こちらを推奨します。過去レースの検証、懐かしの馬たちのデータ閲覧も全て可能です。",
                  "ハードディスクの空き容量は８Ｇバイト以上必要です。"});
  Fill(SugoshiMemo, {"セットアップには時間がかかります。お手数お掛けします。",
                     "「Ｅｓｃ」キーを押すと、いつでもセットアップを「一時停止」できます。パソコンのパワーを他のことに使いたいときには、",
                     "「一時停止」をして他の作業が終わったら、再開なさってください。"});
  // Each description box as tall as its whole text; the rows follow one another.
  int top = 12;
  for (const Row& row : rows) {
    row.button.SetBounds(kButtonLeft, top + 18, 152, 33);
    row.button.Caption = row.caption;
    row.button.ModalResult = 1;
    // click is copied into the handler because rows is local to the constructor and gone by the
    // time a button is pressed.
    row.button.OnClick = [this, click = row.click] { (this->*click)(); };
    row.label.SetBounds(kMemoLeft, top, kWidth - kMemoLeft - 12, 15);
    row.label.SetCaption(kStartHint);
    // The height stays 0 until the width is set, since the wrapping depends on the width. A first
    // memo at the minimum of 66 puts the next row at 12 + 18 + 66 + 12 = 108.
    row.memo.SetBounds(kMemoLeft, top + 18, kWidth - kMemoLeft - 12, 0);
    row.memo.Height = std::max(WholeTextHeight(row.memo), 66);
    top += 18 + row.memo.Height + 12;
  }
  SugoshiGrp.Caption = "セットアップ中の過ごし方について";
  SugoshiMemo.SetBounds(8, 18, kWidth - 2 * kButtonLeft - 16, 0);
  SugoshiMemo.Height = std::max(WholeTextHeight(SugoshiMemo), 70);
  // The memo sits 18 below the group's top, so the extra 26 leaves 8 under it.
  SugoshiGrp.SetBounds(kButtonLeft, top, kWidth - 2 * kButtonLeft, SugoshiMemo.Height + 26);
  top += SugoshiGrp.Height + 6;
  EscLbl.SetBounds(kButtonLeft, top, 300, 15);
  EscLbl.SetCaption("「Esc」キーを利用してください");
  // Closing without a choice; Esc does the same (FormKeyDown).
  CancelBtn.Caption = "キャンセル";
  CancelBtn.ModalResult = ui::mrCancel;
  CancelBtn.SetBounds(kWidth - kButtonLeft - 100, top, 100, 25);
  SetClientHeight(top + 25 + 12);
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
}

void TJVSetupForm::FormShow() {
  CenterOnActiveWindow(*this);
  // RunJVSetup stores SetupKind + 93 while a run is unfinished, so an interrupted set-up matches
  // none of these levels.
  const bool smallerDone = JVSetupLevel == 1 || JVSetupLevel == 3 || JVSetupLevel == 4 || JVSetupLevel == 6;
  ActiveControl = smallerDone ? static_cast<ui::TControl*>(&JuunenBtn) : &SaishouBtn;
}

void TJVSetupForm::FormActivate() { Repaint(); }

void TJVSetupForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  // SetupKind keeps its earlier value here, so the caller has to test the modal result before
  // using it.
  if (key == ui::VK_ESCAPE) Close();
}

void TJVSetupForm::SaishouBtnClick() { SetupKind = kSetupMinimal; }
void TJVSetupForm::FullBtnClick() { SetupKind = kSetupFull; }
void TJVSetupForm::JuunenBtnClick() { SetupKind = kSetupTenYear; }

}  // namespace tavrin
