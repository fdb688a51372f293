#include "exchange/old_jravan_day.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "core/wait.h"
#include "exchange/old_jravan_archive.h"
#include "exchange/old_jravan_card_members.h"
#include "exchange/old_jravan_fields.h"
#include "exchange/old_jravan_masshou.h"
#include "exchange/old_jravan_overwrite.h"
#include "exchange/old_jravan_person_members.h"
#include "exchange/old_jravan_result_members.h"
#include "exchange/old_jravan_run_files.h"
#include "exchange/old_jravan_special_member.h"
#include "exchange/old_jravan_uma_record.h"
#include "racecard/day_file_cache.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr char kCardKind[] = "(出馬表＋競走馬)";
constexpr char kLocalKind[] = "(地方成績　　　)";
constexpr char kResultKind[] = "(成績　　　　　)";
constexpr char kJockeyKind[] = "(騎手[最新]　　)";
constexpr char kTrainerKind[] = "(調教師[最新]　)";
constexpr char kSpecialKind[] = "(特別登録出馬表)";
constexpr char kSpecialHorsesKind[] = "(特別登録競走馬)";

struct DayRun {
  OldJravanRunFiles& files;
  const OldJravanDayRequest& request;
  OldJravanDayOutcome out;
};

// The records of length bytes in bytes, in order.
std::vector<std::string> RecordsIn(std::string_view bytes, int length) {
  std::vector<std::string> records;
  const std::size_t size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) records.emplace_back(bytes.substr(at, size));
  return records;
}

// The records of length bytes of a store file, in file order, through the
// store's memory; none when it is missing, or damaged or unreadable (noted in
// faults).
std::vector<std::string> RecordsOf(const std::string& path, int length, StoreFaults& faults) {
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, faults);
  return bytes ? RecordsIn(*bytes, length) : std::vector<std::string>();
}

std::string ByVenueCount(std::uint8_t venues, const char* one, const char* two, const char* other) {
  return venues == 1 ? one : venues == 2 ? two : other;
}

// Tells the caller the kind of the archive about to be built: the kind's
// words without the parentheses and the padding.
void Announce(const DayRun& run, const char* kind) {
  if (!run.request.onKind) return;
  const std::string pad = "　";
  std::string words(kind);
  words = words.substr(1, words.size() - 2);
  while (words.size() >= pad.size() && words.compare(words.size() - pad.size(), pad.size(), pad) == 0) {
    words.resize(words.size() - pad.size());
  }
  run.request.onKind(words);
}

// Whether the archive at path is to be written, asking first when it
// exists; closing the question without an answer stops the day.
bool MayWrite(const std::string& path) {
  std::int32_t answer = 2;
  const bool write = AskOldJravanOverwrite(path, answer);
  if (answer == 0) WaitCancel = true;
  return write;
}

// A member list of one member, its bytes moved in (a list made from
// braces would copy them).
std::vector<OldJravanMember> OneMember(const char* name, std::string&& bytes) {
  std::vector<OldJravanMember> members;
  members.push_back({name, std::move(bytes)});
  return members;
}

enum class Packed { kYes, kFailed, kRefused };

// Packs members into archive name, unless the run met a damaged store file.
Packed Pack(DayRun& run, const std::string& name, const std::vector<OldJravanMember>& members);

// Builds the members of archive name under the busy window and packs them;
// nothing is packed when the run met a damaged store file.
Packed BuildAndPack(DayRun& run, const std::string& name,
                    const std::function<std::vector<OldJravanMember>()>& build) {
  std::vector<OldJravanMember> members;
  {
    WaitScope wait(name + " を生成しています");
    members = build();
  }
  WaitPump();
  return Pack(run, name, members);
}

// Packs members into archive name, unless the run met a damaged store file.
Packed Pack(DayRun& run, const std::string& name, const std::vector<OldJravanMember>& members) {
  if (run.files.faults.Any()) return Packed::kRefused;
  return PackOldJravanArchive(OJHozonDir + "/" + name, members) ? Packed::kYes : Packed::kFailed;
}

std::string ArchiveLine(const std::string& name, const char* kind, Packed packed) {
  if (packed == Packed::kRefused) return OldJravanRefusedLine(name, kind);
  return OldJravanArchiveLine(name, kind, packed == Packed::kYes);
}

// The horse record of a runner appended to member (the blank record when
// it cannot be built); the runs it misses.
std::int32_t AppendHorseRecord(OldJravanRunFiles& files, const OldJravanUmaRequest& request, std::string& member) {
  WaitPump();
  return AppendOldJravanUmaRecord(files, request, member).missingRuns;
}

