// A results explorer's list without a window: paging over every run or over
// one chosen person's runs, which field of a run names that person for
// each record kind, and the statistics filter it makes.
#include "explorers/results_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

struct KindCase {
  const char* name;
  const ResultsRecordKind* kind;
  std::string ResultsRun::*person;  // the field the kind narrows by
};
const KindCase kPersonKinds[] = {
    {"a jockey's rides by trainer", &kJockeyRuns, &ResultsRun::ChouCode},
    {"a trainer's runs by jockey", &kTrainerRuns, &ResultsRun::KishuCode},
};

// count runs present; person "00001" on the runs in chosenRuns, "00002" on
// the others; the list shows the chosen person's runs when there are any.
void SetRuns(ResultsList& list, std::string ResultsRun::*person, std::int32_t count,
             const std::vector<std::int32_t>& chosenRuns = {}) {
  ClearResultsList(list);
  for (std::int32_t i = 1; i <= count; ++i) {
    list.runs[i] = ResultsRun{};
    list.runs[i].JyoName = "東京";
    list.runs[i].*person = "00002";
  }
  for (std::int32_t i : chosenRuns) list.runs[i].*person = "00001";
  list.count = count;
  list.tally[1] = ResultsTallyEntry{"00001", "ア", 0};
  list.tallyCount = 1;
  list.chosen = chosenRuns.empty() ? 0 : 1;
}

TEST(ResultsPaging, StepsStopAtTheEdgesOfTheList) {
  using S = ResultsStep;
  struct Case {
    const char* name;
    S step;
    std::int32_t count, top, after;
  };
  const Case cases[] = {
      {"10 runs: up", S::kUp, 10, 1, 1},
      {"10 runs: PU", S::kPageUp, 10, 1, 1},
      {"10 runs: TP", S::kTop, 10, 1, 1},
      {"10 runs: PD", S::kPageDown, 10, 1, 1},
      {"11 runs: up", S::kUp, 11, 1, 2},
      {"11 runs: a second up", S::kUp, 11, 2, 2},
      {"11 runs: PU", S::kPageUp, 11, 1, 2},
      {"11 runs: TP", S::kTop, 11, 1, 2},
      {"11 runs: down", S::kDown, 11, 2, 1},
      {"newest page: down", S::kDown, 30, 1, 1},
      {"30 runs: PU", S::kPageUp, 30, 1, 11},
      {"30 runs: PU stops at the oldest page", S::kPageUp, 30, 15, 21},
      {"30 runs: PD stops at 1", S::kPageDown, 30, 5, 1},
      {"30 runs: TP", S::kTop, 30, 4, 21},
      {"30 runs: ED", S::kEnd, 30, 17, 1},
      {"3000 runs: up at the last page", S::kUp, 3000, 2991, 2991},
      {"5 runs: TP", S::kTop, 5, 1, 1},
  };
  ResultsList list;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRuns(list, &ResultsRun::ChouCode, c.count);
    list.top = c.top;
    EXPECT_EQ(StepResults(list, kJockeyRuns, c.step), c.after != c.top);
    EXPECT_EQ(list.top, c.after);
  }
}

TEST(ResultsPaging, AChosenPersonPagesOverHisOwnRuns) {
  // The chosen person's runs are every other run from 2 on.
  const auto every = [](int n) {
    std::vector<std::int32_t> v;
    for (int k = 0; k < n; ++k) v.push_back(2 + 2 * k);
    return v;
  };
  for (const KindCase& k : kPersonKinds) {
    SCOPED_TRACE(k.name);
    ResultsList list;
    SetRuns(list, k.person, 30, every(10));
    EXPECT_FALSE(StepResults(list, *k.kind, ResultsStep::kUp));
    SetRuns(list, k.person, 30, every(11));
    EXPECT_TRUE(StepResults(list, *k.kind, ResultsStep::kUp));
    EXPECT_EQ(RunOfRow(list, *k.kind, 0), 4);   // the second of his runs
    EXPECT_EQ(RunOfRow(list, *k.kind, 9), 22);  // the eleventh
    EXPECT_FALSE(StepResults(list, *k.kind, ResultsStep::kUp));
    // TP: his ten oldest runs, the oldest at the top.
    SetRuns(list, k.person, 30, every(13));
    EXPECT_TRUE(StepResults(list, *k.kind, ResultsStep::kTop));
    EXPECT_EQ(RunOfRow(list, *k.kind, 0), 8);
    EXPECT_EQ(RunOfRow(list, *k.kind, 9), 26);
    EXPECT_TRUE(StepResults(list, *k.kind, ResultsStep::kDown));
    EXPECT_EQ(RunOfRow(list, *k.kind, 0), 6);
    // Three runs of his: rows 0 to 2, the rest empty.
    SetRuns(list, k.person, 30, {5, 9, 20});
    EXPECT_EQ(ChosenPerson(list), "00001");
    EXPECT_EQ(RunOfRow(list, *k.kind, 0), 5);
    EXPECT_EQ(RunOfRow(list, *k.kind, 2), 20);
    EXPECT_EQ(RunOfRow(list, *k.kind, 3), 0);
  }
}

TEST(ResultsPaging, TheProgenyListHasNoPersonToNarrowBy) {
  ResultsList list;
  SetRuns(list, &ResultsRun::ChouCode, 30, {5, 9, 20});
  EXPECT_EQ(RunOfRow(list, kSireRuns, 0), 1);
  EXPECT_EQ(RunOfRow(list, kSireRuns, 9), 10);
  EXPECT_TRUE(StepResults(list, kSireRuns, ResultsStep::kUp));
  EXPECT_EQ(list.top, 2);
  // An absent run shows nothing; a choice beyond the tally chooses nobody.
  list.runs[3].JyoName.clear();
  EXPECT_EQ(RunOfRow(list, kSireRuns, 1), 0);
  list.chosen = 2;
  EXPECT_EQ(ChosenPerson(list), "");
}

TEST(ResultsListFilter, TheChosenPersonNarrowsTheFieldOfHisKind) {
  ResultsList list;
  SetRuns(list, &ResultsRun::ChouCode, 3, {2});
  const ResultsFilter jockey = ResultsFilterOf(list, kJockeyRuns, 1, 2, 1, 0);
  EXPECT_EQ(jockey.chouCode, "00001");
  EXPECT_EQ(jockey.kishuCode, "");
  EXPECT_EQ(jockey.jyoName, "東京");
  EXPECT_EQ(jockey.surface1, "芝");
  const ResultsFilter trainer = ResultsFilterOf(list, kTrainerRuns, 0, 1, 0, 0);
  EXPECT_EQ(trainer.chouCode, "");
  EXPECT_EQ(trainer.kishuCode, "00001");
  const ResultsFilter sire = ResultsFilterOf(list, kSireRuns, 0, 1, 0, 0);
  EXPECT_EQ(sire.chouCode, "");
  EXPECT_EQ(sire.kishuCode, "");
}

TEST(ResultsList, ClearingEmptiesTheRunsAndKeepsTheChoice) {
  ResultsList list;
  SetRuns(list, &ResultsRun::ChouCode, 12, {2});
  list.top = 3;
  ClearResultsList(list);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.tallyCount, 0);
  EXPECT_EQ(list.top, 1);
  EXPECT_EQ(list.chosen, 1);
  EXPECT_TRUE(list.runs[12].JyoName.empty());
}

}  // namespace
}  // namespace tavrin
