// tavrin-drive: runs the real program on a chosen host and acts on it as a
// user would, from a script (docs/drive.md).
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/program.h"
#include "core/program_clock.h"
#include "store/store_space.h"
#include "sys/whole_file.h"
#include "tools/drive/runner.h"
#include "tools/drive/script.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/graphics.h"
#include "ui/headless/headless_host.h"
#include "ui/printers.h"
#include "ui/qt/qt_host.h"

namespace {

int Usage() {
  std::cerr << "usage: tavrin-drive [--host headless|offscreen|screen] SCRIPT\n";
  return 2;
}

// A file that gives Qt's offscreen platform one screen of 1920 x 1080, as
// large as the headless host's, so that the whole main window fits on it and
// shows in screenshots. "" when it cannot be written. Qt reads it while the
// host is made; the caller removes it then.
std::string OffscreenScreenConfig() {
  char path[] = "/tmp/tavrin-drive-screen-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return "";
  close(fd);
  if (!sys::WriteWholeFile(path, R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, )"
                                 R"("height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")) {
    unlink(path);
    return "";
  }
  return path;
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
  std::function<bool(ui::TForm*, const std::string&)> screenshot;
  if (hostName == "headless") {
    headless = std::make_unique<ui::HeadlessHost>();
  } else {
    std::string screenConfig;
    if (hostName == "offscreen") {
      screenConfig = OffscreenScreenConfig();
      const std::string platform = screenConfig.empty() ? "offscreen" : "offscreen:configfile=" + screenConfig;
      setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    }
    qt = std::make_unique<ui::QtHost>(qtArgc, qtArgv);
    if (!screenConfig.empty()) unlink(screenConfig.c_str());
    screenshot = [&qt](ui::TForm* form, const std::string& path) {
      return form ? qt->SaveScreenshot(*form, path) : qt->SaveScreenScreenshot(path);
    };
  }
  ui::Host& host = headless ? static_cast<ui::Host&>(*headless) : static_cast<ui::Host&>(*qt);

  // The set-up's check of the disk's free space sees ample room: scripts run
  // side by side, each with a store of its own, and how full the test
  // machine's disk is at a moment is not what a script is about (the check
  // itself has tests of its own).
  tavrin::FreeBytes = [](const std::string&) -> sys::IoResult<std::uint64_t> { return std::uint64_t{1} << 40; };
  // TAVRIN_NOW starts the clock; the script's "clock" steps come after it.
  tavrin::StartClockFromEnvironment();
  drive::Runner runner(std::move(*steps), headless != nullptr, screenshot);
  // The script answers the print dialog (answer-print); until a printer
  // step names a folder, no printer is installed.
  ui::ScriptPrinting(true);
  bool ok = runner.RunPrelude();
  if (ok && runner.HasStart()) {
    host.IdleHandler = [&runner] { return runner.Idle(); };
    host.ShownHandler = [&runner](ui::TForm& form) { runner.NoteShown(form.ClassName()); };
    // print and expect read painted pages through the texts drawn on them;
    // the script answers the open and save dialogs (answer-file).
    ui::RecordTextRuns(true);
    ui::ScriptFileDialogs(true);
    ui::Init(host);
    try {
      tavrin::RunProgram();
    } catch (const ui::UnansweredModal& e) {
      std::cerr << "tavrin-drive: " << e.what() << "\n";
      ok = false;
    }
    host.IdleHandler = nullptr;
    ok = ok && !runner.Failed() && runner.RunEpilogue();
  }
  if (runner.Failed()) std::cerr << "tavrin-drive: " << scriptPath << ": " << runner.Error() << "\n";
  // The run ends as the desktop program's does: the host lets go of the
  // window system and the process ends without tearing the program down.
  qt.reset();
  tavrin::EndProgramProcess(ok && !runner.Failed() ? 0 : 1);
}
