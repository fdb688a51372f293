// The desktop program: the program on the Qt host.
#include "app/program.h"
#include "core/program_clock.h"
#include "ui/application.h"
#include "ui/qt/qt_host.h"

int main(int argc, char** argv) {
  ui::QtHost host(argc, argv);
  ui::Init(host);
  tavrin::StartClockFromEnvironment();
  int code = tavrin::RunProgram();
  ui::Shutdown();
  return code;
}
