/*
 * Rebuilds a whole team file in memory, five lines at a time: the bytes are cut at CR LF, the
 * lines of each team are checked by width, and accepted lines are copied behind a freshly written
 * version line. Only a horse line of the old width changes, by gaining empty entries at its end.
 * The first misfit stops the walk, and the result then carries a message and no bytes.
 */
#include "games/team_file_upgrade.h"

#include <cstddef>
#include <vector>

#include "core/versions.h"
#include "games/team_record.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The file's lines cut at CR LF; bytes after the last break make a last line.
std::vector<std::string_view> CrLfLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    const std::size_t at = bytes.find(kCrLf, from);
    if (at == std::string_view::npos) {
      lines.push_back(bytes.substr(from));
      break;
    }
    lines.push_back(bytes.substr(from, at - from));
    from = at + kCrLf.size();
  }
  return lines;
}

std::string LineWidthDamage(std::size_t line, std::string_view what) {
  return std::to_string(line) + "行目が" + std::string(what) + "の行ではありません";
}

}  // namespace

TeamFileUpgrade UpgradeTeamFileBytes(std::string_view old) {
  TeamFileUpgrade up;
  // Trailing empty lines go first, so extra line breaks at the end are not taken for a cut-off
  // team.
  std::vector<std::string_view> lines = CrLfLines(old);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.empty()) {
    up.damage = "版の行がありません";
    return up;
  }
  const std::string empties = [] {
    std::string s;
    for (std::int32_t i = kOldUmaCount; i < kUmaBlock.count; ++i) s += EmptyMemberEntry(kUmaBlock);
    return s;
  }();
  up.bytes = std::to_string(GameFileVersion);
  up.bytes += kCrLf;
  const struct {
    std::size_t width;
    const char* what;
  } others[] = {{static_cast<std::size_t>(kShubobaBlock.Bytes()), "種牡馬"},
                {static_cast<std::size_t>(kKishuBlock.Bytes()), "騎手"},
                {static_cast<std::size_t>(kChouBlock.Bytes()), "調教師"}};
  // 12 entries of 30 bytes make 360 and the current 27 make 810; the 15 empty entries supply the
  // 450 bytes between.
  const std::size_t oldUmaWidth = static_cast<std::size_t>(kOldUmaCount * kUmaBlock.EntrySize());
  const std::size_t umaWidth = static_cast<std::size_t>(kUmaBlock.Bytes());
  std::size_t i = 1;
  while (i < lines.size()) {
    if (lines.size() - i < 5) {
      up.damage = std::to_string(i + 1) + "行目からのチームが途中で切れています";
      break;
    }
    const std::string_view number = lines[i];
    if (number.size() != static_cast<std::size_t>(kTeamNumberSize) || !sys::IsAllDigits(number)) {
      up.damage = LineWidthDamage(i + 1, "チーム番号");
      break;
    }
    const std::string_view uma = lines[i + 1];
    if (uma.size() != oldUmaWidth && uma.size() != umaWidth) {
      up.damage = LineWidthDamage(i + 2, "競走馬");
      break;
    }
    up.bytes.append(number).append(kCrLf).append(uma);
    if (uma.size() == oldUmaWidth) up.bytes += empties;
    up.bytes += kCrLf;
    for (std::size_t k = 0; k < 3 && up.damage.empty(); ++k) {
      const std::string_view line = lines[i + 2 + k];
      if (line.size() != others[k].width) {
        // The index i + 2 + k counts from 0 and the message from 1, hence i + 3 + k.
        up.damage = LineWidthDamage(i + 3 + k, others[k].what);
      } else {
        up.bytes.append(line).append(kCrLf);
      }
    }
    if (!up.damage.empty()) break;
    i += 5;
  }
  // Drops the teams already copied, so a damaged file never yields a partial result.
  if (!up.damage.empty()) up.bytes.clear();
  return up;
}

}  // namespace tavrin
