/*
 * Turns the day's WIN5 record into a one-line message. ReadWin5DayRecord finds and reads the
 * record, ReadWin5Kekka sorts it into one of four kinds, and Win5KekkaMessage words that kind. An
 * interim result also needs the text of Win5InterimText, made beforehand from the legs' race keys,
 * with Win5LegWinner looking up each leg in the payout files. Read faults are kept in a
 * StoreFaults, apart from the result itself.
 */
#include "betting/win5_result.h"

#include "betting/win5_state.h"

#include "core/folders.h"
#include "core/text_routines.h"
#include "racecard/race_day_state.h"
#include "store/day_files.h"
#include "store/day_files.h"
#include "store/finders.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr int kLegs = 5;

std::string Joined(const std::array<std::string, kLegs>& parts) {
  std::string text;
  for (int n = 0; n < kLegs; ++n) text += (n ? "－" : "") + parts[n];
  return text;
}

// The five horse numbers of a payout entry, as the message writes them.
std::string KumibanText(std::string_view numbers) {
  std::array<std::string, kLegs> parts;
  for (int n = 0; n < kLegs; ++n) {
    const std::size_t at = static_cast<std::size_t>(2 * n);
    // The test keeps substr from throwing when the field is shorter than ten characters; such legs
    // become empty parts. "0712031001" gives "７－12－３－10－１".
    parts[n] = Win5UmabanText(at < numbers.size() ? numbers.substr(at, 2) : std::string_view());
  }
  return Joined(parts);
}

}  // namespace

std::string Win5DayFile(const std::string& win5Day) { return DayKindFilePath(JraDataDir, "WF", win5Day); }

Win5DayRecord ReadWin5DayRecord(const std::string& win5Day) {
  Win5DayRecord day;
  const std::string path = Win5DayFile(win5Day);
  if (path.empty() || !sys::FileExists(path)) return day;
  const ReadResult read = ReadStoredRecord(path, 0, WF::kLength, day.wf, day.faults);
  // Any result other than failed or found leaves the state at kNone, the same as a missing file.
  if (read == ReadResult::kFailed) {
    day.state = Win5DayRecord::State::kFailed;
  } else if (read == ReadResult::kFound) {
    day.state = Win5DayRecord::State::kFound;
  }
  return day;
}

std::array<std::string, 5> Win5LegRaceKeys() {
  std::array<std::string, kWin5Legs> keys;
  // Legs count from 1 in the offset table but from 0 in the returned array, so leg 1 goes to
  // keys[0].
  for (int n = 1; n <= kWin5Legs; ++n)
    keys[n - 1] = std::string(FieldText(DayRecord(DayRAText, Win5LegRAOffset[n], RA::kLength), RA::RaceKey));
  return keys;
}

Win5Kekka ReadWin5Kekka(std::string_view wf) {
  Win5Kekka kekka;
  kekka.kumiban = std::string(FieldText(wf, WF::PayKumiban.At(1)));
  // The flag is tested before the payout, so pay and tickets stay 0 for a day without a winner.
  if (FieldText(wf, WF::TekichunashiFlag) == "1") {
    kekka.kind = Win5Kekka::Kind::kNoWinner;
    return kekka;
  }
  kekka.pay = ValInt64(std::string(FieldText(wf, WF::PayPay.At(1))));
  if (kekka.pay != 0) {
    kekka.kind = Win5Kekka::Kind::kPaid;
    kekka.tickets = ValInt64(std::string(FieldText(wf, WF::PayTekichuHyo.At(1))));
    return kekka;
  }
  // Searching back from leg 5 finds the latest leg with tickets left: counts of 900, 40, 0, 0, 0
  // give leg 2 with 40 alive. Without a positive count the kind stays kNotYet.
  for (int n = kLegs; n >= 1; --n) {
    const std::int64_t alive = ValInt64(std::string(FieldText(wf, WF::YukoHyo.At(n))));
    if (alive > 0) {
      kekka.kind = Win5Kekka::Kind::kInterim;
      kekka.leg = n;
      kekka.alive = alive;
      break;
    }
  }
  return kekka;
}

std::string Win5UmabanText(std::string_view twoDigits) {
  if (twoDigits.size() == 2 && twoDigits[0] == '0') return ToZenkaku(std::string(1, twoDigits[1]));
  return std::string(twoDigits);
}

Win5LegPayout Win5LegWinner(const std::string& raceKey, StoreFaults& faults) {
  Win5LegPayout leg;
  const RaceDayFiles day = ReadRaceDayFilesOf(raceKey, kPayoutFile);
  // This must come before the record lookup: a record lost to damage would otherwise read as
  // kNotPaid, and Win5InterimText would then call fetch for it.
  if (!day.RaceWhole(raceKey)) {
    faults.Note(day);
    leg.state = Win5LegPayout::State::kDamaged;
    return leg;
  }
  const std::string_view rec = RaceRecordIn(day.Records(kPayoutFile), HR::kLength, raceKey);
  if (rec.empty()) return leg;
  // A record that is there counts as paid even when its number is 0, so the leg shows "？" without
  // a fetch.
  leg.state = Win5LegPayout::State::kPaid;
  const std::string umaban(FieldText(rec, HR::PayTansyoUmaban.At(1)));
  // An entry whose number reads 0 is empty.
  if (ValInt(umaban) > 0) leg.winner = umaban;
  return leg;
}

std::string Win5InterimText(const std::array<std::string, 5>& legKeys,
                            const std::function<bool(const std::string& key)>& fetch, StoreFaults& faults) {
  std::array<std::string, kLegs> parts;
  for (int n = 0; n < kLegs; ++n) {
    const std::string& key = legKeys[n];
    Win5LegPayout leg;
    if (!key.empty()) {
      leg = Win5LegWinner(key, faults);
      // At most one fetch and one second lookup for each leg; an empty fetch function is skipped.
      if (leg.state == Win5LegPayout::State::kNotPaid && fetch && fetch(key)) leg = Win5LegWinner(key, faults);
      // Tested after the second lookup too, since the file may prove damaged only then. One
      // damaged leg drops the whole text.
      if (leg.state == Win5LegPayout::State::kDamaged) return {};
    }
    parts[n] = leg.winner.empty() ? "？" : Win5UmabanText(leg.winner);
  }
  return Joined(parts);
}

std::string Win5KekkaMessage(const Win5Kekka& kekka, const std::string& interim) {
  switch (kekka.kind) {
    case Win5Kekka::Kind::kNoWinner:
      return "結果：" + KumibanText(kekka.kumiban) + "　的中者が出ませんでした!!";
    case Win5Kekka::Kind::kPaid:
      return "結果：" + KumibanText(kekka.kumiban) + "　配当：" + std::to_string(kekka.pay) + "円 （" +
             std::to_string(kekka.tickets) + "票）";
    case Win5Kekka::Kind::kInterim:
      return "途中結果：" + interim + "　（生き残り：" + std::to_string(kekka.alive) + "票）";
    case Win5Kekka::Kind::kNotYet:
      break;
  }
  return "WIN5結果は、まだ確定していません。";
}

}  // namespace tavrin
