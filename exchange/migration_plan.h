// What the migration will bring in from the previous product's folder,
// found before anything is written so that its progress can count the
// files: the games, then per kind (hand-entered pedigree, race memos, saved
// tickets, comments, user marks) every file of the expected name in every
// year folder, and the list of what is skipped and why.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/migration_games.h"
#include "exchange/migration_source.h"

namespace tavrin {

enum class MigrationKind { kPedigree, kMemo, kTicket, kComment, kUserMark };

struct MigrationFile {
  MigrationKind kind = MigrationKind::kPedigree;
  std::string source;
  // The file made here; for user marks the folder of the day's prediction
  // files, the name being made per race.
  std::string target;
  std::string shown;  // the source as the lists show it
};

struct MigrationPlan {
  OldGames games;
  std::vector<MigrationFile> files;  // in the order of the kinds
  std::vector<std::string> skipped;
  std::vector<std::string> refused;
  // Every file the run goes through.
  int Total() const { return games.files + static_cast<int>(files.size()); }
};

// The most bytes of a file of a kind that is text by nature (memos,
// tickets, comments, user marks, hand-entered pedigree): a larger one is
// no such file of the previous product, and is skipped unread.
inline constexpr std::uint64_t kMaxOldTextFileBytes = 1024 * 1024;

// The folders and files of old (the folder "Yosou" and "Game" found in any
// letter case). Only year folders of four digits and files named as the
// previous product named them, of at most kMaxOldTextFileBytes, are taken;
// every other file below "Game" and "Yosou" is listed as skipped with the
// reason (a name of another form, one that could reach past its folder, an
// entry that leads out of old, a hidden file, a file too large, a file of
// no kind the migration brings in). Hidden folders are passed over.
MigrationPlan PlanMigration(const OldFolder& old);

// The busy window's message of a kind's step.
std::string MigrationStepMessage(MigrationKind kind);

}  // namespace tavrin
