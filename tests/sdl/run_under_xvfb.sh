#!/bin/sh
# Runs a test program on a virtual X display. Without xvfb-run there is no display to open a
# window on, so the test is skipped (CTest reads exit code 77 as a skip).
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: skipping the desktop window test"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
