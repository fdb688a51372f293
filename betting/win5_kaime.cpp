/*
 * Multiplies five clamped odds into one product, words it as an estimated payout and lists the
 * combinations of the picks. A sorted listing walks through every combination and keeps the best
 * 50, while the unsorted one computes just the asked page from the combination numbers. Both clamp
 * through Win5OddsFactor, so a combination has the same product in either. The page functions work
 * on the 1-based number of a page's first line.
 */
#include "betting/win5_kaime.h"

#include <algorithm>

#include "core/text_routines.h"

namespace tavrin {
namespace {

// The last 8 characters of 7 blanks and text.
std::string Right8(const std::string& text) {
  const std::string padded = std::string(7, ' ') + text;
  return padded.substr(padded.size() - std::min<std::size_t>(8, padded.size()));
}

std::string Digits4(std::int64_t n) {
  std::string s = std::to_string(n);
  // The zeros keep the place value after 億: 10005 becomes 1億0005万.
  return std::string(4 - std::min<std::size_t>(4, s.size()), '0') + s;
}

// The kept best entries of a sorted listing, best first; a new entry goes
// after every kept one that is not worse, so ties keep enumeration order.
class BestKaime {
 public:
  // One place more than a page, because Add inserts before it drops the worst entry.
  explicit BestKaime(bool highest) : highest_(highest) { kept_.reserve(kWin5PageLines + 1); }

  bool Wants(Win5Product p) const {
    // Only the highest listing leaves out zero products. Add does not test for them, so Wants has
    // to be asked first.
    if (highest_ && p == 0) return false;
    if (kept_.size() < static_cast<std::size_t>(kWin5PageLines)) return true;
    // On a full list an equal product is turned away, which leaves the earlier combination in
    // place.
    return Better(p, kept_.back().product);
  }
  void Add(const Win5Kaime& k) {
    const auto at = std::upper_bound(kept_.begin(), kept_.end(), k.product,
                                     [this](Win5Product p, const Win5Kaime& e) { return Better(p, e.product); });
    kept_.insert(at, k);
    if (kept_.size() > static_cast<std::size_t>(kWin5PageLines)) kept_.pop_back();
  }
  // Moves the list out, so this is the last call on the object.
  std::vector<Win5Kaime> Take() { return std::move(kept_); }

