// A small store for the old-format horse record: one horse with five races
// in its index (one after the exported day, a central, a local and an
// overseas race before it, and a race card without result), and the
// runners those races need (of the central race all that it registers).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/folders.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/store/stored_record.h"

namespace tavrin::test {

// Builds linked test data: a 16-character race key stands in a race record, in its runner records
// and, followed by two digits for the horse's number in that race, in the horse's index.
// StoreHorseA stores the horse, then each race with its runners, and last the index through
// WriteIndex, so a reader can go from the horse number to the keys and from a key to the records.
// Editing a key constant changes these places together, but the two digits are typed by hand and
// must follow Umaban. JraDataDir has to name the test's own folder before the call.
inline constexpr char kHorseA[] = "2019100001";
inline constexpr char kHorseB[] = "2019100002";  // no horse record
// The horse named in the ChakuUma fields of horse A's central result; it gets a runner record
// there but no horse record.
inline constexpr char kRival[] = "2019100009";
// Newest first: after the exported day (20240616), central, local (大井),
// overseas (米国), a card without result.
inline constexpr char kAfter[] = "2024062305030208";
// The date, two characters of course, four digits and a two-digit race number: 20240609, 05, 0201,
// 08.
inline constexpr char kCentral[] = "2024060905020108";
inline constexpr char kLocal[] = "2024051844010111";
// The course part holds a letter here (A4), so a key has to be treated as text and not as a
// number.
inline constexpr char kOverseas[] = "20231210A4000001";
// Shares course 05 and race number 08 with kCentral and kAfter; only the date and the four digits
// in between tell the three apart.
inline constexpr char kCardOnly[] = "2023100805010108";

// The entries must already be in their stored form, 18 bytes a race and oldest first; nothing is
// sorted or checked here. A failed ASSERT leaves only this function, so the test is marked as
// failed but the caller runs on.
inline void WriteIndex(const std::string& horseId, const std::string& entries) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, entries));
}

