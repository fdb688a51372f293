/*
 * Reads one jockey record and formats it into the texts of the jockey panels. ReadKishu finds and
 * loads the record, then MakeKishuPaneTexts checks it and builds the texts through Profile for the
 * personal part and YearBlock for each of two years. A count that cannot be parsed refuses the
 * whole record. The result is built in a local object and handed over at the end, so a refusal
 * leaves the caller's texts as they were.
 */
#include "explorers/kishu_texts.h"

#include <cerrno>
#include <optional>

#include "core/finishing_counts.h"
#include "core/keibajou_codes.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "explorers/person_texts.h"
#include "store/finders.h"
#include "store/layouts_master.h"
#include "store/record.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr const char* kKyoriNames[6] = {"芝短", "芝中", "芝長", "ダ短", "ダ中", "ダ長"};

// Widths are in Shift-JIS bytes, and the cut does not split a two-byte character.
std::string Cut(const std::string& text, size_t width) { return sys::SjisSafeLeft(text, width); }

std::string Text(std::string_view rec, Field f) { return std::string(FieldText(rec, f)); }

// A date whose year is "0000" (or left blank) stands for none.
bool NoYear(const std::string& date) { return date.substr(0, 4) == "0000" || IsBlankText(date.substr(0, 4)); }

// "2024年４月６日 中山１１Ｒ ..." of a first ride or win.
std::string FirstRaceText(const std::string& key, const std::string& horse) {
  const RaceKey raceKey(key);
  // Without a year there was no such race, and the empty text lets Profile leave out the placing
  // too.
  if (NoYear(raceKey.Hiduke())) return {};
  std::string t = DateKanji(raceKey.Hiduke()) + " " + GetKeibajouName(raceKey.JyoCD());
  const std::string race = ShortDayNumber(raceKey.RaceNum());
  if (race != "０") t += race + "Ｒ ";
  return t + UpToZenSpace(horse);
}

// "全　" totals and the venue and distance rows of year block b.
bool YearBlock(std::string_view rec, int b, std::array<std::string, 3>& total,
               std::array<std::array<std::string, 10>, 3>& venue, std::array<std::string, 6>& kyori) {
  const auto rate = [](const std::string& a, const std::string& c) { return FormatChakuRate(a, c); };
  const std::string flat = Text(rec, KS::ChakuKaisuHeichi.At(b));
  const std::string jump = Text(rec, KS::ChakuKaisuSyogai.At(b));
  // The three variants are flat with jump, flat alone and jump alone; an empty second argument
  // stands for no other count.
  const auto all = rate(flat, jump), f = rate(flat, ""), j = rate(jump, "");
  if (!all || !f || !j) return false;
  total = {Cut("全　" + *all, 44), Cut("全　" + *f, 44), Cut("全　" + *j, 44)};
  for (int i = 0; i < 10; ++i) {
    const int v = kPersonVenueOrder[i];
    // Each racecourse has two neighbouring entries, flat then jump: racecourse 3 uses entries 5
    // and 6.
    const std::string vf = Text(rec, KS::ChakuKaisuJyo.At(b, 2 * v - 1));
    const std::string vj = Text(rec, KS::ChakuKaisuJyo.At(b, 2 * v));
    // The name lookup takes a two-digit code, so numbers below 10 get a leading zero.
    const std::string name = GetKeibajouName(v < 10 ? "0" + std::to_string(v) : std::to_string(v));
    const auto va = rate(vf, vj), vff = rate(vf, ""), vjj = rate(vj, "");
    if (!va || !vff || !vjj) return false;
    venue[0][i] = Cut(name + *va, 44);
    venue[1][i] = Cut(name + *vff, 44);
    venue[2][i] = Cut(name + *vjj, 44);
  }
  for (int d = 1; d <= 6; ++d) {
    const auto k = rate(Text(rec, KS::ChakuKaisuKyori.At(b, d)), "");
    if (!k) return false;
    kyori[d - 1] = Cut(kKyoriNames[d - 1] + *k, 44);
  }
  return true;
}

