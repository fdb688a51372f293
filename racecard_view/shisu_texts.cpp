/*
 * Builds the short texts of the index page from stored integers, marks and weight strings, without
 * drawing anything. Figures are kept in tenths and padded to a fixed width, so they line up in
 * their labels.
 */
#include "racecard_view/shisu_texts.h"

#include <cstdio>

#include "core/text_routines.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

bool IsRow(int u) { return u >= 1 && u <= kMaxCardRows; }

std::string RightAligned3(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", value);
  return text;
}

// The decoration of "◎" by the prediction's confidence.
std::string HonmeiDecoration() {
  switch (Shinraido) {
    case 30: return "--";
    case 80:
    case 85: return "++";
    case 90:
    case 95: return "**";
    default: return "  ";
  }
}

}  // namespace

SplitFigure SplitFigureText(int value) {
  const std::string text = RightAligned3(value);
  // The last character is the tenth, whatever the length: 5 becomes two blanks and "5", 1234
  // becomes "123" and "4".
  return {text.substr(0, text.size() - 1), text.substr(text.size() - 1)};
}

std::string OneDecimalText(int value) {
  if (value == 0) return "---";
  const SplitFigure figure = SplitFigureText(value);
  return figure.whole + "." + figure.tenth;
}

std::string WholePointsText(int value) {
  if (value == 0) return "--";
  // Only an exact 0 shows dashes; a 4 rounds down to " 0". The leading blank guarantees two
  // characters to cut from.
  const std::string text = " " + std::to_string((value + 5) / 10);
  return text.substr(text.size() - 2);
}

ProgramMark ProgramMarkText(int u) {
  if (!IsRow(u)) return {};
  std::string mark = ShirushiArr[u];
  std::string decoration = mark == "◎" ? HonmeiDecoration() : "  ";
  if (mark.empty()) mark = "  ";
  // Comes last so that a scratched runner loses both its mark and the confidence signs.
  if (IjouArr[u] > 0) {
    mark = "消";
    decoration = "  ";
  }
  // One half of the decoration goes on each side: "++" gives "+◎+".
  return {decoration.substr(0, 1) + mark + decoration.substr(1, 1), mark == "注" || mark == "消"};
}

DogaishiLines DogaishiLineTexts(int c) {
  DogaishiLines lines;
  if (c < 1 || c > kMaxNominees) return lines;
  for (int n = 1; n <= kGosouRuns; ++n) {
    // A run that is not disregarded leaves a blank, so each digit keeps its place.
    const char digit = DogaishiFlags[c][n] != 0 ? static_cast<char>('0' + n) : ' ';
    (n <= 3 ? lines.first : lines.second) += digit;
  }
  return lines;
}

std::string GraphWeightChangeText(int u) {
  if (!IsRow(u) || BataijuuArr[u].empty()) return {};
  const std::string& weight = BataijuuArr[u];
  // The change is the three bytes after the first four of the weight string; a shorter string
  // gives an empty change.
  const std::string change = weight.size() > 4 ? weight.substr(4, 3) : std::string();
  if (change == "---")
    return KankakuTsukiArr[u] == 0 && ChuuShuuArr[u] == 0 ? "初出走" : change + "㌔";
  if (change.size() == 3 && (change[0] == '+' || change[0] == '-'))
    return (change[0] == '+' ? "＋" : "－") + change.substr(1) + "㌔";
  for (const char* sign : {"＋", "－", "±"}) {
    // Cutting at 2 relies on a sign of two bytes, which leaves one byte for the digit to be
    // widened.
    if (change.starts_with(sign)) return sign + ToZenkaku(change.substr(2)) + "㌔";
  }
  return change + "㌔";
}

}  // namespace tavrin
