// The horse-detail window "競走馬詳細": two horses side by side (pane 1 the
// right half, pane 2 the left half), each with its header, finishing
// counts, distance-aptitude table and career pages; a five-entry history
// that the close button steps back through.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pictures.h"
#include "views/window_histories.h"
#include "views/windows/entry.h"

namespace tavrin {

// The controls of one pane; pane 2's names end in "2" and lie 393 px left.
struct UmaPaneControls {
  UmaPaneControls(ui::TForm* form, int pane);
  ui::TPanel UmaPnl;
  ui::TLabel UBameiLbl, USeireiLbl;
  ui::TButton KettouBtn, TansakuBtn;
  ui::TPanel HeaderPnl;
  ui::TLabel MShoukinLbl, MChichiLbl, MIntaiLbl, MHahaLbl, MToresenLbl, MSenseiLbl, MBanushiLbl, MShikaLbl;
  ui::TPanel CountPnl;
  ui::TLabel MZenLbl, MRentaiLbl, MSensekiLbl, MJissekiLbl, MShibaRyouLbl, MShibaOmoLbl, MDartRyouLbl,
      MDartOmoLbl, MMigiLbl, MHidariLbl, MShougaiLbl;
  ui::TPanel KyoriseiPnl;
  ui::TRadioButton ShibaBtn, DartBtn;
  ui::TCheckBox TankyoriBtn, ChoukyoriBtn;
  std::array<ui::TLabel*, 6> KyoriHead{}, KyoriCount{};
  std::array<std::array<ui::TLabel*, 4>, 6> KyoriTime{};
  ui::TButton TopBtn, PageUpBtn, UpBtn, DownBtn, PageDownBtn, EndBtn;
  ui::TPanel NewPnl;
  ui::TRadioButton ToujitsuBtn, SaishinBtn;
  ui::TLabel ToujitsuLbl, SaishinLbl;
  ui::TButton KoushinBtn;
};

class TUmaForm : public ui::TForm {
 public:
  TUmaForm();

  // The career rows of both panes are painted here (client y 189..541).
  ui::TImage SenrekiImg{this, "SenrekiImg"};
  UmaPaneControls Pane1{this, 1};
  UmaPaneControls Pane2{this, 2};
  ui::TButton ShumadoBtn{this, "ShumadoBtn"};
  ui::TButton IttouBtn{this, "IttouBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  UmaPaneControls& PaneControls(int pane) { return pane == 1 ? Pane1 : Pane2; }

  void TojiruBtnClick();
  void IttouBtnClick();
  void ModeMouseDown(int pane, std::uint8_t mode);
  void CourseMouseDown(std::uint8_t kind);
  void KyoriBoxMouseDown(std::uint8_t kind);
  void FormMouseMove(int x, int y);
  void FormClick();
  // One step back through the history; the window hides after its first entry.
  void StepBack();

  void KoushinBtnClick(int pane);

 private:
  void WirePane(int pane);
  void WireLinks();
};

inline TUmaForm* UmaForm = nullptr;
inline std::uint8_t UmaTansakuSide = 1;
inline int UmaMouseX = 0, UmaMouseY = 0;

}  // namespace tavrin
