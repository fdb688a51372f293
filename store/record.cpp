/*
 * Cuts fields out of a record by 1-based position and width. The other readers go through
 * FieldText, so its bounds check covers them too.
 */
#include "store/record.h"

#include "core/text_routines.h"

namespace tavrin {

std::string_view FieldText(std::string_view rec, Field f) {
  if (f.pos < 1 || f.width < 1) return {};
  const std::size_t offset = static_cast<std::size_t>(f.pos) - 1;
  const std::size_t width = static_cast<std::size_t>(f.width);
  // The first test keeps the subtraction from wrapping; pos 12, width 8 needs at least 19 bytes.
  if (offset > rec.size() || width > rec.size() - offset) return {};
  return rec.substr(offset, width);
}

std::string FieldTrim(std::string_view rec, Field f) {
  std::string text(FieldText(rec, f));
  // Blanks and full-width spaces may alternate at the end of a field.
  for (;;) {
    const std::size_t before = text.size();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Removing full-width spaces can uncover more blanks, so rounds repeat until one leaves the
    // length unchanged.
    text = TrimRightZen(text);
    if (text.size() == before) return text;
  }
}

std::int32_t FieldInt(std::string_view rec, Field f) {
  return ValInt(FieldText(rec, f));
}

std::string_view RecordType(std::string_view rec) { return FieldText(rec, Head::RecordSpec); }

char DataKind(std::string_view rec) {
  const std::string_view kind = FieldText(rec, Head::DataKubun);
  return kind.empty() ? '\0' : kind[0];
}

std::string_view MakeDate(std::string_view rec) { return FieldText(rec, Head::MakeDate); }

}  // namespace tavrin
