// The 競馬道OnLine post-race comment file of a day, imported on demand from
// the comment archives in the user's KOL comment folder.
#pragma once

#include <string>

namespace tavrin {

// The day file LB3<date>.dat (from a current archive), else LB<date>.dat
// (older), under KolDataDir/<yyyy>/LB. A missing file is imported from the
// day's archive when the archiver is present; the path may still name no
// file. "" after an archive that is broken or holds no comment file (the
// message was shown), and for a date not 8 characters long.
std::string GetKOLSeisekiCommentFile(const std::string& date);

}  // namespace tavrin
