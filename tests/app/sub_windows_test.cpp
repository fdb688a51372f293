#include <string>
#include <vector>

#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/sub_windows.h"
#include "explorers/windows/banushi_form.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/results_form.h"
#include "tests/app/program_fixture.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"

using namespace tavrin;

class SubWindowsTest : public StartedProgramTest {};

TEST_F(SubWindowsTest, OtherWindowsButtonRestoresTheHorseExplorerNotTheHorseWindow) {
  UmaHistPos = 1;
  Uma2Open = 1;
  Uma2Form->Show();
  Uma2Form->SetWindowState(ui::wsMinimized);
  ut::Click(MainForm->TamadoBtn);
  EXPECT_EQ(Uma2Form->WindowState(), ui::wsNormal);
  EXPECT_TRUE(Uma2Form->Visible);
  EXPECT_FALSE(UmaForm->Visible);
}

TEST_F(SubWindowsTest, TheDetailWindowUsedLastComesLast) {
  UmaHistPos = 1;
  SeisekiHistPos = 1;
  ActiveDetailWin = 1;
  EXPECT_EQ(OpenSubWindows(), (std::vector<ui::TForm*>{SeisekiForm, UmaForm}));
  ActiveDetailWin = 2;
  EXPECT_EQ(OpenSubWindows(), (std::vector<ui::TForm*>{UmaForm, SeisekiForm}));
  ShowSubWindows();
  EXPECT_EQ(ui::Screen->ActiveForm(), SeisekiForm);
}

TEST_F(SubWindowsTest, HideAllButtonMinimisesBothWindowsOfThePairs) {
  KishuOpen = 2;
  ChouOpen = 1;
  ut::Click(MainForm->KakusuBtn);
  EXPECT_EQ(KishuForm->WindowState(), ui::wsMinimized);
  EXPECT_EQ(Kishu2Form->WindowState(), ui::wsMinimized);
  EXPECT_EQ(ChouForm->WindowState(), ui::wsMinimized);
  EXPECT_EQ(Chou2Form->WindowState(), ui::wsMinimized);
  EXPECT_EQ(MainForm->WindowState(), ui::wsNormal);
}

TEST_F(SubWindowsTest, ClosedWindowStillCentredFollowsTheMainWindowOneMovedAwayStays) {
  // Both start centred on the main window.
  ASSERT_EQ(KishuForm->Left, MainForm->Left + MainForm->Width / 2 - KishuForm->Width / 2);
  ChouForm->Left = 5;
  ChouForm->Top = 6;
  MainForm->Left += 100;
  MainForm->Top += 40;
  ReanchorSubWindows();
  EXPECT_EQ(KishuForm->Left, MainForm->Left + MainForm->Width / 2 - KishuForm->Width / 2);
  EXPECT_EQ(KishuForm->Top, MainForm->Top + MainForm->Height / 2 - KishuForm->Height / 2);
  EXPECT_EQ(ChouForm->Left, 5);
  EXPECT_EQ(ChouForm->Top, 6);
  EXPECT_EQ(MainPosLeft, MainForm->Left);
}

TEST_F(SubWindowsTest, ResettingPositionsLeavesTheTrainerExplorerAndOwnerWindow) {
  for (ui::TForm* f : {static_cast<ui::TForm*>(KishuForm), static_cast<ui::TForm*>(Chou2Form),
                       static_cast<ui::TForm*>(BanushiForm)}) {
    f->Left = 3;
    f->Top = 4;
  }
  ChouOpen = 2;
  ut::ModalScript script;
  script.Press("TKakuninForm", "HaiBtn");
  AskResetSubWindowPositions();
  EXPECT_EQ(KishuForm->Left, MainForm->Left + MainForm->Width / 2 - KishuForm->Width / 2);
  EXPECT_EQ(Chou2Form->Left, 3);
  EXPECT_EQ(BanushiForm->Left, 3);
}

TEST_F(SubWindowsTest, HelpWindowCentresOnItsFirstShowOnlyAndClosingClearsItsFlag) {
  HelpForm->Show();
  EXPECT_EQ(HelpOpen, 1);
  EXPECT_EQ(HelpForm->Left, MainForm->Left + MainForm->Width / 2 - HelpForm->Width / 2);
  HelpForm->Left = 12;
  HelpForm->Top = 34;
  ut::Click(HelpForm->TojiruBtn);
  EXPECT_EQ(HelpOpen, 0);
  EXPECT_FALSE(HelpForm->Visible);
  ShowHelpIfOpen();
  EXPECT_FALSE(HelpForm->Visible);
  HelpForm->Show();
  EXPECT_EQ(HelpForm->Left, 12);
  EXPECT_EQ(HelpForm->Top, 34);
  ut::PressKey(*HelpForm, ui::VK_ESCAPE);
  EXPECT_EQ(HelpOpen, 0);
}
