/*
 * Gathers the separate layouts into one constant table and answers lookups by record type from it.
 * RecordLength goes through FindRecordLayout, so both agree on which types exist.
 */
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// A row with {} gives only the length: its type is known, but a loop over its fields visits
// nothing. Row order does not affect the result as long as each type appears once, since the first
// match wins.
constexpr RecordLayout kLayouts[] = {
    {"RA", RA::kLength, RA::kFields}, {"SE", SE::kLength, SE::kFields},
    {"HR", HR::kLength, HR::kFields}, {"TK", TK::kLength, TK::kFields},
    {"WF", WF::kLength, WF::kFields}, {"DM", DM::kLength, DM::kFields},
    {"TM", TM::kLength, TM::kFields}, {"YS", YS::kLength, YS::kFields},
    {"JG", JG::kLength, {}},          {"O1", O1::kLength, O1::kFields},
    {"O2", O2::kLength, O2::kFields}, {"O3", O3::kLength, O3::kFields},
    {"O4", O4::kLength, O4::kFields}, {"O5", O5::kLength, O5::kFields},
    {"O6", O6::kLength, O6::kFields}, {"H1", H1::kLength, H1::kFields},
    {"H6", H6::kLength, H6::kFields}, {"UM", UM::kLength, UM::kFields},
    {"KS", KS::kLength, KS::kFields}, {"CH", CH::kLength, CH::kFields},
    {"BR", BR::kLength, BR::kFields}, {"BN", BN::kLength, BN::kFields},
    {"HN", HN::kLength, HN::kFields}, {"SK", SK::kLength, SK::kFields},
    {"HS", HS::kLength, HS::kFields}, {"HY", HY::kLength, {}},
    {"BT", BT::kLength, {}},          {"RC", RC::kLength, RC::kFields},
    {"CK", CK::kLength, {}},          {"HC", HC::kLength, HC::kFields},
    {"WC", WC::kLength, {}},          {"CS", CS::kLength, {}},
    {"WH", WH::kLength, WH::kFields}, {"WE", WE::kLength, WE::kFields},
    {"AV", AV::kLength, AV::kFields}, {"JC", JC::kLength, JC::kFields},
    {"TC", TC::kLength, TC::kFields}, {"CC", CC::kLength, CC::kFields},
};

}  // namespace

// The pointer refers to the constant table itself, so it stays valid for the whole run and must
// not be freed.
const RecordLayout* FindRecordLayout(std::string_view type) {
  for (const RecordLayout& layout : kLayouts) {
    if (layout.type == type) return &layout;
  }
  return nullptr;
}

// Callers must test for 0 before using the length as a divisor or record size.
int RecordLength(std::string_view type) {
  const RecordLayout* layout = FindRecordLayout(type);
  return layout ? layout->length : 0;
}

}  // namespace tavrin
