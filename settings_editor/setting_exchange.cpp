#include "settings_editor/setting_exchange.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "core/archiver.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/lha_prompt.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/settings.h"
#include "core/touroku_form.h"
#include "core/wait_form.h"
#include "prediction/setting_file.h"
#include "prediction/setting_index.h"
#include "prediction/yosou_settei.h"
#include "settings_editor/setting_boxes.h"
#include "settings_editor/setting_save.h"
#include "settings_editor/settings_bar.h"
#include "settings_editor/settings_editor.h"
#include "settings_editor/settings_editor_tab.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "ui/dialogs.h"
#include "ui/message_box.h"

namespace tavrin {

namespace {

constexpr const char* kArchiveFilter = "「予想設定データ」圧縮ファイル (*.lzh)|*.lzh";
constexpr std::size_t kStampOffset = 5;  // after line 1, "100" CR LF

// A setting's name as a message shows it: without its padding, cut on a
// character boundary (a name cut inside a character would swallow the
// closing bracket).
std::string ShownName(const std::string& name) { return sys::SjisWholeChars(TrimRightBlanks(name)); }

void FocusScenarioPages() {
  if (MainForm && MainForm->YosouSakuseiTab) FocusIfVisible(MainForm->YosouSakuseiTab->MKShirushiPage);
}

std::string WithoutFolder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A member of ArcFile's archive as its header declares it.
struct Member {
  std::string name;
  std::uint64_t size = 0;
  bool folder = false;
};

// The members of ArcFile's archive in archive order, from their headers
// alone: nothing is decoded.
std::vector<Member> Members() {
  std::vector<Member> members;
  if (!ArcFile->OpenArchive()) return members;
  sys::ArcEntryInfo info;
  for (int found = ArcFile->FindFirst(info); found == 0; found = ArcFile->FindNext(info))
    members.push_back({info.FileName, info.OriginalSize, info.Flag != 0});
  ArcFile->CloseArchive();
  return members;
}

bool StartsWithUM(const std::string& name) {
  return name.size() >= 3 && (name[0] == 'U' || name[0] == 'u') && (name[1] == 'M' || name[1] == 'm') &&
         name[2] == '-';
}

// A plain file name: no drive, root, folder separator or "..". Double-byte
// characters are skipped whole (a trail byte may be '\').
bool PlainMemberName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (sys::IsSjisLeadByte(c) && i + 1 < name.size()) {
      ++i;
      continue;
    }
    if (c == '/' || c == '\\' || c == ':' || c < 0x20) return false;
  }
  return true;
}

// A folder of its own under TempDir for one import; removed with what the
// import put there.
class ImportFolder {
 public:
  ImportFolder() {
    sys::ForceDirectories(TempDir);
    std::string pattern = sys::ToNativePath(TempDir + "/SetteiImport-XXXXXX");
    if (::mkdtemp(pattern.data())) path_ = TempDir + "/" + WithoutFolder(pattern);
  }
  ~ImportFolder() {
    for (const std::string& file : created_) sys::DeleteFile(file);
    if (!path_.empty()) sys::RemoveDir(path_);
  }
  ImportFolder(const ImportFolder&) = delete;
  ImportFolder& operator=(const ImportFolder&) = delete;

  // The bytes of member unpacked here; empty when it did not unpack or
  // came out larger than expected.
  std::optional<std::string> Unpack(const std::string& member, std::uint64_t expected) {
    if (path_.empty()) return std::nullopt;
    const std::string file = path_ + "/" + member;
    const bool extracted = ArcFile->Extract(path_, member);
    if (sys::FileExists(file)) created_.push_back(file);
    if (!extracted || sys::FileSize(file).value_or(expected + 1) > expected) return std::nullopt;
    return sys::ReadWholeFile(file);
  }

 private:
  std::string path_;
  std::vector<std::string> created_;
};

void RefuseNotArchive(const std::string& path) {
  ui::MessageBox("ファイル「" + WithoutFolder(path) + "」は、圧縮ファイルではないようです。" +
                 "もしくは、ファイルが壊れている可能性があります。");
}

