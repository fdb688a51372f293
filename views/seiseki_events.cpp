/*
 * Connects four button and label pairs to one shared handler per pair, so a press on the label
 * acts like one on the button. Mouse button, shift state and position are ignored.
 */
#include "views/seiseki_events.h"

#include "views/seiseki_form.h"

namespace tavrin {

void WireSeisekiForm(TSeisekiForm& f) {
  f.KaimeBtn.OnMouseDown = f.KaimeBtnLbl.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) {
    KaimeBtnMouseDown();
  };
  f.TenkaiBtn.OnMouseDown = f.TenkaiBtnLbl.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) {
    TenkaiBtnMouseDown();
  };
  f.CommentBtn.OnMouseDown = f.CommentBtnLbl.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) {
    CommentBtnMouseDown();
  };
  f.MemoBtn.OnMouseDown = f.MemoBtnLbl.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) {
    MemoBtnMouseDown();
  };
}

}  // namespace tavrin