inline void StoreHorseA() {
  Store(RecordBuilder("UM", '3')
            .Set(UM::KettoNum, kHorseA)
            .Set(UM::BirthDate, "20190401")
            .SetZen(UM::Bamei, "テストホース")
            .Set(UM::UmaKigoCD, 1)
            .Set(UM::SexCD, 1)
            .Set(UM::HinsyuCD, 1)
            .Set(UM::KeiroCD, 3)
            .SetZen(UM::KettoBamei.At(1), "SIRE1")
            .SetZen(UM::KettoBamei.At(2), "ダム２号")
            .SetZen(UM::KettoBamei.At(5), "ハハチチ")
            .SetZen(UM::SanchiName, "日高")
            .SetZen(UM::BreederName, "アイウエオカキクケコサシスセソタチツテメトナ")
            .SetZen(UM::BanusiName, "オーナー")
            .Set(UM::TozaiCD, 3)
            .Set(UM::RuikeiHonsyoHeiti, 500000)
            .Set(UM::RuikeiFukaHeichi, 5000)
            .Set(UM::RuikeiSyutokuHeichi, 300000)
            .Set(UM::ChakuChuo, "001000001000001005")
            .Set(UM::ChakuKaisuBa.At(3), "001000000000000000")
            .Set(UM::ChakuKaisuJyotai.At(1), "001000001000000000")
            .Set(UM::ChakuKaisuKyori.At(1), "001000000000000000")
            .Build());

  // After the day: a graded race on turf (left-handed, 1600 m, good), a
  // dead heat for first; its prize before any change was 4,000,000 yen.
  Store(RecordBuilder("RA", '7')
            .Set(RA::RaceKey, kAfter)
            .Set(RA::GradeCD, "C")
            .Set(RA::SyubetuCD, 13)
            .Set(RA::Kyori, 1600)
            .Set(RA::TrackCD, 11)
            .Set(RA::SibaBabaCD, 1)
            .Set(RA::HonsyokinBefore.At(1), 400000)
            .Build());
  // The index entry of this race ends in 04 to match Umaban 4. The other horse of the dead heat
  // gets no runner record.
  Store(RecordBuilder("SE", '7')
            .Set(SE::RaceKey, kAfter)
            .Set(SE::Umaban, 4)
            .Set(SE::KettoNum, kHorseA)
            .Set(SE::NyusenJyuni, 1)
            .Set(SE::KakuteiJyuni, 1)
            .Set(SE::DochakuTosu, 1)
            .Set(SE::Honsyokin, 380000)
            .Set(SE::Fukasyokin, 1000)
            .Build());

  // Both goings are set, and track 23 is dirt, so the one that applies is DirtBabaCD 2.
  Store(RecordBuilder("RA", '7')
            .Set(RA::RaceKey, kCentral)
            .SetZen(RA::Ryakusyo3, "テスト")
            .Set(RA::SyubetuCD, 13)
            .Set(RA::KigoCD, "A00")
            .Set(RA::JyuryoCD, 3)
            .Set(RA::JyokenCD.At(5), 16)
            .SetZen(RA::JyokenName, "３勝クラス")
            .Set(RA::Kyori, 1800)
            .Set(RA::TrackCD, 23)
            .Set(RA::SibaBabaCD, 1)
            .Set(RA::DirtBabaCD, 2)
            .Set(RA::TorokuTosu, 16)
            .Set(RA::SyussoTosu, 15)
            .Set(RA::NyusenTosu, 15)
            .Set(RA::TenkoCD, 1)
            .Build());
  // Time 1512 reads as 1:51.2. The sign and the amount of the weight change are separate fields,
  // so 480 with - and 12 means 492 before.
  Store(RecordBuilder("SE", '7')
            .Set(SE::RaceKey, kCentral)
            .Set(SE::Wakuban, 3)
            .Set(SE::Umaban, 5)
            .Set(SE::KettoNum, kHorseA)
            .Set(SE::SexCD, 1)
            .Set(SE::Futan, 570)
            .Set(SE::Blinker, 1)
            .Set(SE::KisyuCode, "01111")
            .SetZen(SE::KisyuRyakusyo, "騎手Ａ")
            .Set(SE::ChokyosiCode, "01234")
            .SetZen(SE::ChokyosiRyakusyo, "調教師Ａ")
            .Set(SE::BaTaijyu, 480)
            .Set(SE::ZogenFugo, "-")
            .Set(SE::ZogenSa, 12)
            .Set(SE::Jyuni.At(1), 3)
            .Set(SE::Jyuni.At(2), 3)
            .Set(SE::Jyuni.At(3), 2)
            .Set(SE::Jyuni.At(4), 2)
            .Set(SE::HaronTimeL4, 999)
            .Set(SE::HaronTimeL3, 356)
            .Set(SE::Time, "1512")
            .Set(SE::ChakusaCD, "D  ")
            .Set(SE::NyusenJyuni, 3)
            .Set(SE::KakuteiJyuni, 3)
            .Set(SE::Ninki, 2)
            .Set(SE::Odds, 45)
            .Set(SE::Honsyokin, 100000)
            .Set(SE::Fukasyokin, 500)
            .Set(SE::ChakuUmaKettoNum.At(1), kRival)
            .SetZen(SE::ChakuUmaBamei.At(1), "アイウエオカキクメコ")
            .Set(SE::TimeDiff, "+003")
            .Build());
  Store(RecordBuilder("SE", '7')
            .Set(SE::RaceKey, kCentral)
            .Set(SE::Umaban, 1)
            .Set(SE::KettoNum, kRival)
            .Set(SE::Futan, 560)
            .Build());
  // The race's other runners: its sixteen registered are all stored.
  for (int n = 2; n <= 16; ++n) {
    // Skips 5, which is horse A; number 1 is the rival, so the 14 stored here make 16. Their horse
    // numbers run from 2019100032 to 2019100046, clear of the constants above, and still fit an
    // int.
    if (n != 5) Store(RecordBuilder("SE", '7').Set(SE::RaceKey, kCentral).Set(SE::Umaban, n).Set(SE::KettoNum, 2019100030 + n).Build());
  }

  // 大井: three registered, number 2 scratched, number 3 did not finish.
  Store(RecordBuilder("RA", 'A')
            .Set(RA::RaceKey, kLocal)
            .Set(RA::Kyori, 1200)
            .Set(RA::TrackCD, 24)
            .Set(RA::DirtBabaCD, 3)
            .Set(RA::TenkoCD, 2)
            .Set(RA::TorokuTosu, 3)
            .Set(RA::SyussoTosu, 99)
            .Set(RA::NyusenTosu, 99)
            .Build());
  // With 3 registered, the 99 in both counts above cannot be a head count; the runner records give
  // 2 started and 1 finished.
  Store(RecordBuilder("SE", 'A')
            .Set(SE::RaceKey, kLocal)
            .Set(SE::Umaban, 1)
            .Set(SE::KettoNum, kHorseA)
            .Set(SE::NyusenJyuni, 1)
            .Set(SE::KakuteiJyuni, 1)
            .Build());
  Store(RecordBuilder("SE", 'A').Set(SE::RaceKey, kLocal).Set(SE::Umaban, 2).Set(SE::KettoNum, "2019100021").Set(SE::IJyoCD, 1).Build());
  // IJyoCD 4 started but has no position, so it counts among the starters, unlike the IJyoCD 1
  // above.
  Store(RecordBuilder("SE", 'A').Set(SE::RaceKey, kLocal).Set(SE::Umaban, 3).Set(SE::KettoNum, "2019100022").Set(SE::IJyoCD, 4).Build());

  // 米国: two registered, the horse without a horse number.
  Store(RecordBuilder("RA", 'B')
            .Set(RA::RaceKey, kOverseas)
            .Set(RA::Kyori, 2400)
            .Set(RA::TrackCD, 17)
            .Set(RA::SibaBabaCD, 1)
            .Set(RA::TenkoCD, 1)
            .Set(RA::TorokuTosu, 2)
            .Build());
  // Umaban is left unset, and the index entry has 00 in its place.
  Store(RecordBuilder("SE", 'B')
            .Set(SE::RaceKey, kOverseas)
            .Set(SE::KettoNum, kHorseA)
            .Set(SE::NyusenJyuni, 5)
            .Set(SE::KakuteiJyuni, 5)
            .Build());

  // A race card without a result yet.
  Store(RecordBuilder("RA", '2').Set(RA::RaceKey, kCardOnly).Set(RA::Kyori, 2000).Set(RA::TrackCD, 11).Build());
  Store(RecordBuilder("SE", '2').Set(SE::RaceKey, kCardOnly).Set(SE::Umaban, 7).Set(SE::KettoNum, kHorseA).Build());

  // Oldest first, the reverse of the constants above: five entries of 18 bytes, 90 in all. The
  // first key is made a std::string because two char arrays cannot be joined with +.
  WriteIndex(kHorseA, std::string(kCardOnly) + "07" + kOverseas + "00" + kLocal + "01" + kCentral + "05" + kAfter + "04");
}

}  // namespace tavrin::test
