#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs the tests offscreen; then builds the tests
# again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer and runs them there,
# failing on any report. Arguments go to both ctest runs; NIVOLA_SANITIZE=0 skips the second.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-common.sh"
nivola_install_packages "${NIVOLA_PACKAGES[@]}" desktop-file-utils appstream dpkg-dev file lintian
nivola_build
export QT_QPA_PLATFORM=offscreen
(cd "$NIVOLA_BUILD" && ctest --output-on-failure --timeout 600 "$@")

if [ "${NIVOLA_SANITIZE:-1}" != 0 ]; then
    nivola_build_sanitized
    nivola_sanitizer_environment
    # The package test checks a release build made without sanitizers; the first run has it.
    (cd "$NIVOLA_SANITIZE_BUILD" && ctest --output-on-failure --timeout 900 -LE release-build "$@")
fi
