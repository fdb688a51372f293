#include "core/settei_tab.h"

#include <utility>

#include "core/settings.h"

namespace tavrin {

TSetteiTab::TSetteiTab(ui::TTabSheet* sheet) : sheet_(sheet) {
  FolderGrp.Caption = "「JRA-VAN Data Lab.（データラボ）」「競馬道OnLine」データの設定";
  FolderGrp.SetBounds(4, 60, 640, 260);
  FolderPage.SetBounds(8, 20, 624, 232);
  JraVanSheet.Caption = "  JRA-VAN Data Lab.  ";
  KolSheet.Caption = "   競馬道OnLine   ";
  int top = 24;
  for (ui::TEdit* edit : {&ReadEditK, &OReadEditK, &SReadEditK}) {
    edit->SetBounds(8, top, 520, 21);
    top += 48;
  }
  IrowakeGrp.Caption = "出馬表の色分け";
  IrowakeGrp.SetBounds(652, 4, 342, 66);
  IroUmaChk.Caption = "関東馬・関西馬を色分けする";
  IroUmaChk.SetBounds(10, 20, 320, 17);
  IroKishuChk.Caption = "関東騎手・関西騎手を色分けする";
  IroKishuChk.SetBounds(10, 42, 320, 17);
  VerUpGrp.Caption = "バージョンアップのチェック";
  VerUpGrp.SetBounds(652, 76, 342, 46);
  VerUpChk.Caption = "起動時に新しいバージョンが公開されていないかチェック";
  VerUpChk.SetBounds(10, 20, 324, 17);
  JikkyouTateGrp.Caption = "実況ウィンドウ「縦表示」の１枠の表示位置";
  JikkyouTateGrp.SetBounds(652, 128, 342, 88);
  const std::pair<ui::TRadioButton*, const char*> sides[] = {
      {&TateAutoBtn, "右回りコースか左回りコースかによって自動決定"},
      {&TateHidariBtn, "常に左側から１枠を表示"},
      {&TateMigiBtn, "常に右側から１枠を表示"}};
  top = 20;
  for (const auto& [button, caption] : sides) {
    button->Caption = caption;
    button->SetBounds(10, top, 324, 17);
    top += 22;
  }
  JikkyouTateGrp2.Caption = "実況ウィンドウ「縦表示」のウィンドウ固定位置";
  JikkyouTateGrp2.SetBounds(652, 222, 342, 66);
  JKKoteiHidariBtn.Caption = "ウィンドウ左端の位置を固定";
  JKKoteiHidariBtn.SetBounds(10, 20, 324, 17);
  JKKoteiMigiBtn.Caption = "ウィンドウ右端の位置を固定";
  JKKoteiMigiBtn.SetBounds(10, 42, 324, 17);
  ShubobaKoushinGrp.Caption = "種牡馬・繁殖牝馬ウィンドウ利用";
  ShubobaKoushinGrp.SetBounds(652, 294, 342, 46);
  ShubobaKoushinChk.Caption = "各種牡馬・繁殖牝馬の出走馬達の表示機能を使う";
  ShubobaKoushinChk.SetBounds(10, 20, 324, 17);
  FolderGrp.Font.Color = ui::clWhite;
  for (ui::TGroupBox* group : {&IrowakeGrp, &VerUpGrp, &JikkyouTateGrp, &JikkyouTateGrp2, &ShubobaKoushinGrp}) {
    group->Font.Color = ui::clWhite;
    for (ui::TControl* box : group->Controls()) box->Font.Color = ui::clWhite;
  }
}

void TSetteiTab::SetInitialState() {
  FolderPage.SetActivePage(&JraVanSheet);
  ReadEditK.SetText(KolCardDir);
  SReadEditK.SetText(KolCommentDir);
  OReadEditK.SetText(KolOddsDir);
  IroUmaChk.SetChecked(IroUma == 1);
  IroKishuChk.SetChecked(IroKishu == 1);
  VerUpChk.SetChecked(VerCheckSkipNo != -1);
  if (JikkyouWaku1Side == 1)
    TateHidariBtn.SetChecked(true);
  else if (JikkyouWaku1Side == 2)
    TateMigiBtn.SetChecked(true);
  else
    TateAutoBtn.SetChecked(true);
  if (JikkyouKoteiSide == 1)
    JKKoteiMigiBtn.SetChecked(true);
  else
    JKKoteiHidariBtn.SetChecked(true);
  ShubobaKoushinChk.SetChecked(ShubobaIndexFrom != "00000000");
}

}  // namespace tavrin
