// The pace-prediction page "展開予想の設定" of the prediction-settings tab:
// how a race's scenario is chosen, when the off-going table is used, the
// distance bands, the scenario of each predicted pace and the preferred pace
// of each pair. Every control writes its field of the working setting and
// runs the modified check.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "prediction/yosou_settei.h"
#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TPaceSettingsPage {
 public:
  explicit TPaceSettingsPage(ui::TTabSheet& sheet);
  ~TPaceSettingsPage();

  ui::TRadioButton STFumonBtn;
  ui::TRadioButton STMakaseruBtn;
  ui::TRadioButton STDokujiBtn;
  ui::TGroupBox SSTDokujiGrp;
  ui::TLabel STShibaLbl;
  ui::TComboBox STShibaBox;
  ui::TLabel STDartLbl;
  ui::TComboBox STDartBox;
  ui::TPageControl STBabaPage;
  ui::TTabSheet STRyouSht;
  ui::TTabSheet STOmoSht;
  ui::TComboBox STSKyoriBox;
  ui::TComboBox STDKyoriBox;
  ui::TLabel STRSKyoriBoxLbl1, STRSKyoriBoxLbl2, STRDKyoriBoxLbl1, STRDKyoriBoxLbl2;
  ui::TLabel STOSKyoriBoxLbl1, STOSKyoriBoxLbl2, STODKyoriBoxLbl1, STODKyoriBoxLbl2;
  ui::TGroupBox STPaceGrp;
  ui::TLabel STPSKyoriLbl1, STPSKyoriLbl2, STPDKyoriLbl1, STPDKyoriLbl2;

  // STPace boxes [going][surface][band][pace] and STPYuusen boxes
  // [surface][band][pair], 0-based like the fields.
  ui::TComboBox& PaceBox(int going, int surface, int band, int pace) const;
  ui::TComboBox& YuusenBox(int surface, int band, int pair) const;

  // Shows the pace fields of the working setting and the scenario tabs the
  // mode allows.
  void Show();

 private:
  ui::TTabSheet& sheet_;
  std::vector<std::unique_ptr<ui::TControl>> made_;
  std::array<ui::TComboBox*, kSettingGoings * kSettingSurfaces * kSettingBands * kSettingPaces> pace_{};
  std::array<ui::TComboBox*, kSettingSurfaces * kSettingBands * kSettingPairs> yuusen_{};

  void MakeGoingPage(ui::TTabSheet& sheet, int going);
  void MakePreferences();
  void Bind();
  void ModePress(std::int32_t mode);
  void KyoriSelect(int surface);
  void ShowKyori(int surface);
  void ShowModeTabs();
};

}  // namespace tavrin
