/*
 * Loads the comment records of the shown race's runners and cuts them into the text of the comment
 * pane. LoadSeisekiComments reads the day file and keeps only the runners' records in the shared
 * buffer, with their count and record size; FormatSeisekiComments searches a buffer of that shape
 * for one runner. The name is the only link between runner and record, so both sides must use the
 * same 18-byte form with full-width blanks.
 */
#include "views/seiseki_comments.h"

#include "core/hour_glass.h"
#include "core/text_routines.h"
#include "racecard/comment_wrap.h"
#include "store/kol_day_files.h"
#include "store/kol_layouts.h"
#include "store/record.h"
#include "store/seiseki_comment_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "views/seiseki_state.h"

namespace tavrin {

namespace {

constexpr std::size_t kCommentLineBytes = 62;

// The empty first line puts the text on the memo's second line.
const std::vector<std::string> kNoComment = {"", "(コメントなし)"};
const std::vector<std::string> kNoData = {"", "(データ未登録)"};

std::string NameOfRecord(std::string_view record) { return KolCommentName(FieldText(record, KOL::Comment::Bamei)); }

bool IsCentral(const std::string& jyo) {
  const std::int32_t code = ValInt(jyo);
  return jyo.size() == 2 && code >= 1 && code <= 10;
}

}  // namespace

std::string KolCommentName(std::string_view field) {
  std::string name;
  for (std::size_t at = 0; at < field.size(); ++at) {
    // Pairs are taken from the left, so of three blanks two become one full-width blank and the
    // third stays.
    if (field.substr(at, 2) == "  ") {
      name += "　";
      ++at;
    } else {
      name += field[at];
    }
  }
  return name;
}

std::string PickCommentRecords(std::string_view file, std::int32_t recSize, const std::vector<std::string>& names) {
  const std::size_t size = static_cast<std::size_t>(recSize);
  std::string picked;
  for (const std::string& name : names) {
    // A rest shorter than one record at the end of the file is not read.
    for (std::size_t at = 0; at + size <= file.size(); at += size) {
      const std::string_view record = file.substr(at, size);
      if (NameOfRecord(record) != name) continue;
      picked += record;
      break;
    }
  }
  return picked;
}

std::vector<std::string> CommentMemoLines(std::string_view field) {
  if (field.empty() || field[0] == ' ') return kNoComment;
  // A blank byte is never part of a double-byte character.
  return WrapComment(field.substr(0, field.find("  ")), kCommentLineBytes);
}

SeisekiCommentView FormatSeisekiComments(std::string_view buf, std::int32_t count, std::int32_t recSize,
                                         const std::string& name) {
  // Starts as not registered, which stays when there are no records at all; records without this
  // name end in (コメントなし) instead.
  SeisekiCommentView view{"レース終了後の騎手･厩舎コメント", kNoData, kNoData};
  if (count <= 0) return view;
  const std::size_t size = static_cast<std::size_t>(recSize);
  for (std::size_t at = 0; at + size <= buf.size(); at += size) {
    const std::string_view record = buf.substr(at, size);
    if (NameOfRecord(record) != name) continue;
    const std::string ninki(FieldText(record, KOL::Comment::Ninki));
    const std::int32_t p = ValInt(ninki);
    // Only a popularity above 0 goes into the heading; otherwise the plain heading stays.
    if (ninki != "  " && ninki != "00" && p > 0) {
      view.heading = "レース（" + ZenkakuBelow10(p) + "番人気）終了後の騎手･厩舎コメント";
    }
    view.left = CommentMemoLines(FieldText(record, KOL::Comment::KishuComment));
    view.right = CommentMemoLines(FieldText(record, KOL::Comment::BookComment));
    return view;
  }
  view.left = kNoComment;
  return view;
}

bool LoadSeisekiComments(FileFault& fault) {
  // Emptied first, so that a return with false leaves no records of the race shown before.
  SeisekiCommentCount = 0;
  SeisekiCommentBuf.clear();
  if (!IsCentral(SeiJyoCD)) return false;
  const std::string path = GetKOLSeisekiCommentFile(SeiHiduke);
  if (path.empty() || !sys::FileExists(path)) return false;
  HourGlassCursor busy;
  // Must be set before the records are picked: a wrong size would shift the records after the
  // first.
  SeisekiCommentRecSize = KolDayFileVersion(path) == 3 ? 3010 : 2050;
  const sys::IoResult<std::string> file = sys::ReadWholeFile(path);
  if (!file) {
    fault = OperationFault(path, FileOperation::kRead, file.Error());
    return false;
  }
  std::vector<std::string> names;
  for (std::int32_t i = 1; i <= SeiTousuu && i <= kSeiMaxUma; ++i) names.push_back(SeiUmaNameArr[i].substr(0, 18));
  SeisekiCommentBuf = PickCommentRecords(*file, SeisekiCommentRecSize, names);
  SeisekiCommentCount = static_cast<std::int32_t>(SeisekiCommentBuf.size() / SeisekiCommentRecSize);
  return true;
}

void DiscardSeisekiComments() {
  SeisekiCommentLoaded = false;
  SeisekiCommentBuf.clear();
  SeisekiCommentCount = 0;
}

}  // namespace tavrin
