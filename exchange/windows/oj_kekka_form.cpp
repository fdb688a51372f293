/*
 * Shows how an export run ended, working from the shared OldJravanResultLines and
 * OldJravanShortage. ShowOldJravanResult creates the window, has ShowLines fill the memo and the
 * bottom line, and then shows it modally. A press on the bottom line reads the same two variables
 * again to choose its explanation, so they must not change while the window is open.
 */
#include "exchange/windows/oj_kekka_form.h"

#include "core/message_windows.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "exchange/windows/old_jravan_form.h"
#include "exchange/old_jravan_run.h"

namespace tavrin {

TOJKekkaForm::TOJKekkaForm() : ui::TForm("TOJKekkaForm") {
  Caption = "旧JRA-VANデータ生成結果";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  SetClientWidth(478);
  SetClientHeight(453);

  KekkaMemo.ReadOnly = true;
  KekkaMemo.WordWrap = false;
  KekkaMemo.ScrollBars = ui::ssVertical;
  KekkaMemo.Color = ui::clWhite;
  KekkaMemo.Font.Name = "ＭＳ ゴシック";
  KekkaMemo.Font.Height = 15;
  KekkaMemo.Font.Color = ui::clWindowText;
  KekkaMemo.TabStop = false;
  KekkaMemo.SetBounds(8, 8, 462, 372);

  KekkaLbl.Transparent = true;
  KekkaLbl.Font.Style = ui::fsBold;
  KekkaLbl.Font.Color = ui::clYellow;
  KekkaLbl.Cursor = ui::crHandPoint;
  KekkaLbl.Hint = "ここをクリックすると「データ不足」についての説明を見ることができます。";
  KekkaLbl.ShowHint = true;
  KekkaLbl.Left = 8;
  KekkaLbl.Top = 390;

  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(180, 416, 118, 29);

  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  KekkaLbl.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { KekkaLblMouseDown(); };
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
}

void TOJKekkaForm::ShowLines() {
  KekkaMemo.Lines.Clear();
  for (const std::string& line : OldJravanResultLines) KekkaMemo.Lines.Add(line);
  // An empty run gets a hint in the memo instead of a result; the hint is not added to
  // OldJravanResultLines, so the bottom line is still worked out from an empty list.
  if (OldJravanResultLines.empty()) KekkaMemo.Lines.Add("(生成するデータはウィンドウ右側でチェックできます)");
  KekkaLbl.SetCaption(OJKekkaLine(OldJravanResultLines, OldJravanShortage));
}

void TOJKekkaForm::FormShow() {
  // Without an export window the position stays as it was; KeepOnScreen is applied in both cases.
  if (OldJravanForm) {
    const ui::TPoint at = CenteredOn(*OldJravanForm, Width, Height);
    Left = at.X;
    Top = at.Y;
  }
  KeepOnScreen(*this);
  FocusIfVisible(TojiruBtn);
}

void TOJKekkaForm::FormActivate() { Repaint(); }

// Explains one matter per press, tested in this order: unwritten archives, refused archives,
// missing data, and else a general text. A run with two unwritten archives, one refused and a
// shortage shows just the first message, naming the first unwritten archive. The emptiness tests
// also make the calls of front() valid.
void TOJKekkaForm::KekkaLblMouseDown() {
  const std::vector<std::string> unwritten = OldJravanUnwritten(OldJravanResultLines);
  const std::vector<std::string> refused = OldJravanRefused(OldJravanResultLines);
  if (!unwritten.empty()) {
    ShowMessage({"保存場所に書き込めなかったファイルがありました。", OJHozonDir + "/" + unwritten.front(),
                 "保存場所のフォルダがあるか、書き込めるかを", "お確かめのうえ、もう一度生成してください。",
                 "（「今週のデータを生成」は、書き込めなかった日から", "　もう一度生成します）"});
  } else if (!refused.empty()) {
    ShowMessage({"JRA-VANデータのファイルが壊れていたため、", "生成しなかったファイルがありました。",
                 OJHozonDir + "/" + refused.front(), "壊れたファイルは、この一覧の前にお知らせしました。",
                 "データを取り込み直してから、もう一度生成してください。",
                 "（「今週のデータを生成」は、生成しなかった日から", "　もう一度生成します）"});
  } else if (OldJravanShortage) {
    ShowMessage({"データ不足のレースがありました。", "大きな問題にはなりませんが、そのレースにつきましては",
                 "データが不足した状態で生成されています。", "JRA-VAN DataLab.を「フルセットアップ」することで",
                 "このデータ不足は、ほぼ全てなくなります。", "フルセットアップは、メイン画面右上のほうにあります",
                 "「設定」ページでおこなえます。", "（※「特別登録競走馬」は、地方・外国馬の競走馬データ",
                 "　がまだ取り込まれていませんので、フルセットアップでも", "　データが不足する場合があります。）"});
  } else {
    ShowMessage({"データ不足のレースがあった場合ここでお知らせします。", "JRA-VAN DataLab.を「フルセットアップ」することで",
                 "データ不足は、ほぼ全てなくなります。", "フルセットアップは、メイン画面右上のほうにあります",
                 "「設定」ページでおこなえます。"});
  }
}

void TOJKekkaForm::TojiruBtnClick() { Close(); }

void ShowOldJravanResult() {
  // The window lives on the stack, so it is released when this function returns, after the repaint
  // below.
  TOJKekkaForm form;
  form.DoCreate();
  form.ShowLines();
  form.ShowModal();
  // OldJravanForm is null when no export window is open.
  if (OldJravanForm) OldJravanForm->Repaint();
}

}  // namespace tavrin
