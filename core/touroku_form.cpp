/*
 * Builds a modal file picker in which a filter mask and a folder decide what the file list shows.
 * The drive box and the folder list both lead to SetDirectory, which rewrites the label, the drive
 * box and the folder list and then has the file list read the folder. The current folder is kept
 * only in the file list; Directory() reads it from there. The execute button imports nothing: it
 * checks the selection and sets ModalResult for the caller.
 */
#include "core/touroku_form.h"

#include <algorithm>
#include <cstdlib>

#include "core/folders.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "sys/fs.h"

namespace tavrin {

namespace {

constexpr const char* kParentItem = "..";

// The folder above folder ("/" stays "/").
std::string ParentFolder(const std::string& folder) {
  // "/home/user" gives "/home"; "/home", whose only slash is at 0, gives "/", and so does a name
  // without a separator.
  const size_t slash = folder.find_last_of("/\\");
  if (slash == std::string::npos || slash == 0) return "/";
  return folder.substr(0, slash);
}

// A dot file or dot folder: kept out of sight, as file managers do.
bool Hidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

std::string Joined(const std::string& folder, const std::string& name) {
  // Avoids a doubled separator below the root: "/" and "home" give "/home", "/home" and "user"
  // give "/home/user".
  return !folder.empty() && (folder.back() == '/' || folder.back() == '\\') ? folder + name : folder + "/" + name;
}

}  // namespace

TFileListBox::TFileListBox(ui::TControl* parent, std::string name) : ui::TListBox(parent, std::move(name)) {
  // Drawn here because the selection lives in selected_, apart from the list box's own single
  // ItemIndex.
  Style = ui::lbOwnerDrawFixed;
  OnDrawItem = [this](int index, const ui::TRect& r, ui::TOwnerDrawState) {
    ui::TCanvas& c = Canvas();
    const bool on = Selected(index);
    c.Brush.Color = on ? ui::clHighlight : Color;
    c.Font.Color = on ? ui::clHighlightText : Font.Color;
    c.FillRect(r);
    c.TextRect(r, r.Left + 2, r.Top + 1, Items[index]);
  };
}

void TFileListBox::ShowFolder(const std::string& folder) {
  folder_ = folder;
  Items.Clear();
  for (const std::string& name : sys::ListFiles(folder, Mask))
    if (!Hidden(name)) Items.Add(name);
  // One flag for each item: an index means the same file in selected_ and in Items, so both are
  // rebuilt together.
  selected_.assign(static_cast<size_t>(Items.Count()), false);
  // -1 means that no item was clicked yet, so a first Shift click acts as a plain or a Ctrl click.
  anchor_ = -1;
  SetItemIndex(-1);
  TopIndex = 0;
  Invalidate();
}

bool TFileListBox::Selected(int index) const {
  return index >= 0 && static_cast<size_t>(index) < selected_.size() && selected_[static_cast<size_t>(index)];
}

void TFileListBox::SelectAll() {
  selected_.assign(static_cast<size_t>(Items.Count()), true);
  // A Shift click after this selects from the first item to the one clicked.
  anchor_ = 0;
  SetItemIndex(Items.Count() > 0 ? 0 : -1);
  Invalidate();
}

std::vector<std::string> TFileListBox::SelectedItems() const {
  std::vector<std::string> items;
  for (int i = 0; i < Items.Count(); ++i)
    if (Selected(i)) items.push_back(Items[i]);
  return items;
}

void TFileListBox::UserMouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  // Other buttons, and clicks that hit no item, leave the selection as it is.
  const int index = button == ui::mbLeft ? ItemAtPos(x, y) : -1;
  if (index >= 0 && Accepts()) {
    selected_.resize(static_cast<size_t>(Items.Count()), false);
    // The anchor stays put during Shift clicks: with anchor 2, a click on 5 selects 2 to 5, and a
    // following one on 0 selects 0 to 2. With Ctrl held too, the run is added to what is already
    // selected.
    if ((shift & ui::ssShift) && anchor_ >= 0) {
      if (!(shift & ui::ssCtrl)) selected_.assign(selected_.size(), false);
      for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) selected_[static_cast<size_t>(i)] = true;
    } else if (shift & ui::ssCtrl) {
      selected_[static_cast<size_t>(index)] = !selected_[static_cast<size_t>(index)];
      anchor_ = index;
    } else {
      selected_.assign(selected_.size(), false);
      selected_[static_cast<size_t>(index)] = true;
      anchor_ = index;
    }
  }
  ui::TListBox::UserMouseDown(button, shift, x, y);
  Invalidate();
}

