// The runner bands of the newspaper page, column by column.
#include <algorithm>
#include <functional>

#include "core/code_tables.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "core/track_surface.h"
#include "exchange/shinbun_history.h"
#include "exchange/shinbun_page.h"
#include "exchange/shinbun_texts.h"
#include "sys/text.h"

namespace tavrin {

namespace {

const char* const P = kShinbunP;
const char* const G = kShinbunG;
const char* const U = kShinbunU;
constexpr ui::TFontStyles kBold = ui::fsBold;
// The rules at the right of the jockey column and of the index column.
constexpr std::int32_t kJockeyRule = 258, kIndexRule = 451;

void Text(ui::TCanvas& c, std::int32_t x, std::int32_t y, const char* face, std::int32_t pt, const std::string& s,
          ui::TFontStyles style = 0) {
  ShinbunText(c, x, y, face, pt, style, s);
}

// Text whose right end is at x.
void TextEnding(ui::TCanvas& c, std::int32_t x, std::int32_t y, const char* face, std::int32_t pt,
                const std::string& s) {
  // The width is measured in the plain style because Text then draws with its default style 0.
  // Measure and drawing must use the same font, or the right end moves off x.
  Text(c, x - ShinbunWidth(c, face, pt, 0, s), y, face, pt, s);
}

// Text clipped to a cell that is filled white first.
void CellText(ui::TCanvas& c, const ui::TRect& cell, std::int32_t x, std::int32_t y, const char* face,
              std::int32_t pt, ui::TFontStyles style, const std::string& s) {
  c.Font.Name = face;
  c.Font.SetSize(pt);
  c.Font.Style = style;
  c.Font.Color = ui::clBlack;
  c.Brush.Color = ui::clWhite;
  c.Brush.Style = ui::bsSolid;
  c.TextRect(cell, x, y, s);
}

// An index text, which ends before the rule at right: our face draws
// figures and marks wider than the paper's own, so a text that would reach
// the rule is drawn a pixel smaller at a time, on the same baseline, down
// to three quarters of its height.
void IndexText(ui::TCanvas& c, std::int32_t x, std::int32_t y, std::int32_t pt, const std::string& s,
               std::int32_t right) {
  if (s.empty()) return;
  c.Font.Name = P;
  c.Font.SetSize(pt);
  c.Font.Style = 0;
  c.Font.Color = ui::clBlack;
  // The loop works in whole heights: from 12 it stops at 9 at the latest, since 9 * 4 is not above
  // 12 * 3. The text then moves down by (12 - 9) * 4 / 5 = 2 pixels to keep its baseline. A text
  // still too wide at the smallest height is drawn as it is.
  const std::int32_t height = c.Font.Height;
  while (x + c.TextWidth(s) > right && c.Font.Height * 4 > height * 3) --c.Font.Height;
  c.Brush.Color = ui::clWhite;
  c.Brush.Style = ui::bsSolid;
  // Most of a font's height lies above its baseline.
  c.TextOut(x, y + (height - c.Font.Height) * 4 / 5, s);
}

// Counts bytes, so a count of 2 is one double-byte Shift-JIS character. A start past the end gives
// an empty text, where substr alone would throw std::out_of_range; the callers therefore cut short
// or empty card texts without testing their length.
std::string Bytes(const std::string& s, std::size_t from, std::size_t count) {
  return from < s.size() ? s.substr(from, count) : std::string();
}

// A value above 3 also counts as scratched, though ScratchNote has words for 1, 2 and 3 alone. The
// jockey column then falls back to the weight or (未定), and the prediction column stays blank.
bool Scratched(const ShinbunCard& card, std::int32_t r) { return card.IjouArr[r] > 0; }

std::string ScratchNote(const ShinbunCard& card, std::int32_t r) {
  if (card.IjouArr[r] == 1) return "(取消)";
  if (card.IjouArr[r] == 2 || card.IjouArr[r] == 3) return "(除外)";
  return {};
}

// The sire's name as the page shows it, and its face.
struct SireText {
  std::string text;
  const char* face = P;
};

SireText Sire(ui::TCanvas& c, const ShinbunCard& card, std::int32_t r) {
  std::string name = TrimBlanks(ToHankaku(NormalizeName(card.FuNameArr[r])));
  // HorseColumn compares with this same text to shift it 2 pixels left, so both places must change
  // together.
  if (name.empty()) return {"(データ未登録)", P};
  // The comparisons are exact, so they must match the name as the conversions above leave it. The
  // replacements have the half-width long mark in place of the full-width one.
  if (name == "スウェプトオーヴァーボード") name = "スウェプトオｰヴァｰボｰド";
  if (name == "デクラレーションオブウォー") name = "デクラレｰションオブウォｰ";
  const char* face = sys::IsSjisLeadByte(static_cast<unsigned char>(name[0])) ? P : G;
  // 103 is the width of the cell HorseColumn gives the sire (95 to 198). The measure is taken at 9
  // points, while the cell is drawn at 8.
  if (ShinbunWidth(c, face, 9, 0, name) > 103) face = U;
  return {name, face};
}

void DrawTally(ui::TCanvas& c, std::int32_t y, const ShinbunTally& t) {
  // A first figure of two digits starts 2 pixels further left and pushes the rest 3 pixels right.
  // A tally of 12, 3, 0, 4 gives "12" at 154 and ".3.0.4" at 168, the latter a point smaller and a
  // pixel lower.
  const bool many = t[0] >= 10;
  Text(c, many ? 154 : 156, y, P, 9, std::to_string(t[0]));
  Text(c, many ? 168 : 165, y + 1, P, 8,
       "." + std::to_string(t[1]) + "." + std::to_string(t[2]) + "." + std::to_string(t[3]));
}

// Draws what the card holds first and counts the record from the store last, so a runner whose
// record meets damaged files still gets name, sire, colour and earnings.
void HorseColumn(ui::TCanvas& c, const ShinbunCard& card, std::int32_t r, std::int32_t v,
                 const std::function<void()>& pump, RaceDayChecks& days, StoreFaults& faults) {
  Text(c, 24, v + 3, P, 8, card.UmaKigouText1Arr[r]);
  Text(c, 24, v + 15, P, 8, card.UmaKigouText2Arr[r]);
  Text(c, 45, v + 15, P, 8, card.UmaKigouText3Arr[r]);

  std::string name = card.UmaNameArr[r];
  // A plain byte search for the full-width space could match the second byte of one Shift-JIS
  // character together with the byte after it, and cut the name in the middle of a character.
  const std::size_t space = SjisFind(name, "　");
  if (space != std::string::npos) name = name.substr(0, space);
  // More than 20 bytes is more than ten double-byte characters. Such a name takes the proportional
  // face; whatever still passes 196 is clipped by the cell.
  const bool proportional = name.size() > 20;
  const ui::TFontStyles nameStyle = Scratched(card, r) ? kBold | ui::fsStrikeOut : kBold;
  CellText(c, ui::Rect(45, v + 1, 196, v + 14), proportional ? 46 : 45, v + 1, proportional ? P : G, 10, nameStyle,
           name);

  const std::string seirei = card.SeireiArr[r].empty() ? "不明" : card.SeireiArr[r];
  Text(c, seirei == "不明" || seirei.starts_with("ｾﾝ") ? 66 : 68, v + 14, P, 9, seirei);

  const SireText sire = Sire(c, card, r);
  const std::int32_t dx = sire.text == "(データ未登録)" ? -2 : 0;
  CellText(c, ui::Rect(95 + dx, v + 15, 198 + dx, v + 26), 95 + dx, v + 15, sire.face, 8, 0, sire.text);
  // The sign is tested before the cast, since a negative offset would become a huge unsigned
  // number. The two-byte colour code lies at offset 202 of the record, so 204 bytes from its start
  // must exist.
  const std::int32_t at = card.CardUMOffset[r];
  if (at >= 0 && static_cast<std::size_t>(at) + 204 <= card.CardUMText.size())
    Text(c, 71, v + 28, sire.face, 8, GetKeiroName(card.CardUMText.substr(at + 202, 2)));
  const std::string& shuutoku = card.ShuutokuArr[r];
  // Dropping the last two digits turns the amount into units of 万: "12345" shows as "123万". A text
  // of two characters or fewer shows as "0万".
  std::string earned = shuutoku.size() > 2 ? shuutoku.substr(0, shuutoku.size() - 2) : "0";
  Text(c, 72, v + 40, sire.face, 8, earned + "万");

  const ShinbunRace race{card.RaceHiduke, card.RaceKyori, card.RaceShibaDa, card.RaceJyoCD, card.RaceTrackCD};
  const ShinbunHistory history = CountShinbunHistory(card.KettouNumArr[r], race, days, pump);
  // DrawTally starts a two-digit count 2 pixels further left, so the labels before it give way by
  // as much. Both label lines follow the distance tally, which keeps them aligned with each other.
  const std::int32_t s = history.distance[0] >= 10 ? -2 : 0;
  Text(c, 118 + s, v + 29, P, 8, card.RaceShibaDa);
  Text(c, 129 + s, v + 29, G, 8, std::to_string(card.RaceKyori));
  std::string courseName = card.RaceKeibajouName;
  // These courses have an inner and an outer turf track, so the name shrinks to its first
  // character and the third double-byte character of RaceMawari follows. If RaceMawari is shorter,
  // Bytes adds nothing.
  if (card.RaceShibaDa == "芝" && (courseName.starts_with("京都") || courseName.starts_with("新潟") ||
                              courseName.starts_with("阪神")))
    courseName = courseName.substr(0, 2) + Bytes(card.RaceMawari, 4, 2);
  Text(c, 118 + s, v + 41, P, 8, card.RaceShibaDa);
  Text(c, 130 + s, v + 41, P, 8, courseName);
  // Tallies that damaged store files touch are not shown.
  faults.Add(history.faults);
  // The faults are handed on before this return, so the caller still learns of them. The labels
  // are already on the page and stay without figures.
  if (history.faults.Any()) return;
  DrawTally(c, v + 28, history.distance);
  DrawTally(c, v + 40, history.course);
}

ShinbunIndexInput IndexInput(const ShinbunCard& card, std::int32_t r, const RowArray<std::int32_t>& values,
                             std::int32_t place, const RowArray<std::uint8_t>& order, std::int32_t substitute = 0) {
  // order maps a place to a row, both counted from 1, so order[2] is the row of the runner in
  // second place: with order[2] = 7, second is values[7]. Without a valid row second is 0, and the
  // "within 10 of second" test of the index texts then passes for any positive value.
  const std::int32_t second = order[2] >= 1 && order[2] <= kMaxCardRows ? values[order[2]] : 0;
  return {values[r], place, second, substitute, Scratched(card, r)};
}

// The minimum of 10 leaves values from 1 to 10 without marks. For a value below 1 the text shows
// the substitute from SouSenkouShisuArr in brackets, or dashes if there is none.
ShinbunIndexText SenkouText(const ShinbunCard& card, std::int32_t r) {
  return ShinbunSpeedText(IndexInput(card, r, card.SenkouShisuArr, card.SenkouJuniArr[r], card.SenkouJunbanArr,
                                     card.SouSenkouShisuArr[r]),
                          10);
}

void JockeyColumn(ui::TCanvas& c, const ShinbunCard& card, std::int32_t r, std::int32_t v) {
  const bool undecided = card.KishuNameArr[r] == "(未定)";
  if (!undecided) Text(c, 203, v + 2, P, 9, Bytes(card.KishuNameArr[r], 0, 8), kBold);
  if (card.BlinkerArr[r] == "1" && !Scratched(card, r) && !undecided) Text(c, 220, v + 15, P, 8, "B", kBold);
  std::int32_t s = 0;
  // t lifts the weight line by 6 pixels when no jockey name stands above it, which is the case for
  // an empty name and, further down, for an undecided one.
  std::int32_t t = card.KishuNameArr[r].empty() ? -6 : 0;
  std::string weight = ScratchNote(card, r);
  // A scratch note takes precedence over (未定), and both over the weight itself, so one text at
  // most stands here.
  if (!weight.empty()) {
    s = -10;
  } else if (undecided) {
    weight = "(未定)";
    s = -10;
    t = -6;
  } else {
    weight = card.FutanArr[r];
    // "55.5" has ".5" at bytes 2 and 3 and starts at 230; a whole weight such as "55" is shorter
    // and starts 3 pixels further right.
    s = Bytes(card.FutanArr[r], 2, 2) == ".5" ? 0 : 3;
  }
  Text(c, 230 + s, v + 14 + t, P, 9, weight, kBold);
  Text(c, 233, v + 28, P, 9, card.KyakushitsuArr[r]);
  Text(c, 245, v + 30, P, 8, card.SenkouKeikenArr[r]);
  if (card.ShisuZumiPart) {
    const ShinbunIndexText senkou = SenkouText(card, r);
    IndexText(c, 224 + senkou.shift, v + 40, 9, senkou.text, kJockeyRule);
  }
}

void TrainerColumn(ui::TCanvas& c, const ShinbunCard& card, std::int32_t r, std::int32_t v) {
  Text(c, 263, v + 2, P, 9, Bytes(card.ChouNameArr[r], 0, 8), kBold);
  if (card.ChouNameArr[r].empty()) {
    const std::string unknown = "(不明)";
    Text(c, 287 - ShinbunWidth(c, P, 9, 0, unknown) / 2, v + 8, P, 9, unknown);
  } else {
    const std::string affiliation = "(" + card.ShozokuArr[r] + ")";
    Text(c, 289 - ShinbunWidth(c, P, 9, 0, affiliation) / 2, v + 14, P, 9, affiliation);
  }
  std::string rotation = card.RotationArr[r];
  // In a text of this length the first four bytes, two double-byte characters, are narrowed before
  // it is set against the right edge. The split at byte 4 must not fall inside a character.
  if (rotation.size() == 10) rotation = ToHankaku(rotation.substr(0, 4)) + rotation.substr(4);
  TextEnding(c, 315, v + 28, P, 9, rotation);
  std::string term = card.ChoukyouTermArr[r];
  // The text is aligned by its right end, so a trailing full-width space would count in its width
  // and push the visible part left.
  if (Bytes(term, 4, 2) == "　") term = term.substr(0, 4);
  TextEnding(c, term == "馬なり" ? 305 : 306, v + 41, P, 8, term);
  const std::string& grade = card.ChoukyouHyoukaArr[r];
  if (grade != "　" && grade != "－") TextEnding(c, grade == "Ｂ" ? 316 : 315, v + 41, P, 8, grade);
}

void PredictionColumn(ui::TCanvas& c, const ShinbunCard& card, std::int32_t r, std::int32_t v) {
  // A scratched runner gets the note alone: the return skips the mark, the odds and the user's own
  // mark.
  if (Scratched(card, r)) {
    Text(c, 344, v + 2, P, 10, ScratchNote(card, r), kBold);
    return;
  }
  if (card.ShirushiArr[r] == "注")
    Text(c, 323, v + 4, G, 8, card.ShirushiArr[r]);
  else
    Text(c, 322, v + 2, G, 10, card.ShirushiArr[r]);
  const std::string& odds = card.TanOddsDispArr[r];
  if (!odds.empty()) {
    Text(c, odds == " － " ? 340 : 338, v + 1, G, 11, odds, kBold);
    Text(c, 375, v + 5, P, 8, "倍");
    // The popularity depends on the odds being there and is skipped with them. A positive number
    // starts 4 pixels further left than a text without one.
    if (!card.NinkiArr[r].empty())
      Text(c, ValInt(card.NinkiArr[r]) > 0 ? 341 : 345, v + 16, P, 8, "（" + card.NinkiArr[r] + "人気）");
  }
  const std::int32_t order = card.CardOrder[r];
  // UserShirushiArr is indexed by the runner's place in CardOrder, not by its row r as the other
  // arrays are. The range test must come first, since an order outside 1 to kMaxNominees would
  // index past the entries used.
  const std::string mark = order >= 1 && order <= kMaxNominees ? card.UserShirushiArr[order] : std::string();
  if (mark.empty() || mark == "　") return;
  Text(c, 352, v + 40, P, 8, "User");
  if (mark == "注" || mark == "消" || mark == "無")
    Text(c, 376, v + 40, G, 8, mark, kBold);
  else
    Text(c, 375, v + 39, G, 9, mark, kBold);
}

void IndexColumn(ui::TCanvas& c, const ShinbunCard& card, std::int32_t r, std::int32_t v) {
  if (card.ShisuZumi) {
    Text(c, 395, v + 2, P, 8, "底力");
    Text(c, 395, v + 15, P, 8, "末脚");
    const ShinbunIndexText power =
        ShinbunPowerText(IndexInput(card, r, card.SokodikaraArr, card.SokodikaraJuniArr[r], card.SokodikaraJunbanArr));
    const ShinbunIndexText closing =
        ShinbunClosingText(IndexInput(card, r, card.SueShisuArr, card.SueJuniArr[r], card.SueJunbanArr));
    IndexText(c, 416 + power.shift, v + 1, 9, power.text, kIndexRule);
    IndexText(c, 416 + closing.shift, v + 14, 9, closing.text, kIndexRule);
  }
  if (card.ShisuZumiPart) {
    // Without the upper pair of indexes the speed pair moves up 12 pixels, to v + 16 and v + 29,
    // so that the gap closes.
    const std::int32_t y0 = card.ShisuZumi ? 0 : -12;
    Text(c, 400, v + 28 + y0, P, 8, "ＳＰ");
    Text(c, 400, v + 41 + y0, P, 8, "ＳＢ");
    const ShinbunIndexText sp =
        ShinbunSpeedText(IndexInput(card, r, card.SPShisuArr, card.SPJuniArr[r], card.SPJunbanArr,
                                    card.SouSPShisuArr[r]),
                         0);
    const ShinbunIndexText sb =
        ShinbunBestSpeedText(IndexInput(card, r, card.BestSPShisuArr, card.BestSPJuniArr[r], card.BestSPJunbanArr));
    IndexText(c, 416 + sp.shift, v + 28 + y0, 8, sp.text, kIndexRule);
    IndexText(c, 416 + sb.shift, v + 41 + y0, 8, sb.text, kIndexRule);
  }
}

// "mm.dd" of a past race's date, a leading "0" of either shown as a blank.
std::string PastDate(const std::string& date) {
  // Month and day are read at bytes 4 and 6, so shorter texts give nothing. "0307" at that place
  // becomes " 3. 7"; the blanks keep the width in the fixed-pitch face.
  if (date.size() < 5) return {};
  std::string month = Bytes(date, 4, 2), day = Bytes(date, 6, 2);
  if (month.starts_with("0")) month[0] = ' ';
  if (day.starts_with("0")) day[0] = ' ';
  return month + "." + day;
}

std::string PastCorners(const std::string& corner) {
  // The first two bytes are not used. "00030405" gives "03.04.05"; with a blank second field,
  // three blanks stand in for it and its dot, so the later corners keep their place. If all three
  // are blank the empty result makes PastLine leave the field out.
  const std::string c2 = Bytes(corner, 2, 2), c3 = Bytes(corner, 4, 2), c4 = Bytes(corner, 6, 2);
  if (IsBlankText(c2 + c3 + c4)) return {};
  if (IsBlankText(c2)) return "   " + c3 + "." + c4;
  return c2 + "." + c3 + "." + c4;
}

// One line of a past-race cell laid out by the widths of its texts, so
// that each field stands apart: texts from the left end, texts from the
// right end and one text in the space between them (at its left or in its
// middle). When they do not fit, the whole line is set a point smaller, down
// to 7 points; what is between is clipped when even that is too wide.
class PastLine {
 public:
  PastLine(std::int32_t left, std::int32_t right, std::int32_t y) : left_(left), right_(right), y_(y) {}