// The line of a card or horse archive: "…OK!", "…データN戦不足", the
// pack's failure or its refusal.
void AddHorsesLine(DayRun& run, const std::string& name, const char* kind, Packed packed, std::int32_t missing) {
  if (packed == Packed::kYes && missing > 0) {
    run.out.lines.push_back(name + kind + "…データ" + std::to_string(missing) + "戦不足");
    run.out.shortage = true;
    return;
  }
  run.out.lines.push_back(ArchiveLine(name, kind, packed));
}

struct Venue {
  std::string code;
  int thursday = 0;
  int fixed = 0;
  int graded = 0;
};

// The day's venues (at most 3, a fourth taking the third place afresh)
// with their Thursday-entry, fixed and graded races.
std::vector<Venue> ClassifyDay(const std::vector<std::string>& races) {
  std::vector<Venue> venues;
  for (const std::string& race : races) {
    const char kind = DataKind(race);
    if (kind == '9' || kind == '0') continue;
    const std::string code(FieldText(race, RA::JyoCD));
    auto venue = std::find_if(venues.begin(), venues.end(), [&](const Venue& v) { return v.code == code; });
    if (venue == venues.end()) {
      if (venues.size() == 3) venues.pop_back();
      venues.push_back({code});
      venue = venues.end() - 1;
    }
    ++(kind == '1' ? venue->thursday : venue->fixed);
    const std::string_view grade = FieldText(race, RA::GradeCD);
    if (grade == "A" || grade == "B" || grade == "C" || grade == "D" || grade == "F") ++venue->graded;
  }
  return venues;
}

// The local and overseas results of the races met in the card's horse
// records. A race the store does not hold is left out.
void LocalResultsStage(DayRun& run) {
  if (OldJravanLocalRaceKeys.empty()) return;
  const std::string name = "s6" + run.request.date.substr(2) + ".lzh";
  Announce(run, kLocalKind);
  const Packed packed = BuildAndPack(run, name, [&] {
    std::string sei1;
    for (std::size_t at = 0; at + RaceKey::kSize <= OldJravanLocalRaceKeys.size(); at += RaceKey::kSize) {
      WaitPump();
      const std::string key = OldJravanLocalRaceKeys.substr(at, RaceKey::kSize);
      if (!run.files.RaceWhole(key, kRaceFile | kRunnerFile)) continue;
      const std::string race = run.files.RARecord(key, run.files.faults);
      if (!race.empty()) sei1 += BuildOldJravanLocalResult(run.files, race);
    }
    return OneMember("JracSei1.dat", std::move(sei1));
  });
  run.out.lines.push_back(ArchiveLine(name, kLocalKind, packed));
  OldJravanLocalRaceKeys.clear();
}

// The card's members: one JracDen1 record per live fixed race (and JracDen2
// past 18 registered), a horse record per runner placed.
std::vector<OldJravanMember> CardMembers(DayRun& run, const std::vector<std::string>& races, const std::string& asOf,
                                         std::int32_t& missing) {
  OldJravanMember den1{"JracDen1.dat", {}}, den2{"JracDen2.dat", {}}, umaj{"JracUmaj.dat", {}};
  const auto onCard = [](const std::string& race) {
    const char kind = DataKind(race);
    return kind != '1' && kind != '9' && kind != '0';
  };
  // The members are made at their full size at once: no record is moved
  // again as they grow.
  std::size_t cards = 0;
  std::size_t places = 0;
  for (const std::string& race : races) {
    if (!onCard(race)) continue;
    ++cards;
    places += static_cast<std::size_t>(std::clamp(FieldInt(race, RA::TorokuTosu), 0, kOldJravanLastEntry));
  }
  den1.bytes.reserve(cards * kJracDen1Size);
  umaj.bytes.reserve(places * kOldJravanUmaRecordSize);
  for (const std::string& race : races) {
    if (!onCard(race)) continue;
    WaitPump();
    const OldJravanCardRecords card = BuildOldJravanCard(run.files, race);
    den1.bytes += card.den1;
    den2.bytes += card.den2;
    const RaceKey key(FieldText(race, RA::RaceKey));
    for (const OldJravanCardRunner& runner : card.runners) {
      missing += AppendHorseRecord(run.files,
                                   {key.Hiduke(), std::string(FieldText(race, RA::SyubetuCD)), asOf, runner.trainer,
                                    runner.horseId, runner.nameHead},
                                   umaj.bytes);
    }
  }
  std::vector<OldJravanMember> members;
  members.push_back(std::move(den1));
  if (!den2.bytes.empty()) members.push_back(std::move(den2));
  members.push_back(std::move(umaj));
  return members;
}

