/*
 * Marks the horse explorer closed, then closes its form if one exists.
 */
#include "views/uma2_form.h"

namespace tavrin {

void CloseUma2() {
  Uma2Open = 0;
  if (Uma2Form) Uma2Form->Close();
}

}  // namespace tavrin
