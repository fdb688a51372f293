// The user's own marks and comments on the prediction page: the mark picker
// "予想印" and the comment dialog "コメント", both created for one use at a
// click on the page and released after it. They work on runner c =
// YosouRowOrder[SelUma] and its card row CardOrder[c]; what they change is
// saved with the race's prediction at once.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

// The comment dialog keeps at most this many bytes, whole characters.
inline constexpr int kCommentMaxBytes = 60;
// A comment as the dialog stores it: cut to maxBytes without splitting a
// double-byte character; a lead byte left alone at the end is dropped.
std::string WholeCharacterText(const std::string& text, std::size_t maxBytes);
// The two lines of the comment column: up to 30 bytes, 29 when byte 30
// would split a double-byte character, then the next up to 30 bytes, again
// whole characters.
std::pair<std::string, std::string> YCommentLines(const std::string& comment);

class TYUserForm : public ui::TForm {
 public:
  // The picker for runner row runner (1..RunnerCount).
  explicit TYUserForm(std::int32_t runner);

  ui::TListBox ShirushiLst{this, "ShirushiLst"};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TButton HimoBtn{this, "HimoBtn"};

  // The item of the last selection; a click on it applies it.
  int LastShirushiIndex = 8;

  void FormShow();
  void ShirushiLstClick();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void FormMouseDown(ui::TMouseButton button);
  void ClearBtnClick();
  void HimoBtnClick();
  // The selected item's mark becomes the runner's user mark ("…" none).
  void ApplyUserShirushi();

 private:
  std::int32_t runner_;
};

class TYCommentForm : public ui::TForm {
 public:
  explicit TYCommentForm(std::int32_t runner);

  ui::TEdit CommentEdit{this, "CommentEdit"};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};

  void FormShow();
  void ClearBtnClick();

 private:
  std::int32_t runner_;
};

// A click in the user-mark column: the picker at the mouse for row SelUma,
// then the flag of user marks, the row order, the ticket source, the
// summary line, the one-day grid's cell and the saved prediction brought up
// to date.
void ShowYUser();
// A click in the comment column: the last column switched to comments, the
// dialog for row SelUma; "決定" stores the text and saves the prediction.
void ShowYComment();

}  // namespace tavrin
