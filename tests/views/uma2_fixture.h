// A career of a few rows for the horse explorer's figures, newest first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "views/uma_career.h"

namespace tavrin::test {

// The defaults describe a finished fifth place on good turf, so a test states only what matters to
// it. Tests use designated initialisers, which must follow the declaration order, so moving a
// field breaks them.
struct CareerRun {
  std::string jyo = "東京";
  std::string date = "20240101";
  std::string chaku = "05";
  std::string shibaDa = "芝";
  std::string baba = "良";
  std::string track = "11";
  std::int32_t kyori = 1600;
  // Two characters per corner; all blank means that no position is known.
  std::string corner = "        ";
  std::string pace = "";
  std::string style = "";
  std::string umaban = "05";
  std::string touroku = "16";
  std::string grade = "";
  std::int32_t kankaku = 3;
  std::int64_t tansho = 0, fukusho = 0;
  std::string nyuusen = "";  // the final position when empty
};

// Run i goes to row i + 1, leaving row 0 unused. The caller owns the pane and must pass the runs
// newest first, since they are not sorted here.
inline std::unique_ptr<UmaPane> Career(const std::vector<CareerRun>& runs) {
  auto p = std::make_unique<UmaPane>();
  p->UmaPaneName = "ウマ";
  p->UmaPaneSenrekiCount = static_cast<std::int32_t>(runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const CareerRun& r = runs[i];
    SenrekiRow& row = p->Senreki[i + 1];
    row.SenrekiKeibajou = r.jyo;
    row.SenrekiHiduke = r.date;
    row.SenrekiChakujun = r.chaku;
    // With both fields empty the row stays without any position, which is how tests describe the
    // race ahead.
    row.SenrekiNyuusen = r.nyuusen.empty() ? r.chaku : r.nyuusen;
    row.SenrekiShibaDa = r.shibaDa;
    row.SenrekiBaba = r.baba;
    row.SenrekiTrackCD = r.track;
    row.SenrekiKyori = r.kyori;
    row.SenrekiCorner = r.corner;
    row.SenrekiPace = r.pace;
    row.SenrekiKyakushitsu = r.style;
    row.SenrekiUmaban = r.umaban;
    row.SenrekiTourokuTousuu = r.touroku;
    row.SenrekiGradeCD = r.grade;
    row.SenrekiKankaku = r.kankaku;
    row.SenrekiTanshoHarai = r.tansho;
    row.SenrekiFukushoHarai = r.fukusho;
  }
  return p;
}

}  // namespace tavrin::test
