/*
 * Turns one stored jockey or trainer record into one fixed-width text record. Two tables of field
 * positions let the same helpers read both kinds; what differs between them stays in the two
 * builders. A builder appends its parts in offset order: identity, its own fields, graded wins
 * with prizes and career placings, yearly placings, line end. The total length is not checked or
 * padded here, so a part that changes its width shifts all that follows. Race lookups go through
 * the run's files, which keep the races read and collect the faults.
 */
#include "exchange/old_jravan_person_members.h"

#include "core/race_key.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_fields.h"
#include "exchange/old_jravan_run_files.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// Two bytes in Shift_JIS: OldJravanPersonNames steps over it with space + 2, so the literal has to
// be in that encoding.
constexpr std::string_view kZenSpace = "　";

// Where the fields that jockeys and trainers share lie in their records.
struct PersonLayout {
  // kJockey and kTrainer fill these by position, and neighbours share a type, so members swapped
  // here but not in both tables would still compile and read the wrong bytes.
  Field code, delKubun, delDate, name, readingFirst, readingSecond, shortName, birthDate, issueDate, tozai;
  RepeatedField gradedId, gradedShort3, gradedGrade, gradedRunners, gradedHorse, gradedName;
  // Index 1 is this year, 2 last year and 3 the career; of block 3 just chakuHeichi and
  // chakuSyogai are written.
  RepeatedField honHeichi, honSyogai, fukaHeichi, fukaSyogai, chakuHeichi, chakuSyogai;
  RepeatedField2 chakuJyo, chakuKyori;
};

// The reading's two parts: 9 bytes from its start and from its 16th byte.
constexpr Field ReadingPart(Field reading, int from) { return {reading.pos + from, 9, FieldKind::kText}; }

constexpr PersonLayout kJockey{
    KS::KisyuCode, KS::DelKubun, KS::DelDate, KS::KisyuName, ReadingPart(KS::KisyuNameKana, 0),
    ReadingPart(KS::KisyuNameKana, 15), KS::KisyuRyakusyo, KS::BirthDate, KS::IssueDate, KS::TozaiCD,
    KS::SaikinJyusyoId, KS::SaikinJyusyoRyakusyo3, KS::SaikinJyusyoGradeCD, KS::SaikinJyusyoSyussoTosu,
    KS::SaikinJyusyoKettoNum, KS::SaikinJyusyoBamei, KS::HonSyokinHeichi, KS::HonSyokinSyogai,
    KS::FukaSyokinHeichi, KS::FukaSyokinSyogai, KS::ChakuKaisuHeichi, KS::ChakuKaisuSyogai,
    KS::ChakuKaisuJyo, KS::ChakuKaisuKyori};

constexpr PersonLayout kTrainer{
    CH::ChokyosiCode, CH::DelKubun, CH::DelDate, CH::ChokyosiName, ReadingPart(CH::ChokyosiNameKana, 0),
    ReadingPart(CH::ChokyosiNameKana, 15), CH::ChokyosiRyakusyo, CH::BirthDate, CH::IssueDate, CH::TozaiCD,
    CH::SaikinJyusyoId, CH::SaikinJyusyoRyakusyo3, CH::SaikinJyusyoGradeCD, CH::SaikinJyusyoSyussoTosu,
    CH::SaikinJyusyoKettoNum, CH::SaikinJyusyoBamei, CH::HonSyokinHeichi, CH::HonSyokinSyogai,
    CH::FukaSyokinHeichi, CH::FukaSyokinSyogai, CH::ChakuKaisuHeichi, CH::ChakuKaisuSyogai,
    CH::ChakuKaisuJyo, CH::ChakuKaisuKyori};

// "1" when the store holds the race of the 16-character date and race and
// it is run over jumps (track code 51 or above), else "0"; race is the race
// record found (empty when none, or when a damaged race file of its day
// touches it: noted in files.faults).
std::string JumpFlag(OldJravanRunFiles& files, const std::string& raceKey, std::string& race) {
  // A race id whose date fails the test does not reach the day-file check. That check covers the
  // race file alone, as no runner record is read here.
  const bool stored = IsOldJravanDate(RaceKey(raceKey).Hiduke()) && files.RaceWhole(raceKey, kRaceFile);
  // Set on both outcomes, so a caller that passes the same string twice does not keep the race of
  // the earlier call.
  race = stored ? files.RARecord(raceKey, files.faults) : std::string();
  return !race.empty() && FieldInt(race, RA::TrackCD) >= 51 ? "1" : "0";
}

// Horse id and the name's first 18 bytes.
std::string HorseOf(std::string_view person, Field id, Field name) {
  return OldJravanField(person, id) + FitOldJravanName(FieldText(person, name), 18, " ");
}

