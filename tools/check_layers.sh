#!/usr/bin/env bash
# Checks the order of the program's folders: every #include "folder/..." of
# the program's own files must name its own part or a lower one.
#   check_layers.sh [ROOT]     (ROOT: the source tree, default: this checkout)
# Prints each include against the order as FILE:LINE: reason, and exits 1
# when there is any.
#
# The order, low to high (a part includes its own files and lower parts):
#   0 sys   1 ui (then its desktop host, ui/qt)   2 core   3 store   4 racecard   5 prediction
#   6 the window parts of the engine folders: store/windows, racecard/windows,
#     prediction/windows
#   7 the window folders: racecard_view settings_editor betting views explorers
#     analysis home games exchange
#   8 app
# Besides:
# - A window part (6 and 7) reaches a window part of its own rank or higher
#   only through that part's entry header (PART/entry.h), which includes
#   nothing above core.
# - The engine folders (3-5, outside their windows/) include no window
#   header: core/main_form.h, ui/form.h and the headers of controls.
# - Only app includes the desktop host (ui/qt).
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

folders="sys ui core store racecard prediction racecard_view settings_editor betting views
         explorers analysis home games exchange app"
existing=()
for f in $folders; do [ -d "$f" ] && existing+=("$f"); done

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' --include='*.h' --include='*.cpp' "${existing[@]}" |
awk '
function part(path) {
  if (path ~ /^(store|racecard|prediction)\/windows\//) { sub(/\/windows\/.*/, "/windows", path); return path }
  if (path ~ /^ui\/qt\//) return "ui/qt"
  sub(/\/.*/, "", path)
  return path
}
# Ranks times ten; the desktop host sits just above ui.
function rank(p) {
  if (p == "sys") return 0
  if (p == "ui") return 10
  if (p == "ui/qt") return 15
  if (p == "core") return 20
  if (p == "store") return 30
  if (p == "racecard") return 40
  if (p == "prediction") return 50
  if (p ~ /\/windows$/) return 60
  if (p ~ /^(racecard_view|settings_editor|betting|views|explorers|analysis|home|games|exchange)$/) return 70
  if (p == "app") return 80
  return -1
}
BEGIN {
  split("core/main_form.h core/settei_tab.h ui/form.h ui/controls.h ui/grid.h ui/pages.h ui/menus.h ui/dialogs.h ui/timer.h", w, " ")
  for (i in w) windowHeader[w[i]] = 1
}
{
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  tp = part(target); tr = rank(tp)
  if (tr < 0) next  # a system or library header
  sp = part(file); sr = rank(sp)
  base = file; sub(/.*\//, "", base)
  why = ""
  if (base == "entry.h" && tr > 20) why = "an entry header includes nothing above core"
  else if (tp == "ui/qt" && sp != "ui/qt" && sp != "app") why = "only app includes the desktop host"
  else if (sp == tp) why = ""
  else if (tr < sr) {
    if (sr >= 30 && sr <= 50 && (target in windowHeader)) why = "engine code includes no window header"
  } else if (sr >= 60 && tr >= 60 && tr <= 70) {
    if (target != tp "/entry.h") why = sp " reaches " tp " through " tp "/entry.h only"
  } else why = sp " includes the higher " tp
  if (why != "") { print file ":" line ": " why ": " target; faults++ }
}
END {
  if (faults > 0) { print faults " include(s) against the order of the folders"; exit 1 }
  print "the folders keep their order"
}'
