/*
 * Turns the data of a race, a one-day table and a balance into finished lines, once as fixed-width
 * text and once as CSV. A race is built runner by runner, and its two forms share the helpers for
 * marks, signs and figures; the day and balance exports instead cut their values out of cells that
 * are already laid out. Widths and cuts count bytes of Shift-JIS text, where a full-width
 * character takes two, so several helpers step by character to avoid splitting one. Nothing is
 * kept between calls, and the six exports end with the same closing lines.
 */
#include "exchange/output_lines.h"

#include <algorithm>

#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// Stands in for an empty mark so that it still takes the two bytes of a full-width one; it also
// indents the printed lines.
const std::string kZenSpace = "　";

// text cut to whole characters of at most width bytes, padded with blanks.
std::string Fit(const std::string& text, std::size_t width) {
  // The cut can end one byte short of width where a two-byte character would be split, so the
  // padding is counted from what was kept: 17 bytes kept of 18 get one blank.
  std::string fitted = sys::SjisSafeLeft(text, width);
  return fitted + std::string(width - fitted.size(), ' ');
}

// Bytes from..to (1-based) of text, as far as it reaches.
std::string BytesOf(const std::string& text, std::size_t from, std::size_t to) {
  // The test keeps substr from throwing when from lies beyond the end; a text that ends before to
  // simply gives fewer bytes.
  return from - 1 < text.size() ? text.substr(from - 1, to - from + 1) : std::string();
}

std::string OrZen(const std::string& text) { return text.empty() ? kZenSpace : text; }

std::string Small(std::int32_t n) { return ZenkakuBelow10(n); }

std::string JoinCsv(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + CsvField(fields[i]);
  return line;
}

// --- the open race ---

std::string TitleLine(const OutputRaceSource& r) {
  std::string line = r.provisional ? "[仮想馬番］" : "";
  line += r.dateLabel + " " + r.jouLabel + ToZenkaku(std::to_string(r.raceNum)) + "Ｒ ";
  // The test is on raceHondai although raceName is what gets printed, so a race without the former
  // shows no name here.
  if (!r.raceHondai.empty()) line += r.raceName + " ";
  return line + r.courseLabel + r.going + "   発走" + r.timeLabel + "  予想ペース…" + r.pace + " ［" +
         TrimBlanks(r.setting) + "］";
}

// The sign is one byte in every case, a blank for other styles, so that the columns after it stay
// in line.
std::string RunningSign(const std::string& style) {
  if (style == "逃") return "*";
  if (style == "先") return "+";
  if (style == "追") return "-";
  return " ";
}

// The caller chooses what fills the place when there is no second style. The text form passes the
// running sign, so "逃" alone reads "*逃*" and with "先" as second style "*逃ｾ"; the CSV form passes a
// blank.
std::string SecondStyle(const std::string& sub, const std::string& otherwise) {
  if (sub == "逃") return "ﾆ";
  if (sub == "先") return "ｾ";
  return otherwise;
}

// The mark of an index figure: "+" near the top, "*" for the first two.
std::string IndexMark(bool eligible, bool nearTop, std::int32_t rank) {
  // Eligibility comes first, then the rank, so the first two get "*" whatever nearTop says.
  if (!eligible) return " ";
  if (rank == 1 || rank == 2) return "*";
  return nearTop ? "+" : " ";
}

// Gives a sign only to the runner flagged honmei, and only while its ijou is 0. The confidence
// must match a listed value exactly: 85 gives "+", but 86 would give a blank.
std::string Confidence(const OutputRaceSource& r, const OutputRunner& u) {
  if (u.ijou != 0 || !u.honmei) return " ";
  switch (r.pickConfidence) {
    case 30: return "-";
    case 80:
    case 85: return "+";
    case 90:
    case 95: return "*";
    default: return " ";
  }
}

// The confidence sign stands on both sides of the mark, and "消" replaces the mark of a runner
// whose ijou is not 0. Both race exports take the column from here.
std::string ProgramMark(const OutputRaceSource& r, const OutputRunner& u) {
  const std::string c = Confidence(r, u);
  return c + (u.ijou != 0 ? std::string("消") : OrZen(u.programMark)) + c;
}

