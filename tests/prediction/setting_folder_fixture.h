// A program without state, its prediction folder in a fresh temporary folder,
// and the headless host that answers the error boxes of the setting files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "tests/core/engine_reset.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin::test {

class SettingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    ui::Init(host);
    YosouDir = dir.Path("Yosou");
  }
  void TearDown() override {
    ui::Shutdown();
    ResetEngineState();
  }

  // Answers the next error box with OK, keeping its lines in errorLines.
  void AnswerErrorBox(ui::testing::ModalScript& script) {
    script.Then("TMessageForm", [this](ui::TForm& form) {
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        errorLines.push_back(label->Caption);
      ui::testing::Click(*form.Find<ui::TButton>("OKBtn"));
    });
  }

  ui::HeadlessHost host;
  sys::test::TempDir dir;
  std::vector<std::string> errorLines;
};

}  // namespace tavrin::test
