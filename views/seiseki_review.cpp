/*
 * Writes the review of a finished race from a BunsekiInput. MakeBunsekiText turns away races it
 * doesn't judge, then adds the winner, the well-placed runners worth noting and the beaten
 * favourites, wrapping the sentences as it goes. Pace, running style and last 3F times decide
 * which sentence a runner gets. MakeWinnerComment leaves its follow-up sentence in the shared
 * SeisekiWinExtra, so the caller must use it before the next winner's comment. ShownBunsekiInput
 * fills the input from the window's state.
 */
#include "views/seiseki_review.h"

#include <algorithm>

#include "core/finishing_counts.h"
#include "core/text_routines.h"
#include "racecard/comment_wrap.h"
#include "views/seiseki_state.h"

namespace tavrin {

namespace {

constexpr std::size_t kBunsekiLineBytes = 140;

constexpr const char* kStrongWin = "強い勝ち方で、次走も注目して狙ってみたい馬です。";
constexpr const char* kFastestWin = "上がりも最速で強い勝ち方。次走も注目して狙ってみたい馬です。";
constexpr const char* kFastestFinish = "最速の上がりで駆け抜けました。能力があり、次走以降で狙ってみたい馬です。";
constexpr const char* kTooFarBack =
    "位置取りが後方過ぎたため、脚を余しての敗戦のようです。力負けではなさそうなので、次走で人気が落ちたなら狙い目の馬です。";
constexpr const char* kRatherBack =
    "位置取りが後ろだったため、脚を余しての敗戦のようです。力負けではなさそうなので、次走で人気が落ちたなら狙い目の馬です。";

bool IsSlow(const std::string& pace) { return pace == "超Ｓ" || pace == "Ｓ"; }
bool IsFast(const std::string& pace) { return pace == "Ｈ" || pace == "速Ｍ"; }

// Caps the loops over the runner tables at 28 and turns a negative count into 0.
std::int32_t RunnerCount(const BunsekiInput& in) { return std::clamp(in.SeiTousuu, 0, 28); }

bool IsRunner(const BunsekiInput& in, std::int32_t i) { return i >= 1 && i <= RunnerCount(in); }

std::string Style(const BunsekiInput& in, std::int32_t i) {
  return GetKyakushitsu(in.SeiCornerArr[i], in.SeiShussouTousuu);
}

bool IsCloser(const std::string& st) { return st == "差" || st == "追"; }

// Led at the third and fourth corners.
bool LedLate(const BunsekiInput& in, std::int32_t i) {
  // Each corner takes two digits, so bytes 4 to 7 are the third and fourth: "03020101" passes,
  // "01010102" doesn't.
  const std::string& c = in.SeiCornerArr[i];
  return c.size() >= 8 && c.compare(4, 4, "0101") == 0;
}

bool IsKnownTime(const std::string& agari) { return !agari.empty() && agari != "000" && agari != "999"; }

// Runners other than i whose known last 3F is below i's (or equal, with orEqual).
std::int32_t FasterThan(const BunsekiInput& in, std::int32_t i, bool orEqual) {
  std::int32_t count = 0;
  for (std::int32_t j = 1; j <= RunnerCount(in); ++j) {
    if (j == i || !IsKnownTime(in.SeiAgariArr[j])) continue;
    // Times of three digits sort as text the way they sort as numbers: "339" comes before "345".
    // Callers check i's own time with IsKnownTime first.
    const int order = in.SeiAgariArr[j].compare(in.SeiAgariArr[i]);
    if (order < 0 || (orEqual && order == 0)) ++count;
  }
  return count;
}

// Row 1 must hold a runner; MakeBunsekiText returns early when it doesn't.
bool NotAboveWinner(const BunsekiInput& in, std::int32_t i) {
  return in.SeiAgariArr[i].compare(in.SeiAgariArr[in.SeiRowUma[1]]) <= 0;
}

std::string PaceName(const std::string& pace) {
  if (pace == "超Ｓ") return "超スロー";
  if (pace == "Ｓ") return "スロー";
  if (pace == "遅Ｍ") return "遅めの平均";
  if (pace == "速Ｍ") return "速めの平均";
  if (pace == "Ｈ") return "ハイ";
  return "平均";
}

std::string JockeyName(const BunsekiInput& in, std::int32_t i) { return TrimRightZen(in.SeiKishuNameArr[i]); }

// The single line that stands for the review of a race it does not judge;
// "" for a race it judges.
std::string NotJudged(const BunsekiInput& in) {
  if (in.SeiShibaDa == "障") return "障害レースは、判断材料が足りないため、分析しません。";
  if (in.SeiDataKubun == "A") return "地方競馬のレースは、判断材料が足りないため、分析しません。";
  if (in.SeiDataKubun == "B") return "海外レースは、判断材料が足りないため、分析しません。";
  if (in.SeiDataKubun == "9") return "降雪や暴風雨等により、中止になったレースです。";
  return "";
}

// The winner's phrase before "勝利しました。"; extra gets the sentence that
// follows the winner's line.
std::string WinnerPhrase(const BunsekiInput& in, const std::string& st, bool ledLate, std::string& extra) {
  const std::string& pace = in.SeiPace;
  const bool long_ = in.SeiKyori >= 1600;
  if (IsSlow(pace)) {
    if (st == "差") extra = kStrongWin;
    if (st == "差") return "前が有利な展開にもかかわらず、差し切って";
    if (st == "追") extra = kStrongWin;
    if (st == "追") return "前が有利な展開にもかかわらず、追い込んで";
  }
  // A fast pace counts against front runners from 1600 m up; at 1400 m the same winner gets the
  // plain phrase below and no extra sentence from here.
  if (IsFast(pace) && long_ && (st == "逃" || st == "先")) {
    extra = kStrongWin;
    if (st == "先") return "前が厳しい展開にもかかわらず、前目の位置取りで粘り切って";
    return ledLate ? "前が厳しい展開にもかかわらず、逃げ切って" : "前が厳しい展開にもかかわらず、直線先頭で逃げ切って";
  }
  if (st == "逃") return ledLate ? "果敢に逃げて" : "直線先頭で逃げ切って";
  if (st == "先") return "前目の位置取りで先行して";
  // 差 and 追 have already returned for a slow pace, so this line is for a style that is none of the
  // four.
  if (IsSlow(pace)) return "好位からの競馬で";
  if (st == "差") return "後ろから差す競馬で";
  if (st == "追") return "後方から追い込んで";
  return "好位からの競馬で";
}

}  // namespace

std::string MakeWinnerComment(const BunsekiInput& in, std::int32_t w) {
  // Clearing first keeps the previous winner's sentence from being printed for this one.
  SeisekiWinExtra.clear();
  const std::string st = Style(in, w);
  const std::string& pace = in.SeiPace;
  std::string s = "勝った「" + NormalizeName(in.SeiUmaNameArr[w]) + "」は、";
  s += WinnerPhrase(in, st, LedLate(in, w), SeisekiWinExtra) + "勝利しました。";
  std::string q;
  if ((in.SeiKyori >= 1600 && (pace == "遅Ｍ" || pace == "Ｍ")) || (in.SeiKyori < 1600 && IsFast(pace))) {
    q = "どの馬も能力を出しやすい流れでした。";
  }
  // This replaces the even-pace sentence instead of joining it: a 差 winner over 1200 m at pace "Ｈ"
  // meets both tests and gets the jockey's line.
  if ((IsSlow(pace) && (st == "逃" || st == "先")) || (IsFast(pace) && IsCloser(st))) {
    q = JockeyName(in, w) + "騎手の好騎乗も勝因です。";
  }
  s += q;
  // With orEqual set, a tie for the fastest last 3F is enough to withhold this sentence. It
  // overwrites what WinnerPhrase chose, but not for 差 or 追 winners.
  if (!IsCloser(st) && IsKnownTime(in.SeiAgariArr[w]) && FasterThan(in, w, true) == 0) {
    SeisekiWinExtra = kFastestWin;
  }
  return s;
}

std::string MakeNotableComment(const BunsekiInput& in, std::int32_t h) {
  const std::string st = Style(in, h);
  const std::string& pace = in.SeiPace;
  const bool known = IsKnownTime(in.SeiAgariArr[h]);
  // Ties don't count as faster here, so h passes with at most one strictly quicker runner, or with
  // a time no slower than the winner's.
  if (IsSlow(pace) && known && (FasterThan(in, h, false) < 2 || NotAboveWinner(in, h))) {
    const std::string tail = "能力はあるので、特に距離延長か少頭数のときに、次走以降で狙ってみたい馬です。";
    if (st == "差") return "後方待機の馬には、つらい流れにもかかわらず、鋭い脚で差してきました。" + tail;
    if (st == "追") return "後方待機の馬には、つらい流れにもかかわらず、鋭い脚で追い込みました。" + tail;
  }
  // Here 速Ｍ isn't enough, although IsFast accepts it.
  if (pace == "Ｈ" && in.SeiKyori >= 1600) {
    const std::string head = "前方で早めの競馬をした馬には、厳しい流れにもかかわらず、";
    const std::string tail = "能力があり、この先行力は大きな武器。次走以降で狙ってみたい馬です。";
    if (st == "逃") return head + (LedLate(in, h) ? "よく逃げ粘りました。" : "直線先頭でよく粘りました。") + tail;
    if (st == "先") return head + "先行してよく粘りました。" + tail;
  }
  if (!IsFast(pace) && known && FasterThan(in, h, false) == 0) return kFastestFinish;
  return "";
}

std::string MakeBeatenComment(const BunsekiInput& in, std::int32_t f) {
  const std::string st = Style(in, f);
  const std::string& pace = in.SeiPace;
  const bool known = IsKnownTime(in.SeiAgariArr[f]);
  if (IsSlow(pace) && IsCloser(st)) {
    const std::string& c = in.SeiCornerArr[f];
    const std::int32_t corner4 = c.size() >= 8 ? ValInt(c.substr(6, 2)) : 0;
    // The runner must have gained places after the fourth corner: 10th there and 6 in
    // SeiNyuusenArr gives 6 < 10. Without corner data corner4 is 0 and the test fails.
    if (in.SeiNyuusenArr[f] < corner4 && known && (FasterThan(in, f, false) < 3 || NotAboveWinner(in, f))) {
      return kTooFarBack;
    }
  }
  if (pace == "Ｈ" && in.SeiKyori >= 1600) {
    const std::string tail = "力負けではなさそうなので、次走で人気が落ちたなら狙い目の馬です。";
    if (st == "逃") return "先頭に立ち、オーバーペースで飛ばしすぎたための敗戦のようです。" + tail;
    if (st == "先") return "厳しい流れを、オーバーペースで追いかけすぎたための敗戦のようです。" + tail;
  }
  if (known && FasterThan(in, f, false) == 0) return IsCloser(st) ? kTooFarBack : kRatherBack;
  return "";
}

void AddBunsekiLine(std::vector<std::string>& memo, const std::string& text) {
  for (std::string& line : WrapComment(text, kBunsekiLineBytes)) memo.push_back(std::move(line));
}

std::vector<std::string> MakeBunsekiText(const BunsekiInput& in) {
  std::vector<std::string> memo{""};
  if (const std::string line = NotJudged(in); !line.empty()) {
    memo.push_back(line);
    return memo;
  }
  if (in.SeiDataKubun != "6" && in.SeiDataKubun != "7") {
    memo.push_back("レースが終了し、成績データの位置取りが確定次第、分析を開始します。");
    memo.push_back("(ウィンドウ右上の「更新」ボタンで、最新の成績データに更新できます)");
    return memo;
  }
  const std::int32_t n = ValInt(in.SeiShussouTousuu);
  const auto runnerOfRow = [&](std::int32_t row) {
    // Row entries outside 1..RunnerCount become 0, so the code below can skip the row without
    // indexing the tables.
    const std::int32_t i = in.SeiRowUma[row];
    return IsRunner(in, i) ? i : 0;
  };
  const std::int32_t w = runnerOfRow(1);
  if (w == 0) return memo;
  AddBunsekiLine(memo, PaceName(in.SeiPace) + "ペースで流れた一戦。" + MakeWinnerComment(in, w));
  AddBunsekiLine(memo, SeisekiWinExtra);
  const std::int32_t second = runnerOfRow(2);
  const bool deadHeat = second != 0 && in.SeiChakujunArr[second] == 1;
  if (deadHeat) {
    AddBunsekiLine(memo, MakeWinnerComment(in, second));
    AddBunsekiLine(memo, SeisekiWinExtra);
  }

  std::string prefix;
  for (std::int32_t k = 2; k <= 5; ++k) {
    // The deeper places are examined in larger fields: 13 starters give rows 2 to 4. A dead heater
    // in row 2 has already had a winner's comment.
    const bool examined = (k == 2 && !deadHeat) || (k == 3 && n >= 9) || (k == 4 && n >= 12) || (k == 5 && n >= 15);
    const std::int32_t h = runnerOfRow(k);
    if (!examined || h == 0) continue;
    const std::string t = MakeNotableComment(in, h);
    if (t.empty()) continue;
    memo.push_back("");
    AddBunsekiLine(memo, prefix + "注目は" + ZenkakuBelow10(k) + "着に入った「" + NormalizeName(in.SeiUmaNameArr[h]) +
                             "」。" + t);
    prefix = "もう１頭";
  }

  // The comparisons add 1 each, so 13 starters give m = 2 + 1 + 1 + 0 = 4, the last row examined
  // above. Favourites placed that high aren't treated as beaten.
  const std::int32_t m = 2 + (n >= 9) + (n >= 12) + (n >= 15);
  for (const std::string ninki : {"１", "２", "３"}) {
    if (ninki == "３" && n < 9) continue;
    std::int32_t f = 0;
    for (std::int32_t i = 1; i <= RunnerCount(in) && f == 0; ++i) {
      if (in.SeiNinkiArr[i] == ninki) f = i;
    }
    // A runner with 0 in SeiChakujunArr, and so without a place, is left out by the same test.
    if (f == 0 || in.SeiChakujunArr[f] <= m || in.SeiNyuusenArr[f] <= m) continue;
    const std::string t = MakeBeatenComment(in, f);
    if (t.empty()) continue;
    memo.push_back("");
    AddBunsekiLine(memo, ninki + "番人気の「" + NormalizeName(in.SeiUmaNameArr[f]) + "（" +
                             ZenkakuBelow10(in.SeiChakujunArr[f]) + "着…" + JockeyName(in, f) + "騎手）」は、" + t);
  }
  memo.push_back("");
  memo.push_back("以上、zizuがお届けしました。");
  return memo;
}

// The review reads this copy and not the window's state, apart from SeisekiWinExtra. A field added
// to BunsekiInput needs its own line here.
BunsekiInput ShownBunsekiInput() {
  BunsekiInput in;
  in.SeiShibaDa = SeiShibaDa;
  in.SeiDataKubun = SeiDataKubun;
  in.SeiShussouTousuu = SeiShussouTousuu;
  in.SeiPace = SeiPace;
  in.SeiKyori = SeiKyori;
  in.SeiTousuu = SeiTousuu;
  in.SeiRowUma = SeiRowUma;
  in.SeiUmaNameArr = SeiUmaNameArr;
  in.SeiCornerArr = SeiCornerArr;
  in.SeiAgariArr = SeiAgariArr;
  in.SeiChakujunArr = SeiChakujunArr;
  in.SeiNyuusenArr = SeiNyuusenArr;
  in.SeiNinkiArr = SeiNinkiArr;
  in.SeiKishuNameArr = SeiKishuNameArr;
  return in;
}

}  // namespace tavrin
