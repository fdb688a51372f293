#!/usr/bin/env bash
# Checks that the race-day files (RA races, SE runners, HR payouts) and the
# race index files are read through the store's checked readers
# (store/day_files.h, store/race_index_read.h) only. Outside store/, no
# program file
#   - builds the path of a race-day file by hand from its kind and a date
#     ("/SE/SE" + date + ".dat"), but to look whether it exists (FileExists);
#   - hands the path of a race index (RaceIndexPath) or the name the store
#     gives a race-day file (RaceDayFileNamesOf, a checked file's path
#     day.se.path) to a routine that reads a file (ReadWholeFile, ReadLines,
#     a ByteFile's Open, ...), in the call or through a variable of the block
#     that holds it;
#   - reads a race index checked on its own alone, not held against the
#     day files (ReadRaceIndexFileAlone, ReadRaceIndexFile).
# The store has no unchecked finder of race, runner or payout records, its
# master finders (store/finders.h) read through its reader, and only the
# store makes the path of a race-day file by its layout routines
# (store/race_day_paths.h, which tools/check_layers.sh keeps inside store/;
# the public DayKindFilePath gives none): the build refuses a call past
# them, so this check does not look for one.
# The code is read statement by statement (a file's text split at ';', '{'
# and '}', comments and preprocessor lines dropped, the insides of string
# and character literals masked), so that a call written over several
# lines is seen whole. A race index's path used as a key is let be, as is
# a path of another kind of day file (odds, WIN5, training ...).
# The program's folders are those whose sources the build compiles into the
# core, engine, windows and app libraries (CMakeLists.txt), store/ left out.
#   check_store_reads.sh [ROOT]     (ROOT: the source tree, default: this checkout)
# Prints each place as FILE:LINE: reason, and exits 1 when there is any
# (2 when the build's folders cannot be found).
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# The folders of the program libraries' source globs (tavrin_core,
# tavrin_engine, tavrin_windows, tavrin_app): set(), list(APPEND), foreach()
# and file(GLOB) are followed as CMake runs them, the globs kept as
# patterns; each pattern's folder is one of the program's.
folders=$(awk '
  # Words of an argument text, ${VAR} expanded (a list splits at ";").
  function expand(text, out,   n, w, i, v, name, rest, m, k, parts) {
    n = split(text, w, /[ \t\n]+/)
    m = 0
    for (i = 1; i <= n; i++) {
      v = w[i]
      if (v == "") continue
      while (match(v, /\$\{[A-Za-z0-9_]+\}/)) {
        name = substr(v, RSTART + 2, RLENGTH - 3)
        v = substr(v, 1, RSTART - 1) (name in vars ? vars[name] : "") substr(v, RSTART + RLENGTH)
      }
      k = split(v, parts, ";")
      for (rest = 1; rest <= k; rest++) if (parts[rest] != "") out[++m] = parts[rest]
    }
    return m
  }
  function join(a, from, to,   s, i) {
    s = ""
    for (i = from; i <= to; i++) s = s (s == "" ? "" : ";") a[i]
    return s
  }
  function run(cmd, args,   a, n, i, start, more) {
    n = expand(args, a)
    if (cmd == "set" && n >= 1) vars[a[1]] = join(a, 2, n)
    else if (cmd == "list" && n >= 2 && a[1] == "APPEND") {
      more = join(a, 3, n)
      vars[a[2]] = a[2] in vars && vars[a[2]] != "" && more != "" ? vars[a[2]] ";" more : vars[a[2]] more
    } else if (cmd == "file" && n >= 2 && a[1] == "GLOB") {
      start = 3
      while (start <= n && (a[start] == "CONFIGURE_DEPENDS" || a[start] == "RELATIVE" || a[start] == "LIST_DIRECTORIES")) start += (a[start] == "CONFIGURE_DEPENDS" ? 1 : 2)
      vars[a[2]] = join(a, start, n)
    } else if (cmd == "add_library" && a[1] ~ /^tavrin_(core|engine|windows|app)$/) {
      for (i = 2; i <= n; i++) if (a[i] ~ /\//) { sub(/\/[^\/]*$/, "", a[i]); program[a[i]] = 1 }
    }
  }
  # Comments dropped (a "#" inside quotes stays).
  {
    line = ""
    for (i = 1; i <= length($0); i++) {
      c = substr($0, i, 1)
      if (c == "\\" && quoted) { line = line c substr($0, ++i, 1); continue }
      if (c == "\"") quoted = !quoted
      if (c == "#" && !quoted) break
      line = line c
    }
    text = text line "\n"
  }
  END {
    # The commands in order; the body of a foreach (not nested) is run once
    # for each item.
    while (match(text, /[A-Za-z_]+[ \t]*\(/)) {
      cmd = tolower(substr(text, RSTART, RLENGTH)); sub(/[ \t]*\($/, "", cmd)
      text = substr(text, RSTART + RLENGTH)
      depth = 1; quoted = 0
      for (i = 1; i <= length(text) && depth > 0; i++) {
        c = substr(text, i, 1)
        if (c == "\\" && quoted) i++
        else if (c == "\"") quoted = !quoted
        else if (c == "(" && !quoted) depth++
        else if (c == ")" && !quoted) depth--
      }
      args = substr(text, 1, i - 2); text = substr(text, i)
      if (cmd == "foreach") { looping = 1; loop = args; nbody = 0; continue }
      if (cmd == "endforeach" && looping) {
        looping = 0
        n = expand(loop, item)
        for (j = 2; j <= n; j++) {
          vars[item[1]] = item[j]
          for (k = 1; k <= nbody; k++) run(bodyCmd[k], bodyArgs[k])
        }
        continue
      }
      if (looping) { bodyCmd[++nbody] = cmd; bodyArgs[nbody] = args }
      else run(cmd, args)
    }
    for (f in program) print f
  }' CMakeLists.txt 2>/dev/null | sort -u)
program=()
for f in $folders; do
  case $f in store | store/*) continue ;; esac
  [ -d "$f" ] && program+=("$f")
done
if [ -z "$folders" ]; then
  echo "check_store_reads: no program library's sources found in $root/CMakeLists.txt" >&2
  exit 2
fi

files=()
for f in "${program[@]}"; do
  for file in "$f"/*.cpp "$f"/*.h; do [ -f "$file" ] && files+=("$file"); done
done
# Only the files that hold a word any rule looks for are read statement by statement.
candidates=()
if [ ${#files[@]} -gt 0 ]; then
  while IFS= read -r file; do candidates+=("$file"); done < <(grep -lE \
    'RaceIndexPath|RaceDayFileNamesOf|\.(ra|se|hr)\.path|ReadRaceIndexFileAlone|ReadRaceIndexFile|"(RA|SE|HR)"|/(RA|SE|HR)|(RA|SE|HR)/' \
    "${files[@]}")
fi

faults=""
if [ ${#candidates[@]} -gt 0 ]; then
faults=$(awk '
  # The line of position pos of the statement, which starts at line first.
  function lineAt(pos,   t) {
    t = substr(stmt, 1, pos - 1)
    return first + gsub(/\n/, "", t)
  }
  # The position of the ")" that closes the "(" at open in s (past its end when none).
  function closing(s, open,   depth, i, c) {
    depth = 0
    for (i = open; i <= length(s); i++) {
      c = substr(s, i, 1)
      if (c == "(") depth++
      else if (c == ")" && --depth == 0) return i
    }
    return length(s) + 1
  }
  function say(pos, reason,   at) {
    at = file ":" lineAt(pos) ": " reason
    if (!(at in said)) { said[at] = 1; print at }
  }
  # Each match of re in s, one after the other: starts[i] its position (a
  # leading boundary character left out), ends[i] the position past it.
  function each(s, re, starts, ends,   rest, base, n) {
    rest = s; base = 0; n = 0
    while (match(rest, re)) {
      starts[++n] = base + RSTART; ends[n] = base + RSTART + RLENGTH
      while (starts[n] < ends[n] - 1 && substr(s, starts[n], 1) ~ /[^A-Za-z_".>+]/) starts[n]++
      base += RSTART + RLENGTH - 1; rest = substr(s, base + 1)
    }
    return n
  }
  # Whether position pos of s lies inside the arguments of a FileExists call.
  function inLook(s, pos,   n, i, st, en) {
    n = each(s, "FileExists[ \t\n]*\\(", st, en)
    for (i = 1; i <= n; i++) if (pos > en[i] - 1 && pos < closing(s, en[i] - 1)) return 1
    return 0
  }
  # The name of a call matched from pos to end (the parenthesis left out).
  function callee(s, pos, end,   name) {
    name = substr(s, pos, end - pos)
    sub(/[ \t\n]*\($/, "", name)
    return name
  }
  function check(s,   n, i, st, en, args, lit, paths, dat, wild, before, after, word, v) {
    n = each(s, "(^|[^A-Za-z0-9_])(ReadRaceIndexFileAlone|ReadRaceIndexFile)[ \t\n]*\\(", st, en)
    for (i = 1; i <= n; i++)
      say(st[i], callee(s, st[i], en[i]) " reads an index checked on its own alone: a race index is read through store/race_index_read.h")
    # A race-day file path built by hand: the kind as a folder or file name
    # ("/SE/SE"), or on its own ("SE") joined by + to the other parts, in a
    # statement that ends the path with ".dat" (not a pattern of names to
    # list, with * or ?).
    n = each(s, "\"[^\"]*\"", st, en)
    paths = ""; dat = 0; wild = 0
    for (i = 1; i <= n; i++) {
      lit = substr(s, st[i] + 1, en[i] - st[i] - 2)
      before = substr(s, 1, st[i] - 1); after = substr(s, en[i])
      if ((lit ~ /\// && lit ~ /(^|\/)(RA|SE|HR)b?(\/|$)/) ||
          (lit ~ /^(RA|SE|HR)b?$/ && (before ~ /\+[ \t\n]*$/ || after ~ /^[ \t\n]*\+/)))
        paths = paths " " st[i]
      if (lit ~ /\.dat/) dat = 1
      if (lit ~ /[*?]/) wild = 1
    }
    n = dat && !wild ? split(paths, st, " ") : 0
    for (i = 1; i <= n; i++)
      if (!inLook(s, st[i] + 0))
        say(st[i] + 0, "the path of a race-day file (RA, SE, HR) is built by hand: it is read through store/day_files.h")
    # A race index path or the name of a race-day file handed to a read, in the
    # call or through a variable.
    n = each(s, "((^|[^A-Za-z0-9_])(ReadWholeFile|ReadWholeFileInto|ReadLines|ReadLinesOf|ReadFileInto|ReadFileInPieces|ReadSharedStoreFile|ReadStoreFile|ReadStoredRecord|ReadListFile|OpenFileF|fopen)|[.>]Open|ifstream[ \t\n]+[A-Za-z_][A-Za-z0-9_]*)[ \t\n]*\\(", st, en)
    for (i = 1; i <= n; i++) {
      args = substr(s, en[i] - 1, closing(s, en[i] - 1) - en[i] + 2)
      if (args ~ /(^|[^A-Za-z0-9_])RaceIndexPath[ \t\n]*\(/) {
        say(st[i], "a race index is read past store/race_index_read.h")
        continue
      }
      if (args ~ /(^|[^A-Za-z0-9_])RaceDayFileNamesOf[ \t\n]*\(/ || args ~ /\.(ra|se|hr)\.path([^A-Za-z0-9_]|$)/) {
        say(st[i], "a race-day file is read past store/day_files.h")
        continue
      }
      for (v in held)
        if (args ~ ("(^|[^A-Za-z0-9_.>:])" v "([^A-Za-z0-9_]|$)")) {
          say(st[i], v " (" heldWhat[v] ") is read past " (heldWhat[v] == "a race index" ? "store/race_index_read.h" : "store/day_files.h"))
          break
        }
    }
    # The variables the statement gives a race index path or race-day file
    # names (name = ..., name{...}, Type name(...)): held until their block
    # ends.
    n = each(s, "(^|[^A-Za-z0-9_.>:])[A-Za-z_][A-Za-z0-9_]*[ \t\n]*(=|\\(|\\{)[ \t\n]*(RaceIndexPath|RaceDayFileNamesOf)[ \t\n]*\\(", st, en)
    for (i = 1; i <= n; i++) {
      word = substr(s, st[i], en[i] - st[i])
      sub(/[ \t\n]*[=({].*/, "", word)
      before = substr(s, 1, st[i] - 1)
      if (substr(s, st[i] + length(word)) ~ /^[ \t\n]*\(/ &&
          (before !~ /[A-Za-z0-9_>&*][ \t\n]+$/ || before ~ /(^|[^A-Za-z0-9_])(return|else|case|throw|co_return)[ \t\n]+$/))
        continue
      held[word] = depth
      heldWhat[word] = substr(s, st[i], en[i] - st[i]) ~ /RaceIndexPath/ ? "a race index" : "race-day file names"
    }
  }
  function flush() {
    if (stmt ~ /[^ \t\n]/) check(stmt)
    stmt = ""; first = 0
  }
  # Appends c to the statement, noting the line of its first character.
  function add(c) {
    if (first == 0 && c !~ /[ \t\n]/) first = FNR
    stmt = stmt c
  }
  # Whether the quote at i of line opens a raw literal (R"..., u8R"...).
  function rawQuote(line, i,   pre) {
    if (i < 2 || substr(line, i - 1, 1) != "R") return 0
    pre = substr(line, 1, i - 2)
    return pre !~ /[A-Za-z0-9_]$/ || pre ~ /(^|[^A-Za-z0-9_])(u8|u|U|L)$/
  }
  FNR == 1 {
    flush()
    split("", held)
    file = FILENAME; depth = 0; braces = ""; inBlock = 0; inRaw = 0; inPre = 0
  }
  {
    line = $0
    if (!inBlock && !inRaw && (inPre || line ~ /^[ \t]*#/)) {
      inPre = line ~ /\\$/
      next
    }
    if (stmt != "") stmt = stmt "\n"
    n = length(line)
    for (i = 1; i <= n; i++) {
      c = substr(line, i, 1)
      if (inBlock) {
        if (c == "*" && substr(line, i + 1, 1) == "/") { inBlock = 0; i++; add(" ") }
        continue
      }
      if (inRaw) {
        if (substr(line, i, length(rawEnd)) == rawEnd) { inRaw = 0; i += length(rawEnd) - 1; add("\"") }
        else add(c ~ /[;{}()"]/ ? "_" : c)
        continue
      }
      if (c == "/" && substr(line, i + 1, 1) == "/") break
      if (c == "/" && substr(line, i + 1, 1) == "*") { inBlock = 1; i++; continue }
      if (c == "\"" && rawQuote(line, i) && (open = index(substr(line, i + 1), "(")) > 0) {
        rawEnd = ")" substr(line, i + 1, open - 1) "\""
        add("\""); inRaw = 1; i += open
        continue
      }
      if (c == "\"" || c == q) {
        # A literal: its inside masked where it would end a statement or a call.
        if (c == q && substr(line, 1, i - 1) ~ /(^|[^A-Za-z0-9_])[0-9][0-9A-Za-z_'"'"']*$/) continue  # 1'"'"'000
        add(c)
        for (i++; i <= n; i++) {
          d = substr(line, i, 1)
          # An escape masked; a backslash, which the file layer takes for a
          # folder separator, as "/".
          if (d == "\\") { add(substr(line, i + 1, 1) == "\\" ? "/" : "__"); i++; continue }
          if (d == c) break
          add(d ~ /[;{}()]/ ? "_" : d)
        }
        add(c)
        continue
      }
      if (c == ";") { flush(); continue }
      if (c == "{") {
        # An initialiser (name{...}, Type<...>{...}, = {...}, f({...}))
        # stays in its statement; a block ends it.
        if (stmt ~ /[A-Za-z0-9_>]$/ || stmt ~ /[(,=][ \t\n]*$/ || stmt ~ /(^|[^A-Za-z0-9_])return[ \t\n]*$/) {
          braces = braces "i"; add(c); continue
        }
        flush(); braces = braces "b"; depth++
        continue
      }
      if (c == "}") {
        kind = substr(braces, length(braces), 1)
        braces = substr(braces, 1, length(braces) - 1)
        if (kind == "i") { add(c); continue }
        flush()
        if (depth > 0) depth--
        gone = ""
        for (v in held) if (held[v] > depth) gone = gone " " v
        k = split(gone, ended, " ")
        for (j = 1; j <= k; j++) delete held[ended[j]]
        continue
      }
      add(c)
    }
  }
  END { flush() }' q="'" "${candidates[@]}")
fi
if [ -n "$faults" ]; then
  echo "$faults"
  echo "$(echo "$faults" | wc -l) place(s) read a race-day or race index file past the store's checked readers"
  exit 1
fi
echo "the race-day and race index files are read through the store's checked readers"
