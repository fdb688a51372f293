// The race-result window's review text: the races it does not judge, the
// winner's sentence by pace and running style, the placed horses and beaten
// favourites it points out, and the wrapping of its lines.
#include "views/seiseki_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace tavrin {
namespace {

// Field takes entry i - 1 for runner i, so a field can hold at most 16 runners. Expected texts can
// be traced back the same way: runner 2 is イブキ and runner 8 is クルミ. Each name is three full-width
// characters, six bytes in the two-byte encoding that the byte counts in these tests rely on.
const char* const kNames[] = {"アオイ", "イブキ", "ウララ", "エイコ", "オウカ", "カエデ", "キララ", "クルミ",
                              "ケヤキ", "コハク", "サクラ", "シズカ", "スミレ", "セリカ", "ソヨギ", "タマキ"};

// Expected when the winner beat the pace, such as a closer in a slow race or a leader in a fast
// long one. It reaches the tests through SeisekiWinExtra, not through the returned sentence.
const std::string kStrongWin = "強い勝ち方で、次走も注目して狙ってみたい馬です。";
const std::string kFastestWin = "上がりも最速で強い勝ち方。次走も注目して狙ってみたい馬です。";
const std::string kFastestFinish = "最速の上がりで駆け抜けました。能力があり、次走以降で狙ってみたい馬です。";
// Differs from kRatherBack in the position phrase alone. This one is expected for beaten closers,
// the other for runners that raced prominently or in the middle.
const std::string kTooFarBack =
    "位置取りが後方過ぎたため、脚を余しての敗戦のようです。力負けではなさそうなので、次走で人気が落ちたなら狙い目の馬です。";
const std::string kRatherBack =
    "位置取りが後ろだったため、脚を余しての敗戦のようです。力負けではなさそうなので、次走で人気が落ちたなら狙い目の馬です。";
// Follows the sentence that describes the late run, so the expected note is lead-in, verb phrase
// for 差 or 追, then this tail.
const std::string kLateTail = "能力はあるので、特に距離延長か少頭数のときに、次走以降で狙ってみたい馬です。";
// kFrontHead and kFrontTail enclose a phrase that changes with the way the horse raced in front:
// led late, was headed, or sat prominently.
const std::string kFrontHead = "前方で早めの競馬をした馬には、厳しい流れにもかかわらず、";
const std::string kFrontTail = "能力があり、この先行力は大きな武器。次走以降で狙ってみたい馬です。";
const std::string kNotOverpowered = "力負けではなさそうなので、次走で人気が落ちたなら狙い目の馬です。";

// A final result of n runners: runner i finished i-th, was i-th favourite,
// raced in the middle ("05050505") and finished in 36.0 + i/10 seconds.
BunsekiInput Field(int n, const std::string& pace, int kyori) {
  // The runner arrays are filled from index 1 and slot 0 is left alone, so the index equals the
  // runner's number throughout the tests.
  BunsekiInput in;
  in.SeiShibaDa = "芝";
  in.SeiDataKubun = "7";
  // The starter count is two-digit text, with 8 written as "08", while SeiTousuu holds the same
  // count as a number. A test that changes one must change the other.
  in.SeiShussouTousuu = (n < 10 ? "0" : "") + std::to_string(n);
  in.SeiPace = pace;
  in.SeiKyori = kyori;
  in.SeiTousuu = n;
  for (int i = 1; i <= n; ++i) {
    // The loop below pads with two-byte spaces until the name fills 36 bytes: six bytes of name
    // and 15 spaces. The expected sentences quote names without this padding, so they also check
    // that it is trimmed.
    std::string name = kNames[i - 1];
    while (name.size() < 36) name += "　";
    in.SeiUmaNameArr[i] = name;
    in.SeiRowUma[i] = static_cast<std::uint8_t>(i);
    in.SeiCornerArr[i] = "05050505";
    // Times are tenths of a second as text, rising with the finishing position: 361 for the
    // winner, 368 for runner 8. By default the winner therefore has the fastest finish, and tests
    // that need another order overwrite the times.
    in.SeiAgariArr[i] = std::to_string(360 + i);
    // Official position and order of arrival start out equal. The dead-heat and demotion cases
    // work by changing one without the other.
    in.SeiChakujunArr[i] = static_cast<std::uint8_t>(i);
    in.SeiNyuusenArr[i] = static_cast<std::uint8_t>(i);
    // Popularity is one full-width digit up to 9 and two half-width digits from 10, so both forms
    // take two bytes. For i = 3 the substring starts at byte 4 and yields ３.
    in.SeiNinkiArr[i] = i < 10 ? std::string("１２３４５６７８９").substr(2 * (i - 1), 2) : std::to_string(i);
    // Gives each runner a distinct jockey: A for runner 1, H for runner 8.
    in.SeiKishuNameArr[i] = "騎手" + std::string(1, static_cast<char>('A' + i - 1));
  }
  return in;
}

// Corner positions of a field of 16 (bucket 7) for each running style.
constexpr const char* kNige0101 = "02020101";   // 逃, led at the 3rd and 4th corners
// The strings hold four two-digit positions, one per corner. This one has the same positions as
// kNige0101 in the opposite order, so the pair shows that the wording depends on when the horse
// led and not just on having led.
constexpr const char* kNigeEarly = "01010202";  // 逃, headed before the straight
constexpr const char* kSenkou = "03030303";     // 先
constexpr const char* kKoui = "05050505";       // 好
constexpr const char* kSashi = "07070707";      // 差
constexpr const char* kOikomi = "12121212";     // 追

// The complete vector is compared, so a pace line, a winner's sentence or a signature after the
// message would fail the test.
TEST(SeisekiReview, RacesItDoesNotJudgeGetOneMessageAndNoSignature) {
  struct Case {
    const char* shibaDa;
    const char* kubun;
    std::vector<std::string> lines;
  };
  // Three data categories share this text. The leading empty string is the blank line that a full
  // review also starts with.
  const std::vector<std::string> pending = {"", "レースが終了し、成績データの位置取りが確定次第、分析を開始します。",
                                            "(ウィンドウ右上の「更新」ボタンで、最新の成績データに更新できます)"};
  const std::vector<Case> cases = {
      {"障", "7", {"", "障害レースは、判断材料が足りないため、分析しません。"}},
      {"芝", "A", {"", "地方競馬のレースは、判断材料が足りないため、分析しません。"}},
      {"ダ", "B", {"", "海外レースは、判断材料が足りないため、分析しません。"}},
      {"芝", "9", {"", "降雪や暴風雨等により、中止になったレースです。"}},
      {"芝", "1", pending},
      {"芝", "2", pending},
      {"ダ", "5", pending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shibaDa) + c.kubun);
    // Starts from a field that would be judged, so that the surface or the data category set below
    // is the sole reason for the message.
    BunsekiInput in = Field(10, "Ｍ", 1600);
    in.SeiShibaDa = c.shibaDa;
    in.SeiDataKubun = c.kubun;
    EXPECT_EQ(MakeBunsekiText(in), c.lines);
  }
}

