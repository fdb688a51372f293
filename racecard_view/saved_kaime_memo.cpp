/*
 * Keeps the open race's saved tickets and their display in step: KaimeSaveLst holds the tickets,
 * KaimeExists tells whether a file was found, and NiniKaimeMemo shows the lines. Loading and
 * forgetting renew all three, while ShowSavedKaime only carries the list on to the memo and the
 * ticket panel.
 */
#include "racecard_view/saved_kaime_memo.h"

#include <vector>

#include "betting/windows/entry.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "prediction/kaime_file.h"
#include "prediction/prediction_file_name.h"
#include "prediction/prediction_file_state.h"
#include "racecard_view/yosou_page.h"

namespace tavrin {

namespace {

TYosouPage* Page() { return MainForm ? MainForm->YosouPage : nullptr; }

// Replaces the whole memo, so an empty list clears it; without a prediction page nothing happens.
void FillMemo(const std::vector<std::string>& lines) {
  TYosouPage* page = Page();
  if (!page) return;
  page->NiniKaimeMemo.Lines.Clear();
  for (const std::string& line : lines) page->NiniKaimeMemo.Lines.Add(line);
}

}  // namespace

void ReportKaimeMessage(const std::string& message) { ShowMessageText(message); }

void ForgetOpenRaceKaime() {
  KaimeExists = false;
  ForgetKaimeSaveLst();
  FillMemo({});
}

void LoadOpenRaceKaime() {
  std::vector<std::string> memo;
  const KaimeMemoResult loaded = LoadKaimeMemo(KaimeFilePath(), KaimeSaveLst, memo);
  NoteKaimeSaveLst();
  KaimeExists = loaded.found;
  FillMemo(memo);
  // Needs KaimeExists from this load and UserShirushiExists already set for the open race.
  KaimeSource = UserShirushiExists || KaimeExists ? kKaimeUser : kKaimeTavrin;
  if (TYosouPage* page = Page()) (KaimeSource == kKaimeUser ? page->KaimeNBtn : page->KaimeMBtn).SetChecked(true);
  ReportKaimeMessage(loaded.message);
}

void ShowSavedKaime() {
  if (!MainForm || MainForm->ShutsuPage.ActivePage() != &MainForm->YosouSht) return;
  FillMemo(KaimeMemoOfList(KaimeSaveLst));
  CallLink(BettingEntry.ShowSankouKaime);
}

}  // namespace tavrin
