// The game's files and roster on core and the engine alone: a fresh program
// folder with its game folder, the game state at its start, and helpers that
// write game files and team records byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/folders.h"
#include "games/day_results.h"
#include "games/subsystem_reset.h"
#include "games/team_record.h"
#include "store/race_day_search.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin::test_games {

// text padded with pad (a full-width space or a blank) to bytes.
inline std::string Padded(const std::string& text, std::size_t bytes, const std::string& pad) {
  std::string s = text;
  while (s.size() + pad.size() <= bytes) s += pad;
  while (s.size() < bytes) s += ' ';
  return s;
}

// Puts a member into entry slot (from 1) of block in rec (a whole record).
inline void PutMember(std::string& rec, const MemberBlock& block, int slot, const std::string& name,
                      const std::string& code, const std::string& mark = "") {
  const std::string entry = Padded(name, static_cast<std::size_t>(block.nameBytes), "　") +
                            Padded(code, static_cast<std::size_t>(block.codeBytes), " ") +
                            Padded(mark, static_cast<std::size_t>(block.markBytes), "　");
  rec.replace(static_cast<std::size_t>(block.offset + (slot - 1) * block.EntrySize()), entry.size(), entry);
}

// A list file entry: the name padded with blanks to 20 bytes, the number.
inline std::string ListEntry(const std::string& name, const std::string& number) {
  return Padded(name, 20, " ") + "\r\n" + number + "\r\n";
}

inline std::string Read(const std::string& path) { return sys::ReadWholeFile(path).value_or("<missing>"); }

inline void Write(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes)) << path;
}

}  // namespace tavrin::test_games

class GameTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    tavrin::ResetGamesSubsystem();
    tavrin::ClearDayResults();
    tavrin::ClearRaceDayMemory();
    tavrin::TodayStr = "20261210";
    tavrin::TodayYear = 2026;
  }
  void TearDown() override {
    tavrin::ResetGamesSubsystem();
    tavrin::ClearDayResults();
    tavrin::ClearRaceDayMemory();
    CoreTest::TearDown();
  }
};