// Rows come in near pairs that differ in one input. Leading at pace Ｈ is a win against the pace
// over 1600 but gets the neutral sentence over 1400, and 速Ｍ changes in the same way between 2000
// and 1200. Slow paces turn this round and praise the closers.
TEST(SeisekiReview, TheWinnersSentenceFollowsPaceStyleAndDistance) {
  struct Case {
    const char* pace;
    int kyori;
    // The winner's corner positions; the other runners keep the middle position that Field gave
    // them.
    const char* corner;
    std::string sentence;  // after 勝った「アオイ」は、
    std::string extra;
  };
  const std::string won = "勝利しました。";
  const std::string even = "どの馬も能力を出しやすい流れでした。";
  const std::string jockey = "騎手A騎手の好騎乗も勝因です。";
  const std::vector<Case> cases = {
      {"Ｓ", 1800, kSashi, "前が有利な展開にもかかわらず、差し切って" + won, kStrongWin},
      {"超Ｓ", 1200, kOikomi, "前が有利な展開にもかかわらず、追い込んで" + won, kStrongWin},
      {"Ｓ", 1800, kNige0101, "果敢に逃げて" + won + jockey, ""},
      {"Ｓ", 1800, kNigeEarly, "直線先頭で逃げ切って" + won + jockey, ""},
      {"超Ｓ", 2000, kSenkou, "前目の位置取りで先行して" + won + jockey, ""},
      {"Ｓ", 1800, kKoui, "好位からの競馬で" + won, ""},
      {"Ｈ", 1600, kNige0101, "前が厳しい展開にもかかわらず、逃げ切って" + won, kStrongWin},
      {"Ｈ", 1400, kNige0101, "果敢に逃げて" + won + even, ""},
      {"速Ｍ", 2000, kNigeEarly, "前が厳しい展開にもかかわらず、直線先頭で逃げ切って" + won, kStrongWin},
      {"速Ｍ", 1200, kNigeEarly, "直線先頭で逃げ切って" + won + even, ""},
      {"Ｈ", 1800, kSenkou, "前が厳しい展開にもかかわらず、前目の位置取りで粘り切って" + won, kStrongWin},
      {"Ｈ", 1000, kSenkou, "前目の位置取りで先行して" + won + even, ""},
      {"Ｈ", 1800, kSashi, "後ろから差す競馬で" + won + jockey, ""},
      {"速Ｍ", 1200, kOikomi, "後方から追い込んで" + won + jockey, ""},
      {"速Ｍ", 1800, kKoui, "好位からの競馬で" + won, ""},
      {"Ｍ", 1600, kNige0101, "果敢に逃げて" + won + even, ""},
      {"遅Ｍ", 2400, kNigeEarly, "直線先頭で逃げ切って" + won + even, ""},
      {"Ｍ", 1400, kSenkou, "前目の位置取りで先行して" + won, ""},
      {"遅Ｍ", 1200, kSashi, "後ろから差す競馬で" + won, ""},
      {"", 1800, kOikomi, "後方から追い込んで" + won, ""},
      {"Ｍ", 1800, kKoui, "好位からの競馬で" + won + even, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pace) + std::to_string(c.kyori) + c.corner);
    BunsekiInput in = Field(16, c.pace, c.kyori);
    in.SeiCornerArr[1] = c.corner;
    // Field leaves the winner's 361 as the lowest time. Without a faster runner, the
    // fastest-finish sentence could appear in rows that expect an empty extra.
    in.SeiAgariArr[5] = "340";  // another runner came home fastest
    // The call returns the sentence and leaves the additional one in SeisekiWinExtra, so the
    // variable has to be read after it. Since rows expecting "" follow rows expecting kStrongWin,
    // a value left over from an earlier call would also be caught.
    EXPECT_EQ(MakeWinnerComment(in, 1), "勝った「アオイ」は、" + c.sentence);
    EXPECT_EQ(SeisekiWinExtra, c.extra);
  }
}

