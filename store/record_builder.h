// Building records of the data service from named fields, for tests and the
// feed generator. A new builder holds a record of its type's length in which
// every defined field is empty as the service leaves it (digits "0", text
// blanks, full-width text "　"), bytes no field covers are blanks, the type
// stands at 1-2, the data kind at 3 ("1" unless given), the creation date
// "00000000" at 4-11 and CR LF at the end. The setters write one field each,
// mirroring the readers of record.h; a failed setter makes Build fail:
//
//   RecordBuilder b("RA");
//   b.Set(RA::Kyori, 1600).Set(RA::RaceKey, "2026121305050811").SetZen(RA::Hondai, "有馬記念");
//   std::string rec = b.Build();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/record_layout.h"
#include "store/record_layouts.h"

namespace tavrin {

class RecordBuilder {
 public:
  explicit RecordBuilder(std::string_view type, char dataKubun = '1');

  // The number right-aligned and filled with "0" to the field's width; a
  // negative number gets "-" in its first byte.
  RecordBuilder& Set(Field f, std::int64_t value);
  // The text left-aligned and padded with blanks; a longer text is cut to
  // the width without splitting a double-byte character.
  RecordBuilder& Set(Field f, std::string_view text);
  // As Set, padded with full-width spaces (a blank fills an odd last byte).
  RecordBuilder& SetZen(Field f, std::string_view text);

  // The record, exactly the type's length. Empty when the type is unknown,
  // a field lay outside the record's data bytes, or a number did not fit.
  std::string Build() const;

 private:
  // False, and the build failed, when f is not inside the data bytes.
  bool Writable(Field f);
  // Text left-aligned in f, the rest filled with pad (a blank where pad
  // does not fit).
  void Write(Field f, std::string_view text, std::string_view pad);

  const RecordLayout* layout_;
  std::string rec_;
  bool ok_ = true;
};

}  // namespace tavrin