std::string UserMark(const OutputRunner& u) { return u.ijou != 0 ? std::string("消") : OrZen(u.userMark); }

std::string TrainingSign(const std::string& rank) {
  if (rank == "Ｓ") return "*";
  if (rank == "Ａ") return "+";
  if (rank == "Ｄ" || rank == "Ｅ") return "-";
  return " ";
}

// The SP column's fallback A.
std::string SpFallback(const OutputRaceSource& r, const OutputRunner& u, bool csv) {
  // The bracketed figure and the dashes with their blanks are both six characters, the width of a
  // normal SP figure between its two marks. For example, spSub 523 gives "(52.3)".
  if (r.shisuZumiPart && u.spSub != 0) return "(" + OutputIndexFigure(u.spSub, true) + ")";
  return csv ? "----" : " ---- ";
}

// One-character marks, each printed before and after its figure, so a blank mark must be a space
// and not an empty string.
struct Marks {
  std::string soko, sue, sp, bestSp;
};

// The index values are held in tenths, as OutputIndexFigure prints them, so 500 means 50.0 and 15
// means 1.5. The comparisons are strict: with a sueTop of 620, a sue of 606 counts as near the top
// and 605 does not.
Marks RunnerMarks(const OutputRaceSource& r, const OutputRunner& u) {
  const bool runs = u.ijou == 0;
  Marks m;
  // nearTop is fixed to true here, so an eligible runner outside the first two ranks gets "+"
  // however far it is from the best.
  m.soko = IndexMark(runs && r.shisuZumi && u.sokodikara > 500, true, u.sokodikaraRank);
  m.sue = IndexMark(runs && r.shisuZumi && u.sue > 500, u.sue > r.sueTop - 15, u.sueRank);
  m.sp = IndexMark(runs && r.shisuZumiPart && u.sp != 0, u.sp > r.spTop - 15, u.spRank);
  m.bestSp = IndexMark(runs && r.shisuZumiPart && u.bestSp > 0, u.bestSp > r.bestSpTop - 15, u.bestSpRank);
  return m;
}

// Builds one fixed-width row under the heading of RaceOutputLines. Missing values are replaced by
// blanks or dashes and not dropped, because a shorter column would shift what follows it.
std::string RunnerLine(const OutputRaceSource& r, const OutputRunner& u) {
  const Marks m = RunnerMarks(r, u);
  const std::string s = RunningSign(u.style);
  std::string line = ZenkakuBelow10(u.number) + " " + Fit(u.name, 18) + u.futan + Fit(u.kishu, 6) + " ";
  line += s + u.style + SecondStyle(u.styleSub, s) + " ";
  line += m.soko + OutputIndexFigure(u.sokodikara, r.shisuZumi) + m.soko + " ";
  line += m.sue + OutputIndexFigure(u.sue, r.shisuZumi) + m.sue + " ";
  if (r.shisuZumiPart && u.sp != 0)
    line += m.sp + OutputIndexFigure(u.sp, true) + m.sp + " ";
  else
    line += SpFallback(r, u, false) + " ";
  line += m.bestSp + OutputIndexFigure(u.bestSp, r.shisuZumiPart) + m.bestSp + " ";
  line += ProgramMark(r, u) + " " + " " + UserMark(u) + " ";
  line += " " + (u.odds.empty() ? std::string(4, ' ') : u.odds) + " ";
  const std::string g = TrainingSign(u.trainingRank);
  line += g + OrZen(u.trainingRank) + g + "  " + OrZen(u.ninki) + "  ";
  // Mode 1 ends the row with the comment, cut to 16 bytes, and adds nothing when there is none;
  // the other modes show the best weight, or "なし" when it is below 1.
  if (r.commentMode == 1) {
    if (!u.comment.empty()) line += sys::SjisSafeLeft(u.comment, 16) + " ";
  } else {
    line += "Best" + (u.bestWeight >= 1 ? std::to_string(u.bestWeight) + "㌔" : std::string("なし"));
  }
  return line;
}

