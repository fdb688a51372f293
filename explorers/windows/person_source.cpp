/*
 * Turns a detail window's panel into the texts an explorer opens with.
 */
#include "explorers/windows/person_source.h"

#include "core/text_routines.h"
#include "explorers/results_stats.h"

namespace tavrin {

// Copies only what the labels show. The code stays empty, and ShowPersonResults does nothing until
// the caller has set it.
PersonSource PersonSourceOf(const LicensedPanel& c) {
  PersonSource s;
  s.name = c.NameLbl.Caption;
  s.nenrei = c.NenreiLbl.Caption;
  s.umare = c.UmareLbl.Caption;
  s.shozokuText = c.ShozokuLbl.Caption;
  s.hatsu = c.HatsuLbl.Caption;
  s.intai = c.IntaiLbl.Caption;
  s.intaiLeft = c.IntaiLbl.Left;
  s.zen = c.ZenLbl.Caption;
  s.rates = {c.ShouritsuLbl.Caption, c.RenritsuLbl.Caption, c.FukuritsuLbl.Caption};
  return s;
}

std::string PersonRetiredIn(const PersonSource& source) {
  if (!RetiredHomePerson(source.intaiYear, source.shozoku)) return "";
  return std::to_string(ValInt(source.intaiYear));
}

}  // namespace tavrin
