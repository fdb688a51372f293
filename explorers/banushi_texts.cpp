/*
 * Turns one owner record of fixed layout into the texts of a pane, and formats prizes and this
 * year's line for display. ReadBanushiPane finds and reads the record and passes its bytes to
 * MakeBanushiPane, which gives a complete pane or nothing. The caller's code doubles as the
 * result: it is still filled afterwards only when the pane was loaded.
 */
#include "explorers/banushi_texts.h"

#include <cerrno>

#include "core/finishing_counts.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "explorers/person_texts.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// A field of digits only as a 64-bit number; nothing for any other text.
std::optional<std::int64_t> StrictInt64(std::string_view field) {
  // Without this test the loop would pass an empty field as 0.
  if (field.empty()) return std::nullopt;
  std::int64_t v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Adds the two prize fields of one block, in the stored units of 100 yen. One unreadable field
// voids the sum, so no partial total can be shown.
std::optional<std::int64_t> Prize(std::string_view rec, int block) {
  const std::optional<std::int64_t> main = StrictInt64(FieldText(rec, BN::HonSyokinTotal.At(block)));
  const std::optional<std::int64_t> added = StrictInt64(FieldText(rec, BN::FukaSyokin.At(block)));
  if (!main || !added) return std::nullopt;
  return *main + *added;
}

}  // namespace

std::optional<BanushiPane> MakeBanushiPane(std::string_view rec) {
  if (rec.size() < static_cast<std::size_t>(BN::kLength)) return std::nullopt;
  BanushiPane p;
  p.FullName = FieldText(rec, BN::BanusiName);
  p.Name = TrimRightZen(p.FullName);
  p.Reading = TrimNamePad(std::string(FieldText(rec, BN::BanusiNameKana)));
  p.Fukusyoku = FieldText(rec, BN::Fukusyoku);
  // Block 1 is this year, block 2 the career.
  const std::optional<std::array<std::int64_t, 6>> career = FinishCounts(FieldText(rec, BN::ChakuKaisu.At(2)));
  const std::optional<std::int64_t> careerPrize = Prize(rec, 2), konPrize = Prize(rec, 1);
  const std::optional<std::string> kon = FormatChakuRate(std::string(FieldText(rec, BN::ChakuKaisu.At(1))), "");
  // kon can fail in two ways, with no value or with an empty text; either one voids the whole
  // pane, as do bad career counts or prizes.
  if (!career || !careerPrize || !konPrize || !kon || kon->empty()) return std::nullopt;
  const CareerTexts texts = MakeCareerTexts(*career);
  p.CareerLine = texts.line;
  p.CareerRates = texts.rates;
  p.CareerPrize = *careerPrize;
  p.KonPrize = *konPrize;
  p.KonLine = "全" + *kon;
  std::string date(FieldText(rec, Head::MakeDate));
  const std::string year(FieldText(rec, BN::SetYear.At(1)));
  // A record made after the year of its figures ends the header on that year's last day: the date
  // 20250106 with the year 2024 becomes 20241231.
  if (date.size() == 8 && year.size() == 4 && date.substr(0, 4) > year) date = year + "1231";
  // A date of another length only leaves KonHeader empty; the pane still counts as loaded.
  if (date.size() == 8) {
    p.KonHeader = date.substr(0, 4) + "年 ～" + ShortDayNumber(date.substr(4, 2)) + "月" +
                  ShortDayNumber(date.substr(6, 2)) + "日";
  }
  return p;
}

void ReadBanushiPane(std::string& code, const std::string& asOf, BanushiPane& pane, StoreFaults& faults) {
  if (code.empty()) return;
  pane = {};
  UIReadyGuard reading;
  std::string path;
  const std::int32_t at = FindBNRecord(asOf, code, path, faults);
  if (at < 0) {
    // The guard is still in scope here, so the flag is set by hand before the message box opens.
    UIReady = true;
    // When the search met damage, a missing record proves nothing about the owner, so the message
    // is held back.
    if (!faults.Any()) ShowMessage({"この馬主のデータは、登録されていません。"});
    code.clear();
    return;
  }
  std::string rec;
  const ReadResult read = ReadStoredRecord(path, at, BN::kLength, rec, faults);
  std::optional<BanushiPane> loaded;
  if (read == ReadResult::kFound) loaded = MakeBanushiPane(rec);
  if (!loaded) {
    // A damaged file is in faults; a record cut short or with a
    // count or prize that is no number is a damaged file.
    if (read != ReadResult::kFailed)
      ShowFileError(path, read == ReadResult::kFound ? EBADMSG : 0, FileOperation::kRead);
    code.clear();
    return;
  }
  pane = *loaded;
}

std::string BanushiPrizeText(std::int64_t stored) {
  constexpr std::int64_t kOku = 100000000, kMan = 10000;
  // Yen are split off from the top: 123456789 stored is 12345678900 yen, which gives 123億, then
  // 4567万, then the rest 8900.
  std::int64_t yen = stored * 100;
  std::string text;
  if (yen >= kOku) {
    text += std::to_string(yen / kOku) + "億";
    yen %= kOku;
  }
  if (yen >= kMan) {
    text += std::to_string(yen / kMan) + "万";
    yen %= kMan;
  }
  // A rest of 0 is dropped after 億 or 万, so 500000 stored reads "5000万円"; only a stored 0 writes
  // the digit, as "0円".
  return text + (yen == 0 && stored != 0 ? "" : std::to_string(yen)) + "円";
}

std::string BanushiKonText(const std::string& line) {
  if (line.size() <= 18) return line;
  return line.substr(0, 18) + "　" + line.substr(18);
}

}  // namespace tavrin
