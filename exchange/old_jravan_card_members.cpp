/*
 * Builds the fixed-width race-card records by appending to byte strings, so the order of the
 * appends is the layout and a field of another width would shift all that follows it.
 * BuildOldJravanCard writes the race's head and figures, then one entry per horse number: up to 18
 * into den1, above that into den2. The runners it finds are also listed for the caller.
 */
#include "exchange/old_jravan_card_members.h"

#include <memory>

#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_fields.h"
#include "exchange/old_jravan_race_records.h"
#include "exchange/old_jravan_run_files.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

constexpr std::int32_t kDen1Entries = 18;

}  // namespace

void AppendOldJravanRunnerEntry(std::string& out, std::string_view runner, std::int32_t number) {
  if (runner.empty()) {
    // A number without a runner still takes its full width, so the entries after it keep their
    // offsets.
    out.append(kOldJravanRunnerEntrySize, ' ');
    return;
  }
  out += OldJravanDigits(number, 2);
  AppendOldJravanField(out, runner, SE::Wakuban);
  AppendOldJravanField(out, runner, SE::KettoNum);
  out += FitOldJravanName(FieldText(runner, SE::Bamei), 18, " ");
  AppendOldJravanField(out, runner, SE::SexCD);
  AppendOldJravanField(out, runner, SE::Futan);
  AppendOldJravanField(out, runner, SE::Blinker);
  AppendOldJravanField(out, runner, SE::KisyuCode);
  AppendOldJravanField(out, runner, SE::KisyuRyakusyo);
  AppendOldJravanField(out, runner, SE::MinaraiCD);
  AppendOldJravanField(out, runner, SE::ChokyosiCode);
  AppendOldJravanField(out, runner, SE::ChokyosiRyakusyo);
}

std::string OldJravanClassMark(std::string_view race) {
  const std::string_view grade = FieldText(race, RA::GradeCD);
  // The grade is tested first, so a race of grade "A" to "C" gets "1" even when its short name is
  // blank.
  if (grade == "A" || grade == "B" || grade == "C") return "1";
  return FieldText(race, RA::Ryakusyo3) == OldJravanZen(3) ? "0" : "2";
}

void AppendOldJravanRaceHead(std::string& out, std::string_view race) {
  AppendOldJravanField(out, race, RA::RaceKey);
  AppendOldJravanField(out, race, RA::YoubiCD);
  AppendOldJravanField(out, race, RA::Hondai);
  AppendOldJravanField(out, race, RA::Ryakusyo3);
  AppendOldJravanField(out, race, RA::Nkai);
  AppendOldJravanField(out, race, RA::GradeCD);
  AppendOldJravanField(out, race, RA::SyubetuCD);
  AppendOldJravanField(out, race, RA::KigoCD);
  AppendOldJravanField(out, race, RA::JyuryoCD);
  AppendOldJravanField(out, race, RA::JyokenCD.Span());
}

OldJravanCardRecords BuildOldJravanCard(OldJravanRunFiles& files, std::string_view race) {
  OldJravanCardRecords out;
  const std::string key(FieldText(race, RA::RaceKey));
  const std::int32_t registered = FieldInt(race, RA::TorokuTosu);
  // Held until the return, so the race's records outlive the runner views used in the loop.
  const std::shared_ptr<const OldJravanRaceRecords> stored = files.Race(key);
  std::string& den1 = out.den1;
  den1.reserve(kJracDen1Size);
  AppendOldJravanRaceHead(den1, race);
  AppendOldJravanZen(den1, 12);
  AppendOldJravanField(den1, race, RA::Kyori);
  AppendOldJravanField(den1, race, RA::TrackCD);
  den1.append(10, '0');
  // Five heads of 7 bytes and the 14 zeros make a block of 49; the three below with theirs make
  // 35.
  for (int place = 1; place <= 5; ++place) den1 += OldJravanFieldHead(race, RA::Honsyokin.At(place), 7);
  den1.append(14, '0');
  for (int place = 1; place <= 3; ++place) den1 += OldJravanFieldHead(race, RA::Fukasyokin.At(place), 7);
  den1.append(14, '0');
  den1 += files.CourseBlockOf(race);
  den1 += "000";
  AppendOldJravanField(den1, race, RA::HassoTime);
  den1 += OldJravanClassMark(race);
  AppendOldJravanField(den1, race, RA::TorokuTosu);
  den1 += "0";
  // 18 registered runners end the loop at 18 and leave den2 empty; 19 run it to 28, the last nine
  // entries being blank.
  const std::int32_t last = registered > kDen1Entries ? kOldJravanLastEntry : kDen1Entries;
  if (last > kDen1Entries) {
    // The key's 16 bytes, ten entries of 63 and the line end make the 648 bytes.
    out.den2.reserve(kJracDen2Size);
    AppendOldJravanWidth(out.den2, key, 16);
  }
  for (std::int32_t number = 1; number <= last; ++number) {
    std::string_view runner;
    if (number <= registered) runner = stored->RunnerNumbered(OldJravanDigits(number, 2));
    AppendOldJravanRunnerEntry(number <= kDen1Entries ? den1 : out.den2, runner, number);
    // A blank entry is written but not listed, so runners may hold fewer than the registered
    // number.
    if (runner.empty()) continue;
    out.runners.push_back({OldJravanField(runner, SE::KettoNum), OldJravanFieldHead(runner, SE::Bamei, 2),
                           OldJravanField(runner, SE::ChokyosiCode) + OldJravanField(runner, SE::ChokyosiRyakusyo)});
  }
  den1 += "\r\n";
  if (!out.den2.empty()) out.den2 += "\r\n";
  return out;
}

}  // namespace tavrin
