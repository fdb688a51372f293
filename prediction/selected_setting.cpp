/*
 * Puts the selected prediction setting into YosouSetteiCur and has the open race predicted again
 * with it. Loading starts from the standard setting and replaces it only after the user's file has
 * been read and decoded completely.
 */
#include "prediction/selected_setting.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/shared_files.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/setting_file.h"
#include "prediction/standard_setting.h"
#include "prediction/yosou_settei.h"
#include "racecard/race_card_state.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

void LoadYosouSettings() {
  // Done first so that each early return below leaves a complete setting with a matching pace.
  YosouSetteiCur = StandardYosouSettei();
  PredictPace();
  if (YosouSetteiNo == 0) return;
  // The number comes from the settings file: it must name an entry of the table.
  if (YosouSetteiNo < 0 || YosouSetteiNo > std::min(YosouSetteiCount, kMaxYosouSettei)) {
    YosouSetteiNo = 0;
    return;
  }
  const std::string path = YosouSetteiFilePath(YosouSetteiName[YosouSetteiNo]);
  if (!sys::FileExists(path)) return;
  const sys::IoResult<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) {
    ShowFileError(path, lines.Error(), FileOperation::kRead);
    return;
  }
  std::string error;
  const std::optional<YosouSettei> setting = DecodeYosouSetteiLines(*lines, error);
  if (!setting) {
    ShowErrorBox("ファイルを読み込めません: " + path + "\n" + error + "\n" +
                 "標準予想の設定を使います。");
    return;
  }
  YosouSetteiCur = *setting;
  // The pace predicted above belongs to the standard values.
  PredictPace();
}

void ReloadSettingsAndPredict(std::int32_t mode, const std::function<void(std::int32_t mode)>& recompute) {
  if (!CardOpen) return;
  LoadYosouSettings();
  // Cleared before recompute, since PredictAndSave skips a race whose flag is still set.
  YosouZumi = false;
  if (ShisuZumi && recompute) recompute(mode);
}

}  // namespace tavrin
