// Core and the engine on the headless host, in a fresh program folder: the
// shared message, yes/no, choice and busy windows exist, the program's
// folders are made, and no state of core or the engine is left from an
// earlier test. Tests of the engine start here; tests of windows start the
// whole program (tests/app/program_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/dialog_return.h"
#include "core/dummy_form.h"
#include "core/folders.h"
#include "core/message_forms.h"
#include "core/wait_form.h"
#include "tests/core/engine_reset.h"
#include "tests/core/message_lines.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::make_unique<ScopedEnv>("TAVRIN_HOME", Home().c_str());
    ResetEngineState();
    ui::Init(host);
    tavrin::DummyForm = ui::Application->CreateForm<tavrin::TDummyForm>(tavrin::BringBackDialogs);
    Create(tavrin::PrintForm);
    Create(tavrin::KakuninForm);
    Create(tavrin::SelectForm);
    Create(tavrin::WaitForm);
    ASSERT_TRUE(tavrin::SetUpFolders());
  }
  void TearDown() override {
    ui::Shutdown();
    ResetEngineState();
  }

  std::string Home() const { return dir_.Path() + "/home"; }

  TempDir dir_;
  std::unique_ptr<ScopedEnv> home_;
  ui::HeadlessHost host;

 private:
  template <class T>
  static void Create(T*& global) {
    global = ui::Application->CreateForm<T>();
  }
};
