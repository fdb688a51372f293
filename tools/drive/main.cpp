// tavrin-drive: runs the real program on a chosen host and acts on it as a
// user would, from a script (docs/drive.md).
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>

#include "app/program.h"
#include "core/program_clock.h"
#include "sys/whole_file.h"
#include "tools/drive/runner.h"
#include "tools/drive/script.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/qt/qt_host.h"

namespace {

int Usage() {
  std::cerr << "usage: tavrin-drive [--host headless|offscreen|screen] SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string hostName = "offscreen";
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--host") == 0 && i + 1 < argc) {
      hostName = argv[++i];
    } else if (std::strncmp(argv[i], "--host=", 7) == 0) {
      hostName = argv[i] + 7;
    } else if (scriptPath.empty() && argv[i][0] != '-') {
      scriptPath = argv[i];
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty() || (hostName != "headless" && hostName != "offscreen" && hostName != "screen"))
    return Usage();

  auto text = sys::ReadWholeFile(scriptPath);
  if (!text) {
    std::cerr << "tavrin-drive: cannot read " << scriptPath << "\n";
    return 2;
  }
  std::string error;
  auto steps = drive::ParseScript(*text, error);
  if (!steps) {
    std::cerr << "tavrin-drive: " << scriptPath << ": " << error << "\n";
    return 2;
  }

  std::unique_ptr<ui::HeadlessHost> headless;
  std::unique_ptr<ui::QtHost> qt;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  std::function<bool(ui::TForm&, const std::string&)> screenshot;
  if (hostName == "headless") {
    headless = std::make_unique<ui::HeadlessHost>();
  } else {
    if (hostName == "offscreen") setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qt = std::make_unique<ui::QtHost>(qtArgc, qtArgv);
    screenshot = [&qt](ui::TForm& form, const std::string& path) {
      return qt->SaveScreenshot(form, path);
    };
  }
  ui::Host& host = headless ? static_cast<ui::Host&>(*headless) : static_cast<ui::Host&>(*qt);

  // TAVRIN_NOW starts the clock; the script's "clock" steps come after it.
  tavrin::StartClockFromEnvironment();
  drive::Runner runner(std::move(*steps), headless != nullptr, screenshot);
  bool ok = runner.RunPrelude();
  if (ok && runner.HasStart()) {
    host.IdleHandler = [&runner] { return runner.Idle(); };
    ui::Init(host);
    try {
      tavrin::RunProgram();
    } catch (const ui::UnansweredModal& e) {
      std::cerr << "tavrin-drive: " << e.what() << "\n";
      ok = false;
    }
    host.IdleHandler = nullptr;
    ui::Shutdown();
    ok = ok && !runner.Failed() && runner.RunEpilogue();
  }
  if (runner.Failed()) std::cerr << "tavrin-drive: " << scriptPath << ": " << runner.Error() << "\n";
  return ok && !runner.Failed() ? 0 : 1;
}
