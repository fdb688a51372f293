// The routines by which any list of the program opens the horse, jockey and
// trainer windows on what the user picked there, in latest-data context:
// the picked one goes into the first pane and the one the first pane showed
// until now moves to the second, so that the last two picks stand side by
// side.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The horse window on the horse (name up to 36 bytes, 10-digit id) with its
// latest data; only brought to the front when it shows that horse so
// already. "この競走馬のデータは、登録されていません。" for a horse without a
// horse record.
void OpenUmaWindow(const std::string& name, const std::string& id);
// The same with the distance (metres) and surface (芝 or ダ) the window
// shows the horse's figures for.
void OpenUmaWindowAt(const std::string& name, const std::string& id, std::int32_t kyori, const std::string& shibaDa);
// The jockey window on the jockey as of today: a jockey already in the
// first panel keeps both panels (reloaded); another one takes the first
// panel and the previous first jockey the second.
void OpenKishuWindow(const std::string& code);
// The same for the trainer window.
void OpenChouWindow(const std::string& code);

}  // namespace tavrin
