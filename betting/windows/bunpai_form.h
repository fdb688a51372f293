// The fund-split window "配当が均一になるように資金を分配": the plan of the
// ticket window's "分配→", entered as single tickets or made again after the
// odds are fetched. Made for each use and shown modally.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "betting/bunpai_split.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

class TBunpaiForm : public ui::TForm {
 public:
  TBunpaiForm();

  ui::TMemo BunpaiMemo{this, "BunpaiMemo"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TButton OddsKoushinBtn{this, "OddsKoushinBtn"};
  ui::TButton NyuuryokuBtn{this, "NyuuryokuBtn"};

  // The tickets that "→" makes of the selection the plan was made from: the
  // entered plan takes their place in the list.
  std::vector<std::string> SourceTickets;

  void FormShow();
  void FormClose();
  void NyuuryokuBtnClick();
  void OddsKoushinBtnClick();
};

inline TBunpaiForm* BunpaiForm = nullptr;
inline bool BunpaiOpen = false;

// The plan of the last run: its bet type, the list counts and axis of the
// last complete split, the stakes in units and the plan itself (empty after a
// run that stopped, so that nothing is entered from it).
inline std::string BunpaiShurui;
inline std::array<std::uint8_t, 3> BunpaiUmaCount{};
inline std::uint8_t BunpaiJiku = 1;
inline std::vector<std::int32_t> BunpaiKakekin;
inline BunpaiPlan BunpaiKeikaku;

// Splits the ticket window's budget over its selection and writes the plan
// into the window's memo; refresh 1 keeps the axis of the last plan. False
// after a message or a closed question.
bool BunpaiKeisan(std::uint8_t refresh);

}  // namespace tavrin
