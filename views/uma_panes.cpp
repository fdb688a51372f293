/*
 * Resets the horse window's state by assigning fresh panes, which covers fields added later.
 */
#include "views/uma_panes.h"

namespace tavrin {

void ResetUmaPanes() {
  for (UmaPane& p : UmaPanes) p = UmaPane{};
  UmaKyori = 0;
  UmaShibaDa.clear();
  UmaHiduke = "00000000";
  UmaYoubi.clear();
  UmaMode = 0;
  UmaCourseKind = 0;
  UmaKyoriKind = 2;
}

}  // namespace tavrin
