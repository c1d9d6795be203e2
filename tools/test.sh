#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs the tests offscreen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-common.sh"
nivola_install_packages "${NIVOLA_PACKAGES[@]}" desktop-file-utils appstream dpkg-dev file lintian
nivola_build
export QT_QPA_PLATFORM=offscreen
cd "$NIVOLA_BUILD"
ctest --output-on-failure --timeout 600 "$@"
