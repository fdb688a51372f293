#include "core/main_form.h"

namespace tavrin {

TMainForm::TMainForm() : ui::TForm("TMainForm") {
  Caption = "タヴリン -Tavrin of Nalve-";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  ShowHint = true;
  KeyPreview = true;
  SetClientWidth(1008);
  SetClientHeight(671);
  Position = ui::poScreenCenter;
}

}  // namespace tavrin
