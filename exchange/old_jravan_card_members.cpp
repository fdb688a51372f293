#include "exchange/old_jravan_card_members.h"

#include "core/race_key.h"
#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_fields.h"
#include "exchange/old_jravan_run_files.h"
#include "racecard/day_file_cache.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

constexpr std::int32_t kDen1Entries = 18;
constexpr std::int32_t kLastEntry = 28;

}  // namespace

std::string OldJravanRunnerEntry(std::string_view runner, std::int32_t number) {
  if (runner.empty()) return std::string(kOldJravanRunnerEntrySize, ' ');
  std::string entry = OldJravanDigits(number, 2);
  entry += OldJravanField(runner, SE::Wakuban);
  entry += OldJravanField(runner, SE::KettoNum);
  entry += FitOldJravanName(FieldText(runner, SE::Bamei), 18, " ");
  entry += OldJravanField(runner, SE::SexCD);
  entry += OldJravanField(runner, SE::Futan);
  entry += OldJravanField(runner, SE::Blinker);
  entry += OldJravanField(runner, SE::KisyuCode);
  entry += OldJravanField(runner, SE::KisyuRyakusyo);
  entry += OldJravanField(runner, SE::MinaraiCD);
  entry += OldJravanField(runner, SE::ChokyosiCode);
  entry += OldJravanField(runner, SE::ChokyosiRyakusyo);
  return entry;
}

std::string OldJravanCourseBlock(const std::string& date, const std::string& courseCode,
                                 const std::string& trackCode, std::int32_t distance, const std::string& raceKind) {
  std::string title, newest, block;
  GetCourseRecord(date, courseCode, trackCode, distance, raceKind, 3, title, newest, block);
  if (block.size() != kOldJravanCourseBlockSize) return OldJravanNoCourseBlock();
  return block;
}

std::string OldJravanCourseBlockOf(std::string_view race) {
  const RaceKey key(FieldText(race, RA::RaceKey));
  return OldJravanCourseBlock(key.Hiduke(), std::string(FieldText(race, RA::JyoCD)),
                              std::string(FieldText(race, RA::TrackCD)), FieldInt(race, RA::Kyori),
                              std::string(FieldText(race, RA::SyubetuCD)));
}

std::string OldJravanNoCourseBlock() {
  return OldJravanZeros(35) + OldJravanZen(9) + OldJravanZeros(9) + OldJravanZen(4) + OldJravanZeros(6) +
         OldJravanZen(4);
}

std::string OldJravanClassMark(std::string_view race) {
  const std::string_view grade = FieldText(race, RA::GradeCD);
  if (grade == "A" || grade == "B" || grade == "C") return "1";
  return FieldText(race, RA::Ryakusyo3) == OldJravanZen(3) ? "0" : "2";
}

std::string OldJravanRaceHead(std::string_view race) {
  std::string head;
  head += OldJravanField(race, RA::RaceKey);
  head += OldJravanField(race, RA::YoubiCD);
  head += OldJravanField(race, RA::Hondai);
  head += OldJravanField(race, RA::Ryakusyo3);
  head += OldJravanField(race, RA::Nkai);
  head += OldJravanField(race, RA::GradeCD);
  head += OldJravanField(race, RA::SyubetuCD);
  head += OldJravanField(race, RA::KigoCD);
  head += OldJravanField(race, RA::JyuryoCD);
  head += OldJravanField(race, RA::JyokenCD.Span());
  return head;
}

OldJravanCardRecords BuildOldJravanCard(OldJravanRunFiles& files, std::string_view race) {
  OldJravanCardRecords out;
  const std::string key(FieldText(race, RA::RaceKey));
  const std::int32_t registered = FieldInt(race, RA::TorokuTosu);
  std::string& den1 = out.den1;
  den1 = OldJravanRaceHead(race);
  den1 += OldJravanZen(12);
  den1 += OldJravanField(race, RA::Kyori);
  den1 += OldJravanField(race, RA::TrackCD);
  den1 += OldJravanZeros(10);
  for (int place = 1; place <= 5; ++place) den1 += OldJravanFieldHead(race, RA::Honsyokin.At(place), 7);
  den1 += OldJravanZeros(14);
  for (int place = 1; place <= 3; ++place) den1 += OldJravanFieldHead(race, RA::Fukasyokin.At(place), 7);
  den1 += OldJravanZeros(14);
  den1 += files.CourseBlockOf(race);
  den1 += "000";
  den1 += OldJravanField(race, RA::HassoTime);
  den1 += OldJravanClassMark(race);
  den1 += OldJravanField(race, RA::TorokuTosu);
  den1 += "0";
  const std::int32_t last = registered > kDen1Entries ? kLastEntry : kDen1Entries;
  if (last > kDen1Entries) out.den2 = OldJravanWidth(key, 16);
  for (std::int32_t number = 1; number <= last; ++number) {
    std::string runner;
    if (number <= registered) runner = files.SERecordByUmaban(key, OldJravanDigits(number, 2));
    (number <= kDen1Entries ? den1 : out.den2) += OldJravanRunnerEntry(runner, number);
    if (runner.empty()) continue;
    out.runners.push_back({OldJravanField(runner, SE::KettoNum), OldJravanFieldHead(runner, SE::Bamei, 2),
                           OldJravanField(runner, SE::ChokyosiCode) + OldJravanField(runner, SE::ChokyosiRyakusyo)});
  }
  den1 += "\r\n";
  if (!out.den2.empty()) out.den2 += "\r\n";
  return out;
}

}  // namespace tavrin
