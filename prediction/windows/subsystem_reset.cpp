/*
 * Clears the disregard dialog's global pointer and open flag; it closes no form.
 */
#include "prediction/windows/subsystem_reset.h"

#include "prediction/windows/dogaishi_in_form.h"

namespace tavrin {

void ResetPredictionWindows() {
  DogaishiInForm = nullptr;
  DogaishiInOpen = false;
}

}  // namespace tavrin
