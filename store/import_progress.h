// What the download window shows of an import run. The engine keeps the
// current progress in its run state and changes fields as it goes; the
// window draws it. A default ImportProgress is what the window shows when
// it comes up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

// DownloadBar's range; the specs of a request share it evenly.
inline constexpr int kDownloadBarRange = 1000000;

struct ImportProgress {
  std::string caption;  // the window's caption; empty: the window keeps its own
  std::string downloadLbl = "JRA-VAN ダウンロード";
  int downloadBar = 0;  // of kDownloadBarRange
  std::string readLbl = "JRA-VAN 取り込み";
  // The counter of a follow-up pass ("12", "/30)"), shown after ReadLbl
  // while passCounter is set.
  std::string readLbl2, readLbl3;
  bool passCounter = false;
  int readBar = 0;
  int readBarMax = 100;
  std::array<std::string, 5> nameLbls = {"ダウンロード中データ…", "", "", "", ""};
};

// The caption while the import keeps the user waiting, elapsedMs after the
// wait began: "そのままお待ち下さい。" with 0, 1, 2 more "。" in turn, each for
// 500 ms, from 500 ms on; empty before (the caption stays as it is).
std::string WaitCaption(std::uint32_t elapsedMs);

}  // namespace tavrin
