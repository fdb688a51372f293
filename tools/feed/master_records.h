// The master records of the generated world: horses (UM), jockeys (KS),
// trainers (CH), breeders (BR), owners (BN), breeding horses (HN) and
// offspring (SK). Figures count the races before this weekend.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

// Each list holds one record per member, made on day made.
std::vector<std::string> MakeUMRecords(const World& world, int made);
std::vector<std::string> MakeKSRecords(const World& world, int made);
std::vector<std::string> MakeCHRecords(const World& world, int made);
std::vector<std::string> MakeBRRecords(const World& world, int made);
std::vector<std::string> MakeBNRecords(const World& world, int made);
std::vector<std::string> MakeHNRecords(const World& world, int made);
// Offspring of the world's sires and dams that raced.
std::vector<std::string> MakeSKRecords(const World& world, int made);

}  // namespace tavrin::feed
