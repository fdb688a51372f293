#include "racecard/training.h"

namespace tavrin {

void LoadChoukyou() {}
void LoadHanroForCard() {}
void LoadChoukyouKOL() {}
std::vector<std::string> ChoukyouLines() { return {}; }

void ResetTrainingState() {
  HanroKonshuuArr = {};
  HanroZenkaiArr = {};
  ChoukyouHyoukaArr = {};
  ChoukyouTermArr = {};
  BookShirushiArr = {};
  HanroLoaded = false;
  KOLChoukyouFound = false;
  KOLChoukyouText.clear();
}

}  // namespace tavrin
