/*
 * Asks for a lower and an upper custom bound of one combo pair and shows the answer on the two
 * combos. AskBunsekiRange opens the dialog, turns the texts into tenths, stores them under the
 * panel's number and lets ShowSide relabel or reset the combos. A stored 0 means an open side, so
 * text without a leading number leaves that side open.
 */
#include "analysis/bunseki_range.h"

#include <cmath>

#include "analysis/bunseki_dialogs.h"
#include "analysis/bunseki_items.h"
#include "analysis/bunseki_state.h"
#include "core/main_form.h"
#include "core/message_windows.h"

namespace tavrin {
namespace {

struct RangeUse {
  const char* caption;
  const char* unit;
  BPerPanel<std::int32_t>* low;
  BPerPanel<std::int32_t>* high;
};

RangeUse UseOf(BRangePair pair) {
  switch (pair) {
    case BRangePair::kKinryou: return {"負担重量の入力", "㌔", &BKinryouLow, &BKinryouHigh};
    case BRangePair::kTaijuu: return {"馬体重の入力", "㌔", &BTaijuuLow, &BTaijuuHigh};
    case BRangePair::kOdds: break;
  }
  return {"単勝オッズの入力", "倍", &BOddsLow, &BOddsHigh};
}

// Shows bound on combo's last item, or "全て" without one.
void ShowSide(ui::TComboBox& combo, std::int32_t bound, const std::string& text, const char* unit) {
  // The last item is the custom one and the neutral item stands before it, so the combo needs at
  // least two items.
  const int last = combo.Items.Count() - 1;
  if (bound != 0) {
    combo.Items.Set(last, text + unit);
    combo.SetItemIndex(last);
    combo.Color = kBSetColor;
  } else {
    combo.SetItemIndex(last - 1);
    combo.Color = kBNeutralColor;
  }
}

}  // namespace

std::int32_t BunsekiBoundTenths(const std::string& text) {
  size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  double value = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true) value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10, digits = true)
      value += (text[i] - '0') * scale;
  }
  // Values over 1e8 are refused because ten times the value must still fit in 32 bits.
  if (!digits || value > 1e8) return 0;
  // The 0.5 makes up for binary fractions that land just under a tenth: 55.5 gives 555.5, cut to
  // 555.
  return static_cast<std::int32_t>(std::trunc((negative ? -value : value) * 10 + 0.5));
}

void AskBunsekiRange(TBunsekiPanel& p, BRangePair pair) {
  const RangeUse use = UseOf(pair);
  ui::TComboBox& lower = BRangeLower(p, pair);
  ui::TComboBox& upper = BRangeUpper(p, pair);
  std::optional<std::pair<std::string, std::string>> entered;
  // With no dialog handler set, entered stays empty and the cancel path runs.
  if (BunsekiDialogs.ShowOmosaForm) entered = BunsekiDialogs.ShowOmosaForm(use.caption, use.unit, lower);
  DialogResult = entered ? 1 : 2;
  if (MainForm) MainForm->Repaint();
  if (entered) {
    const auto panel = static_cast<size_t>(p.Panel);
    (*use.low)[panel] = BunsekiBoundTenths(entered->first);
    (*use.high)[panel] = BunsekiBoundTenths(entered->second);
    ShowSide(lower, (*use.low)[panel], entered->first, use.unit);
    ShowSide(upper, (*use.high)[panel], entered->second, use.unit);
    BSelectSkip = true;
  } else {
    // Cancelling keeps the stored bounds; they stop counting because both combos leave the custom
    // item.
    for (ui::TComboBox* combo : {&lower, &upper}) {
      combo->SetItemIndex(combo->Items.Count() - 2);
      combo->Color = kBNeutralColor;
    }
  }
  lower.Repaint();
  upper.Repaint();
}

}  // namespace tavrin
