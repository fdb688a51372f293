/*
 * Turns a stored ticket into the text shown to the user. FormatKaimeText parses it, sends
 * formations to FormationText, which handles line breaks and the display mode, and everything else
 * to Body, which hands boxes and wheels on to their own functions. An empty result from Body means
 * the method has no text form, and the stored bytes are shown instead. Line widths are measured in
 * bytes, so they match the screen only where a full-width character takes two bytes and a
 * half-width one takes one.
 */
#include <string>

#include "core/text_routines.h"
#include "prediction/kaime_parse.h"
#include "prediction/kaime_string.h"
#include "racecard/race_card_state.h"

namespace tavrin {

namespace {

constexpr size_t kLineBytes = 78;

// A number in display texts: full-width below 10.
std::string Num(std::int64_t n) { return ZenkakuBelow10(static_cast<std::int32_t>(n)); }

std::string List(const std::vector<std::int32_t>& numbers) {
  std::string text;
  for (std::int32_t n : numbers) text += (text.empty() ? "" : ",") + Num(n);
  return text;
}

std::string OpenCardName(std::int32_t n) {
  // Row 0 is no runner, and a number beyond the array gives an empty name instead of a read past
  // its end.
  return n >= 1 && n < static_cast<std::int32_t>(UmaNameArr.size()) ? UmaNameArr[n] : std::string();
}

bool Fits(const std::string& text) { return text.size() <= kLineBytes; }

std::string Padded(std::string text, size_t width) {
  // Only ever widens; a text already longer than width is kept whole.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string FormationText(const KaimeParts& p, std::uint8_t mode) {
  const std::string points = std::to_string(KaimePoints(p));
  const bool wide = p.bet == KaimeBet::kWide || KaimeThreeNumbers(p.bet);
  // Lines a broken row up under "[１着]": the label takes 6 bytes for these bets and 4 for the
  // others, and ":ﾌｫｰﾒｰｼｮﾝ" adds 9, giving 15 or 13.
  const std::string indent(wide ? 15 : 13, ' ');
  const std::string head = KaimeLabel(p.bet) + ":ﾌｫｰﾒｰｼｮﾝ[１着]" + List(p.columns[0]);
  std::string c2 = "[２着]" + List(p.columns[1]);
  const std::string tag = "[" + points + "点]";
  if (!KaimeThreeNumbers(p.bet)) {
    if (mode == 2) {
      if (Fits(head + c2 + tag)) return head + c2 + tag;
      // In mode 2 the points tag fills the indent of the last line, so it costs no extra width
      // there; the other modes put it after the last column.
      return head + "//" + Padded(tag, p.bet == KaimeBet::kWide ? 15 : 13) + c2;
    }
    c2 += " " + tag;
    return Fits(head + c2) ? head + c2 : head + "//" + indent + c2;
  }
  std::string c3 = "[３着]" + List(p.columns[2]);
  if (mode == 2) {
    const std::string tag15 = Padded(tag, 15);
    // The layouts are tried from one line to three, and the first that fits is taken. Moving only
    // the third column down is preferred to moving both.
    if (Fits(head + c2 + c3 + tag)) return head + c2 + c3 + tag;
    if (Fits(head + c2)) return head + c2 + "//" + tag15 + c3;
    if ((c2 + c3).size() <= 63) return head + "//" + tag15 + c2 + c3;
    return head + "//" + indent + c2 + "//" + tag15 + c3;
  }
  // Added before the width tests below, so that they count the tag as part of the last line.
  c3 += " " + tag;
  if (Fits(head + c2 + c3)) return head + c2 + c3;
  if (Fits(head + c2)) return head + c2 + "//" + indent + c3;
  // 63 is what the 78 bytes of a line leave after the indent of 15.
  if ((c2 + c3).size() <= 63) return head + "//" + indent + c2 + c3;
  return head + "//" + indent + c2 + "//" + indent + c3;
}

std::string BoxText(const KaimeParts& p) {
  const std::int64_t n = static_cast<std::int64_t>(p.numbers.size());
  const std::string text = "ボックス" + List(p.numbers) + "[";
  if (p.bet == KaimeBet::kWakuren) return text + Num(n * (n - 1) / 2) + "点]";
  // An exacta box counts both orders of each pair, so 5 horses show 20 points, twice a quinella
  // box.
  if (p.bet == KaimeBet::kUmatan) return text + Num(n) + "頭" + Num(n * (n - 1)) + "点(表＆裏)]";
  return text + Num(n) + "頭" + Num(KaimePoints(p)) + "点]";
}

std::string WheelText(const KaimeParts& p) {
  const std::string& m = p.method;
  const std::string partners = List(p.numbers) + "へ";
  const std::string points = "[" + Num(KaimePoints(p)) + "点]";
  // An exacta multi wheel buys each pair both ways: its points are told,
  // as with every other wheel whose points are not its partner count.
  if (m == kKaimeMulti) return Num(p.axis1) + "[ﾏﾙﾁ流し]" + partners + points;
  if (m == kKaimeM2) return Num(p.axis1) + "," + Num(p.axis2) + "[ﾏﾙﾁ流し]" + partners + points;
  if (m == kKaimeF1) return Num(p.axis1) + "流し" + partners + points;
  if (m == kKaimeT1) return Num(p.axis1) + "[１着流し]" + partners + points;
  if (m == kKaimeT2) return Num(p.axis1) + "[２着流し]" + partners + points;
  if (m == kKaimeM1) return Num(p.axis1) + "[ﾏﾙﾁ流し]" + partners + points;
  // "流"
  if (p.bet == KaimeBet::kUmatan) return Num(p.axis1) + "[" + p.place + "着流し]" + partners;
  if (p.bet == KaimeBet::kSanrenpuku) return Num(p.axis1) + "," + Num(p.axis2) + "流し" + partners;
  if (p.bet == KaimeBet::kSanrentan) return Num(p.axis1) + "," + Num(p.axis2) + "[１･２着流し]" + partners;
  return Num(p.axis1) + "流し" + partners;
}

std::string Body(const KaimeParts& p, const KaimeHorseName& name) {
  const std::string& m = p.method;
  if (p.bet == KaimeBet::kTansho || p.bet == KaimeBet::kFukusho)
    return Num(p.axis1) + NormalizeName(name ? name(p.axis1) : OpenCardName(p.axis1));
  if (m == kKaimeFutsuu) {
    if (p.numbers.size() == 2) return Num(p.numbers[0]) + "－" + Num(p.numbers[1]);
    // Any size but two is read as three numbers, so the parts must hold at least three here.
    return Num(p.numbers[0]) + "-" + Num(p.numbers[1]) + "-" + Num(p.numbers[2]);
  }
  if (m == kKaimeBox) return BoxText(p);
  if (m == kKaimeNagashi || m == kKaimeMulti || m == kKaimeF1 || m == kKaimeT1 || m == kKaimeT2 || m == kKaimeM1 ||
      m == kKaimeM2)
    return WheelText(p);
  return {};
}

}  // namespace

std::string FormatKaimeText(const std::string& kaime, std::uint8_t mode, const KaimeHorseName& name) {
  const std::optional<KaimeParts> parts = ParseKaime(kaime);
  if (!parts) {
    const KaimeBet bet = KaimeBetOf(kaime);
    // A recognised bet type means the text has its six leading bytes, so substr(6) can't throw; an
    // unknown one is shown unchanged.
    return bet == KaimeBet::kNone ? kaime : KaimeLabel(bet) + ":" + kaime.substr(6);
  }
  if (parts->method == kKaimeFormation) return FormationText(*parts, mode);
  const std::string body = Body(*parts, name);
  return KaimeLabel(parts->bet) + ":" + (body.empty() ? kaime.substr(6) : body);
}

}  // namespace tavrin
