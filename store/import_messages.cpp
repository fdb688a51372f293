/*
 * Builds the texts shown when an import run stops early, as lines in the order they are displayed.
 * The open and status failures share the beginning made by DownloadFailed. WithServiceWords then
 * adds what the data service has to say, while there is room. The messages about too many files
 * and a full disk do not ask the service at all.
 */
#include "store/import_messages.h"

#include "core/data_service.h"

namespace tavrin {
namespace {

// "Download failed" with the code; the server-busy advice when busy.
std::vector<std::string> DownloadFailed(int code, bool busy) {
  std::vector<std::string> lines = {"ダウンロードに失敗しました。", "エラーコード" + std::to_string(code)};
  if (busy) {
    lines.push_back("JRA-VANのサーバーが混雑している可能性があります。");
    lines.push_back("少し時間を置いて、再度試してみてください。");
  }
  return lines;
}

// The message lines with what the data service itself says about its last
// failure after them, within the message window's ten lines.
std::vector<std::string> WithServiceWords(std::vector<std::string> lines) {
  constexpr size_t kMaxLines = 10;
  // Without a data service the lines come back unchanged. With four lines already there, at most
  // six of the service's are added and the rest are dropped.
  if (const sys::JVLink* link = DataService()) {
    for (const std::string& line : link->Explanation()) {
      if (lines.size() < kMaxLines) lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> OpenFailureMessage(int result, bool stored) {
  // Both ends belong to the range: -411 and -431 count as busy, -410 and -432 do not.
  const bool busy = result >= -431 && result <= -411;
  std::vector<std::string> lines = DownloadFailed(result, busy);
  // The cases below speak of stored specs only; a realtime open that fails with -301 gets just the
  // two common lines and the service's words.
  if (busy || !stored) return WithServiceWords(lines);
  switch (result) {
    case -301:
      lines.push_back("JRA-VANの利用権が無効になっています。");
      lines.push_back("JRA-VANのホームページで利用権を再発行してください。");
      break;
    case -302:
      lines.push_back("JRA-VANの利用期限が切れています。");
      lines.push_back("JRA-VANのホームページで利用権を購入してください。");
      break;
    case -303:
      lines.push_back("JRA-VANのサービスキーが設定されていません。");
      lines.push_back("設定ページの「JVLink設定」ボタンで設定してください。");
      break;
  }
  return WithServiceWords(lines);
}

std::vector<std::string> StatusFailureMessage(int result) {
  return WithServiceWords(DownloadFailed(result, result == -502));
}

std::vector<std::string> TooManyFilesMessage() {
  return {"エラーが出たためダウンロードを中止しました。",
          "CD-ROMからのセットアップをお使いの場合",
          "2004年４月現在、JRA-VAN側の不具合で",
          "エラーが起こります。",
          "CD-ROMを使用しないでのセットアップを",
          "おこなってください。",
          "大変お手数お掛けします。"};
}

std::vector<std::string> ReadFailureMessage(int code) {
  return WithServiceWords({"データの読み込みに失敗したため、", "取り込みを中止しました。",
                           "エラーコード" + std::to_string(code), "もう一度データの取り込みをおこなってください。"});
}

std::vector<std::string> DiskFullMessage(const std::string& path, std::uint64_t neededMB) {
  return {"ハードディスクの空き容量がなくなったため、", "データの取り込みを中断しました。", "書き込めなかったファイル：", path,
          "あと約" + std::to_string(neededMB) + "Ｍバイト以上の空きが必要です。",
          "空きを作ったのち、もう一度おこなうと中断したところから続けて取り込みます。"};
}

std::vector<std::string> BrokenDataMessage(bool askDiscard) {
  std::vector<std::string> lines = WithServiceWords(
      {"データの読み込みに失敗しました。", "ダウンロードしたデータが破損している可能性があります。"});
  // Added after WithServiceWords, so that its line limit can never cut the question off.
  if (askDiscard) lines.push_back("ダウンロードしたデータを破棄してセットアップし直します。");
  return lines;
}

}  // namespace tavrin
