#!/usr/bin/env bash
# The window and the result box under kwin: see desktop-checks.sh.
# with-xserver: WM=kwin
set -euo pipefail
. "$(dirname "$0")/desktop-checks.sh"
