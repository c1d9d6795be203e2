#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs the tests: offscreen, and the window tests
# again on X11 and Wayland display servers of their own at several scales. Then installs the
# package and has the installed program deal on both display servers. Last, builds the tests
# again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer and runs them
# offscreen, failing on any report. Arguments go to both ctest runs; NIVOLA_SANITIZE=0 skips the
# last.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-common.sh"
nivola_install_packages "${NIVOLA_PACKAGES[@]}" "${NIVOLA_DISPLAY_PACKAGES[@]}" \
    desktop-file-utils appstream dpkg-dev file lintian
nivola_build
export QT_QPA_PLATFORM=offscreen
(cd "$NIVOLA_BUILD" && ctest --output-on-failure --timeout 600 "$@")
nivola_check_installed_package

if [ "${NIVOLA_SANITIZE:-1}" != 0 ]; then
    nivola_build_sanitized
    nivola_sanitizer_environment
    # The package test checks a release build made without sanitizers, and the display servers
    # run the same window tests; the first run has them.
    (cd "$NIVOLA_SANITIZE_BUILD" && ctest --output-on-failure --timeout 900 -LE "release-build|display" "$@")
fi
