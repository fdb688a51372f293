/*
 * Builds the race-result window: form properties and control layout first, then the creation
 * handler and the event and review wiring.
 */
#include "views/windows/seiseki_form.h"

namespace tavrin {

TSeisekiForm::TSeisekiForm() : ui::TForm("TSeisekiForm") {
  Caption = "競走成績詳細・騎手厩舎コメント";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  KeyPreview = true;
  LayOutSeisekiForm(*this);
  OnCreate = [this] { SeisekiFormCreate(*this); };
  WireSeisekiForm(*this);
  WireSeisekiReview(*this);
}

}  // namespace tavrin