// A tie at 340 is not enough for the winner, whereas the placed and beaten horses further down may
// equal the fastest time.
TEST(SeisekiReview, OnlyAStrictlyFastestFinishGivesTheWinnerTheFastestSentence) {
  struct Case {
    const char* corner;
    const char* winner;
    const char* other;
    std::string extra;
  };
  // "000" stands for a missing time although it is the smallest number. As runner 2's time it must
  // not beat 340, and as the winner's own time it must not win the comparison.
  const std::vector<Case> cases = {
      {kSenkou, "340", "341", kFastestWin},
      {kSenkou, "340", "340", ""},           // equal to another runner
      {kSenkou, "340", "000", kFastestWin},  // a runner without time never counts
      {kSenkou, "000", "999", ""},           // the winner's time unknown
      {kSashi, "330", "341", kStrongWin},    // a closer keeps its own sentence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.corner) + c.winner + c.other);
    // In a slow race over 1800 a prominent winner has no extra sentence of its own, so any text
    // found comes from the finishing time. The closer in the last row already earns kStrongWin,
    // which takes precedence even with a fastest 330.
    BunsekiInput in = Field(16, "Ｓ", 1800);
    in.SeiCornerArr[1] = c.corner;
    in.SeiAgariArr[1] = c.winner;
    in.SeiAgariArr[2] = c.other;
    // The returned sentence is ignored; the call is made for its effect on SeisekiWinExtra.
    MakeWinnerComment(in, 1);
    EXPECT_EQ(SeisekiWinExtra, c.extra);
  }
}

