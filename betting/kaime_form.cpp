/*
 * Closes the ticket window; a call before it exists does nothing.
 */
#include "betting/kaime_form.h"

namespace tavrin {

void CloseKaime() {
  if (KaimeOpen && KaimeForm) KaimeForm->Close();
}

}  // namespace tavrin