void CardStage(DayRun& run, const std::vector<std::string>& races) {
  OldJravanLocalRaceKeys.clear();
  const std::string& date = run.request.date;
  const std::string yymmdd = date.substr(2);
  const std::vector<Venue> venues = ClassifyDay(races);
  const std::string regular = ByVenueCount(run.request.venueCount, "du", "dv", "dw");
  if (venues.empty()) {
    run.out.lines.push_back("d?" + yymmdd + ".lzh" + kCardKind + "…中止出馬表のため生成せず");
    return;
  }
  const auto any = [&](auto test) { return std::any_of(venues.begin(), venues.end(), test); };
  if (!any([](const Venue& v) { return v.fixed > 0; })) {
    run.out.lines.push_back(regular + yymmdd + ".lzh" + kCardKind + "…木曜出馬表のため生成せず");
    return;
  }
  const bool partial = !any([](const Venue& v) { return v.fixed >= 3 || v.thursday == 0; });
  std::string prefix = regular;
  if (partial) {
    const auto graded = std::count_if(venues.begin(), venues.end(), [](const Venue& v) { return v.graded > 0; });
    prefix = graded == 1 ? "dx" : graded == 2 ? "dy" : "dz";
  } else {
    run.out.result = 1;
  }
  const std::string name = prefix + yymmdd + ".lzh";
  const std::string path = OJHozonDir + "/" + name;
  const bool write = run.request.mode == '?' ? !sys::FileExists(path) : MayWrite(path);
  if (write) {
    const std::string asOf = DateMinusDays(date, partial ? 2 : 1);
    std::int32_t missing = 0;
    Announce(run, kCardKind);
    const Packed packed = BuildAndPack(run, name, [&] { return CardMembers(run, races, asOf, missing); });
    AddHorsesLine(run, name, kCardKind, packed, missing);
    if (packed == Packed::kRefused) return;
  }
  LocalResultsStage(run);
}

void ResultsStage(DayRun& run, const std::vector<std::string>& races) {
  for (const std::string& race : races) {
    const char kind = DataKind(race);
    if (kind != '7' && kind != '9' && kind != '0') return;
  }
  run.out.result = 2;
  const std::string name = ByVenueCount(run.request.venueCount, "s1", "s2", "s3") + run.request.date.substr(2) + ".lzh";
  // The payouts the results take: a damaged payout file makes none.
  run.files.faults.Note(ReadRaceDayFiles(run.request.date, "01", kPayoutFile));
  if (run.files.faults.Any()) {
    run.out.lines.push_back(OldJravanRefusedLine(name, kResultKind));
    return;
  }
  if (!MayWrite(OJHozonDir + "/" + name)) return;
  Announce(run, kResultKind);
  const Packed packed = BuildAndPack(run, name, [&] {
    OldJravanMember sei1{"JracSei1.dat", {}}, sei2{"JracSei2.dat", {}}, seih{"JracSeih.dat", {}};
    for (const std::string& race : races) {
      const char kind = DataKind(race);
      if (kind == '9' || kind == '0') continue;
      WaitPump();
      const OldJravanResultRecords records = BuildOldJravanResults(run.files, race);
      sei1.bytes += records.sei1;
      sei2.bytes += records.sei2;
      seih.bytes += records.seih;
    }
    std::vector<OldJravanMember> members;
    members.push_back(std::move(sei1));
    if (!sei2.bytes.empty()) members.push_back(std::move(sei2));
    if (!seih.bytes.empty()) members.push_back(std::move(seih));
    return members;
  });
  run.out.lines.push_back(ArchiveLine(name, kResultKind, packed));
}

// The jockey ("kk") or trainer ("cc") archive of the year's person file,
// named after the stage date.
void PersonStage(DayRun& run, const char* prefix, const char* type, int length, const char* member, const char* kind,
                 std::string (*build)(OldJravanRunFiles&, std::string_view, const std::string&)) {
  const std::string& date = run.request.date;
  const std::string stageDate = run.out.result == 1 ? DateMinusDays(date, 1) : DatePlusDays(date, 1);
  const std::string name = prefix + stageDate.substr(2) + ".lzh";
  if (!MayWrite(OJHozonDir + "/" + name)) return;
  Announce(run, kind);
  const Packed packed = BuildAndPack(run, name, [&] {
    std::string bytes;
    const std::string path = YearFilePath(JraDataDir, type, date.substr(0, 4));
    for (const std::string& person : RecordsOf(path, length, run.files.faults)) {
      if (DataKind(person) == '0') continue;
      WaitPump();
      bytes += build(run.files, person, stageDate);
    }
    return OneMember(member, std::move(bytes));
  });
  run.out.lines.push_back(ArchiveLine(name, kind, packed));
}