  // dy: below the line's top; gap: before it, after the text at its left.
  void Left(const char* face, std::int32_t pt, const std::string& s, ui::TFontStyles style = 0, std::int32_t dy = 0,
            std::int32_t gap = kGap) {
    // Empty texts are not stored, so they cost no gap, and the next text becomes the first of its
    // side.
    if (!s.empty()) lefts_.push_back({face, pt, style, dy, gap, s});
  }
  // Right ends in order from the cell's right end.
  void Right(const char* face, std::int32_t pt, const std::string& s, ui::TFontStyles style = 0) {
    if (!s.empty()) rights_.push_back({face, pt, style, 0, kGap, s});
  }
  void Between(const char* face, std::int32_t pt, const std::string& s, bool middle, std::int32_t dy = 0) {
    if (s.empty()) return;
    // A line holds one text in the middle; a second call replaces the first.
    between_ = Piece{face, pt, 0, dy, kGap, s};
    middle_ = middle;
  }

  void Draw(ui::TCanvas& c) {
    // At most two points are taken off, from all pieces alike: 9 becomes 7 and 8 becomes 6. The
    // sides are then drawn in full even if they are still too wide together, and the text between
    // takes what room is left.
    std::int32_t smaller = 0;
    while (Width(c, smaller, true) > right_ - left_ && smaller < kMostSmaller) ++smaller;
    std::int32_t x = left_;
    for (std::size_t i = 0; i < lefts_.size(); ++i) {
      const Piece& p = lefts_[i];
      if (i > 0) x += p.gap;
      Text(c, x, y_ + p.dy, p.face, p.pt - smaller, p.text, p.style);
      x += ShinbunWidth(c, p.face, p.pt - smaller, p.style, p.text);
    }
    std::int32_t end = right_;
    for (std::size_t i = 0; i < rights_.size(); ++i) {
      const Piece& p = rights_[i];
      if (i > 0) end -= p.gap;
      end -= ShinbunWidth(c, p.face, p.pt - smaller, p.style, p.text);
      Text(c, end, y_ + p.dy, p.face, p.pt - smaller, p.text, p.style);
    }
    if (between_.text.empty()) return;
    const std::int32_t from = lefts_.empty() ? left_ : x + kGap;
    const std::int32_t to = rights_.empty() ? right_ : end - kGap;
    const std::int32_t pt = between_.pt - smaller;
    const std::int32_t width = ShinbunWidth(c, between_.face, pt, 0, between_.text);
    // A fitting text is placed whole. Otherwise it starts at the left even when it was to be
    // centred, clipped to the free space so that the white fill spares its neighbours. With no
    // space left it is dropped.
    if (width <= to - from) {
      Text(c, middle_ ? from + (to - from - width) / 2 : from, y_ + between_.dy, between_.face, pt, between_.text);
    } else if (to > from) {
      const std::int32_t top = y_ + between_.dy;
      CellText(c, ui::Rect(from, top, to, top + kLineHeight), from, top, between_.face, pt, 0, between_.text);
    }
  }

