// A race's key as the data service writes it and every store file keeps it:
// 16 digits, yyyymmdd JJ KK NN RR: the date (Hiduke), the racecourse code
// (JyoCD), the meeting number (Kaiji), the day of the meeting (Nichiji) and
// the race number (RaceNum). Its shorter forms name a day, a file or a race
// of a day:
//   the day key (14)          yyyymmdd JJ KK NN: a racecourse's day of a meeting
//   the date and course (10)  yyyymmdd JJ: the store's day files are per course
//   the file key (12)         yyyymmdd JJ RR: names a race's prediction, ticket,
//                             memo and odds-snapshot files
//   the race of its day (8)   JJ KK NN RR: the key without its date
// Its longer forms begin with it: a race index entry adds the horse number,
// a realtime list entry the registered runners.
//
// A RaceKey keeps the first 16 bytes of the text it is made from and checks
// nothing (IsRaceKey in store/record_checks.h checks digits, date and course).
// Each part reads as std::string::substr reads it from the text: cut short
// where the text ends, empty when the text ends before the part begins.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

class RaceKey {
 public:
  static constexpr std::size_t kSize = 16;
  static constexpr std::size_t kDayKeySize = 14;
  static constexpr std::size_t kFileKeySize = 12;

  RaceKey() = default;
  // The first kSize bytes of text (all of a shorter text).
  explicit RaceKey(std::string_view text);

  // The key of race raceNum of the day key dayKey (its first 14 bytes): the
  // number in two digits, as the data service writes it.
  // REQUIRES: 0 <= raceNum <= 99.
  static RaceKey OfDay(std::string_view dayKey, int raceNum);
  // The key that a file key (yyyymmdd JJ RR) stands for, with the meeting
  // and the day it does not hold as "00" "00".
  static RaceKey FromFileKey(std::string_view fileKey);

  // The key as text: 16 bytes, or fewer when it was made from fewer.
  std::string Text() const { return std::string(text_.data(), size_); }
  std::size_t Size() const { return size_; }
  bool IsWhole() const { return size_ == kSize; }

  std::string Hiduke() const { return Part(0, 8); }    // yyyymmdd
  std::string Year() const { return Part(0, 4); }      // yyyy
  std::string Month() const { return Part(4, 2); }     // mm
  std::string Day() const { return Part(6, 2); }       // dd
  std::string MonthDay() const { return Part(4, 4); }  // mmdd
  std::string JyoCD() const { return Part(8, 2); }
  std::string Kaiji() const { return Part(10, 2); }
  std::string Nichiji() const { return Part(12, 2); }
  std::string RaceNum() const { return Part(14, 2); }
  // The ones digit of the meeting and of the day, as the past-run lines
  // print a meeting ("5回東京3日").
  std::string KaijiOnes() const { return Part(11, 1); }
  std::string NichijiOnes() const { return Part(13, 1); }

  std::string DateJyo() const { return Part(0, 10); }             // yyyymmdd JJ
  std::string RaceOfDay() const { return Part(8, 8); }            // JJ KK NN RR
  std::string DayKey() const { return Part(0, kDayKeySize); }     // yyyymmdd JJ KK NN
  std::string FileKey() const { return DateJyo() + RaceNum(); }   // yyyymmdd JJ RR

  // The order of the file keys of two key texts (date, racecourse, race
  // number; meeting and day left out), as FileKey().compare would give,
  // without making a text of either.
  static int CompareFileKeys(std::string_view a, std::string_view b);

  // Byte order of the texts, as the store sorts keys.
  friend bool operator==(const RaceKey& a, const RaceKey& b) { return a.View() == b.View(); }
  friend std::strong_ordering operator<=>(const RaceKey& a, const RaceKey& b) { return a.View() <=> b.View(); }

 private:
  std::string_view View() const { return {text_.data(), size_}; }
  std::string Part(std::size_t pos, std::size_t n) const;

  std::array<char, kSize> text_{};
  std::size_t size_ = 0;
};

}  // namespace tavrin
