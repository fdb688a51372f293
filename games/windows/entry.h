// The entry routines of the paper-owner game: what the other windows ask of
// it. app/ gives them their bodies at start-up (app/entry_links.cpp); unset,
// a routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>
#include <string>

#include "core/links.h"

namespace ui {
class TForm;
}

namespace tavrin {

// What the new-horse dialog was left holding when it closed.
struct NewUmaInput {
  // 1 on "決定", 2 on "閉じる" or when closed; 0 when no dialog came up.
  int ModalResult = 0;
  std::string Bamei;     // BameiEdit's text
  std::string Seinen;    // the item chosen in SeinenBox ("２４年"); empty for none
  std::string Seibetsu;  // the item chosen in SeibetsuBox ("牡馬" ...); empty for none
};

struct GamesEntries {
  // The new-horse dialog TGNewUmaInForm "チームに新しい（JRA未登録の）競走馬
  // を追加", modal, centred on `over` (the horse search dialog), its name
  // edit holding bamei; made and released here.
  std::function<NewUmaInput(const std::string& bamei, ui::TForm& over)> ShowNewUmaInForm;
};
inline GamesEntries GamesEntry;

}  // namespace tavrin
