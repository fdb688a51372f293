// The dialog that disregards chosen past runs, created when needed. Its content comes with its subsystem; until then it is an empty window.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TDogaishiInForm : public ui::TForm {
 public:
  TDogaishiInForm() : ui::TForm("TDogaishiInForm") {}
};

inline TDogaishiInForm* DogaishiInForm = nullptr;
inline bool DogaishiInOpen = false;

}  // namespace tavrin