 private:
  struct Piece {
    const char* face;
    std::int32_t pt;
    ui::TFontStyles style;
    std::int32_t dy, gap;
    std::string text;
  };
  static constexpr std::int32_t kGap = 3;
  static constexpr std::int32_t kLineHeight = 12;
  static constexpr std::int32_t kMostSmaller = 2;

  // The width the line takes with its sizes smaller by smaller points.
  std::int32_t Width(ui::TCanvas& c, std::int32_t smaller, bool withBetween) const {
    // Must count the same gaps that Draw leaves, or a line judged to fit would overlap. Left texts
    // of 30 and 25 with a gap of 2, a right text of 20 and one of 18 between with two gaps of 3
    // make 101, which fits the 107 pixels of a past-race cell.
    std::int32_t width = 0;
    for (const std::vector<Piece>* side : {&lefts_, &rights_}) {
      for (std::size_t i = 0; i < side->size(); ++i) {
        const Piece& p = (*side)[i];
        width += (i > 0 ? p.gap : 0) + ShinbunWidth(c, p.face, p.pt - smaller, p.style, p.text);
      }
    }
    if (withBetween && !between_.text.empty()) {
      const std::int32_t gaps = (lefts_.empty() ? 0 : kGap) + (rights_.empty() ? 0 : kGap);
      width += gaps + ShinbunWidth(c, between_.face, between_.pt - smaller, 0, between_.text);
    } else if (!lefts_.empty() && !rights_.empty()) {
      width += kGap;
    }
    return width;
  }