// The order of the fields must match the headings in RaceOutputCsvLines: 14 common fields, then
// the comment in mode 1, or senkou and the best weight otherwise. A field added here needs its
// heading in the same place.
std::vector<std::string> RunnerCsvFields(const OutputRaceSource& r, const OutputRunner& u) {
  std::vector<std::string> f{std::to_string(u.number), u.name, u.futan, Fit(u.kishu, 8),
                             u.style + SecondStyle(u.styleSub, " "),
                             OutputIndexFigure(u.sokodikara, r.shisuZumi), OutputIndexFigure(u.sue, r.shisuZumi)};
  f.push_back(r.shisuZumiPart && u.sp != 0 ? OutputIndexFigure(u.sp, true) : SpFallback(r, u, true));
  f.push_back(OutputIndexFigure(u.bestSp, r.shisuZumiPart));
  f.push_back(ProgramMark(r, u));
  f.push_back(" " + UserMark(u) + " ");
  f.push_back(u.odds.empty() ? std::string(4, ' ') : u.odds);
  f.push_back(OrZen(u.trainingRank));
  f.push_back(OrZen(u.ninki));
  if (r.commentMode == 1) {
    // Unlike the text row, the CSV takes the whole comment; JoinCsv quotes it when it holds a
    // comma or a quote.
    f.push_back(u.comment);
  } else {
    f.push_back(OutputIndexFigure(u.senkou, r.shisuZumiPart));
    f.push_back(std::to_string(u.bestWeight >= 1 ? u.bestWeight : 0));
  }
  return f;
}

// The standout text T; empty when the quinella-axis standout is not computed.
std::string StandoutText(const OutputRaceSource& r) {
  const auto& s = r.standouts;
  if (s[1] < 0) return "";
  // A grade of exactly blank, full-width blank, blank is shown as "普通" once yosouZumi is set;
  // before that it stays blank.
  const std::string grade = r.grade == " 　 " && r.yosouZumi ? std::string("普通") : r.grade;
  return " ﾀｳﾞﾘﾝ勝負度「" + grade + "」◎突出度…単勝[" + Small(s[0]) + "p],連軸[" + Small(s[1]) + "p],複軸[" +
         Small(s[2]) + "p]，○突出度…２着[" + Small(s[3]) + "p],３着[" + Small(s[4]) + "p]";
}

// Writes at most one ticket block. The user's own tickets win over the labels, and the labels
// count as present only when the first one is filled. The standout text sits on the block's
// heading, so without a block it does not appear in the text form.
void AppendTickets(const OutputRaceSource& r, std::vector<std::string>& lines) {
  const std::string t = StandoutText(r);
  if (r.userTickets) {
    lines.push_back("");
    lines.push_back("～ユーザー任意買い目～" + t);
    lines.insert(lines.end(), r.freeTickets.begin(), r.freeTickets.end());
  } else if (!r.ticketLabels[0].empty()) {
    lines.push_back("");
    lines.push_back((r.programMarks ? "～タヴリン予想～" : "～ユーザー予想～") + t);
    for (const std::string& label : r.ticketLabels)
      if (!label.empty()) lines.push_back(label);
  }
}

// --- the one-day table ---

bool HasPrediction(const std::array<std::string, 26>& row) { return row[1] != "  "; }

// Shared by both day exports, so the venue line reads the same in each; the CSV form passes it
// through CsvField.
std::string VenueLine(const OutputDayVenue& v) {
  return v.label + "競馬場　芝・" + v.turfGoing + "　ダ・" + v.dirtGoing;
}

// Full-width digits and letters made half-width, character by character.
std::string HalfWidth(const std::string& text) {
  std::string half;
  for (std::size_t i = 0; i < text.size();) {
    // At least one byte is taken, so the loop moves on even if no length is reported for a byte.
    const auto length = static_cast<std::size_t>(std::max(1, sys::SjisCharLength(text, i)));
    const std::string ch = text.substr(i, length);
    half += length == 2 ? ToHankaku(ch) : ch;
    i += length;
  }
  return half;
}

