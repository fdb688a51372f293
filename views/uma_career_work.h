// Working values of the career loader shared by its files.
#pragma once

#include <string>

namespace tavrin {

struct UmaCareerWork {
  std::string DataKubun;         // data kind of the race record just loaded
  std::string Shuutoku;          // class-earning money the race added (8 digits)
  double Starts = 0;             // starts of the pane being loaded
  double Rentai = 0;             // its wins plus seconds
};
inline UmaCareerWork UmaWork;

}  // namespace tavrin
