// A small store for the old-format members and the day generator: the
// Sunday 2024-06-16 at 東京 with a graded race of 18 registered runners (a
// dead heat for the win, no trifecta sales, a course record before it) and
// a race of 28 registered runners, both final with their payouts; one horse
// record, a jockey and a trainer of 2024. The day's files are sound.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "tests/store/stored_record.h"

namespace tavrin::test {

enum class DayRunners {
  kAll,
  kAllButSeventh,  // number 7 of the race of 18 left to the caller
};

inline constexpr char kDay[] = "20240616";
inline constexpr char kRace18[] = "2024061605030811";
inline constexpr char kRace28[] = "2024061605030812";
inline constexpr char kCardHorse[] = "2021100001";  // number 1 of kRace18, with a horse record

// The horse id of number n of a race (r 1 or 2).
inline std::string RunnerId(int r, int n) {
  return "20211" + std::to_string(r) + (n < 10 ? "000" : "00") + std::to_string(n);
}

inline std::string Race18(char kind = '7') {
  RecordBuilder b("RA", kind);
  b.Set(RA::RaceKey, kRace18)
      .Set(RA::YoubiCD, 7)
      .SetZen(RA::Hondai, "テスト記念")
      .SetZen(RA::Ryakusyo3, "テスト")
      .Set(RA::Nkai, 5)
      .Set(RA::GradeCD, "A")
      .Set(RA::SyubetuCD, 13)
      .Set(RA::KigoCD, "A00")
      .Set(RA::JyuryoCD, 3)
      .Set(RA::JyokenCD.At(5), 999)
      .SetZen(RA::JyokenName, "オープン")
      .Set(RA::Kyori, 1600)
      .Set(RA::TrackCD, 11)
      .Set(RA::HassoTime, 1540)
      .Set(RA::TorokuTosu, 18)
      .Set(RA::SyussoTosu, 17)
      .Set(RA::NyusenTosu, 16)
      .Set(RA::TenkoCD, 1)
      .Set(RA::SibaBabaCD, 2)
      .Set(RA::DirtBabaCD, 3);
  for (int place = 1; place <= 7; ++place) b.Set(RA::Honsyokin.At(place), 1000000 + place);
  for (int place = 1; place <= 5; ++place) b.Set(RA::Fukasyokin.At(place), 200000 + place);
  for (int lap = 1; lap <= 8; ++lap) b.Set(RA::LapTime.At(lap), 110 + lap);
  return b.Build();
}

inline std::string Race28(char kind = '7') {
  return RecordBuilder("RA", kind)
      .Set(RA::RaceKey, kRace28)
      .Set(RA::YoubiCD, 7)
      .SetZen(RA::Hondai, "")
      .Set(RA::SyubetuCD, 14)
      .Set(RA::Kyori, 1400)
      .Set(RA::TrackCD, 23)
      .Set(RA::HassoTime, 1625)
      .Set(RA::TorokuTosu, 28)
      .Set(RA::SyussoTosu, 28)
      .Set(RA::NyusenTosu, 28)
      .Set(RA::TenkoCD, 2)
      .Set(RA::SibaBabaCD, 1)
      .Set(RA::DirtBabaCD, 4)
      .Build();
}

// A runner of number n with its own id, name and people.
inline RecordBuilder Runner(const char* raceKey, int r, int n, char kind = '7') {
  RecordBuilder b("SE", kind);
  b.Set(SE::RaceKey, raceKey)
      .Set(SE::Wakuban, (n + 1) / 2 > 8 ? 8 : (n + 1) / 2)
      .Set(SE::Umaban, n)
      .Set(SE::KettoNum, RunnerId(r, n))
      .SetZen(SE::Bamei, "ウマ")
      .Set(SE::SexCD, 1)
      .Set(SE::Futan, 570)
      .Set(SE::KisyuCode, "01111")
      .SetZen(SE::KisyuRyakusyo, "騎手")
      .Set(SE::ChokyosiCode, "01234")
      .SetZen(SE::ChokyosiRyakusyo, "調教師")
      .Set(SE::BaTaijyu, 480)
      .Set(SE::ZogenFugo, "+")
      .Set(SE::ZogenSa, 4)
      .Set(SE::KakuteiJyuni, n)
      .Set(SE::NyusenJyuni, n);
  return b;
}

inline void StoreDay(char kind = '7', DayRunners runners = DayRunners::kAll) {
  Store(Race18(kind));
  Store(Race28(kind));
  Store(Runner(kRace18, 1, 1, kind)
            .Set(SE::KettoNum, kCardHorse)
            .SetZen(SE::Bamei, "アイウエオカキクケコ")
            .Set(SE::Blinker, 1)
            .Set(SE::MinaraiCD, 2)
            .Set(SE::Jyuni.At(1), 1)
            .Set(SE::Jyuni.At(2), 1)
            .Set(SE::Jyuni.At(3), 2)
            .Set(SE::Jyuni.At(4), 1)
            .Set(SE::HaronTimeL4, 466)
            .Set(SE::HaronTimeL3, 999)
            .Set(SE::Time, "1331")
            .Set(SE::ChakusaCD, "D  ")
            .Set(SE::KakuteiJyuni, 1)
            .Set(SE::DochakuTosu, 1)
            .Set(SE::Ninki, 3)
            .Set(SE::Odds, 52)
            .Set(SE::Honsyokin, 10000001)
            .Set(SE::Fukasyokin, 200001)
            .Build());
  Store(Runner(kRace18, 1, 2, kind).Set(SE::KakuteiJyuni, 1).Set(SE::DochakuTosu, 1).Build());
  Store(Runner(kRace18, 1, 3, kind).Set(SE::BaTaijyu, 999).Set(SE::ZogenFugo, "-").Set(SE::ZogenSa, 105).Build());
  Store(Runner(kRace18, 1, 4, kind).Set(SE::ChakusaCD, "1  ").Set(SE::ChakusaCDP, "2  ").Build());
  for (int n = 5; n <= 18; ++n) {
    if (n != 7 || runners == DayRunners::kAll) Store(Runner(kRace18, 1, n, kind).Build());
  }
  for (int n = 1; n <= 28; ++n) Store(Runner(kRace28, 2, n, kind).Build());
  if (kind == '7') {
    Store(RecordBuilder("HR", '2')
              .Set(HR::RaceKey, kRace28)
              .Set(HR::PayTansyoUmaban.At(1), 1)
              .Set(HR::PayTansyoPay.At(1), 320)
              .Set(HR::PayTansyoNinki.At(1), 1)
              .Build());
  }

  // Payouts of the race of 18: a dead heat for the win, an empty place
  // slot written as blanks, an exacta and a trio, no trifecta.
  if (kind == '7') {
    Store(RecordBuilder("HR", '2')
              .Set(HR::RaceKey, kRace18)
              .Set(HR::PayTansyoUmaban.At(1), 1)
              .Set(HR::PayTansyoPay.At(1), 123456789)
              .Set(HR::PayTansyoNinki.At(1), 3)
              .Set(HR::PayTansyoUmaban.At(2), 2)
              .Set(HR::PayTansyoPay.At(2), 250)
              .Set(HR::PayTansyoNinki.At(2), 1)
              .Set(HR::PayFukusyoUmaban.At(1), 1)
              .Set(HR::PayFukusyoPay.At(1), 150)
              .Set(HR::PayFukusyoNinki.At(1), 2)
              .Set(HR::PayFukusyoUmaban.At(2), "  ")
              .Set(HR::PayUmarenKumi.At(1), "0102")
              .Set(HR::PayUmarenPay.At(1), 123456789)
              .Set(HR::PayUmarenNinki.At(1), 1)
              .Set(HR::PayUmatanKumi.At(1), "0102")
              .Set(HR::PayUmatanPay.At(1), 500)
              .Set(HR::PayUmatanNinki.At(1), 1)
              .Set(HR::PayUmatanKumi.At(2), "0201")
              .Set(HR::PayUmatanPay.At(2), 600)
              .Set(HR::PayUmatanNinki.At(2), 2)
              .Set(HR::PaySanrenpukuKumi.At(1), "010203")
              .Set(HR::PaySanrenpukuPay.At(1), 1234)
              .Set(HR::PaySanrenpukuNinki.At(1), 4)
              .Build());
  }
  // The course record of 1600 m turf (track 11) at 東京 before the day.
  Store(RecordBuilder("RC", '1')
            .Set(RC::RecInfoKubun, "1")
            .Set(RC::RaceKey, "2023061105030811")
            .Set(RC::SyubetuCD, 13)
            .Set(RC::Kyori, 1600)
            .Set(RC::TrackCD, 11)
            .Set(RC::RecKubun, "3")
            .Set(RC::RecTime, "1304")
            .Set(RC::TenkoCD, "1")
            .Set(RC::SibaBabaCD, "1")
            .Set(RC::DirtBabaCD, "2")
            .Set(RC::UmaKettoNum.At(1), "2019100005")
            .SetZen(RC::UmaBamei.At(1), "レコードホルダー")
            .Set(RC::UmaSexCD.At(1), "2")
            .Set(RC::UmaChokyosiCode.At(1), "00399")
            .SetZen(RC::UmaChokyosiName.At(1), "松枝　栄")
            .Set(RC::UmaFutan.At(1), 550)
            .Set(RC::UmaKisyuCode.At(1), "05339")
            .SetZen(RC::UmaKisyuName.At(1), "Ｆ．ラモール")
            .Build());
  Store(RecordBuilder("UM", '3')
            .Set(UM::KettoNum, kCardHorse)
            .Set(UM::BirthDate, "20210401")
            .SetZen(UM::Bamei, "アイウエオカキクケコ")
            .Build());
}

}  // namespace tavrin::test