void SpecialRegistration(DayRun& run) {
  const std::vector<std::string> records = RecordsOf(TKFilePath(JraDataDir), TK::kLength, run.files.faults);
  if (records.empty()) return;
  std::string day(MakeDate(records.front()));
  if (DataKind(records.front()) == '2') day = DateMinusDays(day, 1);
  if (!IsOldJravanDate(day)) return;
  const std::string cardName = "tt" + day.substr(2) + ".lzh";
  const std::string horsesName = "u9" + day.substr(2) + ".lzh";
  std::string tok1;
  std::string umaj;
  std::int32_t missing = 0;
  Announce(run, kSpecialKind);
  {
    WaitScope wait(cardName + " を生成しています");
    for (const std::string& record : records) {
      if (DataKind(record) == '0') continue;
      WaitPump();
      const OldJravanSpecialRecords special = BuildOldJravanSpecial(record, run.files.faults);
      for (const std::string& page : special.pages) tok1 += page;
      const std::string raceDate = RaceKey(FieldText(record, TK::RaceKey)).Hiduke();
      const std::string raceKind(FieldText(record, TK::SyubetuCD));
      for (const OldJravanCardRunner& horse : special.horses) {
        missing +=
            AppendHorseRecord(run.files, {raceDate, raceKind, day, horse.trainer, horse.horseId, horse.nameHead}, umaj);
      }
    }
  }
  WaitPump();
  const Packed cardPacked = Pack(run, cardName, OneMember("JracTok1.dat", std::move(tok1)));
  run.out.lines.push_back(ArchiveLine(cardName, kSpecialKind, cardPacked));
  const Packed horsesPacked = Pack(run, horsesName, OneMember("JracUmaj.dat", std::move(umaj)));
  AddHorsesLine(run, horsesName, kSpecialHorsesKind, horsesPacked, missing);
}

// A checkpoint between stages: true (the result 0) when the day is to stop:
// the busy window was closed, or the run met a damaged store file.
bool Stops(DayRun& run) {
  if (!WaitCancel && !run.files.faults.Any()) return false;
  run.out.result = 0;
  return true;
}

// The lines of a day whose own race or runner file is damaged: the race
// card and, when the races it holds are final, the results archives of
// its regular names, not made.
void RefuseDay(DayRun& run, const std::vector<std::string>& races) {
  const std::string yymmdd = run.request.date.substr(2);
  const std::uint8_t venues = run.request.venueCount;
  if (run.request.mode != 'D' && OJDataDw == 1)
    run.out.lines.push_back(OldJravanRefusedLine(ByVenueCount(venues, "du", "dv", "dw") + yymmdd + ".lzh", kCardKind));
  const bool final = !races.empty() && std::all_of(races.begin(), races.end(), [](const std::string& race) {
    const char kind = DataKind(race);
    return kind == '7' || kind == '9' || kind == '0';
  });
  if (OJDataS3 == 1 && final)
    run.out.lines.push_back(OldJravanRefusedLine(ByVenueCount(venues, "s1", "s2", "s3") + yymmdd + ".lzh", kResultKind));
}

void GenerateDay(DayRun& run) {
  const OldJravanDayRequest& request = run.request;
  if (request.date == "00000000") {
    if (OJDataTT == 1) SpecialRegistration(run);
    run.out.result = 0;
    return;
  }
  if (!IsOldJravanDate(request.date)) return;
  // The races and runners every archive of the day is made of (the
  // results stage holds the payouts against them too).
  const RaceDayFiles day = ReadRaceDayFiles(request.date, "01", kRaceFile | kRunnerFile);
  run.files.faults.Note(day);
  const std::vector<std::string> races = RecordsIn(day.Records(kRaceFile), RA::kLength);
  if (day.Damaged()) {
    RefuseDay(run, races);
    return;
  }
  if (request.mode != 'D' && OJDataDw == 1) CardStage(run, races);
  if (Stops(run)) return;
  if (OJDataS3 == 1) ResultsStage(run, races);
  if (Stops(run)) return;
  const bool personsDue = (request.firstDayOfRun && run.out.result == 1) || (request.newestDay && run.out.result == 2);
  if (OJDataKK == 1 && personsDue) {
    PersonStage(run, "kk", "KS", KS::kLength, "JracKisi.dat", kJockeyKind, BuildOldJravanJockey);
  }
  if (Stops(run)) return;
  if (OJDataCC == 1 && personsDue) {
    PersonStage(run, "cc", "CH", CH::kLength, "JracChok.dat", kTrainerKind, BuildOldJravanTrainer);
  }
  if (Stops(run)) return;
  if (OJDataM1 == 1 && request.newestDay && run.out.result == 2) {
    Announce(run, "(抹消競走馬)");
    for (std::string& line : GenerateMasshouArchive(request.date.substr(0, 4), run.files.faults)) run.out.lines.push_back(std::move(line));
  }
  Stops(run);
}

}  // namespace

OldJravanDayOutcome GenerateOldJravanDay(OldJravanRunFiles& files, const OldJravanDayRequest& request) {
  DayRun run{files, request, {}};
  GenerateDay(run);
  run.out.faults = files.faults;
  return std::move(run.out);
}

}  // namespace tavrin