void Profile(std::string_view rec, const std::string& asOf, KishuPaneTexts& p) {
  const std::string birth = Text(rec, KS::BirthDate);
  if (birth == "00000000") {
    p.Age = "？";
  } else {
    int age = ValInt(asOf.substr(0, 4)) - ValInt(birth.substr(0, 4));
    // One year comes off while the birthday is still ahead: born 19900615, as of 20240401, gives
    // 34 - 1 = 33.
    if (birth.substr(4, 4) > asOf.substr(4, 4)) --age;
    p.Age = Cut(ToZenkaku(std::to_string(age)), 6);
  }
  p.Birth = Cut(DateKanji(birth), 14);
  // The retirement year is filled only for a DelKubun of "1" and is empty otherwise.
  p.KishuIntaiNen = Text(rec, KS::DelKubun) == "1" ? Text(rec, KS::DelDate).substr(0, 4) : "";
  p.Name = Cut(TrimRightZen(Text(rec, KS::KisyuName)), 34);
  p.Reading = Cut(FormatPersonShort(Text(rec, KS::KisyuNameKana)), 31);
  const std::string tozai = Text(rec, KS::TozaiCD);
  // Two full-width spaces remain when the code is none of 1 to 4.
  std::string shozoku = "　　";
  if (tozai == "1" || tozai == "2") {
    const std::string trainer = Text(rec, KS::ChokyosiRyakusyo);
    // A trainer name of four full-width spaces means no stable, shown as フリー.
    shozoku = std::string(tozai == "1" ? "美浦" : "栗東") + " " + (trainer == "　　　　" ? "フリー" : trainer);
  } else if (tozai == "3" || tozai == "4") {
    shozoku = std::string(tozai == "3" ? "地方" : "外国") + " " + Text(rec, KS::Syotai);
  }
  p.KishuShozoku = Cut(shozoku, 25);
  std::string hatsu = FirstRaceText(Text(rec, KS::HatuKiJyoId.At(1)), Text(rec, KS::HatuKiJyoBamei.At(1)));
  const std::string pos = ShortDayNumber(Text(rec, KS::HatuKiJyoKakuteiJyuni.At(1)));
  // The placing is added only when there is a first ride and its placing is not zero.
  if (!hatsu.empty() && pos != "０") hatsu += "（" + pos + "着）";
  p.Hatsu = Cut(hatsu, 70);
  p.HatsuWin = Cut(FirstRaceText(Text(rec, KS::HatuSyoriId.At(1)), Text(rec, KS::HatuSyoriBamei.At(1))), 62);
  for (int i = 1; i <= 3; ++i) {
    // The race id begins with its date; an entry without a year clears its two texts.
    const std::string date = Text(rec, KS::SaikinJyusyoId.At(i)).substr(0, 8);
    if (NoYear(date)) {
      p.JushouHiduke[i - 1].clear();
      p.JushouText[i - 1].clear();
      continue;
    }
    p.JushouHiduke[i - 1] = date.substr(0, 4) + "." + date.substr(4, 2) + "." + date.substr(6, 2);
    p.JushouText[i - 1] =
        Cut(UpToZenSpace(Text(rec, KS::SaikinJyusyoBamei.At(i))) + "騎乗 " +
                UpToZenSpace(Text(rec, KS::SaikinJyusyoRyakusyo6.At(i))) + "（" +
                GradedWinLabel(Text(rec, KS::SaikinJyusyoGradeCD.At(i))) + "）勝利",
            65);
  }
}

}  // namespace

bool MakeKishuPaneTexts(std::string_view rec, KishuPaneTexts& out) {
  // A shorter record is refused before any field is read from it.
  if (rec.size() < static_cast<size_t>(KS::kLength)) return false;
  KishuPaneTexts p;
  const std::string thisYear = Text(rec, KS::SetYear.At(1));
  if (!StrToInt(thisYear)) return false;
  std::string asOf(MakeDate(rec));
  // When the record was made after the year its counts cover, the date is pulled back to that
  // year's end: made 20250106 with counts for 2024 gives 20241231. Age, period label and last
  // year's label then agree with the counts.
  if (asOf.substr(0, 4) > thisYear) asOf = thisYear + "1231";
  Profile(rec, asOf, p);

  std::array<std::array<std::int64_t, 6>, 2> career{};
  for (int v = 0; v < 2; ++v) {
    // Block 3 holds the career counts; blocks 1 and 2, used below, hold this year and last year.
    const auto c = FinishCounts(Text(rec, (v == 0 ? KS::ChakuKaisuHeichi : KS::ChakuKaisuSyogai).At(3)));
    if (!c) return false;
    career[v] = *c;
  }
  std::array<std::int64_t, 6> total{};
  for (int i = 0; i < 6; ++i) total[i] = career[0][i] + career[1][i];
  // The order must match the variants of KishuPaneTexts: all, flat, jump.
  const std::array<std::int64_t, 6>* variants[3] = {&total, &career[0], &career[1]};
  for (int v = 0; v < 3; ++v) {
    CareerTexts texts = MakeCareerTexts(*variants[v]);
    p.KishuZenText[v] = std::move(texts.line);
    p.KishuZenRate[v] = texts.rates;
  }

  p.KonPeriod = Cut(asOf.substr(0, 4) + "年 ～" + ShortDayNumber(asOf.substr(4, 2)) + "月" +
                        ShortDayNumber(asOf.substr(6, 2)) + "日",
                    17);
  p.SakuText = Cut(std::to_string(ValInt(asOf.substr(0, 4)) - 1) + "年", 6);
  if (!YearBlock(rec, 1, p.KonTotal, p.KonVenue, p.KonKyori)) return false;
  if (!YearBlock(rec, 2, p.SakuTotal, p.SakuVenue, p.SakuKyori)) return false;
  out = std::move(p);
  return true;
}

bool ReadKishu(std::string& code, const std::string& asOf, KishuPaneTexts& texts, StoreFaults& faults) {
  if (code.empty()) return true;
  // The guard lasts until the function returns, which covers both the search and the formatting.
  UIReadyGuard reading;
  std::string path;
  const std::int32_t at = FindKSRecord(asOf, code, path, faults);
  std::string rec;
  if (ReadStoredRecord(path, at, KS::kLength, rec, faults) != ReadResult::kFound) {
    // UIReady is raised by hand here because the guard is still alive while the message is shown.
    UIReady = true;
    // The message is held back when a fault was noted, so a file that cannot be read is not
    // reported as an unregistered jockey. The code is emptied in both cases.
    if (!faults.Any()) ShowMessage({"この騎手のデータは、登録されていません。"});
    code.clear();
    return false;
  }
  // Here the record exists but its numbers do not parse, so the file error is shown and code keeps
  // its value.
  if (!MakeKishuPaneTexts(rec, texts)) {
    ShowFileError(path, 0, FileOperation::kRead);
    return false;
  }
  return true;
}

}  // namespace tavrin
