// A failure with a file told as the user finds the file: what failed, the
// file on a line of its own named from the program folder (ShownPath), then
// why, the damage form every store file's fault is told in.
#pragma once

#include <string>

namespace tavrin {

// text (FileErrorText or DamagedFileText of path: "what: path\nwhy") in
// that form: "what：\n<ShownPath(path)>\nwhy"; text as it is when it does
// not name path so.
std::string ShownFaultText(const std::string& text, const std::string& path);

// Whether path is a file of the store (below JraDataDir), whose failures
// every box tells in that form.
bool IsStorePath(const std::string& path);

}  // namespace tavrin
