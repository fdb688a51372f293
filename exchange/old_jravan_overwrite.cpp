/*
 * Decides whether an export file may be written over an existing one, asking the user only when no
 * earlier answer for all files settles it. Answers 3 and 4 set shared flags that later calls read
 * before asking.
 */
#include "exchange/old_jravan_overwrite.h"

#include "core/message_windows.h"
#include "sys/fs.h"

namespace tavrin {

OldJravanOverwriteStep OldJravanOverwriteWithoutAsking(bool fileExists) {
  // This test comes first, so overwrite-all wins if both flags are set.
  if (!fileExists || OldJravanOverwriteAll) return OldJravanOverwriteStep::kWrite;
  if (OldJravanSkipAll) return OldJravanOverwriteStep::kSkip;
  return OldJravanOverwriteStep::kAsk;
}

bool TakeOldJravanOverwriteAnswer(std::int32_t answer) {
  if (answer == 3) OldJravanSkipAll = true;
  if (answer == 4) OldJravanOverwriteAll = true;
  return answer == 2 || answer == 4;
}

bool AskOldJravanOverwrite(const std::string& path, std::int32_t& answer) {
  // Stays 2 when nobody is asked, even on a skip, so the return value decides.
  answer = 2;
  switch (OldJravanOverwriteWithoutAsking(sys::FileExists(path))) {
    case OldJravanOverwriteStep::kWrite: return true;
    case OldJravanOverwriteStep::kSkip: return false;
    case OldJravanOverwriteStep::kAsk: break;
  }
  const std::size_t slash = path.find_last_of("/\\");
  MsgLine1 = (slash == std::string::npos ? path : path.substr(slash + 1)) + " は、すでに存在しています。";
  MsgLine2 = "上書きしますか？";
  SelCaption1 = "いいえ";
  SelCaption2 = "はい";
  SelCaption3 = "全ていいえ";
  SelCaption4 = "全てはい";
  answer = AskChoice(2, 4, 1, 2, 1);
  return TakeOldJravanOverwriteAnswer(answer);
}

}  // namespace tavrin
