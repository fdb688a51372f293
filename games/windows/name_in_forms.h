// The two name dialogs of the game page: "ゲームファイル名入力" for a game and
// "チーム名入力" for a team. Each shows a preset in its name field (at most 20
// bytes) and closes with modal result 1 on "決定" (Enter), 2 on "閉じる"
// (Esc); "消去" empties the field.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// What a name dialog was closed with: its modal result and the field's text
// as typed.
struct NameInAnswer {
  int result = 0;
  std::string text;
};

class TNameInForm : public ui::TForm {
 public:
  TNameInForm(const char* className, const char* caption, const char* heading, const char* editName,
              const char* const (&help)[3]);

  ui::TLabel HeadingLbl{this, "HeadingLbl"};
  ui::TEdit NameEdit;
  ui::TLabel HelpLbl[3] = {{this, "Label1"}, {this, "Label2"}, {this, "Label3"}};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};

  std::string Preset;

  void FormShow();
  void ClearBtnClick();
};

class TGameInForm : public TNameInForm {
 public:
  TGameInForm();
};

class TTeamInForm : public TNameInForm {
 public:
  TTeamInForm();
};

// The preset names of the dialogs, set by their openers.
inline std::string GameInName, TeamInName;

// Shows the game (team) dialog modally with GameInName (TeamInName) in its
// field, repaints the main window afterwards and releases it.
NameInAnswer AskGameName();
NameInAnswer AskTeamName();

}  // namespace tavrin