void RefuseSize(const std::string& member) {
  ShowMessage({"「" + member + "」のファイルサイズが正しくなかったため", "取り込むことができませんでした。"});
}

void RefuseArchive(const std::string& path) {
  ui::MessageBox("ファイル「" + WithoutFolder(path) + "」は、「タヴリンから抽出した予想設定データ」圧縮ファイル" +
                 "ではないようです。もしくは、ファイルが壊れている可能性があります。");
}

// Whether bytes hold a setting file that reads back.
bool ReadsAsSetting(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) return false;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  std::string error;
  return lines.size() == kYosouSetteiLineCount && DecodeYosouSetteiLines(lines, error).has_value();
}

// The table entry whose name is name (all 12 bytes), 0 when none.
std::int32_t EntryNamed(const std::string& name) {
  for (std::int32_t i = 1; i <= YosouSetteiCount; ++i)
    if (YosouSetteiName[i] == name) return i;
  return 0;
}

// Stores the setting file bytes under name as entry p (0: a new entry).
bool StoreImported(const std::string& name, std::int32_t p, const std::string& bytes) {
  const std::string destination = YosouSetteiFilePath(name);
  const bool added = p == 0;
  if (added) {
    if (RefuseWhenTableFull()) return false;
    p = ++YosouSetteiCount;
    YosouSetteiName[p] = name;
  }
  const std::string oldStamp = YosouSetteiStamp[p];
  YosouSetteiStamp[p] = bytes.substr(kStampOffset, kYosouStampBytes);
  sys::ForceDirectories(YosouDir + "/UserMake");
  if (const sys::IoStatus written = sys::WriteWholeFile(destination, bytes); !written) {
    ShowFileError(destination, written.Error(), FileOperation::kWrite);
    if (added) {
      YosouSetteiName[p].clear();
      YosouSetteiStamp[p].clear();
      --YosouSetteiCount;
    } else {
      YosouSetteiStamp[p] = oldStamp;
    }
    return false;
  }
  if (!SaveYosouIndex()) return false;
  {
    UIReadyGuard busy;
    FillSettingBoxes();
  }
  // The editor shows the imported values, so that a later save keeps them.
  if (p == YosouSetteiNo) {
    ReloadSettingsPage();
    ReloadAndPredict();
  }
  return true;
}

}  // namespace

bool ImportYosouSettei(const std::string& path) {
  if (!ArcFile) return false;
  ArcFile->FileName = path;
  ArcFile->ArchiverType = sys::atLha;
  // Nothing is decoded before every member's declared size is known to fit
  // a setting file: a small archive may declare gigabytes. The busy window
  // shows from here to the end of the unpacking; closing it stops the work.
  std::optional<WaitScope> wait(std::in_place, "予想設定データを確かめています");
  const std::vector<Member> members = Members();
  if (members.empty()) {
    wait.reset();
    RefuseNotArchive(path);
    return false;
  }
  if (!StartsWithUM(members[0].name) || !PlainMemberName(members[0].name)) {
    wait.reset();
    RefuseArchive(path);
    return false;
  }
  // The first member is the setting file; no other may be larger.
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    if (m.folder || (i == 0 ? m.size == kYosouSetteiFileBytes : m.size <= kYosouSetteiFileBytes)) continue;
    wait.reset();
    RefuseSize(m.name);
    return false;
  }
  ArcFile->MaxMemberSize = kYosouSetteiFileBytes;
  struct Defaults {
    ~Defaults() {
      ArcFile->MaxMemberSize = sys::TArchiveFile::kDefaultMaxMemberSize;
      ArcFile->KeepGoing = nullptr;
    }
  } defaults;
  ArcFile->KeepGoing = [] {
    WaitPump();
    return !WaitCancel;
  };
  if (!ArcFile->CheckArchive()) {
    wait.reset();
    if (!ArcFile->Cancelled()) RefuseNotArchive(path);
    return false;
  }
  const std::string member = members[0].name;
  bool stored = false;
  {
    HourGlassCursor hourGlass;
    ImportFolder folder;
    const std::optional<std::string> bytes = folder.Unpack(member, kYosouSetteiFileBytes);
    wait.reset();
    if (ArcFile->Cancelled()) return false;
    const size_t dot = member.find('.', 3);
    const std::string typed = member.substr(3, dot == std::string::npos ? std::string::npos : dot - 3);
    const std::string name = PadYosouName(typed);
    const YosouNameProblem problem = CheckYosouName(typed);
    const std::int32_t p = EntryNamed(name);
    if (!bytes || bytes->size() != kYosouSetteiFileBytes) {
      RefuseSize(member);
    } else if (!ReadsAsSetting(*bytes)) {
      ShowMessage({"「" + member + "」は予想設定のファイルではないため", "取り込むことができませんでした。"});
    } else if (problem == YosouNameProblem::kEmpty || problem == YosouNameProblem::kBadName ||
               problem == YosouNameProblem::kBadText ||
               (problem == YosouNameProblem::kDuplicate && p == 0 &&
                !sys::FileExists(YosouSetteiFilePath(name)))) {
      ShowMessage({"予想設定名「" + ShownName(name) + "」は使えない名前のため", "取り込むことができませんでした。"});
    } else {
      bool replace = true;
      if (p != 0 || sys::FileExists(YosouSetteiFilePath(name))) {
        DialogResult = AskYesNo({"予想設定名「" + ShownName(name) + "」はすでに存在しています。",
                                 "上書きしてもよろしいですか？"});
        replace = DialogResult == 1;
      }
      if (replace) stored = StoreImported(name, p, *bytes);
    }
    WaitPump();
  }
  return stored;
}

