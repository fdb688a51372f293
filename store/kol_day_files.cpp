/*
 * Maps a date to the path of a KOL day file, importing it from the user's archives when it is not
 * there yet. Each getter fills in a Generations with a newer (kd3) and an older (kd2) day file and
 * their archive rules, and ImportDayFile picks between them. The returned path may name a file
 * that does not exist, so callers have to test it, as FindKOLOddsFile does.
 */
#include "store/kol_day_files.h"

#include <vector>

#include "core/archiver.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/kol_archive.h"
#include "sys/fs.h"

namespace tavrin {

namespace {

// For date 20240106, folder "J" and prefix "J31" this gives KolDataDir/2024/J/J3120240106.dat.
std::string DayFile(const std::string& date, const std::string& folder, const std::string& prefix) {
  return KolDataDir + "/" + date.substr(0, 4) + "/" + folder + "/" + prefix + date + ".dat";
}

// The archive name carries a two-digit year: "kd3_jb" and 20240106 give kd3_jb240106.lzh. The
// order of the prefixes is the order of the search.
std::vector<std::string> ArchiveNames(const std::string& date, std::initializer_list<const char*> prefixes) {
  std::vector<std::string> names;
  for (const char* prefix : prefixes) names.push_back(prefix + date.substr(2, 6) + ".lzh");
  return names;
}

// Tests the length only, which is what the substr calls in DayFile and ArchiveNames rely on.
bool IsDayText(const std::string& date) { return date.size() == 8; }

// Must hold before ImportKolArchive is called, since that dereferences ArcFile.
bool Archiver() { return LhaDllExists && ArcFile; }

// The two generations of one kind of day file.
struct Generations {
  std::string current;
  KolArchiveRule currentRule;
  std::string older;
  KolArchiveRule olderRule;
};

std::string ImportDayFile(const std::string& folder, const Generations& g) {
  if (sys::FileExists(g.current)) return g.current;
  // A refused archive also ends the search here: the user has seen its message, and the older
  // generation is not tried. Only NotFound leads on to it.
  if (Archiver() && ImportKolArchive(folder, g.currentRule) != KolArchiveResult::NotFound) return g.current;
  if (!sys::FileExists(g.older) && Archiver()) ImportKolArchive(folder, g.olderRule);
  return g.older;
}

}  // namespace

std::string GetKOLOddsFile(const std::string& date) {
  if (!IsDayText(date)) return "";
  const std::string kind = "競馬道「予想オッズ」ファイルではないか、";
  Generations g;
  g.current = DayFile(date, "J", "J31");
  // One archive fills two day files, J31 and J32, but only J31 decides whether an import is
  // needed.
  g.currentRule = {ArchiveNames(date, {"kd3_jb"}), 2, "kol_ods.kd3",
                   {{"kol_ods.kd3", g.current}, {"kol_ods2.kd3", DayFile(date, "J", "J32")}}, kind};
  g.older = DayFile(date, "J", "J");
  g.olderRule = {ArchiveNames(date, {"J"}), 1, "kol_ods.kd2", {{"kol_ods.kd2", g.older}}, kind};
  return ImportDayFile(KolOddsDir, g);
}

std::string FindKOLOddsFile(const std::string& date) {
  if (!IsDayText(date)) return "";
  std::string path = GetKOLOddsFile(date);
  // Falls back to the file of the day before, and that call may import an archive too.
  if (!sys::FileExists(path)) path = GetKOLOddsFile(DateMinusDays(date, 1));
  return sys::FileExists(path) ? path : "";
}

std::string GetKOLShutsubaFile(const std::string& date, bool narrow) {
  if (!IsDayText(date)) return "";
  const std::string kind = "競馬道「出馬表」ファイルではないか、";
  Generations g;
  g.current = DayFile(date, "B2", "B32");
  // narrow leaves out the kd3_hb archives, and below it the bb and hb ones. Otherwise they are
  // tried last.
  g.currentRule = {narrow ? ArchiveNames(date, {"kd3_hz"}) : ArchiveNames(date, {"kd3_hz", "kd3_hb"}), 3,
                   "kol_den2.kd3", {{"kol_den2.kd3", g.current}}, kind};
  g.older = DayFile(date, "B2", "B2");
  g.olderRule = {narrow ? ArchiveNames(date, {"bz", "hz"}) : ArchiveNames(date, {"bz", "hz", "bb", "hb"}), 3,
                 "kol_den2.kd2", {{"kol_den2.kd2", g.older}}, kind};
  return ImportDayFile(KolCardDir, g);
}

std::string GetKOLSeisekiFile(const std::string& date) {
  if (!IsDayText(date)) return "";
  const std::string kind = "競馬道「成績」ファイルではないか、";
  Generations g;
  g.current = DayFile(date, "A2", "A32");
  g.currentRule = {ArchiveNames(date, {"kd3_ib"}), 4, "kol_sei2.kd3", {{"kol_sei2.kd3", g.current}}, kind};
  g.older = DayFile(date, "A2", "A2");
  g.olderRule = {ArchiveNames(date, {"ab"}), 3, "kol_sei2.kd2", {{"kol_sei2.kd2", g.older}}, kind};
  return ImportDayFile(KolCardDir, g);
}

std::string GetKOLCommentFile(const std::string& date) {
  if (!IsDayText(date)) return "";
  const std::string kind = "競馬道「コメント（出馬用）」ファイルではないか、";
  Generations g;
  g.current = DayFile(date, "MB", "MB3");
  g.currentRule = {ArchiveNames(date, {"kd3_mb"}), 1, "kol_com1.kd3", {{"kol_com1.kd3", g.current}}, kind};
  g.older = DayFile(date, "MB", "MB");
  // This archive also brings the older card file, so a later GetKOLShutsubaFile for the date can
  // find it without an import of its own.
  g.olderRule = {ArchiveNames(date, {"mb"}),
                 3,
                 "kol_com1.kd2",
                 {{"kol_com1.kd2", g.older}, {"kol_den2.kd2", DayFile(date, "B2", "B2")}},
                 kind};
  return ImportDayFile(KolCommentDir, g);
}

int KolDayFileVersion(const std::string& path) {
  constexpr std::size_t kDatedTail = 12;  // "yyyymmdd.dat"
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // The date is cut off first so that a 3 in it does not count: B3220240106.dat leaves "B32" and
  // gives 3, while J20230103.dat leaves "J" and gives 2. A name too short to hold a kind gives 2.
  const std::string kind = name.size() > kDatedTail ? name.substr(0, name.size() - kDatedTail) : "";
  return kind.find('3') != std::string::npos ? 3 : 2;
}

}  // namespace tavrin
