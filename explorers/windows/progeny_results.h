// The progeny explorer "種牡馬詳細" / "繁殖牝馬詳細": every run of one sire's
// or broodmare's offspring over a chosen period, the results explorer with
// the breeding horse's name, birth year and pedigree button over it.
// Created at start-up, it lives for the whole run.
#pragma once

#include <cstdint>
#include <string>

#include "explorers/windows/results_form.h"

namespace tavrin {

inline std::uint8_t ShubobaOpen = 0;

// The breeding horse shown: kind "1" sire, "2" broodmare; name (36 bytes),
// breeding number (10), its own horse id ("0000000000" when unknown) and
// the header holds its breeding record.
inline std::string ShubobaKind = "1";
inline std::string ShubobaName;
inline std::string ShubobaCode;
inline std::string ShubobaKettou = "0000000000";

// Opens or refreshes the explorer on a sire (kind 1) or broodmare (kind 2)
// of name (36 bytes) and breeding number code; nothing when the user
// declines to switch the bloodline indexes on.
void ShowShuboba(int kind, const std::string& name, const std::string& code);
// Shows the explorer again as it stands.
void BringShubobaToFront();

// The handlers of the header.
void KettouBtnClick(TResultsForm& form);
void BameiLblMouseDown();

// The window's values back to their start.
void ResetShubobaState();

}  // namespace tavrin
