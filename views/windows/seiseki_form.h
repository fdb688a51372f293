// The race-result window: one race of the store with its header, the result
// grid and a lower pane that shows the laps and payouts, the saved tickets,
// the corner passing orders, the post-race comments or the two memos. Made
// at start-up, it lives for the whole run; ShowSeisekiForm opens it on a race
// and records the request in SeisekiHistory (views/window_histories.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/kept_files.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lists.h"

namespace tavrin {

class TSeisekiForm : public ui::TForm {
 public:
  TSeisekiForm();

  static constexpr int kGridCols = 18;
  // Client height shown; the band below holds the review text.
  static constexpr int kShownHeight = 481;
  static constexpr int kLayoutHeight = 661;

  ui::TPanel RacePnl{this, "RacePnl"};
  ui::TLabel KaisaiLbl{&RacePnl, "KaisaiLbl"};
  ui::TLabel HidukeLbl{&RacePnl, "HidukeLbl"};
  ui::TPanel SRacePnl{this, "SRacePnl"};
  ui::TLabel RaceLbl{&SRacePnl, "RaceLbl"};
  ui::TLabel JoukenLbl{&SRacePnl, "JoukenLbl"};
  ui::TLabel CourseLbl{&SRacePnl, "CourseLbl"};
  ui::TLabel RecordMidashiLbl{&SRacePnl, "RecordMidashiLbl"};
  ui::TLabel RecordLbl{&SRacePnl, "RecordLbl"};
  ui::TLabel YosouSelectLbl{&SRacePnl, "YosouSelectLbl"};
  ui::TButton NeraiUmaBtn{&SRacePnl, "NeraiUmaBtn"};
  ui::TPanel ShumadoPnl{this, "ShumadoPnl"};
  ui::TButton KoushinBtn{&ShumadoPnl, "KoushinBtn"};
  ui::TButton ShumadoBtn{&ShumadoPnl, "ShumadoBtn"};

  ui::TPanel Panel1{this, "Panel1"};
  ui::TPanel GridMigiPnl{this, "GridMigiPnl"};
  ui::TPanel GridMigiPnl2{this, "GridMigiPnl2"};
  ui::TStringGrid SeiGrid{this, "SeiGrid"};
  ui::TPanel SeiGridShitaPnl{this, "SeiGridShitaPnl"};

  ui::TPanel HyoujiPnl{this, "HyoujiPnl"};
  ui::TLabel HyoujiLbl{&HyoujiPnl, "HyoujiLbl"};
  ui::TRadioButton HaitouBtn{&HyoujiPnl, "HaitouBtn"};
  ui::TLabel HaitouBtnLbl{&HyoujiPnl, "HaitouBtnLbl"};
  ui::TRadioButton KaimeBtn{&HyoujiPnl, "KaimeBtn"};
  ui::TLabel KaimeBtnLbl{&HyoujiPnl, "KaimeBtnLbl"};
  ui::TRadioButton CommentBtn{&HyoujiPnl, "CommentBtn"};
  ui::TLabel CommentBtnLbl{&HyoujiPnl, "CommentBtnLbl"};
  ui::TRadioButton MemoBtn{&HyoujiPnl, "MemoBtn"};
  ui::TLabel MemoBtnLbl{&HyoujiPnl, "MemoBtnLbl"};
  ui::TRadioButton TenkaiBtn{&HyoujiPnl, "TenkaiBtn"};
  ui::TLabel TenkaiBtnLbl{&HyoujiPnl, "TenkaiBtnLbl"};

  ui::TPanel MemoUePnl{this, "MemoUePnl"};
  ui::TPanel CommentMidashiPnl{this, "CommentMidashiPnl"};
  ui::TLabel CommentLbl{&CommentMidashiPnl, "CommentLbl"};
  ui::TLabel CommentLbl2{&CommentMidashiPnl, "CommentLbl2"};
  ui::TButton MemoClearBtn{&CommentMidashiPnl, "MemoClearBtn"};
  ui::TButton MemoClearBtn2{&CommentMidashiPnl, "MemoClearBtn2"};
  ui::TPanel CommentPnlBar{this, "CommentPnlBar"};
  ui::TPanel CommentPnlBou{this, "CommentPnlBou"};
  ui::TPanel CommentPnlBou0{this, "CommentPnlBou0"};
  ui::TPanel CommentPnlBou02{this, "CommentPnlBou02"};
  ui::TPanel CommentPnlBou2{this, "CommentPnlBou2"};
  ui::TPanel CommentPnlBou22{this, "CommentPnlBou22"};
  ui::TMemo CommentMemo{this, "CommentMemo"};
  ui::TMemo CommentMemo2{this, "CommentMemo2"};
  ui::TMemo MemoMemo{this, "MemoMemo"};
  ui::TMemo MemoMemo2{this, "MemoMemo2"};
  // What the two memo files held when the memos were read or last saved,
  // so that a save keeps what another writer (the migration) put into them
  // meanwhile.
  std::array<KeptFile, 2> MemoKept;
  ui::TMemo HaitouMemo{this, "HaitouMemo"};
  ui::TMemo KaimeMemo{this, "KaimeMemo"};
  ui::TPanel MemoUePnl2{this, "MemoUePnl2"};

  ui::TLabel Label5{this, "Label5"};
  ui::TLabel JouLbl{this, "JouLbl"};
  ui::TButton JouUpBtn{this, "JouUpBtn"};
  ui::TButton JouDownBtn{this, "JouDownBtn"};
  ui::TLabel RaceStepLbl{this, "RaceStepLbl"};
  ui::TButton RaceUpBtn{this, "RaceUpBtn"};
  ui::TButton RaceDownBtn{this, "RaceDownBtn"};
  ui::TButton ShutsuBtn{this, "ShutsuBtn"};
  ui::TButton YosouBtn{this, "YosouBtn"};
  ui::TButton BunsekiBtn{this, "BunsekiBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  // Work list of the ticket loader; never shown.
  ui::TListBox SBufferLst{this, "SBufferLst"};

  // The review band.
  ui::TPanel BunsekiPnl{this, "BunsekiPnl"};
  ui::TPanel BunsekiHidariPnl{&BunsekiPnl, "BunsekiHidariPnl"};
  ui::TMemo BunsekiMemo{&BunsekiPnl, "BunsekiMemo"};
};

inline TSeisekiForm* SeisekiForm = nullptr;
// The going of the race the window loaded last (SeiBaba after the load).
inline std::string SeisekiBaba;

// KaimeMemo: the saved tickets of the current history entry's race, or the
// corner passing orders of the shown race.
void LoadSeisekiKaime();
void FillTenkaiMemo();

// The window's parts that its constructor and its creation call, each in
// its own file: the controls placed, coloured and captioned
// (seiseki_layout.cpp); the events bound to their handlers
// (seiseki_events.cpp); the review band's button, caption and hints
// (seiseki_review_panel.cpp); and FormCreate: the start place, the payout
// pane, the grid's headers, an empty history (seiseki_modes.cpp).
void LayOutSeisekiForm(TSeisekiForm& form);
void WireSeisekiForm(TSeisekiForm& form);
void WireSeisekiReview(TSeisekiForm& form);
void SeisekiFormCreate(TSeisekiForm& form);

}  // namespace tavrin
