// Forms: the program's windows. A window is a class derived from TForm whose
// controls are members; the host gives each shown form a native window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/menus.h"

namespace ui {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderIcons = unsigned;
constexpr TBorderIcons biSystemMenu = 1, biMinimize = 2, biMaximize = 4;
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

class TForm : public TControl {
 public:
  // className is the window's class name ("TMainForm"); the form's Name is
  // the class name without its leading T.
  explicit TForm(std::string className);
  ~TForm() override;
  const char* KindName() const override { return "TForm"; }
  const std::string& ClassName() const { return className_; }

  TFormBorderStyle BorderStyle = bsSizeable;
  TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TFormStyle FormStyle = fsNormal;
  TPosition Position = poDesigned;
  bool KeyPreview = false;
  TMainMenu* Menu = nullptr;
  TPopupMenu* PopupMenu = nullptr;
  TControl* ActiveControl = nullptr;
  // The form that owns this window (stays above it); null = none.
  TForm* OwnerWindow = nullptr;

  // Client size; the outer Width/Height follow from the frame of the border style.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int w);
  void SetClientHeight(int h);
  int FrameWidth() const;   // Width - ClientWidth
  int FrameHeight() const;  // Height - ClientHeight

  // Scroll bars when the window was made smaller than its design (its Width
  // or Height cut below the client size its code set, as on a small
  // screen): the area to scroll over, the design client size; the client
  // size itself when nothing was cut.
  bool AutoScroll = true;
  // Content that reaches beyond the client area (a page larger than the
  // window): with AutoScroll the area to scroll over covers it too.
  TPoint ContentExtent;
  TPoint ScrollExtent() const;

  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);

  // Shows the window (modeless) and activates it. A window wider or taller
  // than the screen is cut to the screen's size and put at its edge, so
  // that all of it shows; its client area scrolls over the rest. A window
  // so cut gets OnResize.
  void Show();
  void Hide();
  // Asks OnCloseQuery, then OnClose; hides (or minimises, or frees) as the
  // close action says. On a modal window, Close sets ModalResult to mrCancel.
  // Closing the application's main form ends the application.
  void Close();
  // Shows the window modally and runs a nested loop until ModalResult is set
  // (and the close is allowed) or the window is closed; returns ModalResult.
  TModalResult ShowModal();
  TModalResult ModalResult = mrNone;
  bool Modal() const { return modal_; }
  bool Showing() const override { return Visible; }
  bool Active() const;
  // A modal window shown over this one takes its input for now.
  bool BlockedByModal() const { return modalDisabled_ > 0; }
  void BringToFront();

  // A control created at run time; the form keeps it alive.
  template <class T>
  T* Adopt(std::unique_ptr<T> control) {
    T* raw = control.get();
    adopted_.push_back(std::move(control));
    return raw;
  }
  // Every component of the form by name (controls, and registered timers,
  // menus and other components).
  TComponent* FindComponent(const std::string& name) const;
  template <class T>
  T* Find(const std::string& name) const { return dynamic_cast<T*>(FindComponent(name)); }
  void RegisterComponent(TComponent* c);
  void UnregisterComponent(TComponent* c);
  const std::vector<TComponent*>& Components() const { return components_; }

  // The form's own canvas, valid inside OnPaint.
  TCanvas& Canvas() { return bitmap_.Canvas(); }
  const TBitmap& Picture() const { return bitmap_; }
  void PaintNow() override;

  std::function<void()> OnCreate;
  std::function<void()> OnShow;
  std::function<void()> OnHide;
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  std::function<void(bool& canClose)> OnCloseQuery;
  std::function<void(TCloseAction& action)> OnClose;
  std::function<void()> OnPaint;
  std::function<void()> OnResize;
  std::function<void()> OnDestroy;

  // Runs OnCreate; the application calls it once the form's constructor is done.
  void DoCreate();
  // The host tells the form that its window became (or stopped being) the active one.
  void DoActivate();
  void DoDeactivate();
  // The host resized or minimised/restored the window.
  void DoResize();

  // The user closes the window by its title bar.
  void UserClose();
  // A key pressed while this form is active: key preview, the focused
  // control, then the form's default keys (Enter, Esc, Tab).
  void UserKeyDown(Word key, TShiftState shift);
  void UserKeyPress(char ch);

 private:
  friend struct ModalGuard;
  bool CloseQuery();
  void LeaveModal();
  void FinishClose();
  void FitScreen();
  std::string className_;
  int designClientWidth_ = 0, designClientHeight_ = 0;  // as SetClientWidth/Height set them
  TWindowState windowState_ = wsNormal;
  bool modal_ = false;
  bool closing_ = false;
  int modalDisabled_ = 0;             // modal windows shown over this one
  std::vector<TForm*> disabledByMe_;  // while modal: the windows it blocks
  std::vector<TComponent*> components_;
  std::vector<std::unique_ptr<TControl>> adopted_;
  TBitmap bitmap_;
};

// Default button handling needs to find buttons on a form.
TControl* FindDefaultButton(TForm& form, bool cancel);

}  // namespace ui
