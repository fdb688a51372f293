// The award window "表彰式": congratulates the winning team of a ranking,
// with the period's end and a picture of a racehorse.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pictures.h"

namespace tavrin {

// The picture the award window shows, shipped with the program.
std::string HyoushouPicturePath();

class THyoushouForm : public ui::TForm {
 public:
  THyoushouForm();

  ui::TLabel Label1{this, "Label1"};
  ui::TLabel TeamLbl{this, "TeamLbl"};
  ui::TLabel HidukeLbl{this, "HidukeLbl"};
  ui::TImage Image1{this, "Image1"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // The window it is centred on; none centres it on the main window.
  ui::TForm* Over = nullptr;
  // The winning team's name.
  std::string Team;

  void FormShow();
};

}  // namespace tavrin
