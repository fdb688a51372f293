/*
 * Loads a text file into the one help window and sets its heading and caption to match.
 * ShowFirstStepsHelp goes through ShowHelpText unless the heading on view shows that its page is
 * already up.
 */
#include "core/help_texts.h"

#include "core/help_forms.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/welcome_form.h"
#include "sys/folders.h"
#include "ui/strings.h"

namespace tavrin {

std::string HelpCaption(const std::string& title) {
  // Tested first because this title also starts with the mark and would otherwise get the general
  // caption.
  if (title == kFirstStepsTitle) return "「タヴリン」ヘルプ　「タヴリン」をお使いいただいてありがとうございます。";
  const std::string mark = "◎";
  return "「タヴリン」ヘルプ　" + (title.starts_with(mark) ? title.substr(mark.size()) : title);
}

void ShowHelpText(const std::string& title, const std::string& file) {
  if (!HelpForm) return;
  const std::string path = sys::ResourceDir() + file;
  // The text is loaded into a local list, so a failed read leaves the window's contents untouched.
  ui::TStrings lines;
  if (const sys::IoStatus loaded = lines.LoadFromFile(path); !loaded) {
    ShowFileError(path, loaded.Error());
    return;
  }
  HelpForm->Caption = HelpCaption(title);
  HelpForm->HelpLbl.SetCaption(title);
  HelpForm->HelpMem.Lines.Assign(lines);
  ReanchorSubWindows();
  HelpForm->SetWindowState(ui::wsNormal);
  HelpForm->Show();
}

void ShowFirstStepsHelp() {
  // The welcome box pointed here: its work is done.
  CloseWelcome();
  if (HelpForm && HelpForm->Visible && HelpForm->HelpLbl.Caption == kFirstStepsTitle) {
    if (HelpForm->WindowState() == ui::wsMinimized) HelpForm->SetWindowState(ui::wsNormal);
    HelpForm->Show();
    return;
  }
  ShowHelpText(kFirstStepsTitle, "/Tavidat/Hajimete.txt");
}

}  // namespace tavrin
