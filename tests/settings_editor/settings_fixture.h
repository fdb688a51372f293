// The started program with named prediction settings written by a test.
#pragma once

#include <string>
#include <vector>

#include "core/main_form.h"
#include "home/windows/day_prediction_tab.h"
#include "prediction/setting_file.h"
#include "prediction/setting_index.h"
#include "prediction/standard_setting.h"
#include "prediction/yosou_settei.h"
#include "racecard_view/race_card_header.h"
#include "settings_editor/settings_bar.h"
#include "settings_editor/settings_editor.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

namespace tavrin::test {

class SettingsEditorTest : public StartedProgramTest {
 protected:
  TMKSettingsBar& Bar() { return *MainForm->MKSettingsBar; }
  ui::TComboBox& CardBox() { return MainForm->CardHeader->YosouBox; }
  ui::TComboBox& DayBox() { return MainForm->AllYosouTab->AYYosouBox; }

  // Settings named names, each the standard one with its name as Version
  // (cut to 5 bytes), written to their files and the index and loaded.
  void MakeSettings(const std::vector<std::string>& names) {
    YosouSetteiCount = 0;
    for (const std::string& name : names) {
      ++YosouSetteiCount;
      YosouSetteiName[YosouSetteiCount] = PadYosouName(name);
      YosouSetteiStamp[YosouSetteiCount] = "2024010112000000" + std::to_string(YosouSetteiCount % 10);
      ASSERT_TRUE(WriteYosouSetteiFile(YosouSetteiFilePath(name), Setting(name),
                                       YosouSetteiStamp[YosouSetteiCount]));
    }
    ASSERT_TRUE(SaveYosouIndex());
    LoadYosouIndex();
  }
  static YosouSettei Setting(const std::string& version) {
    YosouSettei s = StandardYosouSettei();
    s.Version = PadYosouField(version, kYosouVersionBytes);
    return s;
  }
  // The setting in the file of name; nullopt when it is missing or damaged.
  static std::optional<YosouSettei> FileSetting(const std::string& name) {
    const auto lines = sys::ReadLines(YosouSetteiFilePath(name));
    if (!lines) return std::nullopt;
    std::string error;
    return DecodeYosouSetteiLines(*lines, error);
  }
  // The names of the index file, right blanks removed.
  static std::vector<std::string> IndexNames() {
    std::vector<std::string> names;
    const auto lines = sys::ReadLines(UMIndexFilePath());
    if (!lines) return names;
    for (std::size_t i = 1; i < lines->size(); ++i) names.push_back(TrimRightBlanks((*lines)[i].substr(0, 12)));
    return names;
  }
  static std::vector<std::string> Items(const ui::TComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.Items.Count(); ++i) items.push_back(box.Items[i]);
    return items;
  }
  // Answers the name dialog with name and "決定".
  static void NameIt(ut::ModalScript& script, const std::string& name) {
    script.Then("TMKYosouNameInForm", [name](ui::TForm& f) {
      ut::EnterText(*f.Find<ui::TEdit>("YosouNameEdit"), name);
      ut::Click(*f.Find<ui::TButton>("KetteiBtn"));
    });
  }
  // Keeps the lines of the next message window and closes it.
  static void KeepMessage(ut::ModalScript& script, std::vector<std::string>& lines) {
    script.Then("TPrintForm", [&lines](ui::TForm& form) {
      lines = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
  }
};

}  // namespace tavrin::test
