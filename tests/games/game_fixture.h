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
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/stored_record.h"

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

// A race key on date at racecourse jyo (race 1, or race).
inline std::string RaceKey(const std::string& date, const std::string& jyo = "05", const std::string& race = "01") {
  return date + jyo + "0408" + race;
}
// The race's record, so that its day is a race day.
inline void StoreRace(const std::string& key) {
  test::Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Build());
}
// One runner of a race, its result of data kind `kind`.
struct Run {
  std::string key;
  int umaban;
  std::string id, name, chakujun;
  std::int64_t prize = 0, added = 0;
  std::string kishu = "09999", chou = "09999", ijyo = "0";
  char kind = '7';
};
inline void StoreRunner(const Run& r) {
  test::Store(RecordBuilder("SE", r.kind)
                  .Set(SE::RaceKey, r.key)
                  .Set(SE::Umaban, r.umaban)
                  .Set(SE::KettoNum, r.id)
                  .SetZen(SE::Bamei, r.name)
                  .Set(SE::KisyuCode, r.kishu)
                  .Set(SE::ChokyosiCode, r.chou)
                  .Set(SE::KakuteiJyuni, r.chakujun)
                  .Set(SE::IJyoCD, r.ijyo)
                  .Set(SE::Honsyokin, r.prize)
                  .Set(SE::Fukasyokin, r.added)
                  .Build());
}

}  // namespace tavrin::test_games

class GameTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    tavrin::ResetGamesSubsystem();
    tavrin::ClearDayResults();
    tavrin::TodayStr = "20261210";
    tavrin::TodayYear = 2026;
  }
  void TearDown() override {
    tavrin::ResetGamesSubsystem();
    tavrin::ClearDayResults();
    CoreTest::TearDown();
  }
};
