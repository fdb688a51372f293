// The figures of the horse explorer made from one pane's loaded career: the
// career record panel (finish counts by going, turn and jumps, running
// styles, the race ahead with its rotation, counts by interval) and the
// statistics panel (the period, a filtered line and ten breakdown lines).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

struct UmaPane;
struct SenrekiRow;

// Finish class of a final position: 1..3 win, second, third; 4 other; 0 not
// counted. withNinetyNine: "99" counts as other (career record panel).
int Uma2FinishClass(const std::string& chakujun, bool withNinetyNine);

// Four counts, each with one leading blank below 10, joined by ".".
std::string Uma2CountText(std::int32_t w, std::int32_t s, std::int32_t t, std::int32_t o);

// The finish-count line: counts, rates and expected returns.
std::string Uma2ChakudoText(std::int32_t w, std::int32_t s, std::int32_t t, std::int32_t o, std::int64_t winSum,
                            std::int64_t placeSum);

// Running style ("逃げ", "先行", "好位", "差し", "追込") of a corner text, empty
// for none.
std::string Uma2RunningStyle(const std::string& corner);

struct Uma2CareerTexts {
  std::string MZen, MShibaRyou, MShibaOmo, MDartRyou, MDartOmo, MMigi, MHidari, MShougai;
  std::string MRentai, MSenseki, MJisseki;
  std::string Race, Rotation;
  std::array<std::string, 8> Naka;  // 連闘, 中１週 .. 中７週
  std::string MYasumi;
  std::array<std::string, 5> Style, Style2;  // all runs, top-two runs
};

// The race ahead as of the request (mode 0; empty in mode 1).
struct Uma2Request {
  std::uint8_t mode = 1;
  std::string hiduke, youbi, shibaDa;
  std::int32_t kyori = 0;
};

Uma2CareerTexts Uma2CareerPanel(const UmaPane& p, const Uma2Request& request);
// "ローテーション…" and the interval from the last run to hiduke.
std::string Uma2RotationText(const UmaPane& p, const std::string& hiduke);

// The selection of the statistics panel.
struct Uma2Selection {
  std::uint8_t chakudo = 1;  // 1 普, 2 場, 3 距, 4 間, 5 枠
  int jyo = 0, course = 0, kyori = 0;
};

struct Uma2StatsTexts {
  std::string Kikan, Kikan2, Zen;
  std::array<std::string, 10> Lines;
};

Uma2StatsTexts Uma2Stats(const UmaPane& p, const Uma2Selection& sel, const std::string& today);

}  // namespace tavrin
