#!/usr/bin/env bash
# Runs the Windows program REBUS (a test program) under Wine on the X server it is given; its
# exit code is the program's.
set -euo pipefail
. "$(dirname "$0")/wine-lib.sh"
wine_run "$REBUS"
