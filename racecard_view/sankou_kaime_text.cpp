#include "racecard_view/sankou_kaime_text.h"

#include <algorithm>

#include "core/program_tables.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

// Line 1 is cut after this many bytes (nine pairs) into a second line.
constexpr std::size_t kLine1Bytes = 97;
// The right-aligned field of the second line.
constexpr std::size_t kLine2Field = 94;

class Pairs {
 public:
  Pairs(std::string head, bool exacta) : text_(std::move(head)), exacta_(exacta) {}

  // The pair of x (ranked above) and y.
  void Add(std::int32_t x, std::int32_t y) {
    // A blank sets the fourth pair apart. An exacta keeps the ranking order, so 7 above 3 reads
    // 7－3; a quinella puts the smaller number first, 3－7.
    if (++count_ == 4) text_ += ' ';
    const std::int32_t a = exacta_ ? x : std::min(x, y);
    const std::int32_t b = exacta_ ? y : std::max(x, y);
    text_ += "〔" + ZenkakuBelow10(a) + "－" + ZenkakuBelow10(b) + "〕";
  }
  std::string& Text() { return text_; }

 private:
  std::string text_;
  bool exacta_;
  std::int32_t count_ = 0;
};

std::string Joined(const std::vector<std::int32_t>& order, std::size_t from, std::size_t to) {
  std::string s;
  for (std::size_t i = from; i < to && i < order.size(); ++i) s += (i > from ? "," : "") + ZenkakuBelow10(order[i]);
  return s;
}

// "〔a,b,...〕K頭のボックス買い" of the first min(N, 6) ranked runners.
std::string BoxOfSix(const std::vector<std::int32_t>& order) {
  const std::size_t k = std::min<std::size_t>(order.size(), 6);
  return "〔" + Joined(order, 0, k) + "〕" + ToZenkaku(std::to_string(k)) + "頭のボックス買い";
}

// Width of the ◎ wheel, counting ◎.
std::int32_t WheelWidth(std::int32_t n, std::int32_t c, std::int32_t m, std::int32_t p) {
  // The width leaves room for pairs added later. With n = 8 and m = 5, confidence 60 gives width
  // 5, four wheel pairs plus the pair of ranks 2 and 3; confidence 70 gives width 6, all five
  // pairs in the wheel.
  if (p == 1) return 2;
  if (c < 50) return m <= 2 ? 2 : 3;
  if (c < 70) return m <= 2 ? 2 : m == 3 ? 3 : std::min(n, m);
  return std::min(n, m + 1);
}

// The pairs after the wheel and the description.
std::string MoreWheelPairs(Pairs& pairs, const SankouInput& in, std::int32_t p) {
  const std::int32_t n = static_cast<std::int32_t>(in.order.size());
  const std::int32_t c = in.confidence;
  const auto o = [&](std::int32_t rank) { return in.order[static_cast<std::size_t>(rank - 1)]; };
  if (p <= 1) return "１点買い";
  if (c >= 70 || n < 3) return "◎を連軸に";
  pairs.Add(o(2), o(3));
  if (c == 30) {
    // The box grows by whole runners: three pairs exist already, rank 4 adds three (6) and rank 5
    // adds four (10).
    for (std::int32_t r = 4; r <= 5 && r <= n && p > (r == 4 ? 3 : 6); ++r)
      for (std::int32_t q = 1; q < r; ++q) pairs.Add(o(q), o(r));
    return "ボックス買い";
  }
  if (c == 40) {
    if (p <= 3) return "ボックス買い";
    // Each further rank adds two pairs: a maximum of 10 lets r run to 6, giving 3 + 3 * 2 = 9
    // pairs, as SankouTenOf counts.
    for (std::int32_t r = 4; r <= std::min(n, (in.maxTen + 1) / 2 + 1); ++r) {
      pairs.Add(o(1), o(r));
      pairs.Add(o(2), o(r));
    }
    return ShirushiKigouTbl[1] + "＆" + ShirushiKigouTbl[2] + "流し";
  }
  if (c >= 50 && c <= 69) return "◎を連軸＋縦目";
  return {};
}

