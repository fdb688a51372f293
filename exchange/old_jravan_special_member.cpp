/*
 * Turns one special-registration record into fixed-length pages of up to 100 horses, and lists the
 * horses placed on them. BuildOldJravanSpecial makes the header once, then walks the horse blocks,
 * writing an entry and a list item for each. The pages differ only in their count and entries.
 */
#include "exchange/old_jravan_special_member.h"

#include <algorithm>

#include "core/race_key.h"
#include "exchange/old_jravan_counts.h"
#include "exchange/old_jravan_course_block.h"
#include "exchange/old_jravan_fields.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

constexpr int kPerPage = 100;

// The edition, grade, race-type, race-symbol, weight-rule and condition
// codes as one run of bytes.
constexpr Field kRaceCodes{TK::Nkai.pos, TK::JyokenCD.pos + 15 - TK::Nkai.pos, FieldKind::kText};

// Offsets 0..323: the header every page of a race repeats.
std::string Header(std::string_view record, StoreFaults& faults) {
  // The key is written first and also gives the race date by which the course block is looked up.
  const std::string key = OldJravanField(record, TK::RaceKey);
  std::string head = key;
  head += OldJravanField(record, TK::YoubiCD);
  head += FitOldJravanName(OldJravanField(record, TK::Ryakusyo10) + OldJravanZen(10), 40, "　");
  head += OldJravanZen(10);
  head += OldJravanField(record, TK::Ryakusyo3);
  head += OldJravanField(record, kRaceCodes);
  head += OldJravanZen(12);
  head += OldJravanField(record, TK::Kyori);
  head += OldJravanField(record, TK::TrackCD);
  head += OldJravanZeros(94);
  head += OldJravanCourseBlock(RaceKey(key).Hiduke(), std::string(FieldText(record, TK::JyoCD)),
                               std::string(FieldText(record, TK::TrackCD)), FieldInt(record, TK::Kyori),
                               std::string(FieldText(record, TK::SyubetuCD)), faults);
  head += OldJravanField(record, TK::HandiDate);
  return head;
}

// The entry of horse block k.
std::string Entry(std::string_view record, int k) {
  std::string entry = OldJravanField(record, TK::UmaNum.At(k));
  entry += OldJravanField(record, TK::UmaKettoNum.At(k));
  entry += FitOldJravanName(FieldText(record, TK::UmaBamei.At(k)), 18, " ");
  entry += OldJravanField(record, TK::UmaSexCD.At(k));
  entry += OldJravanField(record, TK::UmaFutan.At(k));
  entry += OldJravanField(record, TK::UmaChokyosiCode.At(k));
  entry += OldJravanField(record, TK::UmaChokyosiRyakusyo.At(k));
  return entry;
}

}  // namespace

// The length of a page adds up as 324 header bytes, 3 for the count, 100 entries of 48 and CR LF:
// 5129.
OldJravanSpecialRecords BuildOldJravanSpecial(std::string_view record, StoreFaults& faults) {
  OldJravanSpecialRecords out;
  const int registered = std::clamp(FieldInt(record, TK::TorokuTosu), 0, kOldJravanNomineeBlocks);
  const std::string head = Header(record, faults);
  for (int page = 0;; ++page) {
    // The count is that of this page, not of the race: 150 registered horses give 100, then 50. It
    // is 0 only when none are registered.
    const int count = std::min(registered - kPerPage * page, kPerPage);
    std::string rec = head + OldJravanDigits(count, 3);
    for (int k = 1; k <= kPerPage; ++k) {
      if (k > count) {
        // Unused places are filled with blanks, so that a short page is as long as a full one.
        rec += std::string(kOldJravanNomineeEntrySize, ' ');
        continue;
      }
      // Blocks are numbered from 1 through the whole record, so the first horse of the second page
      // is block 101.
      const int block = kPerPage * page + k;
      rec += Entry(record, block);
      out.horses.push_back({OldJravanField(record, TK::UmaKettoNum.At(block)),
                            OldJravanFieldHead(record, TK::UmaBamei.At(block), 2),
                            OldJravanField(record, TK::UmaChokyosiCode.At(block)) +
                                OldJravanField(record, TK::UmaChokyosiRyakusyo.At(block))});
    }
    rec += "\r\n";
    out.pages.push_back(std::move(rec));
    // Tested after the page is stored, so a race without horses still gets one page, and exactly
    // 100 horses give one page with no empty second.
    if (registered - kPerPage * page - kPerPage <= 0) break;
  }
  return out;
}

}  // namespace tavrin
