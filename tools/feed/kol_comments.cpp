/*
 * Writes the comment record of one run. The run's finish and margin choose an outcome, the outcome
 * chooses a row in each of two phrase tables, and a generator seeded from the world, the horse and
 * the day picks the phrase. Both comments use the same outcome, so they agree on how the run went.
 */
#include "tools/feed/kol_comments.h"

#include <cstdint>
#include <string>

#include "core/text_routines.h"
#include "store/kol_layouts.h"
#include "sys/text.h"
#include "tools/feed/kol_record.h"
#include "tools/feed/kol_runs.h"
#include "tools/feed/rng.h"

namespace tavrin::feed {

namespace {

// How a run went.
enum Outcome { kEasyWin, kCloseWin, kPlaced, kNear, kMidfield, kBeaten, kOutcomes };

// Rows follow the order of Outcome, and the two phrases in a row match the draw of 0 or 1 in
// MakeKolComment.
constexpr const char* kStablePhrases[kOutcomes][2] = {
    {"「ゲートを出てからは楽に運べました。追ってからも余裕があり、まだまだ良くなりそうです」",
     "「手応え十分で直線に向けました。思った以上に強い内容で、この先が楽しみです」"},
    {"「最後は際どかったですが、よく凌いでくれました。勝負根性があります」",
     "「並ばれてからもう一度伸びてくれました。相手なりに走れるのが強みです」"},
    {"「いい位置で運べましたが、勝ち馬に上手く乗られました。力は見せてくれたと思います」",
     "「直線ではしっかり伸びています。次は勝ち負けになるでしょう」"},
    {"「展開が向きませんでした。それでも差のないところまで来ていますし、力はあります」",
     "「少し仕掛けが遅れました。スムーズなら際どかったと思います」"},
    {"「道中で少し力んでしまいました。距離や条件を見直したいです」",
     "「外を回らされる形になりました。内枠を引ければ変わってきます」"},
    {"「最後は脚が上がってしまいました。体調を整え直して出直します」",
     "「今日は全く走る気を見せませんでした。原因を探ってみます」"},
};

constexpr const char* kNewspaperPhrases[kOutcomes][2] = {
    {"好位で流れに乗り、直線で抜け出して完勝。上のクラスでも通用していい。",
     "道中は楽な手応え。追われてからの伸びも目立ち、着差以上の楽勝。"},
    {"直線の追い比べを制してしのいだ。勝負根性は確か。",
     "ゴール前で詰め寄られたが、最後まで脚色は衰えなかった。"},
    {"直線でしぶとく脚を伸ばしたが、勝ち馬には及ばず。安定して走れている。",
     "好位から伸びて上位争い。決め手比べで後れを取った。"},
    {"後方から追い上げたが、わずかに届かず。展開ひとつ。",
     "馬群を割って伸びたが、前も止まらなかった。"},
    {"見せ場は作ったが、直線で伸びを欠いた。",
     "中団のままで流れ込むだけ。条件替わりで見直し。"},
    {"流れに乗れず、最後まで見せ場なし。巻き返しは条件次第。",
     "早々に手応えが怪しくなり大敗。立て直しが必要。"},
};

// The finish is tested before the margin, so a second or third is placed however far behind. For a
// fourth, timeDiff 5 is near, 6 midfield and 16 beaten. A finish of 0 would count as placed, so
// callers must leave out horses that did not run.
Outcome OutcomeOf(const Runner& rn) {
  if (rn.finish == 1) return rn.timeDiff <= -3 ? kEasyWin : kCloseWin;
  if (rn.finish <= 3) return kPlaced;
  if (rn.timeDiff <= 5) return kNear;
  if (rn.timeDiff <= 15) return kMidfield;
  return kBeaten;
}

// The horse name as the comment records carry it: a "　" as two blanks.
std::string CommentName(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t length = static_cast<std::size_t>(sys::SjisCharLength(name, i));
    const std::string c = name.substr(i, length);
    out += c == "　" ? "  " : c;
    i += length;
  }
  return out;
}

}  // namespace

std::string MakeKolComment(const World& w, const Race& race, const Runner& rn) {
  const Horse& h = w.horses[rn.horse];
  Rng rng(w.options.seed ^ 0x2545F4914F6CDD1DULL ^ (static_cast<std::uint64_t>(h.kettoNum) << 16) ^
          static_cast<std::uint64_t>(race.day));
  const Outcome outcome = OutcomeOf(rn);
  KolRecord r(KOL::Comment::kLength);
  r.Text(KOL::Comment::Bamei, CommentName(h.name));
  r.Text(KOL::Comment::RaceName, KolRaceName(race));
  r.Number(KOL::Comment::Ninki, rn.ninki);
  // About one run in ten gets no comment here; the newspaper's is left out by a draw of its own.
  if (!rng.Chance(0.1)) {
    const std::string jockey = TrimRightZen(w.jockeys[rn.jockey].shortName);
    r.Text(KOL::Comment::KishuComment, jockey + "騎手" + kStablePhrases[outcome][rng.Int(0, 1)]);
  }
  if (!rng.Chance(0.1)) r.Text(KOL::Comment::BookComment, kNewspaperPhrases[outcome][rng.Int(0, 1)]);
  return r.Bytes();
}

}  // namespace tavrin::feed
