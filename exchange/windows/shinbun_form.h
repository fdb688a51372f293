// The newspaper window "競馬新聞の印刷": shows the newspaper page of a race
// card and prints it or saves it as a BMP file. The newspaper command
// creates it with the open race's card, has the page drawn into ShinbunImg
// (exchange/shinbun_page.h), shows it modally and releases it.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/shinbun_card.h"
#include "store/store_faults.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/pictures.h"

namespace tavrin {

// Where the bar and its buttons go for a window of the given outer size:
// the bar at the bottom, the buttons at its right.
struct ShinbunBarLayout {
  std::int32_t barWidth = 0, barTop = 0;
  std::int32_t tojiruLeft = 0, hozonLeft = 0, insatsuLeft = 0;
};
ShinbunBarLayout ShinbunBarFor(std::int32_t width, std::int32_t height, std::int32_t frameWidth,
                               std::int32_t frameHeight);

class TShinbunForm : public ui::TForm {
 public:
  TShinbunForm();

  ui::TImage ShinbunImg{this, "ShinbunImg"};
  ui::TImage HozonImg{this, "HozonImg"};
  ui::TPanel ButtonPnl{this, "ButtonPnl"};
  ui::TButton TojiruBtn{&ButtonPnl, "TojiruBtn"};
  ui::TButton HozonBtn{&ButtonPnl, "HozonBtn"};
  ui::TButton InsatsuBtn{&ButtonPnl, "InsatsuBtn"};
  ui::TSaveDialog SaveDlg;

  // Draws the page of card into ShinbunImg and notes what its save needs:
  // the name it proposes and the card's runner count.
  // Draws the page; the damaged store files its records met.
  StoreFaults DrawPage(const ShinbunCard& card, const std::string& settingName);

  void FormShow();
  void FormActivate();
  void InsatsuBtnClick();
  void HozonBtnClick();
  void TojiruBtnClick();
  // Keeps the bar at the bottom and its buttons at its right for a window
  // of the new outer size; always allowed.
  bool FormCanResize(std::int32_t newWidth, std::int32_t newHeight);

 private:
  std::string saveName_;
  std::int32_t runners_ = 0;
};

inline TShinbunForm* ShinbunForm = nullptr;

// The newspaper page of card: creates the window, draws the page
// (settingName: the selected prediction setting), shows it modally,
// repaints the main window and releases the window. A store error while
// drawing passes to the caller; the window is then not shown.
void ShowShinbunPage(const ShinbunCard& card, const std::string& settingName);

}  // namespace tavrin
