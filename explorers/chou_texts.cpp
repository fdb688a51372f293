/*
 * Turns one fixed-layout trainer record into the display strings of a window pane. ReadChou finds
 * and reads the record; MakeChouPaneTexts then settles a reference date, on which the age, the
 * licence years and both year headers depend, and hands the record to helpers for wins, career and
 * year counts. Fields are tested before they are formatted, so a bad one affects only the texts
 * built from it. Cut limits a text to a byte width without splitting a two-byte character.
 */
#include "explorers/chou_texts.h"

#include <cerrno>
#include <optional>

#include "core/finishing_counts.h"
#include "core/keibajou_codes.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "explorers/person_texts.h"
#include "store/finders.h"
#include "store/layouts_master.h"
#include "store/record.h"
#include "store/record_checks.h"
#include "sys/text.h"

namespace tavrin {
namespace {

std::string Cut(const std::string& text, size_t width) { return sys::SjisSafeLeft(text, width); }

std::string Text(std::string_view rec, Field f) { return std::string(FieldText(rec, f)); }

bool Digits(const std::string& text, size_t n) { return text.size() == n && sys::IsAllDigits(text); }

// Takes one off the year difference while the birthday is still to come in the reference year:
// born 19600615 and seen from 20240401, 64 becomes 63 because "0615" > "0401". An unreal birth
// date, an empty ref or a negative result gives a question mark.
std::string Age(const std::string& birth, const std::string& ref) {
  if (birth == "00000000" || !IsRealDate(birth) || ref.empty()) return "？";
  int age = ValInt(ref.substr(0, 4)) - ValInt(birth.substr(0, 4));
  if (birth.substr(4, 4) > ref.substr(4, 4)) --age;
  return age < 0 ? "？" : Cut(ToZenkaku(std::to_string(age)), 6);
}

std::string Shozoku(std::string_view rec) {
  const std::string code = Text(rec, CH::TozaiCD);
  if (code == "1") return "美浦";
  if (code == "2") return "栗東";
  // Only these two codes append a text from the record, so only they need a width limit.
  if (code == "3" || code == "4") return Cut((code == "3" ? "地方 " : "外国 ") + Text(rec, CH::Syotai), 25);
  return "　　";
}

// "1998年（27年目）" from the first licence date; blank when the date or the
// reference date is not real, or the licence came after the reference date.
std::string Menkyo(std::string_view rec, const std::string& ref) {
  const std::string issued = Text(rec, CH::IssueDate);
  if (!IsRealDate(issued) || ref.empty()) return {};
  // The licence year itself counts as the first, hence the + 1: 1998 seen from 2024 gives 26 + 1 =
  // 27. Month and day play no part.
  const std::int32_t n = ValInt(ref.substr(0, 4)) - ValInt(issued.substr(0, 4)) + 1;
  if (n < 1) return {};
  return Cut(issued.substr(0, 4) + "年（" + ZenkakuBelow10(n) + "年目）", 16);
}

void Jushou(std::string_view rec, ChouPaneTexts& p) {
  for (int i = 1; i <= 3; ++i) {
    const std::string date = Text(rec, CH::SaikinJyusyoId.At(i)).substr(0, 8);
    std::string& hiduke = p.JushouHiduke[static_cast<size_t>(i - 1)];
    std::string& text = p.JushouText[static_cast<size_t>(i - 1)];
    // Year 0000 passes the digit test, so it needs its own check. Both texts are cleared together
    // so that no win stands without its date.
    if (!Digits(date, 8) || date.substr(0, 4) == "0000") {
      hiduke.clear();
      text.clear();
      continue;
    }
    hiduke = date.substr(0, 4) + "." + date.substr(4, 2) + "." + date.substr(6, 2);
    text = Cut(UpToZenSpace(Text(rec, CH::SaikinJyusyoBamei.At(i))) + "出走 " +
                   UpToZenSpace(Text(rec, CH::SaikinJyusyoRyakusyo6.At(i))) + "（" +
                   GradedWinLabel(FieldText(rec, CH::SaikinJyusyoGradeCD.At(i))) + "）勝利",
               65);
  }
}

void Career(std::string_view rec, ChouPaneTexts& p) {
  const auto flat = FinishCounts(FieldText(rec, CH::ChakuKaisuHeichi.At(3)));
  const auto jump = FinishCounts(FieldText(rec, CH::ChakuKaisuSyogai.At(3)));
  // The combined counts exist only when both fields parse; one bad field blanks this variant while
  // the other field's own variant still shows.
  std::optional<std::array<std::int64_t, 6>> all;
  if (flat && jump) {
    all.emplace();
    for (size_t i = 0; i < 6; ++i) (*all)[i] = (*flat)[i] + (*jump)[i];
  }
  const std::optional<std::array<std::int64_t, 6>>* variants[3] = {&all, &flat, &jump};
  for (size_t v = 0; v < 3; ++v) {
    if (!*variants[v]) continue;
    CareerTexts texts = MakeCareerTexts(**variants[v]);
    p.ZenText[v] = std::move(texts.line);
    p.ZenRate[v] = texts.rates;
  }
}

// prefix and the statistics line of one or two count fields; blank when a
// count is not a number.
std::string CountLine(const std::string& prefix, const std::string& a, const std::string& b) {
  const std::optional<std::string> line = FormatChakuRate(a, b);
  return line ? Cut(prefix + *line, 44) : std::string();
}

// The totals and the venue rows of year block b (1 this year, 2 last year).
void YearBlock(std::string_view rec, int b, std::array<std::string, 3>& total,
               std::array<std::array<std::string, 10>, 3>& venue) {
  const std::string flat = Text(rec, CH::ChakuKaisuHeichi.At(b));
  const std::string jump = Text(rec, CH::ChakuKaisuSyogai.At(b));
  total = {CountLine("全　", flat, jump), CountLine("全　", flat, ""), CountLine("全　", jump, "")};
  for (size_t i = 0; i < 10; ++i) {
    // v is the racecourse number behind display row i. Each racecourse has two neighbouring count
    // slots, flat then jump, so number 5 uses slots 9 and 10, and its name is looked up as "05".
    const int v = kPersonVenueOrder[i];
    const std::string vf = Text(rec, CH::ChakuKaisuJyo.At(b, 2 * v - 1));
    const std::string vj = Text(rec, CH::ChakuKaisuJyo.At(b, 2 * v));
    const std::string name = GetKeibajouName(v < 10 ? "0" + std::to_string(v) : std::to_string(v));
    venue[0][i] = CountLine(name, vf, vj);
    venue[1][i] = CountLine(name, vf, "");
    venue[2][i] = CountLine(name, vj, "");
  }
}

}  // namespace

std::string ChouReferenceDate(std::string_view rec) {
  const std::string made(MakeDate(rec));
  if (!IsRealDate(made)) return {};
  const std::string year = Text(rec, CH::SetYear.At(1));
  // A record made in January 2025 whose first year block is still 2024 is dated 20241231, so the
  // headers match the counts they stand above.
  if (Digits(year, 4) && made.substr(0, 4) > year && IsRealDate(year + "1231")) return year + "1231";
  return made;
}

ChouPaneTexts MakeChouPaneTexts(std::string_view rec) {
  ChouPaneTexts p;
  const std::string ref = ChouReferenceDate(rec);
  const std::string birth = Text(rec, CH::BirthDate);
  p.Age = Age(birth, ref);
  if (Digits(birth, 8)) p.Birth = Cut(DateKanji(birth), 14);
  // An empty IntaiNen means still licensed, so a revoked licence with an unusable year must give
  // "0000" instead of nothing.
  if (Text(rec, CH::DelKubun) == "1") {
    const std::string revoked = Text(rec, CH::DelDate).substr(0, 4);
    p.IntaiNen = Digits(revoked, 4) ? revoked : "0000";
  }
  p.Name = Cut(TrimRightZen(Text(rec, CH::ChokyosiName)), 34);
  p.Reading = Cut(FormatPersonShort(Text(rec, CH::ChokyosiNameKana)), 31);
  p.Shozoku = Shozoku(rec);
  p.Menkyo = Menkyo(rec, ref);
  Jushou(rec, p);
  Career(rec, p);
  if (!ref.empty()) {
    p.KonHeader = Cut(ref.substr(0, 4) + "年 ～" + ShortDayNumber(ref.substr(4, 2)) + "月" +
                          ShortDayNumber(ref.substr(6, 2)) + "日",
                      17);
    p.SakuHeader = Cut(std::to_string(ValInt(ref.substr(0, 4)) - 1) + "年", 6);
  }
  YearBlock(rec, 1, p.KonTotal, p.KonVenue);
  YearBlock(rec, 2, p.SakuTotal, p.SakuVenue);
  return p;
}

void ReadChou(std::string& code, const std::string& asOf, ChouPaneTexts& texts, StoreFaults& faults) {
  if (code.empty()) return;
  UIReadyGuard reading;
  std::string path;
  const std::int32_t at = FindCHRecord(asOf, code, path, faults);
  std::string rec;
  if (ReadStoredRecord(path, at, CH::kLength, rec, faults) != ReadResult::kFound) {
    // The message opens while the guard is still in scope, so the flag is set by hand first;
    // otherwise it would stay clear for as long as the message is up.
    UIReady = true;
    if (!faults.Any()) ShowMessage({"この調教師のデータは、登録されていません。"});
    code.clear();
    return;
  }
  texts = MakeChouPaneTexts(rec);
}

}  // namespace tavrin
