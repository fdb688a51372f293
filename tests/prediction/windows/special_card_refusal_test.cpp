// The race-card tab's answer to a refused prediction on a special-registration
// card, on the started program.
#include "prediction/windows/special_card_refusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "prediction/prediction_file_state.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

class SpecialCardRefusalTest : public StartedProgramTest {
 protected:
  static ui::TTabSheet* SubPage() { return MainForm->ShutsuPage.ActivePage(); }
};

TEST_F(SpecialCardRefusalTest, ThePredictionPageTellsTheUserAndGivesWayToThePastRuns) {
  MainForm->ShutsuPage.SetActivePage(&MainForm->YosouSht);
  TokuYosouRefused = true;
  EXPECT_EQ(MessageShownBy([] { RefuseSpecialRegistrationCard(); }),
            (std::vector<std::string>{"すでに、出走馬確定後の予想データがあります。",
                                      "確定した出馬表を開いて予想してください。"}));
  EXPECT_EQ(SubPage(), &MainForm->GosouSht);
  EXPECT_FALSE(TokuYosouRefused);
}

TEST_F(SpecialCardRefusalTest, OtherPagesAndLoadsThatWereNotRefusedStayQuiet) {
  // A message window here fails the test: nobody answers it.
  MainForm->ShutsuPage.SetActivePage(&MainForm->ShisuSht);
  TokuYosouRefused = true;
  RefuseSpecialRegistrationCard();
  EXPECT_EQ(SubPage(), &MainForm->ShisuSht);
  EXPECT_FALSE(TokuYosouRefused);

  MainForm->ShutsuPage.SetActivePage(&MainForm->YosouSht);
  RefuseSpecialRegistrationCard();
  EXPECT_EQ(SubPage(), &MainForm->YosouSht);
}

}  // namespace
}  // namespace tavrin