// The three reasons depend on pace. A closer in a slow race may be a little off the fastest time,
// a front runner in a fast long race is noted with a mediocre 370, and at an even pace the horse
// must at least equal the fastest.
TEST(SeisekiReview, APlacedHorseIsNotedForClosingInASlowRaceLeadingInAFastOneOrTheFastestFinish) {
  struct Case {
    const char* title;
    const char* pace;
    int kyori;
    const char* corner;  // runner 2's
    const char* agari;   // runner 2's; the winner 361, the rest 363 up
    int faster;          // runners 3.. given 350, faster than runner 2 unless it is below
    std::string comment;
  };
  const std::string late = "後方待機の馬には、つらい流れにもかかわらず、";
  // In the slow rows 355 passes with four runners at 350 because it still beats the winner's 361,
  // while 365 fails with two at 350. The Ｈ row over 1400 and the 速Ｍ row return nothing even for
  // the fastest finisher, so those paces do not fall back on the finishing time.
  const std::vector<Case> cases = {
      {"slow, closer, one faster", "Ｓ", 1800, kSashi, "355", 1, late + "鋭い脚で差してきました。" + kLateTail},
      {"slow, closer, not above the winner", "超Ｓ", 1800, kOikomi, "355", 4,
       late + "鋭い脚で追い込みました。" + kLateTail},
      {"slow, closer, two faster and above the winner", "Ｓ", 1800, kSashi, "365", 2, ""},
      {"slow, closer without time", "Ｓ", 1800, kSashi, "000", 0, ""},
      {"slow, front runner with the fastest finish", "Ｓ", 1800, kSenkou, "340", 0, kFastestFinish},
      {"fast long, led late", "Ｈ", 1600, kNige0101, "370", 3, kFrontHead + "よく逃げ粘りました。" + kFrontTail},
      {"fast long, headed", "Ｈ", 2000, kNigeEarly, "370", 3, kFrontHead + "直線先頭でよく粘りました。" + kFrontTail},
      {"fast long, prominent", "Ｈ", 1800, kSenkou, "370", 3, kFrontHead + "先行してよく粘りました。" + kFrontTail},
      {"fast short, prominent and fastest", "Ｈ", 1400, kSenkou, "340", 0, ""},
      {"fairly fast, leader", "速Ｍ", 1800, kNige0101, "340", 0, ""},
      {"even, fastest", "Ｍ", 1800, kKoui, "340", 0, kFastestFinish},
      {"even, one faster", "Ｍ", 1800, kKoui, "355", 1, ""},
      {"even, closer equal to the fastest", "遅Ｍ", 1800, kSashi, "350", 3, kFastestFinish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    BunsekiInput in = Field(16, c.pace, c.kyori);
    in.SeiCornerArr[2] = c.corner;
    in.SeiAgariArr[2] = c.agari;
    // With faster = 3 this sets runners 3, 4 and 5 to 350. The winner is left at 361, which the
    // rows comparing against the winner's time depend on.
    for (int i = 3; i < 3 + c.faster; ++i) in.SeiAgariArr[i] = "350";
    EXPECT_EQ(MakeNotableComment(in, 2), c.comment);
  }
}

// Runner 8 arrives eighth in each row, so ground gained or lost follows from its fourth corner:
// from 9th it gained a place, from 7th it lost one. In a slow race the closer is excused only in
// rows where it gained.
TEST(SeisekiReview, ABeatenFavouriteIsExcusedByPositionOverpaceOrTheFastestFinish) {
  struct Case {
    const char* title;
    const char* pace;
    int kyori;
    const char* corner;  // runner 8's
    int nyuusen;         // runner 8's arrival
    const char* agari;   // runner 8's; the winner 361
    int faster;          // runners 2.. given 350
    std::string comment;
  };
  // The two over-pace excuses hold with a slow 380 and five faster runners, so they rest on pace,
  // distance and position alone. Over 1200 the same prominent style needs the fastest finish and
  // gets kRatherBack instead. The last row shows that equalling the fastest 350 is enough.
  const std::vector<Case> cases = {
      {"slow, closer gained ground, two faster", "Ｓ", 1800, "09090909", 8, "355", 2, kTooFarBack},
      {"slow, closer gained ground, three faster but not above the winner", "超Ｓ", 1800, "13131313", 8, "355", 3,
       kTooFarBack},
      {"slow, closer gained ground, three faster and above the winner", "Ｓ", 1800, "09090909", 8, "365", 3, ""},
      {"slow, closer lost ground", "Ｓ", 1800, "07070707", 8, "355", 1, ""},
      {"slow, closer without time", "Ｓ", 1800, "09090909", 8, "000", 0, ""},
      {"fast long, leader", "Ｈ", 1600, kNige0101, 8, "380", 5,
       "先頭に立ち、オーバーペースで飛ばしすぎたための敗戦のようです。" + kNotOverpowered},
      {"fast long, prominent", "Ｈ", 2400, kSenkou, 8, "380", 5,
       "厳しい流れを、オーバーペースで追いかけすぎたための敗戦のようです。" + kNotOverpowered},
      {"fast short, prominent and fastest", "Ｈ", 1200, kSenkou, 8, "340", 0, kRatherBack},
      {"fairly fast long, leader", "速Ｍ", 1800, kNige0101, 8, "380", 5, ""},
      {"even, closer and fastest", "Ｍ", 1800, kOikomi, 8, "340", 0, kTooFarBack},
      {"even, middle and equal to the fastest", "Ｍ", 1800, kKoui, 8, "350", 3, kRatherBack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    BunsekiInput in = Field(16, c.pace, c.kyori);
    in.SeiCornerArr[8] = c.corner;
    in.SeiNyuusenArr[8] = static_cast<std::uint8_t>(c.nyuusen);
    in.SeiAgariArr[8] = c.agari;
    // The largest count is 5, which reaches runner 6, so runner 8's own time set just above is not
    // overwritten.
    for (int i = 2; i < 2 + c.faster; ++i) in.SeiAgariArr[i] = "350";
    EXPECT_EQ(MakeBeatenComment(in, 8), c.comment);
  }
}

// The lines of text that begin with head.
std::vector<std::string> LinesStarting(const std::vector<std::string>& text, const std::string& head) {
  std::vector<std::string> found;
  for (const std::string& line : text) {
    // rfind with start 0 matches at the beginning of the line only, so もう１頭注目は is not found when
    // searching for 注目は. The line is cut after the first closing bracket, which keeps place and
    // name and drops the reason that follows.
    if (line.rfind(head, 0) == 0) found.push_back(line.substr(0, line.find("」")) + "」");
  }
  return found;
}

// The rows lie on the steps: second place alone with 8 starters, third from 9, fourth from 12,
// fifth with 15. The 11-runner row shows that the fourth is still left out just below its step.
TEST(SeisekiReview, TheStartersDecideWhichPlacedHorsesAreExamined) {
  struct Case {
    int n;
    std::vector<std::string> notable;
  };
  const std::vector<Case> cases = {
      {8, {"注目は２着に入った「イブキ」"}},
      {9, {"注目は２着に入った「イブキ」", "もう１頭注目は３着に入った「ウララ」"}},
      {11, {"注目は２着に入った「イブキ」", "もう１頭注目は３着に入った「ウララ」"}},
      {12, {"注目は２着に入った「イブキ」", "もう１頭注目は３着に入った「ウララ」", "もう１頭注目は４着に入った「エイコ」"}},
      {15,
       {"注目は２着に入った「イブキ」", "もう１頭注目は３着に入った「ウララ」", "もう１頭注目は４着に入った「エイコ」",
        "もう１頭注目は５着に入った「オウカ」"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    BunsekiInput in = Field(c.n, "Ｓ", 1800);
    // Makes every candidate from second to fifth worth a note, so the number of starters is what
    // limits the list. The winner keeps 361 and is slower than all of them.
    for (int i = 2; i <= 5 && i <= c.n; ++i) {
      in.SeiCornerArr[i] = c.n >= 15 ? "09090909" : "08080808";  // closers in any of these fields
      in.SeiAgariArr[i] = "340";
    }
    // The first note and the later ones open differently, so they are gathered in two passes and
    // joined. The position of the two groups relative to each other in the text is not checked
    // here.
    std::vector<std::string> notable = LinesStarting(MakeBunsekiText(in), "注目は");
    const std::vector<std::string> more = LinesStarting(MakeBunsekiText(in), "もう１頭");
    notable.insert(notable.end(), more.begin(), more.end());
    EXPECT_EQ(notable, c.notable);
  }
}

// Combines the parts tested singly elsewhere and fixes their order, the blank lines between them
// and the signature.
TEST(SeisekiReview, AWholeReviewFromPaceLineToSignature) {
  BunsekiInput in = Field(8, "Ｓ", 1800);
  in.SeiCornerArr[1] = "02020101";
  // Sixth of eight reads as 追い込み, for which the 16-runner tests use 12th, so the style depends on
  // the size of the field.
  in.SeiCornerArr[2] = "06060606";
  in.SeiAgariArr[2] = "355";
  in.SeiKishuNameArr[1] = "勝航";
  // The trailing full-width space must not appear in the text, which reads 横典騎手.
  in.SeiKishuNameArr[4] = "横典　";
  in.SeiCornerArr[4] = "07070707";  // the favourite gained ground from the 7th at the 4th corner
  in.SeiAgariArr[4] = "358";
  // Swapping makes runner 4 the first favourite and the winner the fourth, and each popularity
  // still occurs once.
  std::swap(in.SeiNinkiArr[1], in.SeiNinkiArr[4]);
  // The note and the favourite's line are both cut after 70 full-width characters, which is 140
  // bytes, and the rest continues on a line of its own.
  const std::vector<std::string> want = {
      "",
      "スローペースで流れた一戦。勝った「アオイ」は、果敢に逃げて勝利しました。勝航騎手の好騎乗も勝因です。",
      "",
      "注目は２着に入った「イブキ」。後方待機の馬には、つらい流れにもかかわらず、鋭い脚で追い込みました。能力はあるので、特に距離延長か少頭数のとき",
      "に、次走以降で狙ってみたい馬です。",
      "",
      "１番人気の「エイコ（４着…横典騎手）」は、位置取りが後方過ぎたため、脚を余しての敗戦のようです。力負けではなさそうなので、次走で人気が落ちた",
      "なら狙い目の馬です。",
      "",
      "以上、zizuがお届けしました。",
  };
  EXPECT_EQ(MakeBunsekiText(in), want);
}

TEST(SeisekiReview, ADeadHeatGivesTwoWinnerLinesAndNoNotableSecond) {
  BunsekiInput in = Field(8, "Ｍ", 1600);
  in.SeiCornerArr[1] = in.SeiCornerArr[2] = "03030303";
  // Only the official position changes; runner 2 still arrives second. Two runners now hold first
  // place and nobody holds second.
  in.SeiChakujunArr[2] = 1;
  in.SeiAgariArr[2] = "340";  // the fastest finish would make a notable 2nd
  const std::vector<std::string> text = MakeBunsekiText(in);
  // Stops the test before the lines below are indexed if the text is too short.
  ASSERT_GE(text.size(), 4u);
  EXPECT_EQ(text[1],
            "平均ペースで流れた一戦。勝った「アオイ」は、前目の位置取りで先行して勝利しました。どの馬も能力を出しやすい流れでした。");
  // The pace opening belongs to the first winner's line and is not repeated. The first winner has
  // no extra line in between, so the fastest-finish sentence after this one belongs to the second
  // winner.
  EXPECT_EQ(text[2], "勝った「イブキ」は、前目の位置取りで先行して勝利しました。どの馬も能力を出しやすい流れでした。");
  EXPECT_EQ(text[3], kFastestWin);
  EXPECT_TRUE(LinesStarting(text, "注目は").empty());
}

// A favourite is examined when both its official position and its arrival lie outside the places,
// which are two with 8 starters and three with 9. The demoted runner, second on arrival and fifth
// officially, therefore gets no line. The third favourite is looked at with 9 starters but not
// with 8.
TEST(SeisekiReview, FavouritesBeatenOutsideThePlacesAreExamined) {
  struct Case {
    const char* title;
    int n;
    int ninki;     // the favourite of this popularity is runner 8
    int chakujun;  // and finished here
    int nyuusen;   // after arriving here
    std::string head;  // of the favourite's line, "" when it has none
  };
  const std::vector<Case> cases = {
      {"first, outside two of eight", 8, 1, 3, 3, "１番人気の「クルミ（３着…騎手H騎手）」は、"},
      {"second, eleventh of twelve", 12, 2, 11, 11, "２番人気の「クルミ（11着…騎手H騎手）」は、"},
      {"first, third of nine is placed", 9, 1, 3, 3, ""},
      {"demoted after arriving second", 8, 1, 5, 2, ""},
      {"third favourite with nine", 9, 3, 7, 7, "３番人気の「クルミ（７着…騎手H騎手）」は、"},
      {"third favourite with eight", 8, 3, 7, 7, ""},
      {"no finishing position", 8, 1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    BunsekiInput in = Field(c.n, "Ｍ", 1600);
    // Hands the tested popularity to runner 8. The remaining favourites finish where their
    // popularity puts them and earn no line, so at most one heading can be found.
    std::swap(in.SeiNinkiArr[c.ninki], in.SeiNinkiArr[8]);
    in.SeiChakujunArr[8] = static_cast<std::uint8_t>(c.chakujun);
    in.SeiNyuusenArr[8] = static_cast<std::uint8_t>(c.nyuusen);
    in.SeiAgariArr[8] = "340";  // the fastest finish always excuses it
    const std::vector<std::string> text = MakeBunsekiText(in);
    std::vector<std::string> heads;
    for (const std::string& line : text) {
      // Cuts the heading after 」は、, leaving out the excuse, which other tests cover. One-digit
      // positions are expected full-width (７着) and two-digit ones half-width (11着).
      const size_t at = line.find("」は、");
      if (line.find("番人気の「") != std::string::npos) heads.push_back(line.substr(0, at + std::string("」は、").size()));
    }
    EXPECT_EQ(heads, c.head.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.head});
  }
}

// Lengths are in bytes and a kanji takes two, so 80 of them make 160 and split into 140 and 20.
TEST(SeisekiReview, LinesAreCutAt140BytesNeverBeforePunctuationNorInsideACharacter) {
  std::string kanji;
  for (int i = 0; i < 80; ++i) kanji += "馬";
  struct Case {
    const char* title;
    std::string text;
    std::vector<size_t> lengths;
  };
  // In the second row the full stop would open the second line, so the last kanji moves down with
  // it: 138 and 14 instead of 140 and 12. In the third, one byte plus 69 kanji is 139, and another
  // kanji would end at 141. An empty text adds no line at all.
  const std::vector<Case> cases = {
      {"full-width only", kanji, {140, 20}},
      {"141st and 142nd bytes a full stop", kanji.substr(0, 140) + "。" + kanji.substr(0, 10), {138, 14}},
      {"an odd byte before the full-width text", "a" + kanji, {139, 22}},
      {"exactly 140 bytes", kanji.substr(0, 140), {140}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::vector<std::string> memo;
    AddBunsekiLine(memo, c.text);
    std::vector<size_t> lengths;
    std::string joined;
    for (const std::string& line : memo) {
      lengths.push_back(line.size());
      joined += line;
      EXPECT_NE(line.substr(0, 2), "。");
    }
    EXPECT_EQ(lengths, c.lengths);
    // Joining the pieces must give back the input, so wrapping may neither drop nor insert a byte.
    EXPECT_EQ(joined, c.text);
  }
}

}  // namespace
}  // namespace tavrin
