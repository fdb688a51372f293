/*
 * Builds the modal settings window and moves its values between the controls and the service's
 * settings file. The constructor reads the settings once into read_, FormShow fills the controls,
 * and FolderEditChange keeps the shown data span in step with the folder text. OKBtnClick compares
 * an edited copy with read_, writes it when it differs and closes the window.
 */
#include "core/service_settings_form.h"

#include <optional>
#include <vector>

#include "core/message_windows.h"
#include "core/program_clock.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "sys/feed_files.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// The day of a time stamp yyyymmdd... as "yyyy年mm月dd日".
std::string DayText(const std::string& stamp) {
  // Needs at least the 8 digits of the day: 20240506 gives 2024年05月06日.
  return stamp.substr(0, 4) + "年" + stamp.substr(4, 2) + "月" + stamp.substr(6, 2) + "日";
}

// The key in use as the window shows it: masked, with its last four
// characters when it has more than eight.
std::string MaskedKey(const std::string& key) {
  // Byte offsets of the characters, so that the count is in characters and the cut never splits
  // one. With 9 characters the text from starts[5] is shown, with 8 just the asterisks.
  std::vector<size_t> starts;
  for (size_t pos = 0; pos < key.size(); pos += static_cast<size_t>(sys::SjisCharLength(key, pos)))
    starts.push_back(pos);
  return "****" + (starts.size() > 8 ? key.substr(starts[starts.size() - 4]) : std::string());
}

// A label at left, top, as wide as the group boxes hold, with room below the
// baseline for an underscore.
void PlaceLabel(ui::TLabel& label, int left, int top, const std::string& caption = "") {
  label.AutoSize = false;
  label.Transparent = true;
  label.SetBounds(left, top, 480, 18);
  label.SetCaption(caption);
}

}  // namespace

TServiceSettingsForm::TServiceSettingsForm() : ui::TForm("TServiceSettingsForm"), read_(sys::ReadServiceSettings()) {
  Caption = "JVLink設定";
  BorderStyle = ui::bsDialog;
  BorderIcons = ui::biSystemMenu;
  SetClientWidth(520);
  SetClientHeight(330);
  PlaceLabel(SetsumeiLbl, 12, 10, "JRA-VANのデータの代わりに、フォルダに用意したデータを使います。");

  FolderGrp.Caption = "データのフォルダ";
  FolderGrp.SetBounds(8, 32, 504, 156);
  FolderEdit.SetBounds(12, 22, 400, 21);
  FolderBtn.Caption = "変更";
  FolderBtn.SetBounds(420, 21, 72, 23);
  PlaceLabel(FolderNoteLbl, 12, 50);
  FolderNoteLbl.Font.Color = ui::clRed;
  PlaceLabel(TodayLbl, 12, 76);
  PlaceLabel(KikanLbl, 12, 100);
  PlaceLabel(KikanLbl2, 12, 120);

  KeyGrp.Caption = "サービスキー";
  KeyGrp.SetBounds(8, 196, 504, 88);
  PlaceLabel(KeyNowLbl, 12, 24);
  PlaceLabel(KeyLbl, 12, 54, "新しいサービスキー");
  // Narrowed from 480 so that it ends at 124, before KeyEdit at 130.
  KeyLbl.Width = 112;
  KeyEdit.SetBounds(130, 51, 260, 21);
  KeyEdit.PasswordChar = '*';

  OKBtn.Caption = "OK";
  OKBtn.SetBounds(336, 296, 80, 25);
  OKBtn.Default = true;
  CancelBtn.Caption = "キャンセル";
  CancelBtn.SetBounds(424, 296, 80, 25);
  CancelBtn.Cancel = true;
  CancelBtn.ModalResult = ui::mrCancel;

  FolderEdit.OnChange = [this] { FolderEditChange(); };
  FolderBtn.OnClick = [this] { FolderBtnClick(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  OnShow = [this] { FormShow(); };
}

void TServiceSettingsForm::FormShow() {
  CenterOnActiveWindow(*this);
  const bool fixed = sys::FeedDirFromEnvironment();
  FolderEdit.SetText(sys::FeedDir());
  // Fills the span labels without relying on SetText to raise OnChange.
  FolderEditChange();
  FolderEdit.ReadOnly = fixed;
  FolderBtn.Enabled = !fixed;
  FolderNoteLbl.SetCaption(fixed ? "環境変数 TAVRIN_FEED でフォルダが決められているため、ここでは変更できません。" : "");
  const std::string now = ClockStamp();
  // The clock's stamp must reach to the minutes: hours at offset 8, minutes at 10.
  TodayLbl.SetCaption("今日（プログラムの時計）：" + DayText(now) + " " + now.substr(8, 2) + ":" + now.substr(10, 2));
  KeyNowLbl.SetCaption(read_.serviceKey.empty() ? "サービスキーはまだ入力されていません。"
                                                 : "ご利用中のサービスキー：" + MaskedKey(read_.serviceKey));
  KeyEdit.SetText("");
  FocusIfVisible(fixed ? KeyEdit : FolderEdit);
}

void TServiceSettingsForm::FolderEditChange() {
  const std::optional<sys::StoredSpan> span = sys::StoredDataSpan(FolderEdit.Text());
  if (span) {
    KikanLbl.SetCaption("データの期間：" + DayText(span->first) + "～" + DayText(span->last));
    KikanLbl2.SetCaption("");
  } else {
    KikanLbl.SetCaption("このフォルダにはデータがありません。");
    KikanLbl2.SetCaption("tavrin-feed --out <フォルダ> でデータを作ってください。");
  }
}

void TServiceSettingsForm::FolderBtnClick() {
  FolderDlg.Title = "データのフォルダ";
  FolderDlg.Root = FolderEdit.Text();
  if (FolderDlg.Execute()) FolderEdit.SetText(FolderDlg.FolderName);
}

void TServiceSettingsForm::OKBtnClick() {
  sys::ServiceSettings settings = read_;
  // With the folder set by the environment, FolderEdit shows that folder, which must not replace
  // the stored one.
  if (!sys::FeedDirFromEnvironment()) {
    const std::string folder = FolderEdit.Text();
    // Blank text and the default folder are stored alike, as empty, so the default's path is not
    // written down.
    settings.feedDir = IsBlankText(folder) || folder == sys::DefaultFeedDir() ? "" : folder;
  }
  // A blank box keeps the present key, so a key can be replaced here but not removed.
  if (!IsBlankText(KeyEdit.Text())) settings.serviceKey = KeyEdit.Text();
  if (settings != read_) {
    if (!sys::WriteServiceSettings(settings)) {
      ShowMessage({"設定を保存できませんでした。", sys::ServiceSettingsPath()});
      // ModalResult is still unset, so the window stays open with the input and the user can try
      // again.
      return;
    }
    saved_ = true;
  }
  ModalResult = ui::mrOk;
}

bool ShowServiceSettings() {
  TServiceSettingsForm form;
  form.ShowModal();
  return form.Saved();
}

}  // namespace tavrin
