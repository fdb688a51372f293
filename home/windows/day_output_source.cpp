/*
 * Copies what the one-day tab shows into plain strings, so that the export works on a snapshot and
 * not on controls. DayOutputSource reads the date label and hands each venue's label, two going
 * boxes and grid to Venue. Without the main window or the tab, the race day alone is filled in.
 */
#include "home/windows/day_output_source.h"

#include "core/main_form.h"
#include "home/windows/day_prediction_tab.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

constexpr int kRaceRows = 12;
constexpr int kCells = 26;

// The chosen list entry goes before the box's text; an index of -1 or past the list falls back to
// the text.
std::string ItemText(const ui::TComboBox& box) {
  const int i = box.ItemIndex();
  return i >= 0 && i < box.Items.Count() ? box.Items[i] : box.Text();
}

// A grid with fewer columns or rows than the export expects gives empty cells.
std::string CellOf(const ui::TStringGrid& grid, int col, int row) {
  return col < grid.ColCount() && row < grid.RowCount() ? grid.Cells(col, row) : std::string();
}

OutputDayVenue Venue(const ui::TLabel& label, const ui::TComboBox& turf, const ui::TComboBox& dirt,
                     const ui::TStringGrid& grid) {
  OutputDayVenue v;
  v.label = label.Caption;
  v.turfGoing = ItemText(turf);
  v.dirtGoing = ItemText(dirt);
  // Columns 19 to 25 become headings 0 to 6.
  for (int c = 19; c < kCells; ++c) v.headings[static_cast<std::size_t>(c - 19)] = CellOf(grid, c, 0);
  // Row 0 holds the headings, so race 1 lands in rows[0] and race 12 in rows[11].
  for (int r = 1; r <= kRaceRows; ++r) {
    std::array<std::string, kCells> row;
    for (int c = 0; c < kCells; ++c) row[static_cast<std::size_t>(c)] = CellOf(grid, c, r);
    v.rows.push_back(std::move(row));
  }
  return v;
}

}  // namespace

OutputDaySource DayOutputSource() {
  OutputDaySource s;
  s.raceHiduke = RaceHiduke;
  if (!MainForm || !MainForm->AllYosouTab) return s;
  const TAllYosouTab& t = *MainForm->AllYosouTab;
  s.dateLabel = t.AYHidukeLbl.Caption;
  s.venues = {Venue(t.AYJouLbl1, t.AYBabaBox1, t.AYBabaBox1D, t.AYosouGrid1),
              Venue(t.AYJouLbl2, t.AYBabaBox2, t.AYBabaBox2D, t.AYosouGrid2),
              Venue(t.AYJouLbl3, t.AYBabaBox3, t.AYBabaBox3D, t.AYosouGrid3)};
  return s;
}

}  // namespace tavrin
