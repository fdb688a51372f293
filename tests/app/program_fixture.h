// The whole program on the headless host, in a fresh program folder, with
// the data-service control and the shell replaced by fakes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/program_state.h"
#include "core/message_windows.h"
#include "core/welcome_form.h"
#include "core/web_pages.h"
#include "store/import_state_machine.h"
#include "store/windows/jv_download_form.h"
#include "sys/jvlink.h"
#include "tests/core/message_lines.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

// Runs the shown download window until its run has ended and the window
// closes.
inline void RunToTheEnd(ui::TForm& form) {
  for (int t = 0; t < 6000 && form.ModalResult == ui::mrNone; ++t) ut::AdvanceTime(100);
}

// A data-service control whose answers a test sets.
class FakeDataService : public sys::StandInDataService {
 public:
  int initResult = 0;
  std::string version = "0490";
  int JVInit(const std::string&) override { return initResult; }
  std::string Version() const override { return version; }
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A second SetUp (tests that start afresh per case) first puts the
    // variables back, so that the old guards do not unset the new values.
    lockDir_.reset();
    home_.reset();
    home_ = std::make_unique<ScopedEnv>("TAVRIN_HOME", Home().c_str());
    lockDir_ = std::make_unique<ScopedEnv>("TAVRIN_LOCK_DIR", dir_.Path().c_str());
    tavrin::ResetProgramState();
    ui::Init(host);
    tavrin::ShellOpenPage = [this](const std::string& page) {
      openedPages.push_back(page);
      return true;
    };
    sys::CreateJVLink = [this]() -> std::unique_ptr<sys::JVLink> {
      if (!controlInstalled) return nullptr;
      return std::make_unique<FakeDataService>(control);
    };
  }
  void TearDown() override {
    ui::Shutdown();
    tavrin::ResetProgramState();
    tavrin::ShellOpenPage = sys::ShellOpen;
    sys::CreateJVLink = sys::CreateLocalDataService;
  }

  std::string Home() const { return dir_.Path() + "/home"; }
  std::string IniPath() const { return Home() + "/Tavrin-ini.dat"; }

  // Starts the program and shows the main window (its first activation
  // runs). The script must answer what comes up, starting with the title
  // window, which TitleCloses answers.
  bool Start() {
    if (!tavrin::StartProgram(lock)) return false;
    ui::Application->MainForm()->Show();
    ui::Application->ProcessMessages();
    return true;
  }
  // Lets the title window's 1.5 seconds pass.
  static void TitleCloses(ut::ModalScript& script) {
    script.Then("TTitleForm", [](ui::TForm&) { ut::AdvanceTime(1600); });
  }

  TempDir dir_;
  std::unique_ptr<ScopedEnv> home_, lockDir_;
  ui::HeadlessHost host;
  tavrin::ProgramLocks lock;
  bool controlInstalled = true;
  FakeDataService control;
  std::vector<std::string> openedPages;
};

// The program started on a fresh folder, with the title window and the
// welcome box closed.
class StartedProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ut::ModalScript script;
    TitleCloses(script);
    ASSERT_TRUE(Start());
    tavrin::CloseWelcome();
    ui::Application->ProcessMessages();
  }
};
