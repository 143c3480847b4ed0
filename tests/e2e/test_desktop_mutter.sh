#!/usr/bin/env bash
# The window and the result box under mutter: see desktop-checks.sh.
# with-xserver: WM=mutter
set -euo pipefail
. "$(dirname "$0")/desktop-checks.sh"
