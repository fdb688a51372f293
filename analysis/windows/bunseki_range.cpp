/*
 * Asks for a typed lower and upper bound and puts them into the panel's globals and its pair of
 * combos. UseOf, BRangeLower and BRangeUpper translate the pair into texts, globals and controls,
 * so AskBunsekiRange treats weights and odds alike. In each of these combos the last item carries
 * the typed bound and the one before it means no bound; the index arithmetic depends on that
 * order. The Select handlers move both combos to the last item before they call in here.
 */
#include "analysis/windows/bunseki_range.h"

#include <algorithm>

#include "analysis/windows/bunseki_dialogs.h"
#include "analysis/windows/bunseki_forms.h"
#include "analysis/bunseki_inputs.h"
#include "analysis/bunseki_items.h"
#include "analysis/bunseki_state.h"
#include "core/main_form.h"
#include "core/message_windows.h"

namespace tavrin {
namespace {

struct RangeUse {
  const char* caption;
  const char* unit;
  // These point to the globals of all panels; the caller picks the slot by panel number.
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
  const int last = combo.Items.Count() - 1;
  // The number decides, not the text, so an entry that counts as no bound is not shown. Entering
  // 480 and leaving the other edit empty shows 480㌔ on one side and the white no-bound item on the
  // other.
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

ui::TComboBox& BRangeLower(TBunsekiPanel& p, BRangePair pair) {
  switch (pair) {
    case BRangePair::kKinryou: return p.BKinryouBoxA;
    case BRangePair::kTaijuu: return p.BTaijuuBoxA;
    case BRangePair::kOdds: break;
  }
  return p.BOddsBoxA;
}

ui::TComboBox& BRangeUpper(TBunsekiPanel& p, BRangePair pair) {
  switch (pair) {
    case BRangePair::kKinryou: return p.BKinryouBoxB;
    case BRangePair::kTaijuu: return p.BTaijuuBoxB;
    case BRangePair::kOdds: break;
  }
  return p.BOddsBoxB;
}

void AskBunsekiRange(TBunsekiPanel& p, BRangePair pair) {
  const RangeUse use = UseOf(pair);
  ui::TComboBox& lower = BRangeLower(p, pair);
  ui::TComboBox& upper = BRangeUpper(p, pair);
  std::optional<std::pair<std::string, std::string>> entered;
  // A dialog function installed in BunsekiDialogs takes precedence over the built-in form.
  entered = BunsekiDialogs.ShowOmosaForm ? BunsekiDialogs.ShowOmosaForm(use.caption, use.unit, lower)
                                         : ShowBOmosaForm(use.caption, use.unit, lower);
  DialogResult = entered ? 1 : 2;
  if (MainForm) MainForm->Repaint();
  if (entered) {
    const auto panel = static_cast<size_t>(p.Panel);
    // A bound below 1 is none, as an empty edit.
    (*use.low)[panel] = std::max(BunsekiBoundTenths(entered->first), 0);
    (*use.high)[panel] = std::max(BunsekiBoundTenths(entered->second), 0);
    ShowSide(lower, (*use.low)[panel], entered->first, use.unit);
    ShowSide(upper, (*use.high)[panel], entered->second, use.unit);
    // A combo may still stand on the custom item, which the close-up run would otherwise take as a
    // request for another dialog.
    BSelectSkip = true;
  } else {
    for (ui::TComboBox* combo : {&lower, &upper}) {
      // Count minus 2 is the item before the custom one: in a list of 12 items, index 10.
      combo->SetItemIndex(combo->Items.Count() - 2);
      combo->Color = kBNeutralColor;
    }
  }
  // ShowSide and the cancel branch only assign the colours, so both combos are repainted here.
  lower.Repaint();
  upper.Repaint();
}

}  // namespace tavrin
