// The prediction setting: the rules by which the mark engine gives its marks
// to the runners of a race, per pace scenario (five slots), and the
// pace-prediction settings that choose the scenario. One working copy,
// YosouSetteiCur, is filled by the settings editor and read by the prediction
// engine; the table of the user's saved settings (names and save stamps)
// stands beside it.
//
// Arrays are 0-based: slot s (PaceScenario s, 1..5) is element s - 1, index
// kind k (ShisuKind k) element k - 1, running style k (Kyakushitsu k)
// element k - 1. The user table is 1-based like the setting numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrin {

inline constexpr int kScenarioSlots = 5;
inline constexpr int kShisuKinds = 10;
inline constexpr int kKyakushitsuKinds = 5;
inline constexpr int kMaxYosouSettei = 999;  // room of the user table and its index file
inline constexpr std::size_t kYosouVersionBytes = 5;
inline constexpr std::size_t kYosouSakushaBytes = 18;
inline constexpr std::size_t kYosouNameBytes = 12;
inline constexpr std::size_t kYosouStampBytes = 17;

// The index kinds, in the order of every flag and weight list.
enum ShisuKind {
  kShisuPower,       // 底力指数
  kShisuSueashi,     // 末脚指数
  kShisuSpeed,       // スピード指数
  kShisuBestSP,      // ベストSP指数
  kShisuSenkouSS,    // 先行指数
  kShisuMaeSueashi,  // 前走末脚指数
  kShisuMaeSpeed,    // 前走SP指数
  kShisuSouSueashi,  // 総合末脚指数
  kShisuSouSpeed,    // 総合SP指数
  kShisuSouSenkou,   // 総合先行指数
};

// The running styles of the style flags: 逃げ, 先行, 好位, 差し, 追込.
enum Kyakushitsu { kKyakuNige, kKyakuSenkou, kKyakuKoui, kKyakuSashi, kKyakuOikomi };

// NJuniAtai and MJuniAtai: how the ticked kinds make a candidate's score.
inline constexpr std::int32_t kJuniAtaiRanks = 1;   // by the kinds' ranks
inline constexpr std::int32_t kJuniAtaiValues = 2;  // by the kinds' values times their weights

// STMode: where the slot of the race's scenario comes from.
inline constexpr std::int32_t kTenkaiFumon = 0;   // 常に展開不問とする: always slot 1
inline constexpr std::int32_t kTenkaiMakase = 1;  // タヴリンに任せる: the engine's own scenario
inline constexpr std::int32_t kTenkaiDokuji = 2;  // 独自の展開予想設定を作る: from STPace

using ShisuFlags = std::array<bool, kShisuKinds>;
using ShisuWeights = std::array<std::int32_t, kShisuKinds>;
using KyakushitsuFlags = std::array<bool, kKyakushitsuKinds>;

// The mark rules of one pace scenario. Groups: N ◎, M ○, K ▲, S △, B ×, C 注.
struct YosouSlot {
  ShisuFlags NShisu{};           // kinds that rank the ◎ candidates
  std::int32_t NJuniAtai = 0;    // kJuniAtaiRanks or kJuniAtaiValues; others score nothing
  ShisuWeights NOmomi{};         // 0..999, weight of each kind by value
  std::int32_t NYobi = 0;        // 0..10: 0 the ○ pick becomes ◎, k rank by kind k
  KyakushitsuFlags NKyakushitsu{};
  std::int32_t NZensou = 0;      // 0..11, last-race finish
  std::int32_t NZenzensou = 0;   // 0..22, second-last race condition
  std::int32_t NRotation = 0;    // 0..22, rotation
  ShisuFlags MShisu{};
  std::int32_t MJuniAtai = 0;
  ShisuWeights MOmomi{};
  std::int32_t MYobi = 0;        // 0..10: 0 the ▲ pick becomes ○
  KyakushitsuFlags MKyakushitsu{};
  std::int32_t MZensou = 0;
  std::int32_t MZenzensou = 0;
  std::int32_t MRotation = 0;
  std::int32_t KSanshou1 = 0;    // 0..9: kind v + 1
  std::int32_t KSanshou2 = 0;
  KyakushitsuFlags KKyakushitsu{};
  std::int32_t KZensou = 0;
  std::int32_t KZenzensou = 0;
  std::int32_t KRotation = 0;
  std::int32_t SSanshou1 = 0;
  std::int32_t SSanshou2 = 0;
  KyakushitsuFlags SKyakushitsu{};
  std::int32_t SZensou = 0;
  std::int32_t SZenzensou = 0;
  std::int32_t SRotation = 0;
  std::int32_t BJouken1 = 0;     // 0..13
  std::int32_t BJouken2 = 0;     // 0..31
  std::int32_t BJouken3 = 0;     // 0..11
  KyakushitsuFlags BKyakushitsu{};
  std::array<std::int32_t, 6> CJouken{};  // CJouken1..6: 0..13, 0..31, then 0..11
  std::int32_t Kaikata = 0;      // 0..1; no control edits it, it travels with the record

  bool operator==(const YosouSlot&) const = default;
};

// Pace-prediction tables: going (good, off), surface (turf, dirt), band (at
// or above the surface's threshold, below it), then pace or pair.
inline constexpr int kSettingGoings = 2;
inline constexpr int kSettingSurfaces = 2;
inline constexpr int kSettingBands = 2;
inline constexpr int kSettingPaces = 5;  // 超Ｓ, Ｓ, Ｍ, Ｈ, ？
inline constexpr int kSettingPairs = 2;  // Ｍ against Ｓ, Ｍ against Ｈ
// [going][surface][band][pace]: 0..4, PaceScenario value + 1.
using STPaceTable = std::array<
    std::array<std::array<std::array<std::int32_t, kSettingPaces>, kSettingBands>, kSettingSurfaces>,
    kSettingGoings>;
// [surface][band][pair]: 0 prefers Ｍ, 1 the other pace of the pair.
using STPYuusenTable =
    std::array<std::array<std::array<std::int32_t, kSettingPairs>, kSettingBands>, kSettingSurfaces>;

struct YosouSettei {
  std::string Version;  // up to 5 bytes
  std::string Sakusha;  // up to 18 bytes
  std::array<YosouSlot, kScenarioSlots> Slot{};
  std::int32_t STMode = 0;  // kTenkaiFumon, kTenkaiMakase or kTenkaiDokuji
  std::int32_t STShiba = 0;  // 0..3, when turf uses the off-going half
  std::int32_t STDart = 0;   // 0..3, the same for dirt
  std::int32_t STSKyori = 0;  // turf threshold, metres
  std::int32_t STDKyori = 0;  // dirt threshold, metres
  STPaceTable STPace{};
  STPYuusenTable STPYuusen{};

  bool operator==(const YosouSettei&) const = default;
};

// The working setting, and its copy at the last reload of the settings page.
// These and the user table below are put back by ResetYosouSettei
// (prediction/standard_setting.h).
inline YosouSettei YosouSetteiCur;
inline YosouSettei YosouSetteiSnap;
// The user's saved settings: count, and per number 1..count its name
// (blank-padded to 12 bytes) and save stamp (17 characters, as NowStamp).
inline std::int32_t YosouSetteiCount = 0;
inline std::array<std::string, kMaxYosouSettei + 1> YosouSetteiName{};
inline std::array<std::string, kMaxYosouSettei + 1> YosouSetteiStamp{};
// The name last accepted by the name dialog, blank-padded to 12 bytes.
inline std::string YosouShinkiName;

}  // namespace tavrin
