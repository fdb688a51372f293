/*
 * Builds the paths of the open race's files from the shared race values, putting the text taken
 * from the race through FileNameSafe first. Each call computes the path anew, so it follows a
 * change of race, and nothing is created or looked up on disk.
 */
#include "prediction/prediction_file_name.h"

#include <cstring>
#include <string>

#include "core/folders.h"
#include "racecard/race_card_state.h"
#include "sys/text.h"

namespace tavrin {

namespace {

bool UnsafeByte(unsigned char c) { return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr; }

std::string RaceYearText() { return FileNameSafe(RaceHiduke.substr(0, 4)); }

}  // namespace

std::string FileNameSafe(const std::string& text) {
  std::string safe;
  for (size_t pos = 0; pos < text.size();) {
    const int length = sys::SjisCharLength(text, pos);
    // Two-byte characters are copied whole, since a Shift-JIS trail byte can equal "\" (0x5C) and
    // must not be replaced by itself.
    if (length == 2 && pos + 1 < text.size()) {
      safe.append(text, pos, 2);
      pos += 2;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    // A lead byte without its trail byte is as unusable as a forbidden one.
    safe += UnsafeByte(c) || sys::IsSjisLeadByte(c) ? '_' : static_cast<char>(c);
    ++pos;
  }
  // As a path part these would mean the folder itself or its parent, so ".." becomes "__".
  if (safe == "." || safe == "..") return std::string(safe.size(), '_');
  return safe;
}

std::string YosouFileFolder() { return YosouDir + "/" + RaceYearText() + "/YO"; }

std::string YosouFilePath() {
  return YosouFileFolder() + "/YO" + FileNameSafe(RaceHiduke + RaceJyoCD + RaceNumStr) + ".dat";
}

std::string KaimeFilePath() {
  return YosouDir + "/" + RaceYearText() + "/NK/NK" + FileNameSafe(RaceHiduke + RaceJyoCD + RaceNumStr) + ".dat";
}

std::string TokuYosouFilePath() {
  return YosouFileFolder() + "/YO" + RaceYearText() + FileNameSafe(sys::SjisSafeLeft(RaceRyaku6, 12)) + ".dat";
}

}  // namespace tavrin
