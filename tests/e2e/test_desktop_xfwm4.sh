#!/usr/bin/env bash
# The window and the result box under xfwm4: see desktop-checks.sh.
# with-xserver: WM=xfwm4
set -euo pipefail
. "$(dirname "$0")/desktop-checks.sh"
