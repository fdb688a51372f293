// The entry routines of the jockey, trainer, sire and pedigree windows.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/links.h"

namespace tavrin {

// What a caller of the pedigree window gives it (Shift-JIS, fixed widths).
struct KettouRequestData {
  std::string HorseName;  // [36]
  std::string HorseCode;  // [10]
  std::string SireName;   // [36] shown when the sire's record is missing
  std::string SireCode;   // [10]
  std::string DamName;    // [36]
  std::string DamCode;    // [10]
  // The header as the caller shows it: the horse's name (the request's
  // name when empty), the age, sex and coat colour text and its left edge.
  std::string Bamei;
  std::string Seirei;
  int SeireiLeft = 0;
};

// What a search dialog picked: the name [36], the code [10] (a horse id or
// breeding number, a jockey or trainer code of 5 characters, or a new
// horse's birth year followed by six blanks) and, from the horse dialog,
// the sex [2] ("牡", "牝", "ｾﾝ" or "？").
struct SearchPick {
  std::string Name;
  std::string Code;
  std::string Sex;
};

// How a caller dresses a search dialog; what it leaves unset keeps the
// dialog's design-time text and place.
struct SearchDialogLook {
  std::optional<std::string> Caption;
  // The caller's hint label: GUSetumeiLbl of the horse dialog, InfoLbl of
  // the breeding-horse dialog, GKSetumeiLbl2 of the jockey dialog,
  // GCSetumeiLbl2 of the trainer dialog. It stands at HintLeft when that is
  // 0 or more, else HintShift pixels right of its place (left when
  // negative).
  std::optional<std::string> Hint;
  int HintLeft = -1;
  int HintShift = 0;
  // The horse dialog's second hint label, GUSetumeiLbl2.
  std::optional<std::string> Hint2;
  // The horse dialog's "新馬" button shown.
  bool Shinba = false;
};

struct ExplorersEntries {
  // The search dialogs, modal: the horse, breeding-horse (kubun 0 both, 1
  // sires, 2 broodmares), jockey and trainer dialog; the pick, or nothing
  // when the dialog was closed without one.
  std::function<std::optional<SearchPick>(const SearchDialogLook& look)> PickUma;
  std::function<std::optional<SearchPick>(const SearchDialogLook& look, std::uint8_t kubun)> PickShuboba;
  std::function<std::optional<SearchPick>(const SearchDialogLook& look)> PickKishu;
  std::function<std::optional<SearchPick>(const SearchDialogLook& look)> PickChou;
  // The jockey window on jockey code as of the race date asOf (yyyymmdd),
  // counting jump races for a race on shibaDa "障" and flat races
  // otherwise: the jockey already in the first pane keeps both panes;
  // otherwise code takes the first pane and the previous one the second.
  std::function<void(const std::string& code, const std::string& shibaDa, const std::string& asOf)>
      ShowKishuForRace;
  // The jockey window with code1 in the first pane and code2 in the second,
  // filtered like ShowKishuForRace.
  std::function<void(const std::string& code1, const std::string& code2, const std::string& shibaDa,
                     const std::string& asOf)>
      ShowKishuPairForRace;
  // The trainer window, the same way.
  std::function<void(const std::string& code, const std::string& shibaDa, const std::string& asOf)>
      ShowChouForRace;
  // The jockey window with code1 in the right pane and code2 in the left,
  // as of asOf (yyyymmdd), with the race filter it shows (all races once it
  // was closed: a caller without a race leaves the filter as it is).
  std::function<void(const std::string& code1, const std::string& code2, const std::string& asOf)> ShowKishu;
  // The trainer window, the same way.
  std::function<void(const std::string& code1, const std::string& code2, const std::string& asOf)> ShowChou;
  // The codes shown in the left and right pane of the jockey and trainer
  // windows (empty when none).
  std::function<std::string(int pane)> KishuPaneCode;
  std::function<std::string(int pane)> ChouPaneCode;
  // The owner window with code1 (6 characters) in the right panel and code2
  // (may be empty) in the left, records as of asOf (yyyymmdd); the codes it
  // shows in either panel (empty when none).
  std::function<void(const std::string& code1, const std::string& code2, const std::string& asOf)> ShowBanushi;
  std::function<std::string(int pane)> BanushiPaneCode;
  // The progeny window for a sire (kind 1) or broodmare (kind 2): the breeding
  // horse's name (36 bytes) and breeding number (10).
  std::function<void(int kind, const std::string& name, const std::string& code)> ShowShuboba;
  // Whether the progeny window is showing, and the breeding number it shows;
  // BringShubobaToFront shows it again as it stands.
  std::function<bool()> ShubobaOpen;
  std::function<std::string()> ShubobaCode;
  std::function<void()> BringShubobaToFront;
  // The pedigree window for one horse.
  std::function<void(const KettouRequestData& request)> ShowKettou;
  // Whether the pedigree window is open.
  std::function<bool()> KettouOpen;
  // Closes the pedigree window (when it exists).
  std::function<void()> CloseKettou;
};
inline ExplorersEntries ExplorersEntry;

}  // namespace tavrin