// A graded-win entry (54 bytes) from graded-win block b.
std::string GradedWin(OldJravanRunFiles& files, std::string_view person, const PersonLayout& l, int b) {
  const std::string raceKey = OldJravanField(person, l.gradedId.At(b));
  std::string race;
  std::string entry = raceKey;
  entry += OldJravanField(person, l.gradedShort3.At(b));
  entry += OldJravanField(person, l.gradedGrade.At(b));
  // Has to come before the runner count: it fills race, on which the next line decides.
  entry += JumpFlag(files, raceKey, race);
  // The stored race's registered count is preferred; the person's own record supplies it when no
  // race was found.
  entry += race.empty() ? OldJravanField(person, l.gradedRunners.At(b)) : OldJravanField(race, RA::TorokuTosu);
  entry += HorseOf(person, l.gradedHorse.At(b), l.gradedName.At(b));
  return entry;
}

// Characters 3..9 of a 10-digit amount.
std::string Middle7(std::string_view person, Field f) { return OldJravanField(person, f).substr(2, 7); }

// Prize money of statistics block b (1 this year, 2 last year), 28
// characters: flat prize, flat added, jump prize, jump added.
std::string YearPrizes(std::string_view person, const PersonLayout& l, int b) {
  // Middle7 drops the two highest digits and the last one: "0012345678" gives "1234567". Four such
  // amounts make the 28 characters.
  return Middle7(person, l.honHeichi.At(b)) + Middle7(person, l.fukaHeichi.At(b)) + Middle7(person, l.honSyogai.At(b)) +
         Middle7(person, l.fukaSyogai.At(b));
}

// Placings of statistics block b: flat, jump, the two fields of each of
// the ten racecourses and, with further, the six further fields.
std::string YearPlacingsOf(std::string_view person, const PersonLayout& l, int b, bool further) {
  std::string part = OldJravanYearPlacings(FieldText(person, l.chakuHeichi.At(b)));
  part += OldJravanYearPlacings(FieldText(person, l.chakuSyogai.At(b)));
  // Two fields for each of ten racecourses. With the two above that makes 22 fields of 12
  // characters, 264 in all; the six further ones bring it to 336.
  for (int field = 1; field <= 20; ++field) part += OldJravanYearPlacings(FieldText(person, l.chakuJyo.At(b, field)));
  if (further) {
    for (int field = 1; field <= 6; ++field) {
      part += OldJravanYearPlacings(FieldText(person, l.chakuKyori.At(b, field)));
    }
  }
  return part;
}

// Offsets 0..87: code, stage date, retirement, names, short name, birth date.
std::string Identity(std::string_view person, const PersonLayout& l, const std::string& stageDate) {
  std::string part = OldJravanField(person, l.code);
  // Comes from the caller, not from the record, and is held to 8 bytes so that the retirement
  // fields start at offset 13.
  part += OldJravanWidth(stageDate, 8);
  part += OldJravanField(person, l.delKubun);
  part += OldJravanField(person, l.delDate);
  part += OldJravanPersonNames(FieldText(person, l.name), FieldText(person, l.readingFirst),
                               FieldText(person, l.readingSecond));
  part += OldJravanField(person, l.shortName);
  part += OldJravanField(person, l.birthDate);
  return part;
}

// The east/west code with "3" for "4", and the invitation mark.
std::string Affiliation(std::string_view code) { return code == "4" ? "3" : OldJravanWidth(code, 1); }
// Affiliation writes "3" for both "3" and "4"; this mark keeps them apart.
std::string InvitationMark(std::string_view code) {
  if (code == "3") return "1";
  if (code == "4") return "2";
  return "0";
}

// Graded wins, prizes of this and last year and career placings.
std::string Record(OldJravanRunFiles& files, std::string_view person, const PersonLayout& l) {
  std::string part;
  // Three entries of 54 bytes, two years of 28 and two career texts of 20 come to 258 bytes.
  for (int b = 1; b <= 3; ++b) part += GradedWin(files, person, l, b);
  part += YearPrizes(person, l, 1) + YearPrizes(person, l, 2);
  part += OldJravanCareerPlacings(FieldText(person, l.chakuHeichi.At(3)));
  part += OldJravanCareerPlacings(FieldText(person, l.chakuSyogai.At(3)));
  return part;
}

}  // namespace

std::string OldJravanYearPlacings(std::string_view field) {
  // Held to 36 characters first, so that the fixed offsets below stay inside the text even for a
  // short field.
  const std::string text = OldJravanWidth(field, 36);
  std::string counts;
  // Counts 12, 5, 103, 200, 300 and 600 give "012", "005" and "103" here; the other three add up
  // to 1100, of which "100" is kept.
  for (std::size_t i = 0; i < 3; ++i) counts += text.substr(i * 6 + 3, 3);
  long long others = 0;
  for (std::size_t i = 3; i < 6; ++i) others += ValInt(text.substr(i * 6, 6));
  return counts + OldJravanDigits(others, 3);
}

