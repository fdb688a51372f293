// What the program's message and yes/no windows showed, for the tests of
// core, the engine and the windows alike.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_windows.h"
#include "tests/sys/fixtures.h"
#include "ui/controls.h"
#include "ui/testing.h"

namespace ut = ui::testing;
using sys::test::ScopedEnv;
using sys::test::TempDir;
using sys::test::Utf8;

// The lines the message or yes/no window shows.
inline std::vector<std::string> ShownLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= tavrin::MsgCount; ++i) lines.push_back(*tavrin::MsgLine(i));
  return lines;
}

// Runs act, which must bring up the message window; the lines it showed
// (closed with its close button).
template <class Act>
std::vector<std::string> MessageShownBy(Act act) {
  std::vector<std::string> lines;
  ut::ModalScript script;
  script.Then("TPrintForm", [&](ui::TForm& form) {
    lines = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  act();
  EXPECT_EQ(script.Pending(), 0u);
  return lines;
}
