#!/usr/bin/env bash
# Builds the program (installing what it needs) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-common.sh"
nivola_install_packages "${NIVOLA_PACKAGES[@]}"
nivola_build --target nivola-tarot
exec "$NIVOLA_BUILD/nivola-tarot" "$@"
