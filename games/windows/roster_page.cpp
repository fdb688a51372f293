// ShowTeamRoster: the selected team's members and figures into the game
// page's four grids.
#include <optional>
#include <string>
#include <utility>

#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "games/game_choice.h"
#include "games/windows/game_page.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/team_record.h"
#include "games/team_record_file.h"
#include "games/team_roster.h"
#include "store/windows/store_faults_run.h"

namespace tavrin {
namespace {

// The member rows blanked, the name arrays emptied, the grids on their blank
// bottom rows and no member picked.
void ClearRoster(TGameTab& t) {
  for (ui::TStringGrid* grid : {&t.GUmaGrid, &t.GShubobaGrid, &t.GKishuGrid, &t.GChouGrid}) {
    for (int row = 1; row < grid->RowCount() - 1; ++row) {
      for (int col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, row, " ");
    }
    // No member picked: the blank bottom row, the grid shown from its top.
    grid->SetRow(grid->RowCount() - 1);
    grid->SetTopRow(1);
  }
  const auto blank = [](auto& names, const MemberBlock& block) {
    for (auto& name : names) name = EmptyMemberEntry({0, 1, block.nameBytes, 0, 0});
  };
  blank(TeamUmaName, kUmaBlock);
  blank(TeamShubobaName, kShubobaBlock);
  blank(TeamKishuName, kKishuBlock);
  blank(TeamChouName, kChouBlock);
  for (auto* codes : {&TeamUmaId, &TeamUmaSeirei}) codes->fill("");
  TeamShubobaCode.fill("");
  TeamKishuCode.fill("");
  TeamChouCode.fill("");
  SelUmaRow = SelShubobaRow = SelKishuRow = SelChouRow = 0;
}

// The record of team, read afresh at its offset; looked up once more when
// the record there is not the team's (the file changed under the page).
// Nothing when it is not found (reported, TeamRecOffset 0) or the file
// failed or is damaged (shown in the error box).
std::optional<std::string> SelectedRecord(const GameChoice& game, TeamChoice team) {
  for (int look = 0; look < 2 && team.recordOffset > 0; ++look) {
    if (look > 0) {
      team = FindSelectedTeam(game, team);
      if (team.recordOffset <= 0) return std::nullopt;
    }
    const TeamRecordRead read = ReadTeamRecordAt(game, team);
    if (read.fault.Failed()) {
      ShowErrorBox(read.fault.Text());
      TeamRecOffset = 0;
      return std::nullopt;
    }
    if (read.record) return read.record;
  }
  TeamRecOffset = 0;
  return std::nullopt;
}

void KeepMembers(const TeamRoster& roster) {
  const TeamRecord& team = roster.team;
  for (std::size_t i = 0; i < team.uma.size(); ++i) {
    TeamUmaName[i + 1] = team.uma[i].name;
    TeamUmaId[i + 1] = team.uma[i].code;
    TeamUmaSeirei[i + 1] = roster.umaSeirei[i];
  }
  for (std::size_t i = 0; i < team.shuboba.size(); ++i) {
    TeamShubobaName[i + 1] = team.shuboba[i].name;
    TeamShubobaCode[i + 1] = team.shuboba[i].code;
  }
  for (std::size_t i = 0; i < team.kishu.size(); ++i) {
    TeamKishuName[i + 1] = team.kishu[i].name;
    TeamKishuCode[i + 1] = team.kishu[i].code;
  }
  for (std::size_t i = 0; i < team.chou.size(); ++i) {
    TeamChouName[i + 1] = team.chou[i].name;
    TeamChouCode[i + 1] = team.chou[i].code;
  }
}

template <std::size_t N, std::size_t C>
void WriteRows(ui::TStringGrid& grid, const std::array<std::array<std::string, C>, N>& rows) {
  for (std::size_t r = 0; r < N; ++r) {
    for (std::size_t c = 0; c < C; ++c) grid.SetCells(static_cast<int>(c), static_cast<int>(r + 1), rows[r][c]);
  }
}

void WriteCells(TGameTab& t, const RosterCells& cells) {
  WriteRows(t.GUmaGrid, cells.uma);
  for (std::size_t r = 0; r < cells.shuboba.size(); ++r) t.GShubobaGrid.SetCells(0, static_cast<int>(r + 1), cells.shuboba[r]);
  WriteRows(t.GKishuGrid, cells.kishu);
  WriteRows(t.GChouGrid, cells.chou);
}

}  // namespace

namespace {

// The roster of team filled in; what its figures met of damaged store files
// comes back.
StoreFaults FillTeamRoster(const GameChoice& game, const TeamChoice& team) {
  TGameTab* t = MainForm ? MainForm->GameTab : nullptr;
  if (!t) return {};
  UIReadyGuard drawing;
  ClearRoster(*t);
  RepaintMainWindow();
  if (!team.Chosen() || team.recordOffset <= 0 || !game.Chosen()) return {};
  HourGlassCursor hourglass;
  const std::optional<std::string> rec = SelectedRecord(game, team);
  if (!rec) return {};
  TeamRoster roster = StartTeamRoster(*rec);
  KeepMembers(roster);
  WriteCells(*t, RosterNameCells(roster));
  RepaintMainWindow();
  AddRosterFigures(roster, GameRule, GKikanStart, GKikanEnd);
  WriteCells(*t, RosterGridCells(roster));
  return std::move(roster.faults);
}

}  // namespace

// The damage met, told once; the grids show the whole races' figures, and
// again once the damage is mended.
void ShowTeamRoster(const GameChoice& game, const TeamChoice& team) {
  DoAndTellStoreFaults([&] { return FillTeamRoster(game, team); });
}

}  // namespace tavrin
