// The master records of the generated world: horses (UM), jockeys (KS),
// trainers (CH), breeders (BR), owners (BN), breeding horses (HN) and
// offspring (SK). Figures count the races before this weekend, or those and
// this weekend's for the records published with its final results.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

// When master records are made and what they count.
struct MasterAsOf {
  int made = 0;              // serial day the records are made
  bool withWeekend = false;  // this weekend's races counted too
};

// Each list holds one record per member, as of asOf.
std::vector<std::string> MakeUMRecords(const World& world, const MasterAsOf& asOf);
std::vector<std::string> MakeKSRecords(const World& world, const MasterAsOf& asOf);
std::vector<std::string> MakeCHRecords(const World& world, const MasterAsOf& asOf);
std::vector<std::string> MakeBRRecords(const World& world, const MasterAsOf& asOf);
std::vector<std::string> MakeBNRecords(const World& world, const MasterAsOf& asOf);
// Each list holds one record per member, made on day made.
std::vector<std::string> MakeHNRecords(const World& world, int made);
// Offspring of the world's sires and dams that raced.
std::vector<std::string> MakeSKRecords(const World& world, int made);

}  // namespace tavrin::feed
