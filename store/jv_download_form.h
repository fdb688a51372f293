// The download window. Its content comes with its subsystem; until then it is an
// empty window that the start-up creates.
#pragma once

#include "ui/form.h"

namespace tavrin {

class TJVDownloadForm : public ui::TForm {
 public:
  TJVDownloadForm() : ui::TForm("TJVDownloadForm") {}
};

inline TJVDownloadForm* JVDownloadForm = nullptr;
inline bool JVDownloadShown = false;
// Set around the window's own minimise/restore so its resize handler ignores them.
inline bool JVDownloadResizeGuard = false;

}  // namespace tavrin