 private:
  // Strict in both directions: upper_bound needs that, and equal products must not count as
  // better.
  bool Better(Win5Product a, Win5Product b) const { return highest_ ? a > b : a < b; }
  bool highest_;
  std::vector<Win5Kaime> kept_;
};

Win5Listing ListSorted(const Win5Picks& picks, const Win5HorseTable<std::int64_t>& odds, bool highest) {
  // Factors of each leg's picks, in pick order.
  std::array<std::vector<std::uint64_t>, kWin5Legs> f;
  // picks counts legs from 0, odds from 1. The horse numbers index the table unchecked, so they
  // must lie inside it.
  for (int n = 0; n < kWin5Legs; ++n)
    for (std::int32_t h : picks[n]) f[n].push_back(static_cast<std::uint64_t>(Win5OddsFactor(odds[n + 1][h])));
  BestKaime best(highest);
  Win5Kaime k;
  for (std::size_t a = 0; a < f[0].size(); ++a) {
    const std::uint64_t p1 = f[0][a];
    for (std::size_t b = 0; b < f[1].size(); ++b) {
      const std::uint64_t p2 = p1 * f[1][b];
      for (std::size_t c = 0; c < f[2].size(); ++c) {
        const std::uint64_t p3 = p2 * f[2][c];
        for (std::size_t d = 0; d < f[3].size(); ++d) {
          // Four factors of at most 9999 stay below 2^54.
          const std::uint64_t p4 = p3 * f[3][d];
          for (std::size_t e = 0; e < f[4].size(); ++e) {
            // Widened before the fifth factor, since 9999^5 needs 67 bits.
            const Win5Product p = static_cast<Win5Product>(p4) * f[4][e];
            if (!best.Wants(p)) continue;
            k.horses = {picks[0][a], picks[1][b], picks[2][c], picks[3][d], picks[4][e]};
            k.product = p;
            best.Add(k);
          }
        }
      }
    }
  }
  Win5Listing listing;
  listing.lines = best.Take();
  return listing;
}

std::array<std::int64_t, kWin5Legs> OddsOf(const std::array<std::int32_t, kWin5Legs>& horses,
                                           const Win5HorseTable<std::int64_t>& odds) {
  // A horse number outside 1 to kWin5Horses gets odds 0, which makes the whole product 0.
  std::array<std::int64_t, kWin5Legs> o{};
  for (int n = 0; n < kWin5Legs; ++n)
    o[n] = horses[n] >= 1 && horses[n] <= kWin5Horses ? odds[n + 1][horses[n]] : 0;
  return o;
}

}  // namespace

std::int64_t Win5OddsFactor(std::int64_t odds) { return std::clamp<std::int64_t>(odds, 0, kWin5MaxOdds); }

Win5Product Win5OddsProduct(const std::array<std::int64_t, kWin5Legs>& odds) {
  Win5Product p = 1;
  for (std::int64_t o : odds) p *= static_cast<std::uint64_t>(Win5OddsFactor(o));
  return p;
}

std::int64_t Win5Man(Win5Product product) {
  // Odds of 3.0 in all five legs give 30^5 = 24300000, x = 243 and u = 2; the remainder 43 does
  // not round up, so the result is 2.
  const Win5Product x = product / 100000;
  Win5Product u = x / 100;
  if (x % 100 >= 50) ++u;
  // 9999^5 / 10^7 stays far inside 64 bits.
  return static_cast<std::int64_t>(u);
}

std::string Win5AmountText(std::int64_t man) {
  if (man >= 100000) return " 9億9999万";
  if (man >= 10000 && man % 10000 == 0) return Right8(std::to_string(man / 10000)) + "億";
  if (man >= 10000) return Right8(std::to_string(man / 10000) + "億" + Digits4(man % 10000)) + "万";
  return Right8(std::to_string(man)) + "万";
}

std::string Win5EstimateText(Win5Product product) {
  // A 100-yen ticket pays product / 1000 yen, rounded half up.
  const Win5Product yen = (product + 500) / 1000;
  // Five odds of 2.0 give 3200000 and thus 3200 yen, shown in yen. A product of 0 skips this and
  // reads as 0万.
  if (product > 0 && yen < 10000) return Right8(std::to_string(static_cast<std::int64_t>(yen))) + "円";
  return Win5AmountText(Win5Man(product));
}

std::string FormatWin5Line(const std::array<std::int32_t, kWin5Legs>& horses,
                           const std::array<std::int64_t, kWin5Legs>& odds) {
  std::string line;
  for (int n = 0; n < kWin5Legs; ++n) {
    if (n > 0) line += "－";
    line += ZenkakuBelow10(horses[n]);
  }
  return line + " → " + Win5EstimateText(Win5OddsProduct(odds));
}

std::string FormatWin5Line(std::int32_t h1, std::int32_t h2, std::int32_t h3, std::int32_t h4, std::int32_t h5) {
  const std::array<std::int32_t, kWin5Legs> horses{h1, h2, h3, h4, h5};
  return FormatWin5Line(horses, OddsOf(horses, Win5Odds));
}

Win5Listing ListWin5Kaime(const Win5Picks& picks, const Win5HorseTable<std::int64_t>& odds, std::int32_t narabi,
                          std::int64_t top) {
  std::int64_t count = 1;
  // One leg without picks makes the count 0, and the return below then keeps the page loop from
  // dividing by an empty leg's size.
  for (const auto& leg : picks) count *= static_cast<std::int64_t>(leg.size());
  Win5Listing listing;
  // top plays no part in the sorted orders, which have a single list of at most 50 lines.
  if (count > 0 && narabi != kWin5Tsuujou) listing = ListSorted(picks, odds, narabi == kWin5Koujun);
  listing.count = count;
  if (count == 0 || narabi != kWin5Tsuujou) return listing;
  // Page lines straight from their numbers, leg 5 the fastest digit.
  const std::int64_t first = std::max<std::int64_t>(top, 1);
  for (std::int64_t number = first; number < first + kWin5PageLines && number <= count; ++number) {
    // The number is taken apart like digits with the leg sizes as bases. With sizes 2, 1, 3, 1, 2,
    // number 9 gives rest 8 and the pick indexes 1, 0, 1, 0, 0 for legs 1 to 5.
    std::int64_t rest = number - 1;
    Win5Kaime k;
    for (int n = kWin5Legs - 1; n >= 0; --n) {
      const auto size = static_cast<std::int64_t>(picks[n].size());
      k.horses[n] = picks[n][static_cast<std::size_t>(rest % size)];
      rest /= size;
    }
    k.product = Win5OddsProduct(OddsOf(k.horses, odds));
    listing.lines.push_back(k);
  }
  return listing;
}

std::string Win5PageText(std::int64_t top, std::int64_t count) {
  if (count <= 0) return "0/0";
  // With 120 combinations, top 51 gives "2/3".
  return std::to_string((top - 1) / kWin5PageLines + 1) + "/" + std::to_string((count - 1) / kWin5PageLines + 1);
}

std::int64_t Win5NextTop(std::int64_t top, std::int64_t count) {
  // Stays on the page when no next one exists: of 120, 51 leads to 101, and 101 stays because 151
  // is past the end.
  return count < top + kWin5PageLines ? top : top + kWin5PageLines;
}

std::int64_t Win5PrevTop(std::int64_t top) { return std::max<std::int64_t>(top - kWin5PageLines, 1); }

std::int64_t Win5LastTop(std::int64_t count) {
  // 120 gives 101, and a full last page is not passed over: 100 gives 51.
  return count <= 0 ? 1 : (count - 1) / kWin5PageLines * kWin5PageLines + 1;
}

}  // namespace tavrin
