// A small store of race days for the analysis, counted by hand. Today is
// 10 January 2026 (the tests pass it in); the days, newest first:
//
//   A 2026-01-04  A1 東京 1R  芝1600 (内) 良  ３歳上１勝 Ｍ  H1 H2 H3 H4
//                 A2 東京 2R  ダ1200 (外) 稍  牝３歳未勝利 Ｈ  H5 H6 H7(取消)
//                 A3 中山 1R  障3000     重  障害OP特別 (no laps: 不明)  H8 H9
//   B 2026-01-03  B1 東京 11R 芝2000 (外) 良  ｃア記念 Ｇ３ Ｓ  H2 H5 H1
//                 B2 東京 12R cancelled
//   C 2025-12-28  C2 東京 1R  芝1600 (内) 良  (an earlier meeting) H3 H4(中止)
//   E 2025-12-27  E1 中山 1R  results before the final (kind 6), no payout
//                 file yet: passed over   H5
//   D 2025-12-21  D1 中山 1R  ダ1800 (外) 不  ２勝 Ｓ  H10 H1
//   and, never reached by the day search (a gap of months before it),
//   P 2025-06-01  P1 中山 1R  芝2000 重, H6's previous run.
//
// Horses: H1..H4 born 2022, H5..H7 2023, H8 H9 2019, H10 2021; H2, H5, H6
// and H7 fillies, H3 a gelding. A horse's index lists its races; H9's lists
// the cancelled B2 before A3, so it has no previous run.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/store/stored_record.h"