// A cell of the one-day table without its padding, in half-width digits.
std::string DayCell(const std::string& cell) { return HalfWidth(TrimBlanks(TrimRightZen(TrimBlanks(cell)))); }

// --- the balance ---

int LabelWidth(const std::string& label) {
  // The width of the first balance column follows from its heading, and the same width is then
  // used for the rows below it.
  if (label == "月" || label == "競馬場" || label == "馬券の種類") return 11;
  if (label == "騎手名" || label == "調教師名") return 12;
  return 24;
}

// text padded with blanks and cut to width bytes, never inside a character.
std::string FitLabel(const std::string& text, int width) {
  // 24 blanks are as many as the widest label column, so even an empty text is long enough to be
  // cut to width.
  const std::string padded = text + std::string(24, ' ');
  const auto w = static_cast<std::size_t>(width);
  const std::string whole = sys::SjisSafeLeft(padded, w);
  // A cut that would split a two-byte character comes back one byte short and gets a blank: six
  // full-width characters at width 11 keep five, 10 bytes, plus one blank.
  return whole.size() == w ? whole : whole + " ";
}

// Drops one character, be it one byte or two, from the front of a label cell.
std::string WithoutFirstChar(const std::string& cell) {
  if (cell.empty()) return "";
  return cell.substr(static_cast<std::size_t>(std::max(1, sys::SjisCharLength(cell, 0))));
}

const std::vector<std::string>& Row(const OutputBalanceSource& b, std::size_t r) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<std::string> kNone;
  return r < b.cells.size() ? b.cells[r] : kNone;
}

// A missing cell reads as a single blank, the same value the exports test for as an empty cell, so
// short rows need no check of their own.
std::string Cell(const std::vector<std::string>& row, std::size_t c) { return c < row.size() ? row[c] : " "; }

}  // namespace

std::string CsvField(const std::string& text) {
  // Searching by byte works here because in Shift-JIS neither a comma nor a double quote can be
  // the second byte of a character.
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The result is four characters in every case, which the text columns rely on. Zero counts as no
// figure. The number is set right in three places and the point goes before the last: 85 becomes "
// 85" and then " 8.5".
std::string OutputIndexFigure(std::int32_t value, bool ready) {
  if (!ready || value == 0) return "----";
  std::string digits = std::to_string(value);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), ' ');
  digits = digits.substr(digits.size() - 3);
  return digits.substr(0, 2) + "." + digits.substr(2);
}

std::string BalanceCellNumber(const std::string& cell) {
  std::string number;
  for (std::size_t i = 0; i < cell.size();) {
    const int length = std::max(1, sys::SjisCharLength(cell, i));
    // Compared character by character, so "円" matches only as a whole character. "85.3%" gives
    // "85.3", and a cell without either unit is read to its end.
    const std::string ch = cell.substr(i, static_cast<std::size_t>(length));
    if (ch == "円" || ch == "%") break;
    if (ch != " " && ch != ",") number += ch;
    i += static_cast<std::size_t>(length);
  }
  return number;
}

std::vector<std::string> OutputClosingLines() {
  return {"", "※このデータは個人で楽しむためのものです。商用の利用、ホームページなどへの転載はご遠慮ください。",
          "Tavrin -Tavrin of Nalve-"};
}

std::vector<std::string> OutputPrintedLines(const std::vector<std::string>& lines) {
  std::vector<std::string> printed{""};
  for (const std::string& line : lines) printed.push_back(kZenSpace + line);
  return printed;
}

std::vector<std::string> RaceOutputLines(const OutputRaceSource& race) {
  std::vector<std::string> lines{TitleLine(race), "",
                                 "番 馬名　　　　　　　重量 騎手　脚質 底力指 末脚指 SP指数 SPﾍﾞｽﾄ 予想 ﾕｰｻﾞ ｵｯｽﾞ 調教 人気 コメント"};
  for (const OutputRunner& u : race.runners) lines.push_back(RunnerLine(race, u));
  AppendTickets(race, lines);
  const auto closing = OutputClosingLines();
  lines.insert(lines.end(), closing.begin(), closing.end());
  return lines;
}

