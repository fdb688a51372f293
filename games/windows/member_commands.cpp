/*
 * Carries out add, up, down and remove for four kinds of team member with one set of routines. A
 * Kind value describes what differs between horses, stallions, jockeys and trainers: the block in
 * the record, the grid, the in-memory arrays, the picked row and the search dialog. Each command
 * first goes through Begin, then changes the team file through EditSelectedRecord. Moves update
 * memory and grid only after that write has succeeded, while add and remove reload the roster from
 * ShowTeamRoster.
 */
#include "games/windows/member_commands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "games/game_edits.h"
#include "games/game_choice.h"
#include "games/windows/game_page.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/team_record.h"
#include "games/team_record_file.h"

namespace tavrin {
namespace {

// One member kind as the commands see it.
struct Kind {
  const MemberBlock& block;
  // A pointer to member, so a Kind can be made without a tab; it is joined to the current tab when
  // used.
  ui::TStringGrid TGameTab::*grid;
  // Refers to the page's shared selection (SelUmaRow and the like), which the grid clicks in
  // member_picks.cpp also set; assigning to it changes the page's pick.
  std::int32_t& picked;
  std::string* names;  // the in-memory names, 1-based
  std::string* codes;
  std::string* marks;  // horses: the sex mark and age shown; else null
  // How many leading characters of the picked code go into the record: 10 for horses, 8 for
  // stallions, 5 for jockeys and trainers.
  std::size_t codeChars;
  const char* full1;
  const char* full2;
  std::optional<SearchPick> (*pick)();
};

std::optional<SearchPick> PickUma() {
  SearchDialogLook look;
  look.Caption = "チームに競走馬を追加";
  look.Hint = "リストを２回クリックするとチームに登録できます。";
  look.HintLeft = 42;
  look.Hint2 = "未登録馬は新馬ボタン（画面右上）をお押しください。";
  look.Shinba = true;
  return CallLink(ExplorersEntry.PickUma, look);
}
std::optional<SearchPick> PickShuboba() {
  SearchDialogLook look;
  look.Caption = "チームに種牡馬を追加";
  return CallLink(ExplorersEntry.PickShuboba, look, std::uint8_t{1});
}
std::optional<SearchPick> PickKishu() {
  SearchDialogLook look;
  look.Caption = "チームに騎手を追加";
  return CallLink(ExplorersEntry.PickKishu, look);
}
std::optional<SearchPick> PickChou() {
  SearchDialogLook look;
  look.Caption = "チームに調教師を追加";
  return CallLink(ExplorersEntry.PickChou, look);
}

Kind Uma() {
  return {kUmaBlock, &TGameTab::GUmaGrid, SelUmaRow, TeamUmaName.data(), TeamUmaId.data(), TeamUmaSeirei.data(), 10,
          "競走馬は１チーム２７頭まで登録できます。", "１頭チームから外したのち追加してください。", PickUma};
}
Kind Shuboba() {
  // The entry keeps the first eight characters of the breeding number,
  // which the sire lookup of the page relies on.
  return {kShubobaBlock, &TGameTab::GShubobaGrid, SelShubobaRow, TeamShubobaName.data(), TeamShubobaCode.data(),
          nullptr, 8, "種牡馬は１チーム５頭まで登録できます。", "１頭チームから外したのち追加してください。",
          PickShuboba};
}
Kind Kishu() {
  return {kKishuBlock, &TGameTab::GKishuGrid, SelKishuRow, TeamKishuName.data(), TeamKishuCode.data(), nullptr, 5,
          "騎手は１チーム１０人まで登録できます。", "１人チームから外したのち追加してください。", PickKishu};
}
Kind Chou() {
  return {kChouBlock, &TGameTab::GChouGrid, SelChouRow, TeamChouName.data(), TeamChouCode.data(), nullptr, 5,
          "調教師は１チーム７人まで登録できます。", "１人チームから外したのち追加してください。", PickChou};
}

TGameTab* Tab() { return MainForm ? MainForm->GameTab : nullptr; }

// Moves the focus to the kind's grid; the page when the command may act.
TGameTab* Begin(const Kind& kind) {
  TGameTab* t = Tab();
  if (!t) return nullptr;
  // Done before the UIReady test, so the focus moves even when the command is then refused.
  FocusIfVisible(t->*kind.grid);
  return UIReady ? t : nullptr;
}

// Whether row r holds no member (its in-memory name the filler).
bool EmptyRow(const Kind& kind, std::int32_t r) {
  // Rows count from 1 and r is not checked here. Callers test the range first and rely on ||
  // stopping before this call.
  return kind.names[r] == EmptyMemberEntry({0, 1, kind.block.nameBytes, 0, 0});
}

// Applies edit to the chosen team's record in the chosen game's team file
// (EditTeamRecord), keeping where the record was found (TeamRecOffset) and
// showing a fault. False when nothing was written.
bool EditSelectedRecord(const TeamFileEdit& edit) {
  const TeamRecordEdit done = EditTeamRecord(ChosenGame(), ChosenTeam(), edit);
  // An edit that reports no offset leaves the earlier one standing.
  if (done.offset > 0) TeamRecOffset = done.offset;
  if (done.fault.Failed()) ShowErrorBox(done.fault.Text());
  return done.written;
}

// Tests for room twice: on the grid, to spare the user a search that can't succeed, and in the
// file at the moment of writing.
void Add(const Kind& kind) {
  TGameTab* t = Begin(kind);
  if (!t || !CheckGameAndTeam(ChosenGame(), ChosenTeam())) return;
  const auto full = [&] { ShowMessage({kind.full1, kind.full2}); };
  // Text in the last member row means the team is full; for horses that is row 27, the row below
  // being the spare one.
  if (!NormalizeName((t->*kind.grid).Cells(0, kind.block.count)).empty()) {
    full();
    return;
  }
  if (TeamRecOffset <= 0) return;
  const std::optional<SearchPick> pick = kind.pick();
  RepaintMainWindow();
  // Covers a search closed without a choice as well as a pick without a name; neither touches the
  // file.
  if (!pick || pick->Name.empty()) return;
  // Set inside the edit and acted on after it, so the message box doesn't open while the file is
  // being edited. Returning nullopt there leaves the file unwritten.
  bool wasFull = false;
  EditSelectedRecord([&](std::string_view file, std::int32_t offset) -> std::optional<std::string> {
    const std::int32_t slot = FreeMemberSlot(file, offset, kind.block);
    if (slot == 0) {
      wasFull = true;
      return std::nullopt;
    }
    return WithMember(file, offset, kind.block, slot, pick->Name, pick->Code.substr(0, kind.codeChars),
                      kind.block.markBytes > 0 ? pick->Sex : "");
  });
  if (wasFull) full();
  // Reloaded even when nothing was written, so the page shows what the file holds.
  ShowTeamRoster(ChosenGame(), ChosenTeam());
}

// Exchanges rows r and r + 1 of the kind in the file, in memory and on the
// grid; the picked row follows the member to `to`.
void Exchange(TGameTab& t, const Kind& kind, std::int32_t r, std::int32_t to) {
  // The upper row of the pair: up from 5 gives to = 4 and a = 4, down from 5 gives to = 6 and a =
  // 5, so both directions swap a with a + 1.
  const std::int32_t a = std::min(r, to);
  // The file comes first. If the write fails, memory and grid keep the old order and still agree
  // with it.
  if (!EditSelectedRecord([&](std::string_view file, std::int32_t offset) -> std::optional<std::string> {
        return WithMembersSwapped(file, offset, kind.block, a, a + 1);
      }))
    return;
  std::swap(kind.names[a], kind.names[a + 1]);
  std::swap(kind.codes[a], kind.codes[a + 1]);
  if (kind.marks) std::swap(kind.marks[a], kind.marks[a + 1]);
  ui::TStringGrid& grid = t.*kind.grid;
  for (int col = 0; col < grid.ColCount(); ++col) {
    const std::string upper = grid.Cells(col, a);
    grid.SetCells(col, a, grid.Cells(col, a + 1));
    grid.SetCells(col, a + 1, upper);
  }
  // Set before the grid's row is moved: a click event from SetRow would then find its row already
  // picked and ask for the detail window. The openers test UIReady, so the guard has to stand
  // before SetRow.
  kind.picked = to;
  UIReadyGuard moving;
  grid.SetRow(to);
}

void Up(const Kind& kind) {
  TGameTab* t = Begin(kind);
  if (!t) return;
  const std::int32_t r = kind.picked;
  // Row 1 has nothing above it, and the spare row lies beyond count.
  if (r < 2 || r > kind.block.count || EmptyRow(kind, r)) return;
  Exchange(*t, kind, r, r - 1);
}

void Down(const Kind& kind) {
  TGameTab* t = Begin(kind);
  if (!t) return;
  const std::int32_t r = kind.picked;
  // The row below must hold a member too; otherwise the swap would leave a gap in the list. With
  // 27 horses, row 26 is the last that can move down.
  if (r < 1 || r > kind.block.count - 1 || EmptyRow(kind, r) || EmptyRow(kind, r + 1)) return;
  Exchange(*t, kind, r, r + 1);
}

void Del(const Kind& kind) {
  TGameTab* t = Begin(kind);
  if (!t) return;
  const std::int32_t r = kind.picked;
  if (r < 1 || r > kind.block.count || EmptyRow(kind, r)) return;
  if (!EditSelectedRecord([&](std::string_view file, std::int32_t offset) -> std::optional<std::string> {
        return WithMemberRemoved(file, offset, kind.block, r);
      }))
    return;
  // Held through both the reload and the row change. The row number is picked again last, so
  // removing row 3 leaves row 3 picked, whatever it now holds.
  UIReadyGuard removing;
  ShowTeamRoster(ChosenGame(), ChosenTeam());
  (t->*kind.grid).SetRow(r);
  kind.picked = r;
}

}  // namespace

void GUmaAddBtnClick() { Add(Uma()); }
void GUmaUpBtnClick() { Up(Uma()); }
void GUmaDownBtnClick() { Down(Uma()); }
void GUmaDelBtnClick() { Del(Uma()); }
void GShubobaAddBtnClick() { Add(Shuboba()); }
void GShubobaUpBtnClick() { Up(Shuboba()); }
void GShubobaDownBtnClick() { Down(Shuboba()); }
void GShubobaDelBtnClick() { Del(Shuboba()); }
void GKishuAddBtnClick() { Add(Kishu()); }
void GKishuUpBtnClick() { Up(Kishu()); }
void GKishuDownBtnClick() { Down(Kishu()); }
void GKishuDelBtnClick() { Del(Kishu()); }
void GChouAddBtnClick() { Add(Chou()); }
void GChouUpBtnClick() { Up(Chou()); }
void GChouDownBtnClick() { Down(Chou()); }
void GChouDelBtnClick() { Del(Chou()); }

void GameShtMouseDown() {
  TGameTab* t = Tab();
  if (!t) return;
  FocusIfVisible(MainForm->MainPage);
  // Each number is the kind's capacity plus one: 27, 5, 10 and 7 members. SetInitialState uses the
  // same rows, so a changed capacity must be changed in both places.
  const std::pair<ui::TStringGrid*, int> rows[] = {
      {&t->GUmaGrid, 28}, {&t->GShubobaGrid, 6}, {&t->GKishuGrid, 11}, {&t->GChouGrid, 8}};
  for (const auto& [grid, row] : rows) grid->SetRow(row);
}

}  // namespace tavrin
