#include "prediction/settled_tickets.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "core/folders.h"
#include "core/settings.h"
#include "core/text_routines.h"
#include "prediction/kaime_payout_rows.h"
#include "store/store_files.h"
#include "sys/fs.h"

namespace tavrin {

namespace {

// What the kept files were settled under.
struct SettledContext {
  std::string folder;
  std::string year;
  std::string dataDir;
  std::uint64_t storeGeneration = 0;
  std::uint8_t mark = 0;
  bool operator==(const SettledContext&) const = default;
};

struct SettledCache {
  SettledContext context;
  std::vector<SettledFile> files;
};

SettledCache& Cache() {
  static SettledCache cache;
  return cache;
}

// The counted tickets of the file, settled against hr when it is given
// (those beyond its field left out); lines that hold no sound ticket and the
// tickets left out go to file.faults.
void ReadTickets(const std::string& path, const KaimeHRRecord* hr, SettledFile& file) {
  std::vector<KaimeSound> tickets;
  if (!ReadKaimeTickets(path, tickets, file.faults, file.readError)) return;
  std::erase_if(tickets, [](const KaimeSound& t) { return !KaimeCounted(t.mark, ShuukeiMark != 0); });
  if (hr) KeepKaimeInField(tickets, *hr, path, file.faults);
  for (const KaimeSound& ticket : tickets) {
    const KaimeParts& parts = ticket.parts;
    SettledTicket settled;
    settled.bet = parts.bet;
    if (hr) {
      settled.whole = SettleKaime(*hr, parts, ticket.stake);
      // Bracket numbers stand for horse numbers only with at most 8 registered runners.
      if (parts.bet != KaimeBet::kWakuren || hr->TorokuTosu() < 9) {
        const std::vector<KaimeCombo> combos = KaimeCombinations(parts);
        for (std::int32_t horse : KaimeHorses(parts)) {
          const std::vector<KaimeCombo> own = KaimeCombosOfHorse(parts, combos, ValInt(KaimeNumberCode(horse)));
          settled.shares.push_back({horse, SettleCombos(*hr, parts.bet, own, ticket.stake)});
        }
      }
    }
    file.tickets.push_back(std::move(settled));
  }
}

SettledFile SettleFile(const std::string& folder, const std::string& name, const sys::FileStamp& stamp,
                       KaimeHRLookup& payouts) {
  SettledFile file;
  file.name = name;
  file.raceKey = KaimeFileRaceKey(name);
  file.stamp = stamp;
  file.stampFirm = sys::Settled(stamp);
  const std::optional<std::string> rec = payouts.Record(file.raceKey, file.payoutFaults);
  file.payout = !rec ? SettledPayout::kFailed : rec->empty() ? SettledPayout::kUnsettled : SettledPayout::kSettled;
  std::optional<KaimeHRRecord> hr;
  if (file.payout == SettledPayout::kSettled) {
    hr.emplace(*rec);
    payouts.RunnersWhole(file.raceKey, file.runnerFaults);
  }
  ReadTickets(folder + "/" + name, hr ? &*hr : nullptr, file);
  return file;
}

}  // namespace

const std::vector<SettledFile>& SettledTicketFiles(const std::string& year) {
  SettledCache& cache = Cache();
  const SettledContext context{YosouDir + "/" + year + "/NK", year, JraDataDir, StoreGeneration, ShuukeiMark};
  if (!(cache.context == context)) {
    cache.files.clear();
    cache.context = context;
  }
  std::unordered_map<std::string, SettledFile> kept;
  for (SettledFile& file : cache.files) kept.emplace(file.name, std::move(file));
  cache.files.clear();
  KaimeHRLookup payouts;
  const std::string native = sys::ToNativePath(context.folder) + "/";
  for (const std::string& name : KaimeFileNames(context.folder, "NK" + year + "????????.dat")) {
    // A file that changed, or whose stamp was too fresh to show a change
    // when it was read, is read again; so is one that failed (its ticket
    // file could not be read, its payout or runner file not whole), which
    // may succeed unchanged.
    const std::optional<sys::FileStamp> stamp = sys::StampOfNative(native + sys::ToNativePath(name));
    const auto it = kept.find(name);
    if (stamp && it != kept.end() && it->second.stampFirm && it->second.stamp == *stamp &&
        it->second.readError.empty() && it->second.payout != SettledPayout::kFailed &&
        !it->second.runnerFaults.Any()) {
      cache.files.push_back(std::move(it->second));
      continue;
    }
    cache.files.push_back(SettleFile(context.folder, name, stamp.value_or(sys::FileStamp{}), payouts));
  }
  return cache.files;
}

void ForgetSettledTickets() {
  SettledCache& cache = Cache();
  cache.files.clear();
  cache.context = SettledContext{};
}

}  // namespace tavrin
