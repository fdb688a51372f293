// The pedigree window "競走馬血統表": five generations of one horse's
// ancestors as a tree of panels, sires on blue panels and dams on white
// ones, with the inbreeding crosses among the sires coloured and listed.
// A click on an ancestor opens the sire or broodmare window for it. While
// open it stands in for the horse explorer, or the horse window when the
// explorer is not open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "explorers/kettou_lookup.h"
#include "explorers/windows/entry.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

inline constexpr ui::TColor kKettouSireColor = ui::RGB(176, 192, 255);
inline constexpr ui::TColor kKettouCrossColor = ui::RGB(255, 208, 208);
inline constexpr ui::TColor kKettouPressedColor = ui::RGB(255, 255, 176);

class TKettouForm : public ui::TForm {
 public:
  TKettouForm();

  ui::TPanel Panel1{this, "Panel1"};
  ui::TLabel BameiLbl{&Panel1, "BameiLbl"}, SeireiLbl{&Panel1, "SeireiLbl"};
  ui::TButton ShumadoBtn{this, "ShumadoBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  // Sire panel k of generation g shows entry (g, 2k - 1), dam panel k entry
  // (g, 2k): SB1Pnl, HD1Pnl, SB21Pnl .. SB516Pnl, HD21Pnl .. HD516Pnl.
  // Index [g][k].
  std::array<std::array<ui::TPanel*, 17>, kKettouGenerations + 1> SBPnl{}, HDPnl{};
  ui::TLabel* SB1NLbl = nullptr;
  ui::TLabel* HD1NLbl = nullptr;
  ui::TPanel Panel64{this, "Panel64"};
  ui::TLabel CrossHeadLbl{&Panel64, "Label1"}, InfoHeadLbl{&Panel64, "Label2"};
  ui::TLabel KuuranLbl1{&Panel64, "KuuranLbl1"}, KuuranLbl2{&Panel64, "KuuranLbl2"};
  ui::TPanel Panel65{this, "Panel65"};
  std::array<ui::TLabel*, 6> CrossLbl{}, CrossLblB{};  // 1..5

  void TojiruBtnClick();
  void ShumadoBtnClick();
  void BameiLblMouseDown();
  void FormClick();
  // The click on the panel of entry (g, p).
  void AncestorClick(int g, int p);
  void FormShow();
  void FormClose();
  void FormActivate();

 private:
  void Layout();
  void Wire();
};

inline TKettouForm* KettouForm = nullptr;
inline std::uint8_t KettouOpen = 0;

// What the last caller asked for.
inline KettouRequestData KettouRequest;
// The colour of sire panel k of generation g, [g][k].
inline std::array<std::array<ui::TColor, 17>, kKettouGenerations + 1> KettouSireColor{};

// Fills the window for request and shows it in the place of the horse
// explorer or the horse window, which it hides; shown already, it is
// rebuilt in place.
void ShowKettou(const KettouRequestData& request);
// The panels' captions and colours and the birth-year labels from
// KettouAncestors and KettouSireColor.
void DrawKettou();
// The sire (kind 1) or broodmare (kind 2) window on an ancestor; the window
// already showing it is only brought back.
void OpenKettouAncestor(int kind, const std::string& name, const std::string& number);
// The window's values back to their start.
void ResetKettouState();

}  // namespace tavrin
