/*
 * Fills the shared message lines before AskYesNo, which is passed only their number, and opens the
 * site on answer 1.
 */
#include "core/lha_prompt.h"

#include "core/message_windows.h"
#include "core/web_pages.h"

namespace tavrin {

void ShowUnlhaNeeded(const std::string& firstLine) {
  MsgLine1 = firstLine;
  MsgLine2 = "「UNLHA32.DLL（フリーソフト）」が必要です。";
  MsgLine3 = "ベクター（" + kUnlhaSite + "）";
  MsgLine4 = "で入手してインストール後、タヴリンを再起動してください。";
  MsgLine5 = "今、ベクターのダウンロードページを開きますか？";
  DialogResult = AskYesNo(5);
  if (DialogResult == 1) ShellOpenPage(kUnlhaSite);
}

}  // namespace tavrin
