// The help texts shipped with the program, shown in the help window with a
// heading: the first steps, the data services, the old-format export.
#pragma once

#include <string>

namespace tavrin {

// Heading of the first-steps help.
inline const std::string kFirstStepsTitle = "◎使い方の流れ（これをたびたび見ながら操作すると簡単です）";

// The help window's caption for the page headed title: the welcome caption
// for the first steps, "「タヴリン」ヘルプ　" and the heading without its
// leading "◎" for every other page.
std::string HelpCaption(const std::string& title);

// Shows the help window with heading title, its caption (HelpCaption) and
// the lines of file, a path below the program's resource folder
// ("/Tavidat/NetData.txt"): re-centres the closed floating windows, shows
// the window in its normal state. A file that cannot be read shows the file
// error; the window then keeps its caption, heading and text and is not
// shown.
// REQUIRES: the help window exists (HelpForm).
void ShowHelpText(const std::string& title, const std::string& file);

// The first-steps help; when it is already up, the window only comes forward
// (restored when minimised) without reloading.
void ShowFirstStepsHelp();

}  // namespace tavrin
