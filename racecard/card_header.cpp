/*
 * Writes the open race's state into the header labels of the race-card tab and fills the venue and
 * race boxes from the loaded day's tables. ShowCardHeader reads globals that the card's build and
 * prediction must have set before, and ClearRaceCard puts a part of them back to start values. The
 * main window and the live panel get the same box items, each race's text coming from
 * RaceBoxItemText. Texts are cut by byte positions, a full-width character taking two bytes.
 * Windows and pages that do not exist are passed over.
 */
#include "racecard/card_header.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/race_labels.h"
#include "core/race_names.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "prediction/windows/special_card_refusal.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_tick.h"
#include "racecard/race_day_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/pace_labels.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/shisu_page.h"
#include "racecard_view/yosou_page.h"
#include "store/finders.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "sys/byte_file.h"

namespace tavrin {
namespace {

constexpr char kZenBlanks3[] = "　　　";
constexpr int kMinRides = 30;  // fewer rides give no rates
// A jockey's flat placing counts of this year and last year: six 6-digit
// counts each (1st, 2nd, 3rd, 4th, 5th, others).
constexpr RepeatedField2 kFlatCounts{KS::ChakuKaisuHeichi.pos, 6, 2, KS::ChakuKaisuHeichi.stride, 6, 6,
                                     FieldKind::kDigits};
// The money classes of a race box before 1 June 2019 read as their amount.
constexpr std::string_view kWinClassesFrom = "20190601";

// Characters from (1-based) of count bytes; shorter when text ends first.
std::string Chars(std::string_view text, size_t from, size_t count) {
  // Testing the start first keeps substr from throwing. A from of 0 wraps to a huge number and
  // gives an empty text as well.
  return from - 1 < text.size() ? std::string(text.substr(from - 1, count)) : std::string();
}

// True when text holds nothing but half-width and full-width blanks.
bool IsBlank(std::string_view text) {
  // The step is one byte for a half-width blank and two for a full-width one, so the loop stays on
  // character borders. An empty text counts as blank.
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
    } else if (text.substr(i, 2) == "　") {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

// The label sized to its caption, at most maxWidth wide.
void FitWidth(ui::TLabel& label, int maxWidth) {
  // The natural width is measured while AutoSize is on; it goes off again before the limit is
  // applied, so that the label keeps the smaller width.
  label.AutoSize = true;
  label.AdjustSize();
  const int width = label.Width;
  label.AutoSize = false;
  label.Width = std::min(width, maxWidth);
}

// A prize in hundreds of yen as ten-thousands of yen: right-aligned in 7
// characters, its first 5, and "万"; empty when there is none.
std::string ManYen(std::int32_t hundreds) {
  if (hundreds <= 0) return "";
  char buf[16];
  // Dropping the last two of the 7 characters divides by 100 without rounding: 1200000 becomes
  // "12000万", and 12350 becomes "  12350" and then "  123万".
  std::snprintf(buf, sizeof buf, "%7d", hundreds);
  return std::string(buf).substr(0, 5) + "万";
}

// Going 1..4 of a going text, 0 for any other.
std::uint8_t GoingOf(const std::string& baba) {
  const char* const kGoings[] = {"良", "稍重", "重", "不良"};
  for (std::uint8_t g = 1; g <= 4; ++g)
    if (baba == kGoings[g - 1]) return g;
  return 0;
}

// Codes beginning with 1 and 2 share their texts for the flat age groups. Any other code gives an
// empty text, which leaves the age out of the race box.
std::string AgeGroup(std::string_view typeCode) {
  if (typeCode == "11" || typeCode == "21") return "２歳";
  if (typeCode == "12" || typeCode == "22") return "３歳";
  if (typeCode == "13" || typeCode == "23") return "３歳上";
  if (typeCode == "14" || typeCode == "24") return "４歳上";
  if (typeCode == "18") return "障３上";
  if (typeCode == "19") return "障４上";
  return "";
}

std::string ClassOfCode(std::string_view code, std::string_view created) {
  if (code == "701") return "新馬";
  if (code == "702") return "未出走";
  if (code == "703") return "未勝利";
  if (code == "999") return "ＯＰ";
  // Three-digit codes compare as text in number order. This lets through "001" to "100", which
  // stand for amounts in steps of 100.
  if (code < "001" || code > "100" || code.size() != 3) return "";
  const int amount = FieldInt(code, Field{1, 3, FieldKind::kDigits}) * 100;
  // Dates are yyyymmdd texts, so comparing them as text is comparing by date. Code "005" makes
  // 500: shown as "500" for a record made before 1 June 2019 and as "１勝" from that day on.
  if (created < kWinClassesFrom) return std::to_string(amount);
  if (amount == 500) return "１勝";
  if (amount == 1000) return "２勝";
  if (amount == 1600) return "３勝";
  return "";
}

}  // namespace

// The refusal and the pace labels come before the window test, so they run even when there is no
// header to fill. Within the header the order matters where a label is placed by the width of the
// one before it.
void ShowCardHeader() {
  // What the card's prediction left for the window, in the order it came.
  RefuseSpecialRegistrationCard();
  ShowPaceLabels();
  if (!MainForm || !MainForm->CardHeader) return;
  TRaceCardHeader& h = *MainForm->CardHeader;
  h.ShimekiriLbl.SetCaption("");
  h.RaceBangouLbl.SetCaption(std::to_string(RaceNum) + "R");
  h.RaceBangouLbl.Left = RaceNum > 9 ? 15 : 20;

  // The century is left out: "20190601" shows as "19/06/01".
  h.RaceHidukeLbl.SetCaption(Chars(RaceHiduke, 3, 2) + "/" + Chars(RaceHiduke, 5, 2) + "/" + Chars(RaceHiduke, 7, 2));
  h.RaceTimeLbl.SetCaption(RaceHassou == "００００" ? ""
                                                  : Chars(RaceHassou, 1, 4) + "：" + Chars(RaceHassou, 5, 4));
  h.RaceYoubiLbl.SetCaption(RaceYoubi);
  h.RaceYoubiLbl2.SetCaption(RaceYoubi == "祝" ? "日" : "曜");
  h.RaceJouLbl.SetCaption(RaceKeibajouName);

  if (!RaceJuushouKai.empty() && RaceJuushouKai != "0") {
    h.RaceKaisuLbl.SetCaption("第" + RaceJuushouKai + "回");
    // The caption is set first, as the name starts one pixel after the width that the new caption
    // gives.
    h.RaceNameLbl.Left = h.RaceKaisuLbl.Left + h.RaceKaisuLbl.Width + 1;
  } else {
    h.RaceKaisuLbl.SetCaption("");
    h.RaceNameLbl.Left = h.RaceKaisuLbl.Left;
  }
  // A short name of three full-width blanks means the race has none; the title is then shown in
  // place of the name.
  h.RaceNameLbl.SetCaption(RaceRyaku3 == kZenBlanks3 ? RaceTitle : RaceName);

  // The grade label stands right of the name, which is cut before it.
  int gradeLeft = TRaceCardHeader::kGradeLeft;
  if (!RaceGrade.empty()) {
    gradeLeft = TRaceCardHeader::kGradeLeft - 37;
    std::string grade = RaceGrade;
    // Byte 1 is the bracket and bytes 2 and 3 the "Ｇ". For a Jpn grade these three are replaced by
    // "[Jpn" and the 3 bytes from the fourth on are kept; the label moves 6 pixels further left
    // for the longer text.
    if (Chars(RaceGrade, 2, 2) == "Ｇ" &&
        IsJpnGrade(RaceHiduke, RaceRyaku3, RaceJouken, static_cast<int>(ValInt(RaceJuushouKai)))) {
      grade = "[Jpn" + Chars(RaceGrade, 4, 3);
      gradeLeft -= 6;
    }
    h.RaceGradeLbl.SetCaption(grade);
    // The name gets at most 200 pixels, or less when it starts so far right that it would come
    // within 2 pixels of the grade.
    FitWidth(h.RaceNameLbl, std::min(200, gradeLeft - 2 - h.RaceNameLbl.Left));
  } else {
    h.RaceGradeLbl.SetCaption("");
    FitWidth(h.RaceNameLbl, std::min(227, gradeLeft - 3 - h.RaceNameLbl.Left));
  }
  h.RaceGradeLbl.Left = gradeLeft;

  h.RaceCourseLbl.SetCaption(RaceShibaDa + std::to_string(RaceKyori) + "m");
  // The size tells the number of full-width characters: 2 bytes are one character, which gets "回り"
  // added, and 4 bytes are two, which are shifted to the right.
  if (RaceMawari.empty()) {
    h.RaceMawariLbl.SetCaption("");
    h.RaceMawariLbl.Left = TRaceCardHeader::kMawariLeft;
  } else if (RaceMawari.size() == 2) {
    h.RaceMawariLbl.SetCaption("（" + RaceMawari + "回り）");
    h.RaceMawariLbl.Left = TRaceCardHeader::kMawariLeft - 2;
  } else {
    h.RaceMawariLbl.SetCaption("（" + RaceMawari + "）");
    h.RaceMawariLbl.Left = TRaceCardHeader::kMawariLeft + (RaceMawari.size() == 4 ? 6 : 0);
  }
  h.RaceTenkiLbl.SetCaption(RaceTenkou);
  h.RaceTenkiLbl.Left = TRaceCardHeader::kTenkiLeft + (RaceTenkou.size() == 2 ? 7 : 0);
  h.RaceTenkiLbl.Hint = "天候：" + RaceTenkou;

  const std::uint8_t going = GoingOf(RaceBaba);
  // An unknown going leaves both the venue's stored going and the box's selection as they were.
  // The venue test keeps the index inside KaisaiBaba; the box counts from 0, the going from 1.
  if (going > 0 && CardKeibajou >= 1 && CardKeibajou <= kMaxVenues) {
    KaisaiBaba[CardKeibajou] = going;
    h.BabaBox.SetItemIndex(going - 1);
  }

  h.RaceClassLbl.SetCaption("（" + RaceJouken + "）");
  h.RaceNameLLbl.SetCaption("レース名全称：" + RaceHondai);
  h.RecordLbl1.SetCaption(RaceRecordText1);
  h.RecordLbl2.SetCaption(RaceRecordText2);
  h.RecordLbl2.Left = h.RecordLbl1.Left + h.RecordLbl1.Width + 1;

  h.Shoukin1Lbl.SetCaption("１着本賞金" + ManYen(RaceHonShoukin[1]));
  // The total is shown just when it differs from the main prize, so the same amount does not stand
  // there twice.
  h.SouShoukin1Lbl.SetCaption(RaceShoukinKei[1] == RaceHonShoukin[1] ? ""
                                                                       : "１着総賞金" + ManYen(RaceShoukinKei[1]));
  UpdateShimekiriLabel();
}

void GetKishuStats(const std::string& jockeyCode, std::int32_t& winRate, std::int32_t& topThreeRate,
                   std::string& affiliation) {
  // The outputs get their "no record" values first, so that each early return below leaves them
  // complete.
  winRate = -1;
  topThreeRate = -1;
  affiliation.clear();
  if (IsBlank(jockeyCode)) return;
  std::string path;
  const std::int32_t offset = FindKSRecord(RaceHiduke, jockeyCode, path);
  if (offset < 0) return;
  std::string rec(static_cast<size_t>(KS::kLength), ' ');
  sys::ByteFile file;
  if (!file.Open(path, sys::ByteFile::Mode::kReadOnly)) {
    ShowFileError(path, errno);
    return;
  }
  // A record cut off by the end of the file counts as none.
  if (!file.Seek(static_cast<std::uint64_t>(offset)) || file.Read(rec.data(), rec.size()) != rec.size()) return;

  std::int64_t wins = 0, topThree = 0, rides = 0;
  for (int year = 1; year <= 2; ++year) {
    // Place 6 holds the rides that finished outside the first five, so the sum over all six places
    // is the number of rides.
    for (int place = 1; place <= 6; ++place) {
      const std::int32_t n = FieldInt(rec, kFlatCounts.At(year, place));
      if (place == 1) wins += n;
      if (place <= 3) topThree += n;
      rides += n;
    }
  }
  if (rides >= kMinRides) {
    // Adding rides before dividing by twice the rides rounds to the nearest tenth of a percent: 5
    // wins in 30 rides give 10030 / 60 = 167, or 16.7%. The sums are 64-bit because two years of
    // 6-digit counts times 2000 can pass the 32-bit range.
    winRate = static_cast<std::int32_t>((wins * 2000 + rides) / (2 * rides));
    topThreeRate = static_cast<std::int32_t>((topThree * 2000 + rides) / (2 * rides));
  }
  // The affiliation is filled in even when the rides were too few for rates.
  const std::string_view tozai = FieldText(rec, KS::TozaiCD);
  if (tozai == "1")
    affiliation = "美浦";
  else if (tozai == "2")
    affiliation = "栗東";
  else if (tozai == "3")
    affiliation = "地方";
  else if (tozai == "4")
    affiliation = "外国";
  else
    affiliation = "不明";
}

void ResetCardImages() {
  if (!MainForm) return;
  // Pages not yet made stand as null in the list and are skipped in the loop.
  ui::TImage* images[] = {MainForm->GosouPage ? &MainForm->GosouPage->GosouImg : nullptr,
                          MainForm->YosouPage ? &MainForm->YosouPage->YosouImg : nullptr,
                          MainForm->ShisuPage ? &MainForm->ShisuPage->ShisuImg : nullptr};
  for (ui::TImage* image : images) {
    if (!image) continue;
    ui::TCanvas& canvas = image->Canvas();
    canvas.Brush.Color = ui::clGreen;
    canvas.FillRect({0, 0, image->Width, image->Height});
  }
}

// RunnerCount 0 and CardKind 0 are what mark the card as empty; race fields not named here keep
// their old values. The images are blanked and repainted before the state changes.
void ClearRaceCard() {
  ResetCardImages();
  if (MainForm) MainForm->Repaint();
  CardOpen = false;
  RaceHiduke = "00000000";
  RaceYear = "0000";
  if (MainForm && MainForm->CardHeader) {
    TRaceCardHeader& h = *MainForm->CardHeader;
    h.KeibajouBox.Items.Clear();
    h.RaceBox.Items.Clear();
    h.ResetBoxes();
  }
  RaceBaba = "良";
  RunnerCount = 0;
  RaceShibaDa = "芝";
  RaceKyori = 0;
  GosouMode = 1;
  GosouMarked = false;
  CardKind = 0;
}

void FillKeibajouBox() {
  ui::TComboBox* boxes[] = {MainForm && MainForm->CardHeader ? &MainForm->CardHeader->KeibajouBox : nullptr,
                            JikkyouForm ? &JikkyouForm->KeibajouBox : nullptr};
  for (ui::TComboBox* box : boxes) {
    if (!box) continue;
    box->Items.Clear();
    // The count is capped at the size of the venue tables. Item 0 of the box is venue 1.
    for (int venue = 1; venue <= std::min<int>(KaisaiCount, kMaxVenues); ++venue)
      box->Items.Add(GetKeibajouName(KaisaiJyoCD[venue]));
  }
}

void FillRaceBox() {
  ui::TComboBox* boxes[] = {MainForm && MainForm->CardHeader ? &MainForm->CardHeader->RaceBox : nullptr,
                            JikkyouForm ? &JikkyouForm->RaceBox : nullptr};
  // Without a valid venue the number of races is 0, which empties the boxes and leaves them so.
  const int races = SelKeibajou >= 1 && SelKeibajou <= kMaxVenues
                        ? std::min<int>(KaisaiRaceCount[SelKeibajou], kMaxVenueRaces)
                        : 0;
  for (ui::TComboBox* box : boxes) {
    if (!box) continue;
    box->Items.Clear();
    for (int race = 1; race <= races; ++race) {
      std::string text;
      RaceBoxItemText(SelKeibajou, race, 1, text);
      // An empty text is added too, so that item n stays race n + 1.
      box->Items.Add(text);
    }
  }
}

void RaceBoxItemText(std::int32_t venue, std::int32_t race, std::int32_t withNumber, std::string& text) {
  text.clear();
  if (!InDayTables(venue, race)) return;
  const bool special = CardKind == 3;
  // Special-registration days hold records of another layout, so the length read and each field
  // below must follow the same choice.
  const std::string_view rec = DayRecord(DayRAText, RAOffsetTbl[venue][race], special ? TK::kLength : RA::kLength);
  if (rec.empty()) return;

  text = FieldText(rec, special ? TK::Ryakusyo3 : RA::Ryakusyo3);
  // Such records may come without a short name. One is then made from the full name, padded with
  // blanks and cut to 6 bytes, which is three full-width characters.
  if (special && IsBlank(text)) {
    const std::string_view name = FieldText(rec, TK::Hondai);
    if (name.starts_with("セントウルステークス"))
      text = "トウル";
    else if (name.starts_with("京都大賞典"))
      text = "京大賞";
    else
      text = (AbbrevRaceName(std::string(name)) + kZenBlanks3).substr(0, 6);
  }
  if (IsBlank(text)) {
    text.clear();
    if (withNumber == 1) {
      const std::int32_t num = FieldInt(rec, special ? TK::RaceNum : RA::RaceNum);
      text = ZenkakuBelow10(num) + "Ｒ";
    }
  }

  text += "（" + AgeGroup(FieldText(rec, special ? TK::SyubetuCD : RA::SyubetuCD));
  const RepeatedField conditions = special ? TK::JyokenCD : RA::JyokenCD;
  // The first condition code other than "000" decides the class, even if ClassOfCode has no text
  // for it.
  for (int i = 1; i <= 4; ++i) {
    const std::string_view code = FieldText(rec, conditions.At(i));
    if (code == "000") continue;
    text += ClassOfCode(code, MakeDate(rec));
    break;
  }

  std::string runners;
  if (special) {
    runners = std::string(FieldText(rec, TK::TorokuTosu));
    // One leading zero is dropped, so "045" shows as 45; a count that starts with another digit
    // shows as 99, which keeps it to two digits.
    if (runners.starts_with("0"))
      runners.erase(0, 1);
    else
      runners = "99";
  } else {
    runners = std::string(FieldText(rec, RA::TorokuTosu));
  }
  text += "）[" + runners + "]";
}

}  // namespace tavrin
