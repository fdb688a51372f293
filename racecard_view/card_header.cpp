#include "racecard_view/card_header.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "prediction/windows/special_card_refusal.h"
#include "racecard/race_box_text.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/race_day_tick.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/course_page.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/kako_page.h"
#include "racecard_view/pace_labels.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/shisu_page.h"
#include "racecard_view/yosou_page.h"

namespace tavrin {
namespace {

constexpr char kZenBlanks3[] = "　　　";
// Characters from (1-based) of count bytes; shorter when text ends first.
std::string Chars(std::string_view text, size_t from, size_t count) {
  return from - 1 < text.size() ? std::string(text.substr(from - 1, count)) : std::string();
}

// The label sized to its caption, at most maxWidth wide.
void FitWidth(ui::TLabel& label, int maxWidth) {
  label.AutoSize = true;
  label.AdjustSize();
  const int width = label.Width;
  label.AutoSize = false;
  label.Width = std::min(width, maxWidth);
}

// A prize in hundreds of yen as ten-thousands of yen: right-aligned in 7
// characters, its first 5, and "万"; from 1億 on "1億5000万" (a whole 億
// as "2億"); empty when there is none.
std::string ManYen(std::int32_t hundreds) {
  if (hundreds <= 0) return "";
  if (hundreds >= 1000000) {
    const std::int32_t man = hundreds / 100;
    return std::to_string(man / 10000) + "億" + (man % 10000 > 0 ? std::to_string(man % 10000) + "万" : "");
  }
  char buf[16];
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

TRaceCardHeader* Header() { return MainForm ? MainForm->CardHeader : nullptr; }

// The prize line: the total prize after the first prize, the panel as wide
// as both and ending where it was designed to end, growing to the left as
// far as the course record leaves room.
void LayOutPrizes(TRaceCardHeader& h) {
  constexpr int kGap = 8;
  const int right = TRaceCardHeader::kPrizeLeft + TRaceCardHeader::kPrizeWidth;
  h.SouShoukin1Lbl.Left = h.Shoukin1Lbl.Left + h.Shoukin1Lbl.Width + kGap;
  const int width = h.SouShoukin1Lbl.Caption.empty() ? h.Shoukin1Lbl.Width
                                                     : h.SouShoukin1Lbl.Left + h.SouShoukin1Lbl.Width;
  const int recordEnd = h.RecordLbl2.Caption.empty() ? h.RecordLbl1.Left + h.RecordLbl1.Width
                                                     : h.RecordLbl2.Left + h.RecordLbl2.Width;
  const int left = std::max(std::min(TRaceCardHeader::kPrizeLeft, right - width), recordEnd + kGap);
  h.ShoukinPnl.SetBounds(left, h.ShoukinPnl.Top, right - left, h.ShoukinPnl.Height);
}

std::string CourseCaption() { return RaceShibaDa + std::to_string(RaceKyori) + "m"; }

// The label's width for its caption.
int CaptionWidth(ui::TLabel& label) {
  label.AutoSize = true;
  label.AdjustSize();
  return label.Width;
}

// The first line of the race text after the name: grade, class, course,
// direction and weather. Each label stands at its own place when the line
// fits; one that would run into the label before it moves right, and when
// the line would run into the boxes on the right, the labels move back left,
// the name giving up its room first and the class its end last.
void LayOutRaceLine(TRaceCardHeader& h) {
  constexpr int kGap = 4;
  constexpr int kLineEnd = TRaceCardHeader::kBoxesLeft - 6;
  constexpr int kClassLeft = 330, kCourseLeft = 440;
  constexpr int kNameMin = 48;  // what the name keeps at least
  int mawariLeft = TRaceCardHeader::kMawariLeft;
  if (RaceMawari.size() == 2) mawariLeft -= 2;
  if (RaceMawari.size() == 4) mawariLeft += 6;
  struct Place {
    ui::TLabel* label;
    int left;
  } places[] = {{&h.RaceClassLbl, kClassLeft},
                {&h.RaceCourseLbl, kCourseLeft},
                {&h.RaceMawariLbl, mawariLeft},
                {&h.RaceTenkiLbl, TRaceCardHeader::kTenkiLeft + (RaceTenkou.size() == 2 ? 7 : 0)}};
  int right = 0;
  for (Place& p : places) {
    const int width = CaptionWidth(*p.label);
    p.label->Left = width == 0 ? p.left : std::max(p.left, right + kGap);
    if (width > 0) right = p.label->Left + width;
  }
  int limit = kLineEnd;
  for (auto it = std::rbegin(places); it != std::rend(places); ++it) {
    ui::TLabel& label = *it->label;
    if (label.Width == 0) continue;
    label.Left = std::min(label.Left, limit - label.Width);
    limit = label.Left - kGap;
  }
  // The grade before the class, the name before the grade.
  ui::TLabel& grade = h.RaceGradeLbl;
  const int gradeWidth = grade.Caption.empty() ? 0 : CaptionWidth(grade);
  const int nameEnd = gradeWidth > 0 ? std::min(grade.Left, h.RaceClassLbl.Left - kGap - gradeWidth) : h.RaceClassLbl.Left;
  const int nameFloor = h.RaceNameLbl.Left + kNameMin;
  if (nameEnd - 2 < nameFloor) {
    // A class too long for the line: it keeps what is left after the name.
    const int classLeft = nameFloor + 2 + (gradeWidth > 0 ? gradeWidth + kGap : 0);
    h.RaceClassLbl.Left = classLeft;
    h.RaceClassLbl.AutoSize = false;
    h.RaceClassLbl.Width = std::max(0, h.RaceCourseLbl.Left - kGap - classLeft);
  }
  if (gradeWidth > 0) grade.Left = std::min(grade.Left, h.RaceClassLbl.Left - kGap - gradeWidth);
  const int nameRoom = (gradeWidth > 0 ? grade.Left : h.RaceClassLbl.Left) - 2 - h.RaceNameLbl.Left;
  if (h.RaceNameLbl.Width > nameRoom) h.RaceNameLbl.Width = std::max(0, nameRoom);
}

// The weather label and its hint.
void ShowWeather(TRaceCardHeader& h) {
  h.RaceTenkiLbl.SetCaption(RaceTenkou);
  h.RaceTenkiLbl.Hint = "天候：" + RaceTenkou;
  LayOutRaceLine(h);
}

}  // namespace

void ShowCardHeader() {
  // What the card's prediction left for the window, in the order it came.
  RefuseSpecialRegistrationCard();
  ShowPaceLabels();
  if (!MainForm || !MainForm->CardHeader) return;
  TRaceCardHeader& h = *MainForm->CardHeader;
  h.ShimekiriLbl.SetCaption("");
  h.RaceBangouLbl.SetCaption(std::to_string(RaceNum) + "R");
  h.RaceBangouLbl.Left = RaceNum > 9 ? 15 : 20;

  h.RaceHidukeLbl.SetCaption(Chars(RaceHiduke, 3, 2) + "/" + Chars(RaceHiduke, 5, 2) + "/" + Chars(RaceHiduke, 7, 2));
  h.RaceTimeLbl.SetCaption(RaceHassou == "００００" ? ""
                                                  : Chars(RaceHassou, 1, 4) + "：" + Chars(RaceHassou, 5, 4));
  h.RaceYoubiLbl.SetCaption(RaceYoubi);
  h.RaceYoubiLbl2.SetCaption(RaceYoubi == "祝" ? "日" : "曜");
  h.RaceJouLbl.SetCaption(RaceKeibajouName);

  if (!RaceJuushouKai.empty() && RaceJuushouKai != "0") {
    h.RaceKaisuLbl.SetCaption("第" + RaceJuushouKai + "回");
    h.RaceNameLbl.Left = h.RaceKaisuLbl.Left + h.RaceKaisuLbl.Width + 1;
  } else {
    h.RaceKaisuLbl.SetCaption("");
    h.RaceNameLbl.Left = h.RaceKaisuLbl.Left;
  }
  h.RaceNameLbl.SetCaption(RaceRyaku3 == kZenBlanks3 ? RaceTitle : RaceName);

  // The grade label stands right of the name, which is cut before it.
  int gradeLeft = TRaceCardHeader::kGradeLeft;
  if (!RaceGrade.empty()) {
    gradeLeft = TRaceCardHeader::kGradeLeft - 37;
    std::string grade = RaceGrade;
    if (Chars(RaceGrade, 2, 2) == "Ｇ" &&
        IsJpnGrade(RaceHiduke, RaceRyaku3, RaceJouken, static_cast<int>(ValInt(RaceJuushouKai)))) {
      grade = "[Jpn" + Chars(RaceGrade, 4, 3);
      gradeLeft -= 6;
    }
    h.RaceGradeLbl.SetCaption(grade);
    FitWidth(h.RaceNameLbl, std::min(200, gradeLeft - 2 - h.RaceNameLbl.Left));
  } else {
    h.RaceGradeLbl.SetCaption("");
    FitWidth(h.RaceNameLbl, std::min(227, gradeLeft - 3 - h.RaceNameLbl.Left));
  }
  h.RaceGradeLbl.Left = gradeLeft;

  h.RaceCourseLbl.SetCaption(CourseCaption());
  if (RaceMawari.empty()) {
    h.RaceMawariLbl.SetCaption("");
  } else if (RaceMawari.size() == 2) {
    h.RaceMawariLbl.SetCaption("（" + RaceMawari + "回り）");
  } else {
    h.RaceMawariLbl.SetCaption("（" + RaceMawari + "）");
  }
  h.RaceClassLbl.SetCaption("（" + RaceJouken + "）");
  ShowWeather(h);

  const std::uint8_t going = GoingOf(RaceBaba);
  if (going > 0 && CardKeibajou >= 1 && CardKeibajou <= kMaxVenues) {
    KaisaiBaba[CardKeibajou] = going;
    h.BabaBox.SetItemIndex(going - 1);
  }

  h.RaceNameLLbl.SetCaption("レース名全称：" + RaceHondai);
  h.RecordLbl1.SetCaption(RaceRecordText1);
  h.RecordLbl2.SetCaption(RaceRecordText2);
  h.RecordLbl2.Left = h.RecordLbl1.Left + h.RecordLbl1.Width + 1;

  h.Shoukin1Lbl.SetCaption("１着本賞金" + ManYen(RaceHonShoukin[1]));
  h.SouShoukin1Lbl.SetCaption(RaceShoukinKei[1] == RaceHonShoukin[1] ? ""
                                                                       : "１着総賞金" + ManYen(RaceShoukinKei[1]));
  LayOutPrizes(h);
  UpdateShimekiriLabel();
}

void ResetCardImages() {
  if (!MainForm) return;
  ui::TImage* images[] = {MainForm->GosouPage ? &MainForm->GosouPage->GosouImg : nullptr,
                          MainForm->YosouPage ? &MainForm->YosouPage->YosouImg : nullptr,
                          MainForm->ShisuPage ? &MainForm->ShisuPage->ShisuImg : nullptr,
                          MainForm->CoursePage ? &MainForm->CoursePage->CourseImg : nullptr,
                          MainForm->KakoPage ? &MainForm->KakoPage->KakoImg : nullptr};
  for (ui::TImage* image : images) {
    if (!image) continue;
    ui::TCanvas& canvas = image->Canvas();
    canvas.Brush.Color = ui::clGreen;
    canvas.FillRect({0, 0, image->Width, image->Height});
  }
}

void ClearCardView() {
  ResetCardImages();
  if (MainForm) MainForm->Repaint();
  if (MainForm && MainForm->CardHeader) {
    TRaceCardHeader& h = *MainForm->CardHeader;
    h.KeibajouBox.Items.Clear();
    h.RaceBox.Items.Clear();
    h.ResetBoxes();
  }
  GosouMode = 1;
  GosouMarked = false;
}

void ClearKeibajouBox() {
  if (MainForm && MainForm->CardHeader) MainForm->CardHeader->KeibajouBox.Items.Clear();
}

void FillKeibajouBox() {
  ui::TComboBox* boxes[] = {MainForm && MainForm->CardHeader ? &MainForm->CardHeader->KeibajouBox : nullptr,
                            JikkyouForm ? &JikkyouForm->KeibajouBox : nullptr};
  for (ui::TComboBox* box : boxes) {
    if (!box) continue;
    box->Items.Clear();
    for (int venue = 1; venue <= std::min<int>(KaisaiCount, kMaxVenues); ++venue)
      box->Items.Add(GetKeibajouName(KaisaiJyoCD[venue]));
  }
}

void FillRaceBox() {
  ui::TComboBox* boxes[] = {MainForm && MainForm->CardHeader ? &MainForm->CardHeader->RaceBox : nullptr,
                            JikkyouForm ? &JikkyouForm->RaceBox : nullptr};
  const int races = SelKeibajou >= 1 && SelKeibajou <= kMaxVenues
                        ? std::min<int>(KaisaiRaceCount[SelKeibajou], kMaxVenueRaces)
                        : 0;
  for (ui::TComboBox* box : boxes) {
    if (!box) continue;
    box->Items.Clear();
    for (int race = 1; race <= races; ++race) {
      std::string text;
      RaceBoxItemText(SelKeibajou, race, 1, text);
      box->Items.Add(text);
    }
  }
}

void ShowDayBoxes() {
  TRaceCardHeader* header = Header();
  FillKeibajouBox();
  if (header) header->KeibajouBox.SetItemIndex(SelKeibajou - 1);
  FillRaceBox();
  if (header) header->RaceBox.SetItemIndex(SelRace - 1);
}

void ShowHeaderCourse() {
  if (TRaceCardHeader* header = Header()) {
    header->RaceCourseLbl.SetCaption(CourseCaption());
    LayOutRaceLine(*header);
  }
}

void ShowHeaderPostTime(const std::string& hh, const std::string& mm) {
  if (TRaceCardHeader* header = Header()) header->RaceTimeLbl.SetCaption(hh + "：" + mm);
}

bool ShowHeaderWeather() {
  TRaceCardHeader* header = Header();
  if (header) ShowWeather(*header);
  return header != nullptr;
}

void ShowHeaderGoing(std::int32_t going) {
  if (TRaceCardHeader* header = Header()) header->BabaBox.SetItemIndex(going - 1);
}

void ShowHeaderShimekiri(const std::string& text) {
  if (TRaceCardHeader* header = Header()) header->ShimekiriLbl.SetCaption(text);
}

}  // namespace tavrin
