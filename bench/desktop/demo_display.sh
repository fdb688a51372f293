# Sourced by the desktop timings, after they set root (the source tree) and
# build (the build folder).
#   run_on_demo_display MARKER SCREEN SCRIPT ARGS...
# brings the build's demo world and demo home up to date, as the tests do,
# and runs SCRIPT again with ARGS on an X server of its own with a screen of
# SCREEN (e.g. 1366x768), MARKER set to 1 so that the second run knows it is
# there.
run_on_demo_display() {
  local marker=$1 screen=$2
  shift 2
  bash "$root/tests/drive/demo_world.sh" "$build/tavrin-feed" "$build/demo-world" >/dev/null
  bash "$root/tests/drive/demo_home.sh" "$build/tavrin-drive" "$build/demo-world" "$build/demo-home" \
    "$root/tests/drive/homes/demo_setup.drive" >/dev/null
  export BUILD=$build
  exec xvfb-run -a -s "-screen 0 ${screen}x24" env "$marker=1" bash "$@"
}
