// The message window (one button "閉じる"), the yes/no window ("はい",
// "いいえ") and the choice window (up to five answer buttons). Created once
// at start-up; every show takes the lines and captions from the shared
// message variables.
#pragma once

#include <array>
#include <memory>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// The look the three windows share: caption, border, colour, width, labels.
class TMessageLinesForm : public ui::TForm {
 public:
  TMessageLinesForm(std::string className, int labelCount);
  ui::TLabel* Label(int i) { return labels_[static_cast<size_t>(i - 1)].get(); }
  int LabelCount() const { return static_cast<int>(labels_.size()); }

 protected:
  // Show handler steps common to the three: the shown labels, the button
  // row's top, the height, the placement and the live panel.
  void ShowLines();
  void SetupButton(ui::TButton& b, const std::string& caption, int left, ui::TModalResult result);

 private:
  std::vector<std::unique_ptr<ui::TLabel>> labels_;
  std::vector<ui::TButton*> buttons_;
};

class TPrintForm : public TMessageLinesForm {
 public:
  TPrintForm();
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  void FormShow();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
};

class TKakuninForm : public TMessageLinesForm {
 public:
  TKakuninForm();
  ui::TButton HaiBtn{this, "HaiBtn"};
  ui::TButton IieBtn{this, "IieBtn"};
  bool KakuninResizeGuard = true;
  void FormShow();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void FormClose(ui::TCloseAction& action);
  void FormResize();

 private:
  bool wasMinimized_ = false;
};

class TSelectForm : public TMessageLinesForm {
 public:
  TSelectForm();
  ui::TButton S1Btn{this, "S1Btn"};
  ui::TButton S2Btn{this, "S2Btn"};
  ui::TButton S3Btn{this, "S3Btn"};
  ui::TButton S4Btn{this, "S4Btn"};
  ui::TButton S5Btn{this, "S5Btn"};
  ui::TButton& Button(int i);
  void FormShow();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void FormClose(ui::TCloseAction& action);
};

inline TPrintForm* PrintForm = nullptr;
inline TKakuninForm* KakuninForm = nullptr;
inline TSelectForm* SelectForm = nullptr;

}  // namespace tavrin