// KaimeLbl1 and KaimeLbl2 from the pairs text t and the description s.
void PutLine1(SankouLines& out, const std::string& t, const std::string& s) {
  // At two bytes a full-width character the head takes 6, nine pairs 90 and the blank before the
  // fourth 1, so the cut at 97 falls between pairs.
  if (t.size() <= kLine1Bytes) {
    out.line1 = t + " （" + s + "）";
    return;
  }
  out.line1 = t.substr(0, kLine1Bytes);
  const std::string rest = t.substr(kLine1Bytes);
  std::string pad;
  while (pad.size() + 2 + rest.size() <= kLine2Field) pad += "　";
  if (pad.size() + rest.size() < kLine2Field) pad += ' ';
  out.line2 = "　 " + pad + rest + "（" + s + "）";
}

std::string WideLine(const SankouInput& in, const std::string& t, std::int32_t p) {
  std::string l = "ワイド";
  if (in.runners < 4) {
    l += " 発売なし";
  } else {
    // Relies on the layout made by Pairs: the first pair fills bytes 6 to 15, the second and third
    // 16 to 35, just ahead of the blank. Changing the head or a pair's form shifts these cuts.
    if (t.size() > 6) l += t.substr(6, 10);
    if (in.maxTen >= 5 && t.size() > 16) l += t.substr(16, 20);
  }
  if (in.confidence >= 30) {
    const std::string first = ZenkakuBelow10(in.order[0]);
    l += "　単勝〔" + first + "〕";
    if (in.confidence <= 40 && p >= 3) l += "〔" + ZenkakuBelow10(in.order[1]) + "〕";
    l += "　複勝〔" + first + "〕";
  }
  return l;
}

std::string TrioLine(const SankouInput& in) {
  std::string l = "３連複＆単1･2着";
  if (in.runners < 4) return l + " 発売なし";
  if (in.mainCount < 3) return l;
  if (in.confidence == 30) return l + BoxOfSix(in.order);
  const std::size_t j = std::min<std::size_t>(static_cast<std::size_t>(in.mainCount), in.order.size());
  return l + "〔" + ZenkakuBelow10(in.order[0]) + "〕から〔" + Joined(in.order, 1, j) + "〕へ流し";
}

}  // namespace

std::int32_t SankouTenOf(std::int32_t n, std::int32_t c, std::int32_t m) {
  std::int32_t p = 0;
  if (c < 40) {
    // A full box has n(n - 1) / 2 pairs; over the maximum it shrinks to a box of 2, 3, 4 or 5
    // runners, so n = 8 and m = 7 gives 6.
    p = n * (n - 1) / 2;
    if (p > m) p = m <= 2 ? 1 : m <= 5 ? 3 : m <= 9 ? 6 : 10;
    return p;
  }
  if (c < 50) {
    // Two axis runners make 2n - 3 pairs. The cap stays odd, their own pair plus two for each
    // partner: m = 10 gives 9.
    p = 2 * n - 3;
    if (p > m) p = 2 * ((m + 1) / 2) - 1;
    return p;
  }
  if (c < 70) p = n == 2 || m <= 2 ? 1 : n;
  else p = n - 1;
  return std::min(p, m);
}

SankouLines SankouKaimeLines(const SankouInput& in) {
  SankouLines out;
  const std::int32_t n = static_cast<std::int32_t>(in.order.size());
  const std::int32_t c = in.confidence;
  const bool exacta = in.kind == kSankouUmatan;
  const std::int32_t p = SankouTenOf(n, c, in.maxTen);
  out.ten = p;
  Pairs pairs(exacta ? "馬単　" : "馬連　", exacta);
  if (in.runners < 3) {
    out.line1 = pairs.Text() + " 発売なし";
  } else if (exacta && c == 30) {
    pairs.Text() += BoxOfSix(in.order);
    PutLine1(out, pairs.Text(), "表＆裏");
  } else {
    const std::int32_t w = std::min(WheelWidth(n, c, in.maxTen, p), n);
    for (std::int32_t r = 2; r <= w; ++r) pairs.Add(in.order[0], in.order[static_cast<std::size_t>(r - 1)]);
    const std::string s = MoreWheelPairs(pairs, in, p);
    PutLine1(out, pairs.Text(), s);
  }
  out.line3 = exacta ? TrioLine(in) : WideLine(in, pairs.Text(), p);
  return out;
}

}  // namespace tavrin
