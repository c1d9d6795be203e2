# Shared by tools/run.sh and tools/test.sh: install what is missing, configure, build.
# Sourced, not run.

NIVOLA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NIVOLA_BUILD=${NIVOLA_BUILD:-$NIVOLA_ROOT/build}

# Debian packages the build, the program and the tests need.
NIVOLA_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
    qt6-image-formats-plugins qt6-qpa-plugins
    fonts-dejavu-core fonts-urw-base35
)

nivola_install_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# The display servers the window tests also run on: X11 (Xvfb with a small window manager) and
# Wayland (a headless compositor), with Qt's Wayland platform.
NIVOLA_DISPLAY_PACKAGES=(xvfb openbox x11-utils weston qt6-wayland)

# ccache, where the machine has it, makes a rebuild of unchanged sources cheap.
nivola_launcher() {
    if command -v ccache >/dev/null; then
        echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    fi
}

nivola_build() {
    if [ ! -f "$NIVOLA_BUILD/CMakeCache.txt" ]; then
        cmake -S "$NIVOLA_ROOT" -B "$NIVOLA_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo $(nivola_launcher)
    fi
    cmake --build "$NIVOLA_BUILD" --parallel "$(nproc)" "$@"
}

# The second tree, for the tests under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: assertions on, light optimisation, no tools or benchmarks, and the card pictures
# taken from the first tree instead of drawn again. Needs nivola_build first.
NIVOLA_SANITIZE_BUILD=${NIVOLA_SANITIZE_BUILD:-$NIVOLA_ROOT/build-sanitize}
NIVOLA_SANITIZERS="-fsanitize=address,undefined -fno-omit-frame-pointer"

nivola_build_sanitized() {
    if [ ! -f "$NIVOLA_SANITIZE_BUILD/CMakeCache.txt" ]; then
        cmake -S "$NIVOLA_ROOT" -B "$NIVOLA_SANITIZE_BUILD" -DCMAKE_BUILD_TYPE=Debug \
            -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS="$NIVOLA_SANITIZERS" \
            -DCMAKE_EXE_LINKER_FLAGS="$NIVOLA_SANITIZERS" \
            -DNIVOLA_BUILD_TOOLS=OFF -DNIVOLA_BUILD_BENCHMARKS=OFF \
            -DNIVOLA_PREDRAWN_ART="$NIVOLA_BUILD/gen" $(nivola_launcher)
    fi
    cmake --build "$NIVOLA_SANITIZE_BUILD" --parallel "$(nproc)" "$@"
}

# Any sanitizer report ends the program that made it with a failure; leaks are looked for at
# exit, except those in the system libraries that tests/lsan.supp names.
nivola_sanitizer_environment() {
    export ASAN_OPTIONS=detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$NIVOLA_ROOT/tests/lsan.supp:print_suppressions=0
}

# Installs the package a release build makes, as a user would, and has the installed program deal
# a spread and quit on an X11 and a Wayland display, driven from inside by tests' nivola-drive.
# Needs nivola_build and the release tree the packaging test builds.
nivola_check_installed_package() {
    local release=$NIVOLA_BUILD/package-release packages=$NIVOLA_BUILD/package-check
    rm -rf "$packages"
    cmake --build "$release" --parallel "$(nproc)"
    (cd "$release" && cpack -G DEB -B "$packages" >/dev/null)
    local deb
    deb=$(echo "$packages"/*.deb)
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
    local display output status=0
    for display in x11 wayland; do
        output=$(HOME=$(mktemp -d) "$NIVOLA_ROOT/tests/ondisplay.sh" "$display" 1 \
            env LD_PRELOAD="$NIVOLA_BUILD/tests/libnivola-drive.so" /usr/bin/nivola-tarot 2>&1) \
            || status=$?
        if [ "$status" -ne 0 ] || ! grep -q "nivola-drive: dealt" <<<"$output"; then
            echo "The installed program failed on $display (exit status $status):" >&2
            echo "$output" >&2
            return 1
        fi
        echo "The installed program dealt and quit on $display."
    done
}
