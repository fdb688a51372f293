// The desktop host's printing: the printer the print dialog set up, kept
// for the job that follows.
#pragma once

#include <QPrinter>

#include <memory>

#include "ui/qt/qt_host.h"

namespace ui {

struct QtHost::Printers {
  std::unique_ptr<QPrinter> chosen;
};

}  // namespace ui
