// The dialog "チームに新しい（JRA未登録の）競走馬を追加": a horse the store does
// not know yet, entered by name, birth year and sex for a team. The horse
// search dialog's "新馬" button opens it through the games entry routine.
#pragma once

#include <string>

#include "games/windows/entry.h"
#include "store/year_list.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

class TGNewUmaInForm : public ui::TForm {
 public:
  TGNewUmaInForm();

 private:
  ui::TLabel bameiLbl_{this, ""};     // "馬名"
  ui::TLabel seinenLbl_{this, ""};    // "生まれ"
  ui::TLabel seibetsuLbl_{this, ""};  // "性別"
  ui::TLabel noteLbl_{this, ""};

 public:
  ui::TEdit BameiEdit{this, "BameiEdit"};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TComboBox SeinenBox{this, "SeinenBox"};
  ui::TComboBox SeibetsuBox{this, "SeibetsuBox"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // The window it is centred on when shown; none centres it on the main
  // window.
  ui::TForm* Over = nullptr;

  void FormShow();
};

// The birth years offered: this year down to the oldest year of years, at
// least down to this year − 2, each as its last two digits in full-width
// digits and "年".
std::vector<std::string> SeinenItems(const YearList& years, std::int32_t thisYear);

// Shows the dialog modally on over with bamei in its name field; what it
// holds when it closes.
NewUmaInput ShowNewUmaInForm(const std::string& bamei, ui::TForm& over);

}  // namespace tavrin
