// The desktop program: the program on the Qt host.
#include <memory>

#include "app/program.h"
#include "core/program_clock.h"
#include "ui/application.h"
#include "ui/qt/qt_host.h"

int main(int argc, char** argv) {
  auto host = std::make_unique<ui::QtHost>(argc, argv);
  ui::Init(*host);
  tavrin::StartClockFromEnvironment();
  const int code = tavrin::RunProgram();
  // The windows and the window system are let go of (what the user copied
  // goes to the desktop's keeper); the program's own state is left to the
  // end of the process.
  host.reset();
  tavrin::EndProgramProcess(code);
}