TTourokuForm::TTourokuForm() : ui::TForm("TTourokuForm") {
  Caption = "データの解凍登録";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::RGB(0, 96, 48);
  KeyPreview = true;
  ShowHint = true;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  SetClientWidth(343);
  SetClientHeight(544);
  FilterBox.Style = ui::csDropDownList;
  FilterBox.SetBounds(2, 2, 290, 20);
  FilterBox.TabStop = false;
  FilterBox.Hint = "ここで、登録できるファイルの種類です。他の種類のファイルは、それぞれの場所の解凍登録ボタンで、登録してください。";
  FilterBox.ShowHint = true;
  DriveBox.Style = ui::csDropDownList;
  DriveBox.SetBounds(2, 26, 150, 20);
  DirLbl.SetBounds(2, 50, 150, 14);
  DirLbl.Font.Color = ui::clWhite;
  DirLbl.Transparent = true;
  DirLst.SetBounds(2, 66, 150, 340);
  FileLst.SetBounds(156, 26, 185, 484);
  FileLst.Font.Height = 15;
  FileLst.ItemHeight = 17;
  static const char* const kHints[6] = {"ファイルは、ドラッグ、", "Ctrlキー、Shiftキーを", "併用することにより",
                                        "複数選択できます。",     "また、「Ctrl+A」キーで、", "全選択もできます。"};
  for (int i = 0; i < 6; ++i) {
    HintLbl[i].SetBounds(8, 414 + 16 * i, 140, 14);
    HintLbl[i].Font.Color = ui::clWhite;
    HintLbl[i].Transparent = true;
    HintLbl[i].SetCaption(kHints[i]);
  }
  JikkouBtn.Caption = "解凍登録実行";
  JikkouBtn.Default = true;
  JikkouBtn.Hint = "上のリストで選択したファイルの、解凍登録を実行します。解凍登録には、時間がかかりますので、ボタンを押した後は、そのままお待ち下さい。";
  JikkouBtn.ShowHint = true;
  JikkouBtn.SetBounds(156, 514, 110, 26);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(270, 514, 70, 26);
  // No folder is set yet, so this fills the filter box and the mask without reading a folder.
  SetFilter("圧縮ファイル（.lzh）|*.lzh");
  DriveBox.Items.Add("/");
  if (const char* home = std::getenv("HOME"); home && *home) DriveBox.Items.Add(home);
  DriveBox.OnSelect = [this] {
    if (DriveBox.ItemIndex() >= 0) SetDirectory(DriveBox.Items[DriveBox.ItemIndex()]);
  };
  FilterBox.OnSelect = [this] { FilterBoxSelect(); };
  DirLst.OnClick = [this] { DirLstClick(); };
  JikkouBtn.OnClick = [this] { JikkouBtnClick(); };
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnClick = [this] { FocusIfVisible(FileLst); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  ActiveControl = &FileLst;
}

void TTourokuForm::SetFilter(const std::string& filter) {
  FilterBox.Items.Clear();
  masks_.clear();
  size_t start = 0;
  // Each round takes one pair: "A|*.a|B|*.b" gives "A" with "*.a" (bar 1, end 5), then starts
  // again at 6 for "B" with "*.b". A trailing description without a bar is dropped. An entry has
  // the same index in FilterBox.Items and masks_.
  while (start <= filter.size()) {
    const size_t bar = filter.find('|', start);
    if (bar == std::string::npos) break;
    const size_t end = filter.find('|', bar + 1);
    FilterBox.Items.Add(filter.substr(start, bar - start));
    masks_.push_back(filter.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (!masks_.empty()) {
    FilterBox.SetItemIndex(0);
    // Called directly, so that the mask takes effect without relying on SetItemIndex to raise
    // OnSelect.
    FilterBoxSelect();
  }
}

void TTourokuForm::FilterBoxSelect() {
  const int i = FilterBox.ItemIndex();
  if (i < 0 || static_cast<size_t>(i) >= masks_.size()) return;
  FileLst.Mask = masks_[static_cast<size_t>(i)];
  // Before the first SetDirectory there is no folder to list. Otherwise the folder is read again
  // with the new mask, which drops the selection.
  if (!FileLst.Folder().empty()) FileLst.ShowFolder(FileLst.Folder());
}

void TTourokuForm::SetDirectory(const std::string& folder) {
  DirLbl.SetCaption(folder);
  // The drive box shows the place the folder lies in.
  int drive = -1;
  // The longest matching root wins: for "/home/u/data" both "/" and "/home/u" match, and "/home/u"
  // is shown. With no match the index stays -1 and the box shows no place.
  for (int i = 0; i < DriveBox.Items.Count(); ++i) {
    const std::string& root = DriveBox.Items[i];
    if (folder.compare(0, root.size(), root) == 0 && (drive < 0 || root.size() > DriveBox.Items[drive].size()))
      drive = i;
  }
  DriveBox.SetItemIndex(drive);
  DirLst.Items.Clear();
  // The root has nothing above it, so it gets no parent entry.
  if (folder != "/") DirLst.Items.Add(kParentItem);
  for (const std::string& name : sys::ListDirs(folder))
    if (!Hidden(name)) DirLst.Items.Add(name);
  DirLst.SetItemIndex(-1);
  FileLst.ShowFolder(folder);
}

void TTourokuForm::DirLstClick() {
  const int i = DirLst.ItemIndex();
  if (i < 0) return;
  const std::string item = DirLst.Items[i];
  // The new path is built in full before SetDirectory clears the list that the item came from.
  SetDirectory(item == kParentItem ? ParentFolder(Directory()) : Joined(Directory(), item));
}

void TTourokuForm::FormShow() { CenterOnMainWindow(*this); }

void TTourokuForm::FormKeyDown(ui::Word& key, ui::TShiftState shift) {
  // KeyPreview, set in the constructor, brings the key here before the focused control gets it.
  // Setting key to 0 below marks it as used, so the control does not act on it as well.
  if (!UIReady || !(shift & ui::ssCtrl) || key != 'A' || FileLst.Items.Count() == 0) return;
  FileLst.SelectAll();
  key = 0;
}

void TTourokuForm::JikkouBtnClick() {
  if (!UIReady) return;
  const size_t n = FileLst.SelectedItems().size();
  if (n == 0) {
    ShowMessage({"登録したいファイルを選択した後", "「解凍登録実行」ボタンをお押しください。"});
    return;
  }
  // One to three files start at once; from four on the user is asked first, and any answer but 1
  // leaves the window open with its selection.
  if (n >= 4) {
    DialogResult = AskYesNo({"複数のファイルを登録しますので", "登録処理に、それなりの時間を要します。",
                             "故障ではありませんので、そのままお待ち下さい。"});
    if (DialogResult != 1) return;
  }
  // Ends the modal showing; the selection stays in FileLst for the caller to read.
  ModalResult = ui::mrOk;
}

void TTourokuForm::TojiruBtnClick() {
  if (UIReady) Close();
}

}  // namespace tavrin
