// The frame of the person windows (the jockey's, the trainer's and the
// owner's): two panels of one kind side by side (person_panel.h), the grey
// strips between and around them, and 閉じる, １人表示 and 主窓; opening the
// window on the codes of its panels, the one-person view, and what it does
// when it shows, comes to the front and closes. A window gives its look and
// what differs: how a panel is read and shown, and what its modes are.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "explorers/windows/person_panel.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

struct PersonFormLook {
  const char* formName;
  const char* caption;
  const char* hitoriHint;  // １人表示's: whom it keeps
  bool ownFont;            // ＭＳ Ｐゴシック 12 for the window itself
  struct Strip {
    const char* name;
    int x, y, w, h;
  };
  std::array<Strip, 4> strips;
  int stripCount;
  std::uint8_t* openFlag;  // 1 while the window is open
};

// The grey strips of a window, made after its panels and before its
// buttons, which lie over them.
struct PersonStrips {
  PersonStrips(ui::TForm* form, const PersonFormLook& look) {
    for (int k = 0; k < look.stripCount; ++k) {
      const PersonFormLook::Strip& s = look.strips[k];
      auto strip = std::make_unique<ui::TPanel>(form, s.name);
      strip->SetBounds(s.x, s.y, s.w, s.h);
      strip->Color = kPersonGrey;
      strip->BevelOuter = ui::bvNone;
      form->Adopt(std::move(strip));
    }
  }
};

template <class Panel>
class TPersonForm : public ui::TForm {
 public:
  const PersonFormLook& Look;
  Panel Panel1{this, 1};
  Panel Panel2{this, 2};
  PersonStrips Strips{this, Look};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton HitoriBtn{this, "HitoriBtn"};
  ui::TButton ShumadoBtn{this, "ShumadoBtn"};

  Panel& PanelControls(int panel) { return panel == 1 ? Panel1 : Panel2; }

  void TojiruBtnClick() {
    if (UIReady) Close();
  }
  void ShumadoBtnClick() {
    if (!UIReady) return;
    FocusIfVisible(TojiruBtn);
    ShowRaceCardWindow();
  }
  // The right panel's person alone.
  void HitoriBtnClick() {
    if (!UIReady || Code(2).empty()) return;
    Code(2).clear();
    if (!ReadPanels()) {
      Close();
      return;
    }
    Disp();
    Repaint();
  }
  // After the codes and the date are stored: the window emptied, shown (or
  // brought back from the explorer), both panels read (panel 2 first) and
  // shown.
  void Open() {
    ClearTexts();
    ReanchorSubWindows();
    SetWindowState(ui::wsNormal);
    BeforeShow();
    Show();
    Repaint();
    FocusIfVisible(TojiruBtn);
    if (!ReadPanels()) {
      Close();
      return;
    }
    SetModeButtons();
    Disp();
    Repaint();
  }

  // Every text of both panels emptied, their mode buttons unchecked.
  virtual void ClearTexts() = 0;
  // The mode buttons of both panels after the window's modes.
  virtual void SetModeButtons() {}

 protected:
  explicit TPersonForm(const PersonFormLook& look) : ui::TForm(look.formName), Look(look) {
    Caption = look.caption;
    BorderStyle = ui::bsSingle;
    BorderIcons = ui::biSystemMenu | ui::biMinimize;
    Color = ui::clGreen;
    if (look.ownFont) {
      Font.Name = "ＭＳ Ｐゴシック";
      Font.Height = 12;
    }
    ShowHint = true;
    SetClientWidth(788);
    SetClientHeight(521);
    TojiruBtn.SetBounds(716, 495, 69, 23);
    TojiruBtn.Caption = "閉じる";
    TojiruBtn.Cancel = true;
    TojiruBtn.Default = true;
    HitoriBtn.SetBounds(657, 495, 58, 23);
    HitoriBtn.Caption = "１人表示";
    HitoriBtn.Hint = look.hitoriHint;
    ShumadoBtn.SetBounds(752, 1, 36, 18);
    ShumadoBtn.Caption = "主窓";
    ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
    TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
    HitoriBtn.OnClick = [this] { HitoriBtnClick(); };
    ShumadoBtn.OnClick = [this] { ShumadoBtnClick(); };
    OnClick = [this] { FocusIfVisible(TojiruBtn); };
    OnActivate = [this] {
      Repaint();
      if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
    };
    OnShow = [this] {
      KeepOnScreen(*this);
      *Look.openFlag = 1;
      FocusIfVisible(TojiruBtn);
    };
    OnClose = [this](ui::TCloseAction&) {
      *Look.openFlag = 0;
      Closed();
    };
  }

  // The code of panel 1 or 2 (empty: nobody).
  virtual std::string& Code(int panel) = 0;
  // Reads panel's texts from its person's record; false when the window
  // cannot show anybody (a panel 1 without a record, where the window
  // closes for it).
  virtual bool ReadPanel(int panel) = 0;
  // Both panels from their texts; a panel whose code is empty is emptied.
  virtual void Disp() = 0;
  // Before the window shows: what stands in for it gives way.
  virtual void BeforeShow() {}
  // After the window closed.
  virtual void Closed() {}

 private:
  bool ReadPanels() {
    ReadPanel(2);
    return ReadPanel(1);
  }
};

}  // namespace tavrin
