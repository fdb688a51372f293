// The migration of the previous product's user data, as the settings tab's
// button and the main menu start it: the question, the previous product's
// folder (beside the program's folder, else picked by the user), the run
// under the busy window with its count of files, and the list of what was
// brought in, skipped or refused.
#pragma once

#include "exchange/migration_files.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// The list that ends a migration: what was brought in, what was not and
// why, and what was refused as damaged.
class TMigrationListForm : public ui::TForm {
 public:
  TMigrationListForm();
  ui::TLabel KekkaLbl{this, "KekkaLbl"};
  ui::TMemo KekkaMemo{this, "KekkaMemo"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  void ShowReport(const MigrationReport& report);
  void FormShow();
};

// The memo's lines for a report.
std::vector<std::string> MigrationListLines(const MigrationReport& report);

// The whole migration; the callers check UIReady.
void MigrateFromNalve3();

}  // namespace tavrin
