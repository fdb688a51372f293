/*
 * Builds a fixed-length record in memory: the constructor lays down defaults from the type's
 * layout, and the setters overwrite single fields through Write. An unknown type or a refused
 * setter clears ok_ for good; later setters may still write, but Build then returns an empty
 * string.
 */
#include "store/record_builder.h"

#include "sys/text.h"

namespace tavrin {

RecordBuilder::RecordBuilder(std::string_view type, char dataKubun)
    : layout_(FindRecordLayout(type)) {
  if (!layout_) {
    ok_ = false;
    return;
  }
  rec_.assign(static_cast<std::size_t>(layout_->length), ' ');
  for (const FieldEntry& entry : layout_->fields) {
    for (int i = 1; i <= entry.count; ++i) {
      for (int j = 1; j <= entry.innerCount; ++j) {
        const Field f = entry.At(i, j);
        if (f.kind == FieldKind::kDigits) Write(f, "", "0");
        if (f.kind == FieldKind::kZenText) Write(f, "", "　");
      }
    }
  }
  // Written after the loop, so that no field default can overwrite the head.
  Write(Head::RecordSpec, type, " ");
  Write(Head::DataKubun, std::string_view(&dataKubun, 1), " ");
  Write(Head::MakeDate, "", "0");
  rec_[rec_.size() - 2] = '\r';
  rec_[rec_.size() - 1] = '\n';
}

RecordBuilder& RecordBuilder::Set(Field f, std::int64_t value) {
  if (!Writable(f)) return *this;
  const bool negative = value < 0;
  // Digits of the magnitude, built from the last; safe for the lowest value.
  std::string digits;
  do {
    const std::int64_t digit = value % 10;
    // The remainder takes the sign of value, so each digit is negated rather than the whole
    // number, whose lowest value has no positive counterpart.
    digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
    value /= 10;
  } while (value != 0);
  // The sign costs one byte: -25 in width 4 leaves room for 3 digits and gives "-025", while -1000
  // fails.
  const std::size_t room = static_cast<std::size_t>(f.width) - (negative ? 1 : 0);
  if (digits.size() > room) {
    ok_ = false;
    return *this;
  }
  std::string text = negative ? "-" : "";
  text.append(room - digits.size(), '0');
  text += digits;
  Write(f, text, " ");
  return *this;
}

RecordBuilder& RecordBuilder::Set(Field f, std::string_view text) {
  if (Writable(f)) Write(f, sys::SjisSafeLeft(text, static_cast<std::size_t>(f.width)), " ");
  return *this;
}

RecordBuilder& RecordBuilder::SetZen(Field f, std::string_view text) {
  if (Writable(f)) Write(f, sys::SjisSafeLeft(text, static_cast<std::size_t>(f.width)), "　");
  return *this;
}

std::string RecordBuilder::Build() const { return ok_ ? rec_ : std::string(); }

// Every setter asks this before Write, which checks no bounds itself. An unknown type has no
// layout and is refused here.
bool RecordBuilder::Writable(Field f) {
  // The CR LF at the end belongs to no field.
  if (layout_ && f.pos >= 1 && f.width >= 1 && f.width <= layout_->length - 2 - (f.pos - 1)) {
    return true;
  }
  ok_ = false;
  return false;
}

void RecordBuilder::Write(Field f, std::string_view text, std::string_view pad) {
  // REQUIRES: text fits the field.
  const std::size_t width = static_cast<std::size_t>(f.width);
  std::string field(text);
  while (field.size() + pad.size() <= width) field += pad;
  // Takes what pad could not fill: a two-byte pad in an empty field of width 5 fits twice, then
  // one blank follows. A text longer than the field would make this subtraction wrap.
  field.append(width - field.size(), ' ');
  rec_.replace(static_cast<std::size_t>(f.pos) - 1, width, field);
}

}  // namespace tavrin