  std::int32_t left_, right_, y_;
  std::vector<Piece> lefts_, rights_;
  Piece between_{P, 9, 0, 0, 0, {}};
  bool middle_ = false;
};

void PastRaceCell(ui::TCanvas& c, const ShinbunCard& card, std::int32_t r, std::int32_t k,
                  std::int32_t v) {
  if (card.GosouKeibajou[r][k].empty()) return;
  // k = 1 gives 901, the rightmost cell, and k = 5 gives 453, whose left divider at 451 is
  // kIndexRule.
  const std::int32_t g = 1013 - 112 * k;
  // The cell lies between the dividers at g - 2 and g + 110.
  const std::int32_t left = g + 1, right = g + 108;
  std::string finish = card.GosouIjou[r][k];
  std::int32_t f = ValInt(finish);
  // A number in GosouIjou above the one in GosouChakujun shows as "降". With "05" against "03", f
  // is set to 0 so that the mark is not taken for a figure and gets the plain style.
  if (f > ValInt(card.GosouChakujun[r][k])) {
    finish = "降";
    f = 0;
  }
  std::string shown;
  ui::TFontStyles finishStyle = kBold;
  if (finish != "00") {
    // "03" is shown as the single full-width "３", while "12" stays as it is. "00" leaves shown
    // empty, and PastLine drops it.
    shown = f >= 1 && f <= 9 ? ToZenkaku(Bytes(finish, 1, 1)) : finish;
    if (f == 0 && (finish == "消" || finish == "除" || finish == "止" || finish == "失" || finish == "降")) finishStyle = 0;
  }
  // Gives a "降" runner its number back, since f != 0 decides below whether margin and time are
  // drawn. Other finishes that count as 0 go without both.
  if (finish == "降") f = ValInt(card.GosouIjou[r][k]);

  // Figures are set in the fixed-pitch face, whose digits are the narrow
  // ones; names in the proportional one.
  // Racecourse and date, the class; the margin and the finish at the right.
  PastLine first(left, right, v + 1);
  first.Left(P, 9, KeibajouShort(card.GosouKeibajou[r][k]));
  first.Left(G, 8, PastDate(card.GosouHiduke[r][k]), 0, 2, 2);
  first.Right(f >= 10 ? G : P, 9, shown, finishStyle);
  if (f != 0) first.Right(G, 9, card.GosouTimeSa[r][k]);
  first.Between(P, 9, card.GosouClass[r][k], false);
  first.Draw(c);

  // Surface, distance and going; the jockey; the body weight at the right.
  const std::string& track = card.GosouTrackCD[r][k];
  const std::string surface = track.empty() ? card.GosouShibaDa[r][k] : TrackSurfaceText(TrackSurfaceOf(ValInt(track)));
  const std::int32_t kyori = card.GosouKyori[r][k];
  // The first two characters are used, the hundreds of metres: 1600 gives "16". The added "0"
  // makes 800 into "08", where "80" would stand otherwise, and an unknown distance gives two
  // blanks.
  const std::string metres = kyori == 0 ? "  " : (kyori < 1000 ? "0" : "") + std::to_string(kyori);
  PastLine second(left, right, v + 14);
  second.Left(P, 9, surface + metres.substr(0, 2) + card.GosouBaba[r][k]);
  second.Right(G, 9, card.GosouBataijuu[r][k]);
  second.Between(P, 9, Bytes(card.GosouKishu[r][k], 0, 8), false);
  second.Draw(c);

  // Field size; the corners in the middle; the time at the right.
  const std::string& field = card.GosouTousuu[r][k];
  const std::string& time = card.GosouTime[r][k];
  PastLine third(left, right, v + 27);
  if (!field.empty() && field != "  ")
    third.Left(P, 9, (field.starts_with("0") ? ToZenkaku(field.substr(1)) : field) + "頭");
  // "1345" becomes "1.34.5". The length test keeps substr within the text.
  if (f != 0 && time.size() >= 4)
    third.Right(G, 9, time.substr(0, 1) + "." + time.substr(1, 2) + "." + time.substr(3, 1));
  third.Between(G, 9, PastCorners(card.GosouCorner[r][k]), true);
  third.Draw(c);

  // The run's figure and the race's short name; the pace and the last three
  // furlongs at the right.
  const std::string& agari = card.GosouAgari[r][k];
  PastLine fourth(left, right, v + 39);
  if (card.ShisuZumiPart) fourth.Left(P, 9, ShinbunRunFigure(card.GosouSPShisu[r][k]));
  // "345" becomes "34.5"; a zero time is left out. This call comes before the pace because the
  // first right text takes the cell's right end.
  if (ValInt(agari) != 0 && agari.size() >= 3) fourth.Right(G, 9, agari.substr(0, 2) + "." + agari.substr(2, 1));
  fourth.Right(P, 9, card.GosouPace[r][k]);
  fourth.Between(P, 8, card.GosouRyaku3[r][k], false, 1);
  fourth.Draw(c);
}

// Where "㌔" goes after a weight drawn at x 1040: at 1058, or right after
// a weight that reaches further.
std::int32_t UnitLeft(ui::TCanvas& c, const std::string& weight) {
  // A weight 20 pixels wide ends at 1060 and puts the unit at 1061; one of up to 17 pixels leaves
  // it at 1058.
  return std::max(1058, 1040 + ShinbunWidth(c, P, 9, 0, weight) + 1);
}

void WeightColumn(ui::TCanvas& c, const ShinbunCard& card, std::int32_t r, std::int32_t v) {
  Text(c, 1016, v + 2, P, 8, "Best");
  Text(c, 1017, v + 28, P, 8, "今回");
  // The best weight is shown once at least one of these results is there; until then its label
  // stands alone. A BestZensouArr of 0 means there is no such race.
  if (card.YosouZumi || card.ShisuZumi || card.ShisuZumiPart) {
    if (card.BestZensouArr[r] == 0) {
      Text(c, 1040, v + 2, P, 9, "なし");
    } else {
      const std::string best = std::to_string(card.BestBataijuuArr[r]);
      Text(c, 1040, v + 2, P, 9, best);
      Text(c, UnitLeft(c, best), v + 5, P, 8, "㌔");
      Text(c, 1032, v + 14, P, 8, "（" + ToZenkaku(std::to_string(card.BestZensouArr[r])) + "走前）");
    }
  }
  const std::string& weight = card.BataijuuArr[r];
  if (weight.empty()) return;
  // The first three bytes are the weight; ShinbunWeightChange takes the change from byte 4 of the
  // same text.
  Text(c, 1040, v + 27, P, 9, weight.substr(0, 3));
  Text(c, UnitLeft(c, weight.substr(0, 3)), v + 30, P, 8, "㌔");
  const ShinbunIndexText change = ShinbunWeightChange(weight, card.KankakuTsukiArr[r], card.ChuuShuuArr[r]);
  Text(c, 1037 + change.shift, v + 39, P, 9, change.text);
}

}  // namespace

void DrawShinbunRow(ui::TCanvas& canvas, const ShinbunCard& card, std::int32_t r, RaceDayChecks& days,
                    StoreFaults& faults, const std::function<void()>& pump) {
  // Rows count from 1, as the header takes the space above: row 1 starts at 59, and the band of
  // row n ends with the frame at 55 * n + 58. The columns add their own offsets to v.
  const std::int32_t v = 55 * r + 4;
  HorseColumn(canvas, card, r, v, pump, days, faults);
  JockeyColumn(canvas, card, r, v);
  TrainerColumn(canvas, card, r, v);
  PredictionColumn(canvas, card, r, v);
  IndexColumn(canvas, card, r, v);
  for (std::int32_t k = 5; k >= 1; --k) PastRaceCell(canvas, card, r, k, v);
  WeightColumn(canvas, card, r, v);
}

}  // namespace tavrin
