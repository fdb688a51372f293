// A started program with the regular race card of one venue open on race 11.
#pragma once

#include "core/main_form.h"
#include "core/run_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/yosou_page.h"
#include "tests/app/program_fixture.h"

namespace tavrin {

class Race11Test : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    CardKind = kCardRegular;
    KaisaiCount = 1;
    KaisaiRaceCount[1] = 12;
    SelKeibajou = 1;
    SelRace = 11;
    OpenRaceCard(0);
    UIReady = true;
  }
  static TYosouPage& Page() { return *MainForm->YosouPage; }
};

}  // namespace tavrin
