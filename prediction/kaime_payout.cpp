/*
 * Settles tickets against one payout record. The constructor cuts the record into entries by bet
 * type as kEntryLayouts lays them out; SettleCombos drops refunded combinations and compares the
 * rest with those entries, and SettleKaime runs it over a whole ticket. The comparison is by
 * position, so both sides must hold their numbers alike: in finishing order where Ordered says so,
 * ascending otherwise.
 */
#include "prediction/kaime_payout.h"

#include <algorithm>

#include "core/text_routines.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {

namespace {

struct EntryLayout {
  KaimeBet bet;
  RepeatedField kumi;
  RepeatedField pay;
  std::int32_t numbers;  // numbers in the kumi field
};

const EntryLayout kEntryLayouts[] = {
    {KaimeBet::kTansho, HR::PayTansyoUmaban, HR::PayTansyoPay, 1},
    {KaimeBet::kFukusho, HR::PayFukusyoUmaban, HR::PayFukusyoPay, 1},
    {KaimeBet::kWakuren, HR::PayWakurenUmaban, HR::PayWakurenPay, 2},
    {KaimeBet::kUmaren, HR::PayUmarenKumi, HR::PayUmarenPay, 2},
    {KaimeBet::kWide, HR::PayWideKumi, HR::PayWidePay, 2},
    {KaimeBet::kUmatan, HR::PayUmatanKumi, HR::PayUmatanPay, 2},
    {KaimeBet::kSanrenpuku, HR::PaySanrenpukuKumi, HR::PaySanrenpukuPay, 3},
    {KaimeBet::kSanrentan, HR::PaySanrentanKumi, HR::PaySanrentanPay, 3},
};

// Skips whatever is no digit, so a blank field gives 0.
std::int64_t Digits(std::string_view text) {
  std::int64_t v = 0;
  for (char c : text)
    if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
  return v;
}

bool Ordered(KaimeBet bet) { return bet == KaimeBet::kUmatan || bet == KaimeBet::kSanrentan; }

bool Same(const KaimeCombo& a, const KaimeCombo& b) {
  // Compares all three slots, so one beyond count must hold the same on both sides; it starts as
  // 0.
  return a.count == b.count && a.n == b.n;
}

bool InColumn(const KaimeParts& p, size_t column, std::int32_t n) {
  const auto& c = p.columns[column];
  return std::find(c.begin(), c.end(), n) != c.end();
}

// A formation collects an entry once when its columns hold it.
bool FormationHolds(const KaimeParts& p, const KaimeCombo& e) {
  if (e.count == 2) {
    const bool forward = InColumn(p, 0, e.n[0]) && InColumn(p, 1, e.n[1]);
    // The entry was sorted but the columns were not: 3-7 is also held by 7 in the first column and
    // 3 in the second.
    return forward || (!Ordered(p.bet) && InColumn(p, 0, e.n[1]) && InColumn(p, 1, e.n[0]));
  }
  std::array<std::int32_t, 3> t = e.n;
  if (Ordered(p.bet)) return InColumn(p, 0, t[0]) && InColumn(p, 1, t[1]) && InColumn(p, 2, t[2]);
  // next_permutation reaches every order only when it starts from the ascending one.
  std::sort(t.begin(), t.end());
  do
    if (InColumn(p, 0, t[0]) && InColumn(p, 1, t[1]) && InColumn(p, 2, t[2])) return true;
  while (std::next_permutation(t.begin(), t.end()));
  return false;
}

}  // namespace

KaimeHRRecord::KaimeHRRecord(std::string rec) : rec_(std::move(rec)) {
  for (const EntryLayout& layout : kEntryLayouts) {
    auto& list = entries_[static_cast<size_t>(layout.bet)];
    // A kumi field 6 wide with 3 numbers would give 2 digits to each.
    const std::int32_t width = layout.kumi.width / layout.numbers;
    for (int i = 1; i <= layout.kumi.count; ++i) {
      const std::string_view kumi = FieldText(rec_, layout.kumi.At(i));
      if (kumi.size() != static_cast<size_t>(layout.kumi.width)) break;
      KaimePayEntry entry;
      entry.combo.count = layout.numbers;
      for (std::int32_t k = 0; k < layout.numbers; ++k)
        entry.combo.n[static_cast<size_t>(k)] = static_cast<std::int32_t>(Digits(kumi.substr(k * width, width)));
      // Asked before Sort, which could bring another number to the front.
      if (entry.combo.n[0] == 0) break;
      if (!Ordered(layout.bet)) entry.combo.Sort();
      entry.pay = Digits(FieldText(rec_, layout.pay.At(i)));
      list.push_back(entry);
    }
  }
}

const std::vector<KaimePayEntry>& KaimeHRRecord::Entries(KaimeBet bet) const {
  return entries_[static_cast<size_t>(bet)];
}

bool KaimeHRRecord::Flag(std::int32_t pos) const {
  // Positions count from 1; one outside the record reads as not set.
  return pos > 0 && static_cast<size_t>(pos) <= rec_.size() && rec_[static_cast<size_t>(pos) - 1] == '1';
}

bool KaimeHRRecord::Refunded(KaimeBet bet, const KaimeCombo& combo) const {
  if (bet == KaimeBet::kWakuren) {
    const std::int32_t a = combo.n[0], b = combo.n[1];
    if (Flag(HR::HenkanWaku.At(a).pos) || Flag(HR::HenkanWaku.At(b).pos)) return true;
    // A pair within one bracket has a flag of its own, so 5-5 can be refunded while 5-6 stands.
    return a == b && Flag(HR::HenkanDoWaku.At(a).pos);
  }
  for (std::int32_t k = 0; k < combo.count; ++k)
    if (combo.n[static_cast<size_t>(k)] <= 18 && Flag(HR::HenkanUma.At(combo.n[static_cast<size_t>(k)]).pos))
      return true;
  return false;
}

std::int32_t KaimeHRRecord::TorokuTosu() const { return FieldInt(rec_, HR::TorokuTosu); }

KaimeSettlement SettleCombos(const KaimeHRRecord& hr, KaimeBet bet, const std::vector<KaimeCombo>& combos,
                             std::int64_t stake) {
  KaimeSettlement s;
  for (const KaimeCombo& c : combos) {
    if (hr.Refunded(bet, c)) continue;
    ++s.units;
    for (const KaimePayEntry& e : hr.Entries(bet)) {
      if (!Same(e.combo, c)) continue;
      s.payout += e.pay * stake;
      s.hit = true;
    }
  }
  // Stake counts 100-yen units and pay is per 100 yen: of three combinations with one refunded,
  // stake 5 leaves 10 units, and an entry of 1,230 yen brings 6,150.
  s.units *= stake;
  return s;
}

KaimeSettlement SettleKaime(const KaimeHRRecord& hr, const KaimeParts& parts, std::int64_t stake) {
  const std::vector<KaimeCombo> combos = KaimeCombinations(parts);
  KaimeSettlement s = SettleCombos(hr, parts.bet, combos, stake);
  // A combination that the columns make more than once is paid each time by SettleCombos, so a
  // formation keeps the units but collects again entry by entry.
  if (parts.method != kKaimeFormation) return s;
  s.payout = 0;
  s.hit = false;
  for (const KaimePayEntry& e : hr.Entries(parts.bet)) {
    if (!FormationHolds(parts, e.combo)) continue;
    s.payout += e.pay * stake;
    s.hit = true;
  }
  return s;
}

bool KaimeCounted(const std::string& mark, bool countAll) {
  return countAll || mark == kKaimeVotedOnline || mark == kKaimeVotedByHand;
}

}  // namespace tavrin
