// The bracket-quinella dialog "枠連買い目の入力": one ticket of a pair, a
// wheel from one axis bracket or a box of brackets, added to the open race's
// tickets through the ticket window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "betting/kaime_builder.h"
#include "betting/windows/pick_list.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

class TKaimeForm;

class TWakurenForm : public ui::TForm {
 public:
  explicit TWakurenForm(TKaimeForm& owner);

  PickList WakuLst1{this, "WakuLst1"}, WakuLst2{this, "WakuLst2"};
  ui::TPanel WakuGrid1{this, "WakuGrid1"}, WakuGrid2{this, "WakuGrid2"};
  ui::TCheckBox BoxChk{this, "BoxChk"};
  ui::TLabel BoxChkLbl{this, "BoxChkLbl"};
  ui::TLabel BoxLbl{this, "BoxLbl"};
  ui::TEdit KakekinEdit{this, "KakekinEdit"};
  ui::TLabel EnLbl{this, "EnLbl"};
  ui::TButton TsuikaBtn{this, "TsuikaBtn"};
  ui::TLabel TsuikaLbl{this, "TsuikaLbl"};
  ui::TButton WakuClearBtn2{this, "WakuClearBtn2"};
  ui::TButton SounagashiBtn2{this, "SounagashiBtn2"};

  void FormShow();
  void FillWakuLists();
  void SetWakurenMode();
  void BoxChkMouseDown();
  void WakuLstToggle(PickList& list, std::int32_t row);
  void SounagashiBtn2Click();
  void WakuClearBtn2Click();
  void TsuikaBtnClick();

 private:
  TKaimeForm& owner_;
  // The selected brackets of a column, ascending.
  static std::vector<std::int32_t> Brackets(const PickList& list);
  static std::int32_t Limit(const std::string& header);
};

}  // namespace tavrin
