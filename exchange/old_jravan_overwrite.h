// The question asked before an export replaces an archive that exists, and
// the run-wide answers "全てはい" and "全ていいえ".
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Set by the answers "全てはい" and "全ていいえ"; the export commands clear
// them before each run.
inline bool OldJravanOverwriteAll = false;
inline bool OldJravanSkipAll = false;

// What to do with the archive at a path before anything is asked.
enum class OldJravanOverwriteStep { kWrite, kSkip, kAsk };

// kWrite when there is no file, or "全てはい" was given; kSkip after
// "全ていいえ"; else kAsk.
OldJravanOverwriteStep OldJravanOverwriteWithoutAsking(bool fileExists);

// Whether the pressed button (1 "いいえ", 2 "はい", 3 "全ていいえ",
// 4 "全てはい", 0 closed) writes the file; 3 and 4 set their flag.
bool TakeOldJravanOverwriteAnswer(std::int32_t answer);

// Whether the file at path is to be written. answer is the pressed button,
// 2 when no question was asked. Asks in the choice window: the file name
// and " は、すでに存在しています。", "上書きしますか？"; "いいえ" the
// default, Y for "はい" and N for "いいえ".
bool AskOldJravanOverwrite(const std::string& path, std::int32_t& answer);

}  // namespace tavrin
