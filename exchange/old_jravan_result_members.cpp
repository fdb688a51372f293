/*
 * Builds the result records of a race as fixed-width text, each piece appended in offset order.
 * The full build takes the race record from the caller and fetches payouts, runners and the course
 * block through the run's files; the local build follows the same order but puts fixed or counted
 * values where those differ. Both share the head, the lap part and the runner entry. As positions
 * follow from what was appended before, a missing value still has to fill its width with zeros or
 * blanks.
 */
#include "exchange/old_jravan_result_members.h"

#include <memory>

#include "core/text_routines.h"
#include "exchange/old_jravan_card_members.h"
#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_course_block.h"
#include "exchange/old_jravan_fields.h"
#include "exchange/old_jravan_lookup.h"
#include "exchange/old_jravan_race_records.h"
#include "exchange/old_jravan_run_files.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// Both the number of entries in a JracSei1.dat record and the limit above which a second record is
// begun.
constexpr std::int32_t kSei1Entries = 18;

// One payout slot of width bytes at pos (1-based) of the payout record:
// numbers of numberWidth, a 9-digit payout of which the last payDigits are
// kept, the popularity of popularityWidth. An empty slot ("00" or blanks
// in its first two bytes) is all zeros.
std::string PayoutSlot(std::string_view payout, int pos, int numberWidth, std::size_t payDigits,
                       int popularityWidth) {
  // The written width, not the stored one: 2 + 7 + 2 makes 11 for a single number, 4 + 8 + 3 makes
  // 15 for a pair.
  const std::size_t width = static_cast<std::size_t>(numberWidth) + payDigits + static_cast<std::size_t>(popularityWidth);
  const std::string numbers = OldJravanField(payout, {pos, numberWidth, FieldKind::kDigits});
  if (payout.empty() || numbers.substr(0, 2) == "00" || numbers.substr(0, 2) == "  ") return OldJravanZeros(width);
  const std::string pay = OldJravanField(payout, {pos + numberWidth, 9, FieldKind::kDigits});
  // Leading digits go: of "000012340" with payDigits 7, "0012340" is kept.
  return numbers + pay.substr(9 - payDigits) +
         OldJravanField(payout, {pos + numberWidth + 9, popularityWidth, FieldKind::kDigits});
}

// count slots of one bet type read from the first slot's position on.
std::string PayoutSlots(std::string_view payout, int pos, int count, int stride, int numberWidth,
                        std::size_t payDigits, int popularityWidth) {
  std::string slots;
  // stride is the stored slot with its full 9-digit payout: 2 + 9 + 2 = 13, 4 + 9 + 3 = 16, 6 + 9
  // + 3 = 18.
  for (int i = 0; i < count; ++i) slots += PayoutSlot(payout, pos + i * stride, numberWidth, payDigits, popularityWidth);
  return slots;
}

// The record up to offset 148 (the prize fields): the race head, the
// condition name, distance and track.
std::string ResultHead(std::string_view race) {
  std::string head;
  // Room for the whole record, since the callers go on appending to this string.
  head.reserve(kJracSei1Size);
  AppendOldJravanRaceHead(head, race);
  head += FitOldJravanName(FieldText(race, RA::JyokenName), 24, " ");
  AppendOldJravanField(head, race, RA::Kyori);
  AppendOldJravanField(head, race, RA::TrackCD);
  head.append(10, '0');
  // Seven prizes and five added prizes of 7 digits take the last 84 bytes of the head.
  for (int place = 1; place <= 7; ++place) head += OldJravanFieldHead(race, RA::Honsyokin.At(place), 7);
  for (int place = 1; place <= 5; ++place) head += OldJravanFieldHead(race, RA::Fukasyokin.At(place), 7);
  return head;
}

// Offsets 331..332: the going of the race's surface and the weather.
std::string GoingAndWeather(std::string_view race) {
  // The race record has a going for turf and one for dirt; the track code decides which is
  // written.
  const bool dirt = TakesDirtGoing(FieldInt(race, RA::TrackCD));
  return OldJravanField(race, dirt ? RA::DirtBabaCD : RA::SibaBabaCD) + OldJravanField(race, RA::TenkoCD);
}

// Offsets 604..723: zeros and the lap times.
std::string LapPart(std::string_view race) { return OldJravanZeros(45) + OldJravanField(race, RA::LapTime.Span()); }

}  // namespace

void AppendOldJravanResultEntry(std::string& out, std::string_view runner, std::int32_t number) {
  // Blanks of the full entry width keep the runners after a missing number at their places.
  if (runner.empty()) {
    out.append(kOldJravanResultEntrySize, ' ');
    return;
  }
  AppendOldJravanRunnerEntry(out, runner, number);
  AppendOldJravanField(out, runner, SE::IJyoCD);
  AppendOldJravanNoNines(out, runner, SE::BaTaijyu);
  out += OldJravanWeightChange(runner);
  AppendOldJravanField(out, runner, SE::Jyuni.Span());
  AppendOldJravanNoNines(out, runner, SE::HaronTimeL4);
  AppendOldJravanNoNines(out, runner, SE::HaronTimeL3);
  AppendOldJravanField(out, runner, SE::Time);
  out += OldJravanMargin(runner);
  AppendOldJravanField(out, runner, kOldJravanArrivalAndPlace);
  AppendOldJravanField(out, runner, SE::Ninki);
  AppendOldJravanField(out, runner, SE::Odds);
  out += OldJravanFieldHead(runner, SE::Honsyokin, 7);
  out += OldJravanFieldHead(runner, SE::Fukasyokin, 7);
  // Fixed zeros that complete the 129 bytes.
  out.append(14, '0');
}

