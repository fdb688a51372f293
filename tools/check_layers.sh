#!/usr/bin/env bash
# Checks the order of the program's folders: every #include of the program's
# own files must name its own part or a lower one.
#   check_layers.sh [ROOT]     (ROOT: the source tree, default: this checkout)
# Prints each include against the order as FILE:LINE: reason, and exits 1
# when there is any.
#
# The order, low to high (a part includes its own files and lower parts):
#   0 sys   1 ui (then its desktop host, ui/qt)   2 core   3 store   4 racecard   5 prediction
#   5.5 the engines of the other subsystems: betting views explorers analysis
#       games (apart: none includes another), then 5.7 home exchange (they
#       gather the others' figures)
#   6 the window parts of the engine folders: store/windows, racecard/windows,
#     prediction/windows
#   7 the window parts of the other subsystems (FOLDER/windows) and the window
#     folders racecard_view settings_editor
#   8 app
# The build keeps the libraries apart (core, the engine 3-5.7, the windows 6-7);
# this check keeps what the build cannot see:
# - A program include is written "folder/file.h" from the top of the tree:
#   never in angle brackets, never with "../" or a path from its own folder.
# - The engine folders (3-5.7, outside their windows/) include from ui/ and
#   core/ only the headers that tools/engine_includes.txt names.
# - A window part (6 and 7) reaches a window part of its own rank or higher
#   only through that part's entry header (PART/entry.h), which includes
#   nothing above core.
# - Only app includes the desktop host (ui/qt).
# - Only the store's windows include store/windows/store_faults_tell.h: every
#   other window tells store faults through store/windows/store_faults_run.h.
# - Only the store itself (store/, not its windows) includes
#   store/race_day_paths.h: where the race, runner and payout files lie is
#   the store's own, and every other folder reads them through
#   store/day_files.h. (Tests, outside these folders, include it to make and
#   damage their stores.)
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

folders="sys ui core store racecard prediction betting views explorers analysis games home
         exchange racecard_view settings_editor app"
existing=()
for f in $folders; do [ -d "$f" ] && existing+=("$f"); done
allowList=tools/engine_includes.txt
[ -f "$allowList" ] || allowList=/dev/null

# The files of the tree first (the awk below tells a program include from a
# system one by them), then each include as FILE:LINE:TEXT.
{
  find "${existing[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -printf 'FILE\t%p\n'
  grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' --include='*.h' --include='*.cpp' "${existing[@]}"
} |
awk -v allowList="$allowList" '
function part(path) {
  if (path ~ /^[a-z_]+\/windows\//) { sub(/\/windows\/.*/, "/windows", path); return path }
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
  if (p ~ /^(betting|views|explorers|analysis|games)$/) return 55
  if (p ~ /^(home|exchange)$/) return 57
  if (p ~ /^(store|racecard|prediction)\/windows$/) return 60
  if (p ~ /\/windows$/ || p ~ /^(racecard_view|settings_editor)$/) return 70
  if (p == "app") return 80
  return -1
}
BEGIN {
  while ((getline line < allowList) > 0)
    if (line !~ /^#/ && line != "") open[line] = 1
}
/^FILE\t/ { inTree[substr($0, 6)] = 1; next }
{
  hit = $0
  file = hit; sub(/:.*/, "", file)
  target = hit; sub(/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/, "", target); sub(/[>"].*/, "", target)
  dir = file; sub(/\/[^\/]*$/, "", dir)
  where = (target in inTree) ? "exists" : ((dir "/" target) in inTree) ? "local" : "none"
  rest = substr(hit, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  angle = (rest ~ /#[[:space:]]*include[[:space:]]*</)
  tp = part(target); tr = rank(tp)
  sp = part(file); sr = rank(sp)
  base = file; sub(/.*\//, "", base)
  why = ""
  if (target ~ /(^|\/)\.\.\//) why = "a program include names its file from the top, without ../"
  else if (where == "local") why = "a program include names its file from the top, not from its own folder"
  else if (tr < 0) next  # a system or library header
  else if (angle && (tp != "sys" || where == "exists")) why = "a program include is written in quotes"
  else if (angle) next  # a system header under sys/
  else if (base == "entry.h" && tr > 20) why = "an entry header includes nothing above core"
  else if (tp == "ui/qt" && sp != "ui/qt" && sp != "app") why = "only app includes the desktop host"
  else if (target == "store/windows/store_faults_tell.h" && sp != "store/windows")
    why = "a window tells store faults through store/windows/store_faults_run.h"
  else if (target == "store/race_day_paths.h" && sp != "store")
    why = "only the store makes the paths of the race-day files: read them through store/day_files.h"
  else if (sp == tp) why = ""
  else if (tr < sr) {
    if (sr >= 30 && sr <= 57 && (tr == 10 || tr == 20) && !(target in open))
      why = "engine code includes from ui and core only what " allowList " names"
  } else if (sr >= 60 && tr >= 60 && tr <= 70) {
    if (target != tp "/entry.h") why = sp " reaches " tp " through " tp "/entry.h only"
  } else why = sp " includes the higher " tp
  if (why != "") { print file ":" line ": " why ": " target; faults++ }
}
END {
  if (faults > 0) { print faults " include(s) against the order of the folders"; exit 1 }
  print "the folders keep their order"
}'
