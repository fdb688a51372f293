/*
 * Cuts or pads stored fields to the exact byte widths that old-format records are joined from; the
 * returning forms wrap the appending ones around an empty string. On top of these it recodes
 * unknown figures, weight changes and margins, and counts a race's starters and finishers by
 * looking its runners up by number.
 */
#include "exchange/old_jravan_fields.h"

#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_race_records.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {

std::string OldJravanWidth(std::string_view text, std::size_t width) {
  std::string result;
  AppendOldJravanWidth(result, text, width);
  return result;
}

std::string OldJravanField(std::string_view rec, Field f) {
  return OldJravanWidth(FieldText(rec, f), static_cast<std::size_t>(f.width));
}

std::string OldJravanFieldHead(std::string_view rec, Field f, std::size_t bytes) {
  return OldJravanField(rec, f).substr(0, bytes);
}

std::string OldJravanZeros(std::size_t n) { return std::string(n, '0'); }

void AppendOldJravanZen(std::string& out, std::size_t chars) {
  for (std::size_t i = 0; i < chars; ++i) out += "　";
}

std::string OldJravanZen(std::size_t chars) {
  std::string text;
  text.reserve(chars * 2);
  AppendOldJravanZen(text, chars);
  return text;
}

void AppendOldJravanNoNines(std::string& out, std::string_view rec, Field f) {
  // Remembers where the field begins, so that only the bytes just added are compared and whatever
  // out already held stays as it was. The swap is three bytes for three, which keeps the width.
  const std::size_t at = out.size();
  AppendOldJravanField(out, rec, f);
  if (out.compare(at, std::string::npos, "999") == 0) out.replace(at, 3, "000");
}

std::string OldJravanNoNines(std::string_view rec, Field f) {
  std::string text;
  AppendOldJravanNoNines(text, rec, f);
  return text;
}

std::string OldJravanWeightChange(std::string_view runner) {
  const std::string sign = OldJravanField(runner, SE::ZogenFugo);
  const std::string digits = OldJravanField(runner, SE::ZogenSa);
  if (digits == "999") return "   ";
  // Sign "+" with "012" gives "+12", with "104" gives "+99", and "000" gives "000" whatever the
  // sign.
  const std::string two = digits[0] > '0' ? "99" : digits.substr(1, 2);
  return (two == "00" ? "0" : sign) + two;
}

std::string OldJravanMargin(std::string_view runner) {
  return FieldText(runner, SE::ChakusaCDP) == "   " ? OldJravanField(runner, SE::ChakusaCD) : "   ";
}

std::pair<std::string, std::string> OldJravanCountedStarters(const OldJravanRaceRecords& stored,
                                                             std::string_view race) {
  const std::int32_t registered = FieldInt(race, RA::TorokuTosu);
  std::int32_t notStarted = 0;
  std::int32_t notFinished = 0;
  // Stops at 99 because runners are looked up by a two-digit number. A number without a stored
  // runner is skipped below and so still counts as a starter.
  for (std::int32_t number = 1; number <= registered && number <= 99; ++number) {
    const std::string_view runner = stored.RunnerNumbered(OldJravanDigits(number, 2));
    if (runner.empty()) continue;
    const std::string_view code = FieldText(runner, SE::IJyoCD);
    if (code >= "1" && code <= "3") ++notStarted;
    if (code == "4") ++notFinished;
  }
  // With 16 registered, one runner coded "1" and one coded "4", this gives "15" and "14".
  const std::int32_t starters = registered - notStarted;
  return {OldJravanDigits(starters, 2), OldJravanDigits(starters - notFinished, 2)};
}

bool IsOldJravanCentral(std::string_view courseCode) { return courseCode >= "01" && courseCode <= "10"; }

bool IsOldJravanDate(std::string_view date) { return date.size() == 8 && sys::IsAllDigits(date); }

}  // namespace tavrin