std::vector<std::string> RaceOutputCsvLines(const OutputRaceSource& race) {
  std::vector<std::string> lines{CsvField(TitleLine(race)), ""};
  lines.push_back(race.commentMode == 1
                      ? "番,馬名,重量,騎手,脚質,底力指数,末脚指数,SP指数,SPﾍﾞｽﾄ,ﾀｳﾞﾘﾝ,ﾕｰｻﾞｰ,単ｵｯｽﾞ,調教,人気,コメント"
                      : "番,馬名,重量,騎手,脚質,底力指数,末脚指数,SP指数,SPﾍﾞｽﾄ,ﾀｳﾞﾘﾝ,ﾕｰｻﾞｰ,単ｵｯｽﾞ,調教,人気,先行指数,Best体重");
  for (const OutputRunner& u : race.runners) lines.push_back(JoinCsv(RunnerCsvFields(race, u)));
  // The same test as in StandoutText, so the text is not empty here. The CSV form carries this
  // line but not the tickets.
  if (race.standouts[1] >= 0) {
    std::string t = StandoutText(race);
    // The half-width commas after "p]" become full-width, so they alone no longer make CsvField
    // quote the line. The search may resume at the same place because the replaced text does not
    // match again.
    for (std::size_t at = t.find("p],"); at != std::string::npos; at = t.find("p],", at)) t.replace(at, 3, "p]，");
    lines.push_back("");
    lines.push_back(CsvField(t));
  }
  const auto closing = OutputClosingLines();
  lines.insert(lines.end(), closing.begin(), closing.end());
  return lines;
}

std::vector<std::string> DayOutputLines(const OutputDaySource& day) {
  std::vector<std::string> lines{day.dateLabel + "「タヴリン予想」"};
  for (const OutputDayVenue& v : day.venues) {
    if (v.label.empty()) continue;
    lines.push_back("");
    lines.push_back(VenueLine(v));
    std::string header = "レース　　 ◎  ○ ▲ △ △ × × × 注 注 注 注 注 注 注 注 注 注 ";
    for (std::size_t i = 0; i < v.headings.size(); ++i) header += (i ? " " : "") + v.headings[i];
    lines.push_back(header);
    for (const auto& row : v.rows) {
      // Two blanks in the first mark cell mean the race has no prediction, and its row is left
      // out.
      if (!HasPrediction(row)) continue;
      std::string line = row[0] + row[1];
      // Cells 1 to 18 stand under the 18 mark headings. An empty cell is one blank and is widened
      // to three, the most a filled cell takes.
      for (int c = 2; c <= 18; ++c) line += row[c] == " " ? std::string(3, ' ') : row[c].substr(0, 3);
      line += row[19] + row[20] + row[21] + "  " + row[22] + "  " + row[23] + " " + row[24] + " " + row[25] + " ";
      lines.push_back(line);
    }
  }
  lines.push_back("");
  lines.push_back("※馬番号の左側に「?」が付いている馬は、評価が出来なかった馬（初出走馬・外国馬など）です。");
  lines.push_back("※参考買い目は、◎から○▲△×への流しです。荒れそうなときは、注(ﾁ)？まで流し。あくまでも参考です。");
  const auto closing = OutputClosingLines();
  lines.insert(lines.end(), closing.begin(), closing.end());
  return lines;
}

std::vector<std::string> DayOutputCsvLines(const OutputDaySource& day) {
  std::vector<std::string> lines{CsvField(day.dateLabel + "「タヴリン予想」")};
  for (const OutputDayVenue& v : day.venues) {
    if (v.label.empty()) continue;
    lines.push_back("");
    lines.push_back(CsvField(VenueLine(v)));
    std::string header = "レース,◎,○,▲,△,△,×,×,×,注,注,注,注,注,注,注,注,注,注";
    for (const std::string& heading : v.headings) header += "," + CsvField(heading);
    lines.push_back(header);
    for (const auto& row : v.rows) {
      if (!HasPrediction(row)) continue;
      // The number is cut from bytes 3 to 4 of the first mark cell but from bytes 2 to 3 of the
      // others. What precedes it is lost: "?12" in a later cell gives "12".
      std::vector<std::string> f{DayCell(row[0]), DayCell(BytesOf(row[1], 3, 4))};
      for (int c = 2; c <= 18; ++c) f.push_back(row[c] == " " ? std::string() : DayCell(BytesOf(row[c], 2, 3)));
      for (int c = 19; c <= 25; ++c) f.push_back(DayCell(row[c]));
      lines.push_back(JoinCsv(f));
    }
  }
  const auto closing = OutputClosingLines();
  lines.insert(lines.end(), closing.begin(), closing.end());
  return lines;
}

