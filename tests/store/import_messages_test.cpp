/*
 * Checks the lines a user is shown when an import fails, by comparing the whole list of lines from
 * each message builder with the expected one. The builders run while the table is being filled, so
 * the loop only compares. Error codes just inside and just outside the busy range pin its limits
 * as well as its texts.
 */
#include "store/import_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

const std::string kFailed = "ダウンロードに失敗しました。";
// The busy rows of both the open and the status failures end in this line and the next, so the two
// builders must agree on the wording.
const std::string kBusy1 = "JRA-VANのサーバーが混雑している可能性があります。";
const std::string kBusy2 = "少し時間を置いて、再度試してみてください。";

struct MessageCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> expected;
};

// For an open failure the busy range runs from -431 to -411, both ends included, so -432 and -410
// get only the heading and the code. The bool matters for -301: true adds the two service key
// lines, false leaves them out. A status failure has rules of its own: there -502 is busy and -421
// is not.
TEST(ImportMessages, EachCaseHasItsLines) {
  const MessageCase cases[] = {
      {"open of a busy server", OpenFailureMessage(-421, true), {kFailed, "エラーコード-421", kBusy1, kBusy2}},
      {"busy from -431", OpenFailureMessage(-431, false), {kFailed, "エラーコード-431", kBusy1, kBusy2}},
      {"busy up to -411", OpenFailureMessage(-411, true), {kFailed, "エラーコード-411", kBusy1, kBusy2}},
      {"-432 is not busy", OpenFailureMessage(-432, true), {kFailed, "エラーコード-432"}},
      {"-410 is not busy", OpenFailureMessage(-410, true), {kFailed, "エラーコード-410"}},
      {"service key invalid", OpenFailureMessage(-301, true),
       {kFailed, "エラーコード-301", "JRA-VANの利用権が無効になっています。",
        "JRA-VANのホームページで利用権を再発行してください。"}},
      {"service key expired", OpenFailureMessage(-302, true),
       {kFailed, "エラーコード-302", "JRA-VANの利用期限が切れています。", "JRA-VANのホームページで利用権を購入してください。"}},
      {"service key not set", OpenFailureMessage(-303, true),
       {kFailed, "エラーコード-303", "JRA-VANのサービスキーが設定されていません。",
        "設定ページの「JVLink設定」ボタンで設定してください。"}},
      {"service key lines only for stored specs", OpenFailureMessage(-301, false), {kFailed, "エラーコード-301"}},
      {"other open failure", OpenFailureMessage(-504, true), {kFailed, "エラーコード-504"}},
      {"control not initialised", OpenFailureMessage(-201, false), {kFailed, "エラーコード-201"}},
      {"status of a busy server", StatusFailureMessage(-502), {kFailed, "エラーコード-502", kBusy1, kBusy2}},
      {"status failure", StatusFailureMessage(-203), {kFailed, "エラーコード-203"}},
      {"status knows no busy range", StatusFailureMessage(-421), {kFailed, "エラーコード-421"}},
      {"more files than announced", TooManyFilesMessage(),
       {"エラーが出たためダウンロードを中止しました。", "CD-ROMからのセットアップをお使いの場合",
        "2004年４月現在、JRA-VAN側の不具合で", "エラーが起こります。", "CD-ROMを使用しないでのセットアップを",
        "おこなってください。", "大変お手数お掛けします。"}},
      {"broken data", BrokenDataMessage(false),
       {"データの読み込みに失敗しました。", "ダウンロードしたデータが破損している可能性があります。"}},
      {"broken data, discard asked", BrokenDataMessage(true),
       {"データの読み込みに失敗しました。", "ダウンロードしたデータが破損している可能性があります。",
        "ダウンロードしたデータを破棄してセットアップし直します。"}},
      {"file unreadable after a second open", ReadFailureMessage(-402),
       {"データの読み込みに失敗したため、", "取り込みを中止しました。", "エラーコード-402",
        "もう一度データの取り込みをおこなってください。"}},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.lines, c.expected);
  }
}

}  // namespace
}  // namespace tavrin