std::string OldJravanCareerPlacings(std::string_view field) {
  const std::string text = OldJravanWidth(field, 36);
  std::string counts;
  // Skips the first of the six digits: "012345" gives "12345".
  for (std::size_t i = 0; i < 3; ++i) counts += text.substr(i * 6 + 1, 5);
  return counts + SumThreeTotals(std::string_view(text).substr(18));
}

std::string OldJravanPersonNames(std::string_view name, std::string_view readingFirst,
                                 std::string_view readingSecond) {
  const std::string text(name);
  const std::size_t space = SjisFind(text, kZenSpace);
  // The first space splits the name unless another follows at once: a name with nothing but a run
  // of padding spaces after it stays whole. The compare cannot start past the end, as the space
  // found takes up both bytes.
  if (space != std::string::npos && text.compare(space + 2, 2, kZenSpace) != 0) {
    // Sixteen bytes of full-width spaces, so that even an empty part is long enough to be cut to
    // 16.
    const std::string eight = OldJravanZen(8);
    // A two-byte character that straddles the 9th byte of a reading is left out whole, and the
    // width call then fills the gap.
    return FitOldJravanName(text.substr(0, space) + eight, 16, kZenSpace) +
           FitOldJravanName(text.substr(space + 2) + eight, 16, kZenSpace) +
           OldJravanWidth(sys::SjisSafeLeft(readingFirst, 9), 9) + OldJravanWidth(sys::SjisSafeLeft(readingSecond, 9), 9);
  }
  // 32 and 18 make the same 50 bytes as 16 + 16 + 9 + 9 above; the reading is not written in this
  // case.
  return FitOldJravanName(text, 32, " ") + std::string(18, ' ');
}

std::string BuildOldJravanJockey(OldJravanRunFiles& files, std::string_view jockey, const std::string& stageDate) {
  const std::string_view tozai = FieldText(jockey, KS::TozaiCD);
  std::string rec = Identity(jockey, kJockey, stageDate);
  rec += Affiliation(tozai);
  // This field and the next are made by hand: they start where SikakuCD and ChokyosiCode do but
  // take 2 and 13 bytes, whatever width the layout gives those fields.
  rec += OldJravanField(jockey, {KS::SikakuCD.pos, 2, FieldKind::kDigits});
  rec += OldJravanField(jockey, {KS::ChokyosiCode.pos, 13, FieldKind::kText});
  rec += InvitationMark(tozai);
  rec += OldJravanZen(12);
  rec += OldJravanFieldHead(jockey, KS::IssueDate, 4);
  // Needed by JumpFlag but not read: unlike in GradedWin, the runner counts below come from the
  // jockey's record even when the race is stored.
  std::string race;
  const std::string firstRide = OldJravanField(jockey, KS::HatuKiJyoId.At(1));
  rec += firstRide + JumpFlag(files, firstRide, race);
  rec += OldJravanField(jockey, KS::HatuKiJyoSyussoTosu.At(1));
  rec += HorseOf(jockey, KS::HatuKiJyoKettoNum.At(1), KS::HatuKiJyoBamei.At(1));
  rec += OldJravanField(jockey, KS::HatuKiJyoKakuteiJyuni.At(1));
  // No finishing place follows a first win, so this part has 47 bytes against the 49 of the first
  // ride.
  const std::string firstWin = OldJravanField(jockey, KS::HatuSyoriId.At(1));
  rec += firstWin + JumpFlag(files, firstWin, race);
  rec += OldJravanField(jockey, KS::HatuSyoriSyussoTosu.At(1));
  rec += HorseOf(jockey, KS::HatuSyoriKettoNum.At(1), KS::HatuSyoriBamei.At(1));
  rec += Record(files, jockey, kJockey);
  rec += YearPlacingsOf(jockey, kJockey, 1, true) + YearPlacingsOf(jockey, kJockey, 2, true);
  // Identity 88, own fields 45, first ride 49, first win 47, Record 258, two years of 336 and this
  // line end add up to kJracKisiSize, 1161.
  rec += "\r\n";
  return rec;
}

std::string BuildOldJravanTrainer(OldJravanRunFiles& files, std::string_view trainer, const std::string& stageDate) {
  const std::string_view tozai = FieldText(trainer, CH::TozaiCD);
  std::string rec = Identity(trainer, kTrainer, stageDate);
  rec += Affiliation(tozai);
  rec += InvitationMark(tozai);
  rec += OldJravanField(trainer, CH::Syotai) + OldJravanZen(2);
  rec += OldJravanFieldHead(trainer, CH::IssueDate, 4);
  rec += Record(files, trainer, kTrainer);
  // Without the further fields a year takes 264 bytes, which is what keeps the record at
  // kJracChokSize.
  rec += YearPlacingsOf(trainer, kTrainer, 1, false) + YearPlacingsOf(trainer, kTrainer, 2, false);
  rec += "\r\n";
  return rec;
}

}  // namespace tavrin
