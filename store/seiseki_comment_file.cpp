/*
 * Looks for the LB3 day file, then its archive, and only after both for the LB file and its older
 * archive. A refused archive ends the search with an empty path, while one not found lets it go
 * on.
 */
#include "store/seiseki_comment_file.h"

#include "core/archiver.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/kol_archive.h"
#include "sys/fs.h"

namespace tavrin {

namespace {

constexpr const char* kKind = "競馬道「コメント（成績用）」ファイルではないか、";

std::string DayFile(const std::string& date, const std::string& prefix) {
  return KolDataDir + "/" + date.substr(0, 4) + "/LB/" + prefix + date + ".dat";
}

KolArchiveRule Rule(const std::string& archivePrefix, const std::string& date, const std::string& member,
                    const std::string& dayFile) {
  // The archive name takes a two-digit year: kd3_lb with 20240106 gives kd3_lb240106.lzh.
  return {{archivePrefix + date.substr(2, 6) + ".lzh"}, 1, member, {{member, dayFile}}, kKind};
}

}  // namespace

std::string GetKOLSeisekiCommentFile(const std::string& date) {
  if (date.size() != 8) return "";
  const std::string current = DayFile(date, "LB3");
  if (sys::FileExists(current)) return current;
  const bool archiver = LhaDllExists && ArcFile;
  if (archiver) {
    switch (ImportKolArchive(KolCommentDir, Rule("kd3_lb", date, "kol_com1.kd3", current))) {
      case KolArchiveResult::Imported: return current;
      case KolArchiveResult::Refused: return "";
      case KolArchiveResult::NotFound: break;
    }
  }
  const std::string older = DayFile(date, "LB");
  // Without the archiver the older path is returned whether or not the file exists, so callers
  // must expect a missing file.
  if (sys::FileExists(older) || !archiver) return older;
  if (ImportKolArchive(KolCommentDir, Rule("lb", date, "kol_com1.kd2", older)) == KolArchiveResult::Refused) {
    return "";
  }
  return older;
}

}  // namespace tavrin
