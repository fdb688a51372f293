/*
 * Puts the shared game state back to the values its variables start with; the two must be changed
 * together.
 */
#include "games/game_state.h"

namespace tavrin {

void ResetGameState() {
  GameCount = 0;
  GameNames.clear();
  GameNumbers.clear();
  SelGame = 0;
  GameRule = "3";
  GUmaFlag = "1";
  GKishuFlag = "0";
  GChouFlag = "0";
  GKikanStart = "00000000";
  GKikanEnd = "00000000";
  TeamCount = 0;
  TeamNames.clear();
  TeamNumbers.clear();
  SelTeam = 0;
  TeamRecOffset = 0;
  // Arrays of different lengths are different types, so each length needs its own loop.
  for (auto* names : {&TeamUmaName, &TeamUmaId, &TeamUmaSeirei}) names->fill("");
  for (auto* names : {&TeamShubobaName, &TeamShubobaCode}) names->fill("");
  for (auto* names : {&TeamKishuName, &TeamKishuCode}) names->fill("");
  for (auto* names : {&TeamChouName, &TeamChouCode}) names->fill("");
  SelUmaRow = SelShubobaRow = SelKishuRow = SelChouRow = 0;
}

}  // namespace tavrin