std::vector<std::string> BalanceOutputLines(const OutputBalanceSource& b, bool amountsAsIs) {
  // Row 0 holds the headings, and the first character of its first cell is not part of the label.
  // Without any cells the label is empty and the width 24.
  const std::string label = WithoutFirstChar(Cell(Row(b, 0), 0));
  const int width = LabelWidth(label);
  std::vector<std::string> lines{BytesOf(b.yearItem, 2, 7) + " " + b.koumokuItem + b.koushinLabel, "",
                                 FitLabel(label, width) + " 購入金額  払戻金額  回収率  購入Ｒ 的中Ｒ 的中率"};
  // The rows end at the first one whose leading cell is blank or missing; rows after it are not
  // written.
  for (std::size_t r = 1; r < b.cells.size() && Cell(b.cells[r], 0) != " "; ++r) {
    const auto& row = b.cells[r];
    std::string line = FitLabel(WithoutFirstChar(Cell(row, 0)), width);
    for (std::size_t c = 1; c <= 2; ++c) {
      const std::string cell = Cell(row, c);
      line += cell == " " ? std::string(10, ' ') : !amountsAsIs ? std::string("     ???円") : BytesOf(cell, 3, 12);
    }
    // In this and the next three columns the number of blanks equals the number of bytes cut, 7,
    // 8, 7 and 7, so an empty cell keeps the later columns in place. A changed range needs a
    // changed blank count.
    line += Cell(row, 3) == " " ? std::string(7, ' ') : BytesOf(Cell(row, 3), 4, 10);
    line += Cell(row, 4) == " " ? std::string(8, ' ') : BytesOf(Cell(row, 4), 1, 8);
    line += Cell(row, 5) == " " ? std::string(7, ' ') : BytesOf(Cell(row, 5), 2, 8);
    line += Cell(row, 6) == " " ? std::string(7, ' ') : BytesOf(Cell(row, 6), 4, 10);
    lines.push_back(line);
  }
  const auto closing = OutputClosingLines();
  lines.insert(lines.end(), closing.begin(), closing.end());
  return lines;
}

std::vector<std::string> BalanceOutputCsvLines(const OutputBalanceSource& b, bool amountsAsIs) {
  const std::string label = WithoutFirstChar(Cell(Row(b, 0), 0));
  std::vector<std::string> lines{CsvField(BytesOf(b.yearItem, 2, 7) + " " + b.koumokuItem), "",
                                 CsvField(label) + ",購入金額,払戻金額,回収率,購入Ｒ,的中Ｒ,的中率"};
  for (std::size_t r = 1; r < b.cells.size() && Cell(b.cells[r], 0) != " "; ++r) {
    const auto& row = b.cells[r];
    std::string line = CsvField(WithoutFirstChar(Cell(row, 0))) + ",";
    // Cells 1 to 5 each bring their own trailing comma and cell 6 is added after the loop without
    // one. BalanceCellNumber removes the thousands separators, so an amount stays within one
    // field.
    for (std::size_t c = 1; c <= 5; ++c) {
      const std::string cell = Cell(row, c);
      if (cell == " ")
        line += " ,";
      else if (c <= 2 && !amountsAsIs)
        line += "???,";
      else
        line += BalanceCellNumber(cell) + ",";
    }
    line += Cell(row, 6) == " " ? std::string("\" \"") : BalanceCellNumber(Cell(row, 6));
    lines.push_back(line);
  }
  const auto closing = OutputClosingLines();
  lines.insert(lines.end(), closing.begin(), closing.end());
  return lines;
}

}  // namespace tavrin