std::string OldJravanPayouts(std::string_view payout) {
  if (payout.empty()) return OldJravanZeros(kOldJravanPayoutsSize);
  std::string part;
  // Eleven slots of 11 bytes and, from the quinella on, ten of 15: 121 + 150 = 271.
  part += PayoutSlots(payout, HR::PayTansyoUmaban.pos, 3, 13, 2, 7, 2);
  part += PayoutSlots(payout, HR::PayFukusyoUmaban.pos, 5, 13, 2, 7, 2);
  part += PayoutSlots(payout, HR::PayWakurenUmaban.pos, 3, 13, 2, 7, 2);
  part += PayoutSlots(payout, HR::PayUmarenKumi.pos, 3, 16, 4, 8, 3);
  part += PayoutSlots(payout, HR::PayWideKumi.pos, 7, 16, 4, 8, 3);
  return part;
}

std::string OldJravanExactaRecord(const std::string& raceKey, std::string_view payout) {
  // The first exacta slot decides for the whole record: without a horse there, trio payouts are
  // not written either.
  if (payout.empty() || ValInt(std::string(FieldText(payout, {HR::PayUmatanKumi.pos, 2, FieldKind::kDigits}))) <= 0) {
    return {};
  }
  std::string record = OldJravanWidth(raceKey, 16);
  // The key's 16 bytes, six slots of 15, three of 17 and the line end make 159.
  record += PayoutSlots(payout, HR::PayUmatanKumi.pos, 6, 16, 4, 8, 3);
  record += PayoutSlots(payout, HR::PaySanrenpukuKumi.pos, 3, 18, 6, 8, 3);
  record += "\r\n";
  return record;
}

OldJravanResultRecords BuildOldJravanResults(OldJravanRunFiles& files, std::string_view race) {
  OldJravanResultRecords out;
  const std::string key(FieldText(race, RA::RaceKey));
  const std::int32_t registered = FieldInt(race, RA::TorokuTosu);
  const std::string payout = files.HRRecord(key, files.faults);
  // Holding this pointer keeps the runner views below valid even if the run drops its kept races
  // meanwhile.
  const std::shared_ptr<const OldJravanRaceRecords> stored = files.Race(key);
  std::string& sei1 = out.sei1;
  sei1 = ResultHead(race);
  sei1 += files.CourseBlockOf(race);
  sei1 += "000";
  sei1 += OldJravanField(race, RA::HassoTime);
  sei1 += OldJravanClassMark(race);
  sei1 += OldJravanField(race, RA::TorokuTosu);
  sei1 += "0";
  sei1 += OldJravanField(race, RA::SyussoTosu);
  sei1 += OldJravanField(race, RA::NyusenTosu);
  sei1 += GoingAndWeather(race);
  sei1 += OldJravanPayouts(payout);
  sei1 += LapPart(race);
  // With 16 registered the loop ends at 18 and entries 17 and 18 are blank; with 20 it runs to the
  // last entry of the second record, where 21 and up are blank.
  const std::int32_t last = registered > kSei1Entries ? kOldJravanLastEntry : kSei1Entries;
  // Left empty otherwise, which the line-end step after the loop relies on.
  if (last > kSei1Entries) out.sei2 = OldJravanWidth(key, 16);
  for (std::int32_t number = 1; number <= last; ++number) {
    std::string_view runner;
    // Numbers above the registered count are not looked up. The two-digit form is needed, as the
    // finder refuses another width.
    if (number <= registered) runner = stored->RunnerNumbered(OldJravanDigits(number, 2));
    AppendOldJravanResultEntry(number <= kSei1Entries ? sei1 : out.sei2, runner, number);
  }
  sei1 += "\r\n";
  if (!out.sei2.empty()) out.sei2 += "\r\n";
  out.seih = OldJravanExactaRecord(key, payout);
  return out;
}

std::string BuildOldJravanLocalResult(OldJravanRunFiles& files, std::string_view race) {
  const std::string key(FieldText(race, RA::RaceKey));
  const std::int32_t registered = FieldInt(race, RA::TorokuTosu);
  const std::shared_ptr<const OldJravanRaceRecords> stored = files.Race(key);
  std::string sei1 = ResultHead(race);
  // Stands in for the course block, so the fields after it depend on its having the same length.
  sei1 += OldJravanNoCourseBlock();
  sei1 += "000";
  sei1 += OldJravanField(race, RA::HassoTime);
  sei1 += "0";
  sei1 += OldJravanField(race, RA::TorokuTosu);
  sei1 += "0";
  // Takes the place of the race record's SyussoTosu and NyusenTosu, which the full build copies.
  const auto [starters, finishers] = OldJravanCountedStarters(*stored, race);
  sei1 += starters + finishers;
  sei1 += GoingAndWeather(race);
  sei1 += OldJravanZeros(kOldJravanPayoutsSize);
  sei1 += LapPart(race);
  // Stops at 18 whatever the registered count, as this variant has no second record.
  for (std::int32_t number = 1; number <= kSei1Entries; ++number) {
    std::string_view runner;
    if (number <= registered) runner = stored->RunnerNumbered(OldJravanDigits(number, 2));
    AppendOldJravanResultEntry(sei1, runner, number);
  }
  sei1 += "\r\n";
  return sei1;
}

}  // namespace tavrin
