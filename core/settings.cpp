/*
 * Puts the settings globals back to their start values and works out the defaults that depend on
 * folders or the environment. LoadIniFile runs ResetSettingsGlobals before it reads a line, so a
 * missing or unreadable line leaves its default standing. It calls FollowTheFeedsKolFolder once
 * the saved folders are in, and both take the archive folder from KolDefaultDir.
 */
#include "core/settings.h"

#include <cstdlib>
#include <string_view>

#include "sys/feed_settings.h"
#include "sys/folders.h"
#include "sys/fs.h"

namespace tavrin {

std::string DefaultKolNaviPath() {
  if (sys::ExeDir().find("/Program Files (x86)/") != std::string::npos) {
    return "/Program Files (x86)/KOL Navigator 2/KolNavi.exe";
  }
  return "/Program Files/KOL Navigator 2/KolNavi.exe";
}

std::string KolDefaultDir() {
  const std::string demo = sys::FeedDir() + "/KOL";
  if (sys::DirectoryExists(demo)) return demo;
  return sys::DesktopDir();
}

namespace {

// True when folder is the KOL folder of a data-service feed other than the
// one served now: a "KOL" folder whose parent holds a feed's stored data, or
// is gone with it. Such a folder was the default of that feed.
bool IsAnotherFeedsKolFolder(const std::string& folder) {
  constexpr std::string_view kKol = "/KOL";
  // The folder served now is ruled out first, so it stays even when it does not exist.
  if (!folder.ends_with(kKol) || folder == sys::FeedDir() + std::string(kKol)) return false;
  const std::string feed = folder.substr(0, folder.size() - kKol.size());
  // With another feed served, "/a/old/KOL" gives the parent "/a/old" and counts when
  // "/a/old/stored" exists or the KOL folder itself is gone.
  return !sys::DirectoryExists(folder) || sys::DirectoryExists(feed + "/stored");
}

}  // namespace

void FollowTheFeedsKolFolder() {
  for (std::string* folder : {&KolCardDir, &KolCommentDir, &KolOddsDir}) {
    if (IsAnotherFeedsKolFolder(*folder)) *folder = KolDefaultDir();
  }
}

std::string VersionTextUrl() {
  const char* url = std::getenv("TAVRIN_VERSION_URL");
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return url ? url : "";
}

void ResetSettingsGlobals() {
  const std::string desktop = sys::DesktopDir();
  const std::string kolFolder = KolDefaultDir();
  MainPosLeft = 0;
  MainPosTop = 0;
  UmaStartLeft = -1;
  UmaStartTop = -1;
  SeisekiStartLeft = -1;
  SeisekiStartTop = -1;
  // Must stay the same text as kNoStamp in settings_file.cpp, which LoadIniFile compares with
  // before it restores a lost stamp from its copy.
  ImportStamp.fill("00000000000000");
  ImportStampBackup.fill("00000000000000");
  JikeiretsuOddsOpt = 0;
  HyousuuOpt = 0;
  KishuStartLeft = -1;
  KishuStartTop = -1;
  ChouStartLeft = -1;
  ChouStartTop = -1;
  ShubobaStartLeft = -1;
  ShubobaStartTop = -1;
  KaimeStartLeft = -1;
  KaimeStartTop = -1;
  KolCardDir = kolFolder;
  KolCommentDir = kolFolder;
  KolOddsDir = kolFolder;
  JVSetupLevel = 0;
  ChoukyouSource = 1;
  KaimeShuruiSel = 1;
  KaimeFormation = 0;
  KaimeBox = 0;
  IPatINetID.fill("");
  IPatKanyushaNo.fill("");
  IPatPArsNo.fill("");
  KaimeMulti = 0;
  KaimeTanka = "1";
  KaimeHideOwnMarks = 0;
  ShuushiKoumoku = 0;
  ShuukeiMark = 0;
  IroUma = 0;
  IroKishu = 0;
  YCommentMode = 1;
  OJHozonDir = desktop;
  OJLastDate = "00000000";
  OJLastKind = "S";
  OJDataDw = 1;
  OJDataS3 = 1;
  OJDataS6 = 1;
  OJDataKK = 1;
  OJDataCC = 1;
  OJHozonRoot = desktop;
  OJDataTT = 1;
  OJDataM1 = 0;
  IniReserved53 = 0;
  IniReserved54 = 0;
  IniReserved60 = 0;
  IniReserved70 = "00000000";
  ShutsubaJouSel = 0;
  VerCheckSkipNo = 0;
  YosouSetteiNo = 0;
  // In Shift-JIS the five characters take 10 bytes, and eight spaces fill the field to its 18.
  LastSakusha = "名無しさん        ";
  JikkyouStartLeft = -1;
  JikkyouStartTop = -1;
  JikkyouTate = 1;
  JikkyouWaku1Side = 0;
  JikkyouKoteiSide = 0;
  JikkyouStartWidth = 442;
  KolNaviPath = DefaultKolNaviPath();
  APatCode.fill("");
  IPatSelID = 1;
  KishuChouIndexFrom = "00000000";
  ShubobaIndexFrom = "00000000";
  BanushiStartLeft = -1;
  BanushiStartTop = -1;
}

}  // namespace tavrin
