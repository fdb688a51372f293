#include "explorers/windows/person_windows.h"

#include "explorers/windows/chou_form.h"
#include "explorers/windows/kishu_form.h"

namespace tavrin {

void ShowKishu(std::string code1, std::string code2, const std::string& asOf) {
  KishuPaneCode[1] = code1.substr(0, 5);
  KishuPaneCode[2] = code2.substr(0, 5);
  KishuAsOf = asOf.substr(0, 8);
  OpenKishuForm();
}

void ShowChou(std::string code1, std::string code2, const std::string& asOf) {
  ChouPaneCode[1] = code1.substr(0, 5);
  ChouPaneCode[2] = code2.substr(0, 5);
  ChouAsOf = asOf.substr(0, 8);
  OpenChouForm();
}

void ShowKishuForRace(const std::string& code, const std::string& shibaDa, const std::string& asOf) {
  KishuKubun = shibaDa == "障" ? 3 : 2;
  if (KishuPaneCode[1] == code)
    ShowKishu(KishuPaneCode[1], KishuPaneCode[2], asOf);
  else
    ShowKishu(code, KishuPaneCode[1], asOf);
}

void ShowKishuPairForRace(const std::string& code1, const std::string& code2, const std::string& shibaDa,
                          const std::string& asOf) {
  KishuKubun = shibaDa == "障" ? 3 : 2;
  ShowKishu(code1, code2, asOf);
}
void ShowChouForRace(const std::string& code, const std::string& shibaDa, const std::string& asOf) {
  ChouKubun = shibaDa == "障" ? 3 : 2;
  if (ChouPaneCode[1] == code)
    ShowChou(ChouPaneCode[1], ChouPaneCode[2], asOf);
  else
    ShowChou(code, ChouPaneCode[1], asOf);
}

void ResetPersonWindows() {
  KishuKubun = ChouKubun = 1;
  KishuChakudoMode = 1;
  KishuTansakuPane = 1;
  ChouExplorePane = 1;
  KishuPaneCode = {};
  ChouPaneCode = {};
  KishuAsOf.clear();
  ChouAsOf.clear();
}

}  // namespace tavrin
