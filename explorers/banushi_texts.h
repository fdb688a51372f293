// The owner window's texts of one owner, made from the owner record (BN) of
// the store: name, full name, reading, silks description, career line with
// rates and prize, this year's header, line and prize.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/store_faults.h"

namespace tavrin {

struct BanushiPane {
  std::string Name;       // without trailing full-width spaces
  std::string FullName;   // the 64-byte field as stored
  std::string Reading;    // half-width reading, trimmed
  std::string Fukusyoku;  // the 60-byte silks description as stored
  std::string CareerLine;
  std::array<std::string, 3> CareerRates;  // win, top two, top three
  std::int64_t CareerPrize = 0;            // hundreds of yen
  std::string KonHeader;                   // "2024年 ～１２月３１日"
  std::string KonLine;                     // "全" + counts and rates
  std::int64_t KonPrize = 0;               // hundreds of yen
};

// The texts of an owner record; nothing when a count or prize field is not
// a whole number (or the record is short).
std::optional<BanushiPane> MakeBanushiPane(std::string_view rec);

// Loads pane from the owner record of code as of asOf (yyyymmdd), read
// through the store's record reader; nothing for an empty code. Whatever
// stops the load, pane is emptied first, so that it never shows the owner
// it showed before: without a record shows
// "この馬主のデータは、登録されていません。"; a damaged owner file or one
// that cannot be read (noted in faults, nothing shown) or a record cut short
// or with a count or prize that is no number (named in the error box)
// leaves it empty too. Either way code is emptied. UIReady is clear while
// it reads.
void ReadBanushiPane(std::string& code, const std::string& asOf, BanushiPane& pane, StoreFaults& faults);

// A prize stored in units of 100 yen as "123億4567万8900円", "5000万円",
// "0円" (64-bit throughout).
std::string BanushiPrizeText(std::int64_t stored);

// This year's line as the window shows it: a full-width space between the
// counts (the first 18 bytes) and the rates.
std::string BanushiKonText(const std::string& line);

}  // namespace tavrin