namespace tavrin::test {

inline const std::map<std::string, std::string> kBRaces = {
    {"A1", "2026010405010201"}, {"A2", "2026010405010202"}, {"A3", "2026010406010201"},
    {"B1", "2026010305010111"}, {"B2", "2026010305010112"}, {"C2", "2025122805050901"},
    {"E1", "2025122706050801"}, {"D1", "2025122106050601"}, {"P1", "2025060106030201"}};

// The name of a race key of the world ("A1"); the key itself for another.
inline std::string BRaceName(const std::string& key) {
  for (const auto& [name, k] : kBRaces)
    if (k == key) return name;
  return key;
}

struct BHorse {
  const char* id;
  const char* name;
  int sex;
  const char* trainer;
};

inline const std::map<std::string, BHorse> kBHorses = {
    {"H1", {"2022100001", "アイ", 1, "01001"}},   {"H2", {"2022100002", "イロハ", 2, "01002"}},
    {"H3", {"2022100003", "ウミ", 3, "01003"}},   {"H4", {"2022100004", "エキ", 1, "01003"}},
    {"H5", {"2023100005", "オカ", 2, "01003"}},   {"H6", {"2023100006", "カゼ", 2, "01003"}},
    {"H7", {"2023100007", "キク", 2, "01003"}},   {"H8", {"2019100008", "クモ", 1, "01003"}},
    {"H9", {"2019100009", "ケヤキ", 1, "01003"}}, {"H10", {"2021100010", "コマ", 1, "01003"}}};

// One runner of a race.
struct BRun {
  const char* horse;
  int umaban;
  int finish;
  int abnormal = 0;
  const char* jockey = "00009";
  int futan = 550;
  int bodyWeight = 470;
  int change = 0;  // kilograms since the last weighing
  const char* corners = "00000505";
  int odds = 100;
  int ninki = 0;
};

// One race: its fields, runners and payouts (win and place: horse number, yen).
struct BRaceSpec {
  const char* name;
  char kind = '7';
  int kyori = 1600;
  int track = 11;
  int going = 1;  // of its surface
  int syubetu = 13;
  const char* kigo = "A00";
  int jyoken = 5;
  char grade = ' ';
  const char* hondai = "一般";
  const char* ryaku = "一般";
  int first3 = 0, last3 = 0;  // lap sums for the pace; 0: no laps
  std::vector<BRun> runs{};
  std::vector<std::pair<int, int>> win{}, place{};
};

inline std::string BRecordOf(const BRaceSpec& r) {
  const std::string& key = kBRaces.at(r.name);
  RecordBuilder b("RA", r.kind);
  b.Set(RA::RaceKey, key).Set(RA::Kyori, r.kyori).Set(RA::TrackCD, r.track).Set(RA::SyubetuCD, r.syubetu);
  b.Set(RA::KigoCD, r.kigo).Set(RA::JyokenCD.At(5), r.jyoken).Set(RA::GradeCD, std::string(1, r.grade));
  b.SetZen(RA::Hondai, r.hondai).SetZen(RA::Ryakusyo3, r.ryaku);
  const bool dirt = r.track >= 23 && r.track <= 29;
  b.Set(dirt ? RA::DirtBabaCD : RA::SibaBabaCD, r.going);
  int starters = 0;
  for (const BRun& run : r.runs) starters += run.abnormal >= 1 && run.abnormal <= 3 ? 0 : 1;
  b.Set(RA::TorokuTosu, static_cast<int>(r.runs.size())).Set(RA::SyussoTosu, starters);
  if (r.first3 > 0) {
    // Laps of 200 m: the first three and the last three of the distance.
    const int laps = r.kyori / 200;
    for (int i = 1; i <= laps; ++i) b.Set(RA::LapTime.At(i), i <= 3 ? r.first3 / 3 : r.last3 / 3);
  }
  return b.Build();
}

inline void StoreBRace(const BRaceSpec& r) {
  const std::string& key = kBRaces.at(r.name);
  Store(BRecordOf(r));
  for (const BRun& run : r.runs) {
    const BHorse& h = kBHorses.at(run.horse);
    RecordBuilder b("SE", r.kind);
    b.Set(SE::RaceKey, key).Set(SE::Umaban, run.umaban).Set(SE::KettoNum, h.id).SetZen(SE::Bamei, h.name);
    b.Set(SE::SexCD, h.sex).Set(SE::ChokyosiCode, h.trainer).Set(SE::Futan, run.futan).Set(SE::KisyuCode, run.jockey);
    b.Set(SE::BaTaijyu, run.bodyWeight).Set(SE::ZogenFugo, run.change < 0 ? "-" : "+").Set(SE::ZogenSa, std::abs(run.change));
    b.Set(SE::IJyoCD, run.abnormal).Set(SE::KakuteiJyuni, run.finish);
    for (int c = 0; c < 4; ++c) b.Set(SE::Jyuni.At(c + 1), std::string(run.corners).substr(2 * c, 2));
    b.Set(SE::Odds, run.odds).Set(SE::Ninki, run.ninki);
    Store(b.Build());
  }
}

inline void StoreBPayouts(const BRaceSpec& r) {
  RecordBuilder b("HR", r.kind);
  b.Set(HR::RaceKey, kBRaces.at(r.name));
  for (std::size_t i = 0; i < r.win.size(); ++i) {
    b.Set(HR::PayTansyoUmaban.At(static_cast<int>(i + 1)), r.win[i].first);
    b.Set(HR::PayTansyoPay.At(static_cast<int>(i + 1)), r.win[i].second);
  }
  for (std::size_t i = 0; i < r.place.size(); ++i) {
    b.Set(HR::PayFukusyoUmaban.At(static_cast<int>(i + 1)), r.place[i].first);
    b.Set(HR::PayFukusyoPay.At(static_cast<int>(i + 1)), r.place[i].second);
  }
  Store(b.Build());
}

// The races of the world, each with its runners.
inline std::vector<BRaceSpec> BWorldRaces() {
  return {
      {.name = "A1", .syubetu = 13, .jyoken = 5, .hondai = "初春特別", .ryaku = "初春特", .first3 = 360, .last3 = 360,
       .runs = {{"H1", 1, 1, 0, "00001", 570, 480, 4, "01010101", 25, 1},
                {"H2", 2, 2, 0, "00002", 550, 450, -6, "02020202", 50, 2},
                {"H3", 3, 3, 0, "00003", 560, 999, 999, "03030303", 80, 3},
                {"H4", 4, 4, 0, "00004", 580, 500, 0, "04040404", 120, 4}},
       .win = {{1, 250}},
       .place = {{1, 120}, {2, 150}, {3, 200}}},
      {.name = "A2", .kyori = 1200, .track = 23, .going = 2, .syubetu = 12, .kigo = "A21", .jyoken = 703,
       .first3 = 330, .last3 = 375,
       .runs = {{"H5", 1, 1, 0, "00005", 540, 440, 2, "00000101", 30, 1},
                {"H6", 2, 0, 4, "00006", 540, 430, -4, "00000202", 60, 2},
                {"H7", 3, 0, 1, "00007", 540, 999, 0, "00000000", 0, 0}},
       .win = {{1, 300}},
       .place = {{1, 140}, {2, 999}}},
      {.name = "A3", .kyori = 3000, .track = 51, .going = 3, .syubetu = 18, .jyoken = 999, .grade = 'E',
       .runs = {{"H8", 1, 1, 0, "00008", 600, 490, 0, "01010101", 40, 1},
                {"H9", 2, 2, 0, "00009", 600, 500, 0, "02020202", 70, 2}},
       .win = {{1, 180}},
       .place = {{1, 110}, {2, 130}}},
      {.name = "B1", .kyori = 2000, .track = 12, .syubetu = 13, .jyoken = 999, .grade = 'C', .hondai = "ｃア記念",
       .ryaku = "ｃア", .first3 = 375, .last3 = 345,
       .runs = {{"H2", 1, 1, 0, "00001", 550, 456, 0, "03030201", 60, 2},
                {"H5", 2, 2, 0, "00003", 540, 438, 0, "02020202", 90, 3},
                {"H1", 3, 3, 0, "00002", 560, 476, 0, "01010101", 20, 1}},
       .win = {{1, 600}},
       .place = {{1, 200}, {2, 300}, {3, 150}}},
      {.name = "B2", .kind = '9'},
      {.name = "C2", .runs = {{"H3", 1, 1, 0, "00003", 550, 470, 0, "01010101", 30, 1},
                               {"H4", 2, 0, 4, "00004", 580, 500, 0, "00000000", 50, 2}},
       .win = {{1, 300}},
       .place = {{1, 130}}},
      {.name = "E1", .kind = '6', .kyori = 1200, .track = 24, .runs = {{"H5", 1, 1, 0, "00005", 540, 440, 0, "01010101", 30, 1}}},
      {.name = "D1", .kyori = 1800, .track = 24, .going = 4, .jyoken = 10, .first3 = 390, .last3 = 360,
       .runs = {{"H10", 1, 1, 0, "00010", 570, 500, 0, "01010101", 35, 1},
                {"H1", 2, 2, 0, "00011", 570, 472, 0, "02020202", 45, 2}},
       .win = {{1, 350}},
       .place = {{1, 150}, {2, 160}}},
      {.name = "P1", .kyori = 2000, .track = 17, .going = 3,
       .runs = {{"H6", 1, 3, 0, "00006", 540, 420, 0, "03030303", 50, 3}},
       .win = {{2, 500}},
       .place = {{1, 200}}},
  };
}

// Each horse's race index: its races in ascending order.
inline const std::map<std::string, std::vector<std::pair<std::string, int>>> kBHorseRaces = {
    {"H1", {{"D1", 2}, {"B1", 3}, {"A1", 1}}}, {"H2", {{"B1", 1}, {"A1", 2}}},
    {"H3", {{"C2", 1}, {"A1", 3}}},            {"H4", {{"C2", 2}, {"A1", 4}}},
    {"H5", {{"E1", 1}, {"B1", 2}, {"A2", 1}}}, {"H6", {{"P1", 1}, {"A2", 2}}},
    {"H7", {{"A2", 3}}},                       {"H8", {{"A3", 1}}},
    {"H9", {{"B2", 5}, {"A3", 2}}},            {"H10", {{"D1", 1}}}};

inline void StoreBHorseIndexes() {
  for (const auto& [horse, races] : kBHorseRaces) {
    std::string entries;
    for (const auto& [race, umaban] : races)
      entries += kBRaces.at(race) + (umaban < 10 ? "0" : "") + std::to_string(umaban);
    const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kBHorses.at(horse).id);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, entries));
  }
}

// Writes the whole world: every race with its runners, the payouts of all
// but E1, and the horses' indexes.
inline void StoreBWorld() {
  for (const BRaceSpec& r : BWorldRaces()) {
    StoreBRace(r);
    if (std::string(r.name) != "E1" && r.kind != '9') StoreBPayouts(r);
  }
  StoreBHorseIndexes();
}

// A horse record with its pedigree: codes of the 14 ancestors (父, 母, 父父,
// 父母, 母父, 母母, then the third generation), "0000000000" where none.
inline void StoreBPedigree(const char* horse, const std::vector<std::string>& ancestors) {
  const BHorse& h = kBHorses.at(horse);
  RecordBuilder b("UM");
  b.Set(UM::KettoNum, h.id).SetZen(UM::Bamei, h.name).Set(UM::SexCD, h.sex);
  for (std::size_t k = 0; k < ancestors.size(); ++k) b.Set(UM::KettoHansyokuNum.At(static_cast<int>(k + 1)), ancestors[k]);
  Store(b.Build());
}

}  // namespace tavrin::test