void MKExHozonBtnClick() {
  FocusScenarioPages();
  if (YosouSetteiNo == 0) {
    if (!YosouSetteiHenkou) {
      ShowMessage({"作成した「予想設定」を他のユーザーさんへ渡したいときに", "このボタンをお使いください。"});
      return;
    }
    ShowMessage({"外部保存する前に、予想設定に名前を付けて保存します。"});
    if (MainForm) MainForm->Update();
  }
  if (YosouSetteiHenkou && !SaveYosouSettings() && (YosouSetteiNo == 0 || YosouSetteiHenkou)) return;
  if (YosouSetteiNo == 0) return;
  if (!LhaDllExists || !ArcFile) {
    ShowUnlhaNeeded("「外部保存」機能のご利用には");
    return;
  }
  const std::string name = TrimRightBlanks(YosouSetteiName[YosouSetteiNo]);
  const std::string source = YosouSetteiFilePath(YosouSetteiName[YosouSetteiNo]);
  if (!sys::FileExists(source)) return;
  ui::TSaveDialog dialog;
  dialog.DefaultExt = "lzh";
  dialog.Title = "「予想設定」を圧縮して外部保存（ファイル名の「.lzh」は省略できます）";
  dialog.Filter = kArchiveFilter;
  dialog.InitialDir = ExchangeFolder();
  dialog.FileName = ExchangeFolder() + "/Tavrin-" + name + ".lzh";
  if (!dialog.Execute()) return;
  RememberExchangeFolder(dialog.FileName);
  if (MainForm) MainForm->Update();
  ArcFile->FileName = dialog.FileName;
  ArcFile->ArchiverType = sys::atLha;
  if (ArcFile->Pack({source})) {
    ShowMessage({"予想設定「" + name + "」を外部保存しました。", dialog.FileName});
  } else {
    ShowMessage({"予想設定「" + name + "」を外部保存できませんでした。", dialog.FileName});
  }
}

void MKExYomikomiBtnClick() {
  FocusScenarioPages();
  if (!LhaDllExists || !ArcFile) {
    ShowUnlhaNeeded("「外部読込」機能のご利用には");
    return;
  }
  auto picker = std::make_unique<TTourokuForm>();
  picker->SetFilter(kArchiveFilter);
  picker->SetDirectory(ExchangeFolder());
  if (picker->ShowModal() != ui::mrOk) return;
  const std::vector<std::string> files = picker->FileLst.SelectedItems();
  const std::string folder = picker->Directory();
  SetExchangeFolder(folder);
  UIReadyGuard busy;
  for (const std::string& file : files) ImportYosouSettei(folder + "/" + file);
}

}  // namespace tavrin
