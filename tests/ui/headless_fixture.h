// A fresh application on the headless host for each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace ut = ui::testing;

// A UTF-8 literal as a std::string, for comparing with what hosts and
// failure messages say.
inline std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { ui::Init(host); }
  void TearDown() override { ui::Shutdown(); }
  ui::HeadlessHost host;
};
