/*
 * A modal dialog that registers a horse on the watch list with a rank and a comment.
 * ShowNeraiumaForm hands the horse and a registering callback to the form, fills in what an
 * existing record holds, and shows it. The decide button builds a NeraiumaRecord and passes it to
 * the callback, whose result becomes the dialog's result and so the function's return value.
 */
#include "home/windows/neraiuma_form.h"

#include <memory>

#include "core/dates.h"
#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "store/watch_file.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// In the order of the items in NeraidoBox, so the item index selects the rank; RankItem is the way
// back.
constexpr const char* kRanks[] = {"Ｓ", "Ａ", "Ｂ", "Ｃ"};

int RankItem(const std::string& rank) {
  if (rank == "Ｓ") return 0;
  if (rank == "Ａ") return 1;
  if (rank == "Ｃ") return 3;
  // Ｂ and unknown or empty ranks all give item 2, the dialog's own default.
  return 2;
}

// Comments are padded with blanks when registered. Without this they would fill the edit, whose
// length is limited to 60.
std::string TrimBlanksRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

TNeraiumaForm::TNeraiumaForm() : ui::TForm("TNeraiumaForm") {
  Caption = "狙い馬にコメントを付けて登録";
  BorderStyle = ui::bsDialog;
  Color = ui::clGreen;
  SetClientWidth(530);
  SetClientHeight(66);
  CommentEdit.Hint = "狙い馬にコメントを添付できます。";
  CommentEdit.ShowHint = true;
  CommentEdit.MaxLength = 60;
  CommentEdit.ImeMode = ui::imOpen;
  CommentEdit.Font.Name = "ＭＳ ゴシック";
  CommentEdit.SetBounds(8, 8, 454, 21);
  ClearBtn.Caption = "クリア";
  ClearBtn.Hint = "コメントをクリアします。";
  ClearBtn.ShowHint = true;
  ClearBtn.SetBounds(468, 7, 54, 23);
  ClearBtn.OnClick = [this] {
    CommentEdit.SetText("");
    FocusIfVisible(CommentEdit);
  };
  neraidoLbl_.SetCaption("狙い度");
  neraidoLbl_.Font.Color = ui::clWhite;
  neraidoLbl_.Transparent = true;
  neraidoLbl_.Left = 8;
  neraidoLbl_.Top = 40;
  NeraidoBox.Style = ui::csDropDownList;
  for (const char* item : {" Ｓ ", " Ａ ", " Ｂ ", " Ｃ"}) NeraidoBox.Items.Add(item);
  NeraidoBox.SetItemIndex(2);
  NeraidoBox.Hint = "狙い馬の重要度を設定できます。";
  NeraidoBox.ShowHint = true;
  NeraidoBox.SetBounds(56, 37, 60, 21);
  NeraidoBox.OnCloseUp = [this] { FocusIfVisible(CommentEdit); };
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  TojiruBtn.SetBounds(300, 36, 90, 24);
  KetteiBtn.Caption = "狙い馬に登録";
  KetteiBtn.Default = true;
  KetteiBtn.SetBounds(396, 36, 126, 24);
  // This button has no fixed ModalResult, unlike the closing one, because the result depends on
  // whether the registration succeeds.
  KetteiBtn.OnClick = [this] { KetteiBtnClick(); };
  OnShow = [this] {
    CenterOnActiveWindow(*this);
    KeepOnScreen(*this);
    FocusIfVisible(CommentEdit);
  };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FocusIfVisible(CommentEdit); };
}

void TNeraiumaForm::KetteiBtnClick() {
  NeraiumaRecord r;
  // Only a key of exactly 16 characters counts as a race; otherwise the record is marked as having
  // none.
  r.raceKey = Horse.raceKey.size() == 16 ? Horse.raceKey : kNeraiumaNoRace;
  r.horseId = Horse.horseId;
  r.name = sys::SjisSafeLeft(Horse.name, 18);
  // The first two bytes, or fewer when the text is shorter; an empty text stays empty.
  r.sex = Horse.sexAge.substr(0, std::min<std::size_t>(2, Horse.sexAge.size()));
  const int item = NeraidoBox.ItemIndex();
  // Item 3 gives Ｃ, and so does an index outside the list, such as -1 for no selection.
  r.rank = kRanks[item >= 0 && item <= 2 ? item : 3];
  r.comment = CommentEdit.Text() + std::string(60, ' ');
  // A refused or failed registration closes the dialog as cancelled, so
  // that its opener does not confirm a registration that was not written.
  ModalResult = Register && Register(r) ? ui::mrOk : ui::mrCancel;
}

bool ShowNeraiumaForm(const NeraiumaCandidate& horse,
                      const std::function<bool(const NeraiumaRecord&)>& registerRecord) {
  auto form = std::make_unique<TNeraiumaForm>();
  form->Horse = horse;
  form->Register = registerRecord;
  // Looked up by horse and race key; when a record is found, its comment and rank replace the
  // empty field and the default Ｂ.
  if (const auto existing = FindNeraiumaRecord(YosouDir, TodayYear, horse.horseId, horse.raceKey)) {
    form->CommentEdit.SetText(TrimBlanksRight(existing->comment));
    form->NeraidoBox.SetItemIndex(RankItem(existing->rank));
  }
  std::string caption = "狙い馬にコメントを付けて登録 - " + NormalizeName(horse.name);
  // A position of 0 or less adds no placing to the caption.
  if (horse.position > 0) caption += "（" + ZenkakuBelow10(horse.position) + "着）";
  form->Caption = caption;
  return form->ShowModal() == ui::mrOk;
}

}  // namespace tavrin
