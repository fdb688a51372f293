#include "qt_fixture.h"

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<ui::QtHost> host;

// Creates the QApplication once, before the first test, and ends it after
// the last; it never needs a display.
class QtHostEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    host = std::make_unique<ui::QtHost>(argc_, argv_);
  }
  void TearDown() override { host.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "test_qt";
  char* argv_[2] = {name_, nullptr};
};

[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtHostEnvironment);

}  // namespace

ui::QtHost& TestHost() { return *host; }
