// Finding forms and components by the names a script uses, and reading what
// they show.
#pragma once

#include <string>

namespace ui {
class TComponent;
class TForm;
}  // namespace ui

namespace drive {

// A form by class name ("TMainForm") or name ("MainForm"); shown forms first.
ui::TForm* FindForm(const std::string& name);
// "Form.Component" or "Form"; error says what was missing.
ui::TComponent* FindTarget(const std::string& path, std::string& error);
// What a component shows, as UTF-8: a caption or text, list items one a
// line, grid rows one a line with tab-separated cells.
std::string Describe(ui::TComponent& c);
// Virtual key and shift state for "Esc", "Ctrl+F12", "Enter", "A"...;
// false for an unknown name.
bool ParseKey(const std::string& name, unsigned short& key, unsigned& shift);

}  // namespace drive
