// The places of fields in the data service's fixed-length records, as its
// published layouts give them: 1-based byte positions and byte widths
// (byte offset = position - 1). Every record ends with CR LF, which its
// length counts. The layouts of the record types are in layouts_*.h; readers
// (record.h), the record builder and the feed generator take every position
// from there.
#pragma once

#include <string_view>

namespace tavrin {

// What a field holds. A field without a value holds blanks for text, "　"
// for full-width text, and "0"s or blanks for digits: the service leaves
// unused odds and vote slots, entries past the field and a body weight before
// weighing blank. A blank number field is no value, never broken data.
enum class FieldKind { kDigits, kText, kZenText };

struct Field {
  int pos;    // 1-based position of the first byte
  int width;  // bytes
  FieldKind kind;
};

// A field repeated count times: element i (1-based) starts at
// pos + (i - 1) * stride.
struct RepeatedField {
  int pos;
  int width;
  int count;
  int stride;
  FieldKind kind;

  // Element i; outside 1..count a field of width 0, which every reader
  // rejects.
  constexpr Field At(int i) const {
    if (i < 1 || i > count) return {0, 0, kind};
    return {pos + (i - 1) * stride, width, kind};
  }
  // All elements as one field. REQUIRES: stride == width.
  constexpr Field Span() const { return {pos, count * width, kind}; }
};

// A repeat inside each element of a repeat: element (i, j) starts at
// pos + (i - 1) * stride + (j - 1) * innerStride.
struct RepeatedField2 {
  int pos;
  int width;
  int count;
  int stride;
  int innerCount;
  int innerStride;
  FieldKind kind;

  // Element (i, j); a field of width 0 when either index is out of range.
  constexpr Field At(int i, int j) const {
    if (i < 1 || i > count || j < 1 || j > innerCount) return {0, 0, kind};
    return {pos + (i - 1) * stride + (j - 1) * innerStride, width, kind};
  }
};

// One field of a record type's table (kFields of each layout), under the
// name the published layout gives it: "[]" stands for the index of the
// repeat, "*" for any part of a name (a field that spans several published
// fields). A single field has count 1, a single repeat innerCount 1.
struct FieldEntry {
  std::string_view path;
  int pos;
  int width;
  int count;
  int stride;
  int innerCount;
  int innerStride;
  FieldKind kind;

  constexpr FieldEntry(std::string_view p, Field f)
      : path(p), pos(f.pos), width(f.width), count(1), stride(0), innerCount(1),
        innerStride(0), kind(f.kind) {}
  constexpr FieldEntry(std::string_view p, RepeatedField f)
      : path(p), pos(f.pos), width(f.width), count(f.count), stride(f.stride), innerCount(1),
        innerStride(0), kind(f.kind) {}
  constexpr FieldEntry(std::string_view p, RepeatedField2 f)
      : path(p), pos(f.pos), width(f.width), count(f.count), stride(f.stride),
        innerCount(f.innerCount), innerStride(f.innerStride), kind(f.kind) {}

  // Element (i, j) as RepeatedField2::At gives it.
  constexpr Field At(int i, int j) const {
    return RepeatedField2{pos, width, count, stride, innerCount, innerStride, kind}.At(i, j);
  }
};

// The header every record starts with. Race-related records carry the race
// key (date 8, racecourse 2, meeting 2, day 2, race number 2) at 12-27.
namespace Head {
inline constexpr Field RecordSpec{1, 2, FieldKind::kText};  // record type, "RA", "SE" ...
inline constexpr Field DataKubun{3, 1, FieldKind::kText};   // data kind; "0" = deleted
inline constexpr Field MakeDate{4, 8, FieldKind::kDigits};  // creation date yyyymmdd
}  // namespace Head

}  // namespace tavrin
