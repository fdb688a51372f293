#include "racecard/runner_comments.h"

#include <cstddef>
#include <map>
#include <string_view>

#include "core/dates.h"
#include "core/hour_glass.h"
#include "core/text_routines.h"
#include "racecard/comment_wrap.h"
#include "racecard/odds_state.h"
#include "racecard/race_day_state.h"
#include "store/kol_day_files.h"
#include "store/kol_layouts.h"
#include "store/record.h"
#include "store/seiseki_comment_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kNameBytes = 18;

// The first 18 bytes of a runner's name, as records are compared with it.
std::string_view CardName(std::int32_t n) {
  return std::string_view(UmaNameArr[n]).substr(0, kNameBytes);
}

// A record's name with every two consecutive blanks as one "　".
std::string RecordName(std::string_view rec) {
  const std::string_view field = FieldText(rec, KOL::Comment::Bamei);
  std::string name;
  for (std::size_t at = 0; at < field.size(); ++at) {
    if (field[at] == ' ' && at + 1 < field.size() && field[at + 1] == ' ') {
      name += "　";
      ++at;
    } else {
      name += field[at];
    }
  }
  return name;
}

// The record length of a comment file: 3010 for MB3 and LB3, else 2050.
std::int32_t RecordLengthOf(const std::string& path) {
  return KolDayFileVersion(path) == 3 ? KOL::Comment::kLength : KOL::Comment::kOldLength;
}

// Appends a record at the length of the collected records; the fields read
// lie in the first 2050 bytes, so a record of the other length loses none.
void Collect(std::string_view rec) {
  std::string fitted(rec.substr(0, CommentRecLen));
  fitted.resize(CommentRecLen, ' ');
  CommentText += fitted;
  ++CommentCount;
}

// The records of the day's comment file whose names are runners of the card.
void LoadKOLComments() {
  CommentCount = 0;
  CommentText.clear();
  if (CardKind == kCardExpected) return;
  std::string path = GetKOLCommentFile(CardHiduke);
  if (path.empty()) return;
  if (!sys::FileExists(path) && CardZenjitsu == 1) {
    path = GetKOLCommentFile(DateMinusDays(CardHiduke, 1));
    if (path.empty()) return;
  }
  if (!sys::FileExists(path)) return;
  HourGlassCursor hourGlass;
  CommentRecLen = RecordLengthOf(path);
  const std::string file = sys::ReadWholeFile(path).value_or("");
  const std::size_t length = CommentRecLen;
  for (std::size_t at = 0; at + length <= file.size() && CommentCount < RunnerCount; at += length) {
    const std::string_view rec = std::string_view(file).substr(at, length);
    const std::string name = RecordName(rec);
    for (std::int32_t n = 1; n <= RunnerCount; ++n) {
      if (name != CardName(n)) continue;
      Collect(rec);
      break;
    }
  }
}

// Each runner's record from the post-race comment file of its last race.
void LoadZensouComments() {
  CommentCount = 0;
  CommentText.clear();
  std::map<std::string, std::string> files;
  for (std::int32_t n = 1; n <= RunnerCount; ++n) {
    if (GosouKeibajou[n][1].empty()) continue;
    const std::string path = GetKOLSeisekiCommentFile(GosouHiduke[n][1]);
    if (path.empty()) break;
    if (!sys::FileExists(path)) continue;
    const std::size_t length = RecordLengthOf(path);
    if (CommentCount == 0) CommentRecLen = static_cast<std::int32_t>(length);
    auto [file, fresh] = files.try_emplace(path);
    if (fresh) file->second = sys::ReadWholeFile(path).value_or("");
    const std::string_view records = file->second;
    for (std::size_t at = 0; at + length <= records.size(); at += length) {
      const std::string_view rec = records.substr(at, length);
      if (RecordName(rec) != CardName(n)) continue;
      Collect(rec);
      break;
    }
  }
}

// Finds each runner's record, expecting them in the runners' order.
void MatchComments() {
  std::int32_t next = 1;
  for (std::int32_t n = 1; n <= RunnerCount; ++n) {
    CommentPosArr[n] = -1;
    for (std::int32_t r = next; r <= CommentCount; ++r) {
      const std::size_t at = static_cast<std::size_t>(r - 1) * CommentRecLen;
      if (RecordName(std::string_view(CommentText).substr(at, CommentRecLen)) != CardName(n)) continue;
      CommentPosArr[n] = static_cast<std::int32_t>(at + 1);
      CommentLoaded = true;
      next = r + 1;
      break;
    }
    if (CommentPosArr[n] < 0) next = 1;
  }
}

// A comment memo's lines.
std::vector<std::string> CommentLines(std::string_view comment) {
  if (comment.empty() || comment[0] == ' ') return {"", "(コメントなし)"};
  return WrapComment(comment.substr(0, comment.find("  ")));
}

}  // namespace

void LoadComments() {
  LoadKOLComments();
  if (CommentCount > 0) MatchComments();
  if (CommentLoaded) return;
  LoadZensouComments();
  if (CommentCount > 0) MatchComments();
}

CommentView ShownComments() {
  CommentView view;
  view.label = "前走終了後の騎手･厩舎コメント";
  view.label2 = "前走終了後の競馬ブック紙コメント";
  const std::int32_t s = OddsSelUma;
  if (s < 1 || s > RunnerCount || s > kMaxCardRows) return view;
  const std::int32_t a = CommentPosArr[s];
  if (!CommentLoaded || a < 1 || static_cast<std::size_t>(a - 1) + CommentRecLen > CommentText.size()) {
    view.lines = {"", "(データ未登録)"};
    view.lines2 = view.lines;
    return view;
  }
  const std::string_view rec = std::string_view(CommentText).substr(a - 1, CommentRecLen);

  std::string raceName(FieldText(rec, KOL::Comment::RaceName));
  if (!raceName.empty() && raceName[0] != ' ') raceName = raceName.substr(0, raceName.find("  "));
  view.label2 = "前走（" + raceName + "）終了後の競馬ブック紙コメント";
  const std::int32_t ninki = FieldInt(rec, KOL::Comment::Ninki);
  if (ninki > 0) raceName += "・" + ZenkakuBelow10(ninki) + "人気";
  view.label = "前走（" + raceName + "）終了後の騎手･厩舎コメント";

  view.lines = CommentLines(FieldText(rec, KOL::Comment::KishuComment));
  view.lines2 = CommentLines(FieldText(rec, KOL::Comment::BookComment));
  return view;
}

void ResetCommentState() {
  CommentText.clear();
  CommentRecLen = 3010;
  CommentCount = 0;
  CommentPosArr = {};
  CommentLoaded = false;
}

}  // namespace tavrin
