// The entry routines of the jockey, trainer, sire and pedigree windows.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>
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

struct ExplorersEntries {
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
  // The jockey window with code1 in the left pane and code2 in the right,
  // over all races, as of asOf (yyyymmdd).
  std::function<void(const std::string& code1, const std::string& code2, const std::string& asOf)> ShowKishu;
  // The trainer window, the same way.
  std::function<void(const std::string& code1, const std::string& code2, const std::string& asOf)> ShowChou;
  // The codes shown in the left and right pane of the jockey and trainer
  // windows (empty when none).
  std::function<std::string(int pane)> KishuPaneCode;
  std::function<std::string(int pane)> ChouPaneCode;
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
