// Finding forms and components by the names a script uses, and reading what
// they show.
#pragma once

#include <optional>
#include <string>

namespace ui {
class TComponent;
class TForm;
}  // namespace ui

namespace drive {

// A form by class name ("TMainForm") or name ("MainForm"); shown forms first.
ui::TForm* FindForm(const std::string& name);
// "Form.Component" or "Form"; error says what was missing. A part from "@"
// on (the drawn texts of an area, DescribeDrawn) is not looked at.
ui::TComponent* FindTarget(const std::string& path, std::string& error);

// The part of a path from "@": "@" alone reads every text drawn on the
// component, "@X,Y,W,H" those whose box's middle lies in that rectangle.
struct DrawnArea {
  bool all = true;
  int x = 0, y = 0, width = 0, height = 0;
};
// nullopt when path has no "@"; error set (and nullopt) for a bad area.
std::optional<DrawnArea> DrawnAreaOf(const std::string& path, std::string& error);
// The texts drawn on a form's canvas, an image or a paint box (their
// record, ui::TBitmap::TextRuns) in area, as UTF-8 lines from the top: the
// texts of one line (their middles within the height of its first text's
// box) from the left, separated by tabs, each without its trailing blanks
// (blank texts are left out). error set for a component that has no
// picture.
std::string DescribeDrawn(ui::TComponent& c, const DrawnArea& area, std::string& error);
// What a component shows, as UTF-8: a caption or text, list items one a
// line, grid rows one a line with tab-separated cells.
std::string Describe(ui::TComponent& c);
// Virtual key and shift state for "Esc", "Ctrl+F12", "Enter", "A"...;
// false for an unknown name.
bool ParseKey(const std::string& name, unsigned short& key, unsigned& shift);

}  // namespace drive
