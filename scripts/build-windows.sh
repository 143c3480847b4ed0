#!/usr/bin/env bash
# Cross-builds the Windows program, build-windows/rebus.exe, with Debian's mingw-w64, and the
# release: build-windows/rebus-<version>-windows-x64.zip, the installer
# build-windows/rebus-<version>-windows-x64.msi (made with wixl) and their SHA256SUMS. The
# pictures and the icons are drawn by the build machine's own tools on the way. Extra arguments go
# to the first configuration.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${PROGRAM_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
build_windows "$@"
echo "Built $WINDOWS_BUILD_DIR/rebus.exe and, beside their SHA256SUMS:"
ls "$WINDOWS_BUILD_DIR"/rebus-*-windows-x64.zip "$WINDOWS_BUILD_DIR"/rebus-*-windows-x64.msi
