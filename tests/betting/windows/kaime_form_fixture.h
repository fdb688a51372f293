// The started program with an open race of n runners and the ticket window
// shown for it.
#pragma once

#include <string>
#include <vector>

#include "betting/windows/kaime_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "prediction/kaime_file.h"
#include "prediction/prediction_file_name.h"
#include "racecard/race_card_state.h"
#include "tests/app/program_fixture.h"
#include "ui/graphics.h"

namespace tavrin {

class KaimeFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
    OpenRace(10);
  }

  // Race 11 at 中山 on 2026-12-12 with n runners named after their numbers.
  void OpenRace(int n) {
    RunnerCount = n;
    RaceHiduke = "20261212";
    RaceYear = "2026";
    RaceJyoCD = "06";
    RaceNumStr = "11";
    RaceNum = 11;
    RaceKeibajouName = "中山";
    for (int r = 1; r <= kMaxCardRows; ++r) {
      UmaNameArr[r] = r <= n ? "ウマ" + std::to_string(r) : "";
      IjouArr[r] = 0;
      CardOrder[r] = r;
    }
  }

  TKaimeForm& Form() { return *KaimeForm; }
  void ShowForm() { KaimeForm->Show(); }

  // Bet type k (1..7) by a click on its label.
  void PickKind(int kind) { ut::MouseDown(*Form().ShuruiLbls[kind - 1], 2, 2); }
  // Horses of list k (0..2) clicked, one after the other.
  void Click(int list, std::initializer_list<int> horses) {
    for (int h : horses) ut::Select(*Form().UmaLsts[list], h - 1);
  }
  std::vector<int> Selected(int list) {
    std::vector<int> out;
    for (int r : Form().UmaLsts[list]->SelectedRows()) out.push_back(r + 1);
    return out;
  }
  // The rows list k (0..2) shows picked: those painted in the highlight.
  std::vector<int> Shown(int list) {
    PickList& l = *Form().UmaLsts[list];
    l.PaintNow();
    std::vector<int> out;
    for (int r = l.TopIndex; r < l.Count() && (r - l.TopIndex + 1) * l.ItemHeight <= l.Height; ++r) {
      if (l.Canvas().Pixel(1, (r - l.TopIndex) * l.ItemHeight + l.ItemHeight / 2) == ui::clHighlight)
        out.push_back(r + 1);
    }
    return out;
  }
  std::vector<std::string> ListLines() {
    std::vector<std::string> out;
    for (int i = 0; i < Form().KaimeLst.Items.Count(); ++i) out.push_back(Form().KaimeLst.Items[i]);
    return out;
  }
  void Add(const std::string& stake) {
    ut::EnterText(Form().KakekinEdit, stake);
    ut::Click(Form().TsuikaBtn);
  }
};

}  // namespace tavrin
