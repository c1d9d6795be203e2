# Shared by tools/run.sh and tools/test.sh: install what is missing, configure, build.
# Sourced, not run.

NIVOLA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NIVOLA_BUILD=${NIVOLA_BUILD:-$NIVOLA_ROOT/build}

# Debian packages the build, the program and the tests need.
NIVOLA_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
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

nivola_build() {
    if [ ! -f "$NIVOLA_BUILD/CMakeCache.txt" ]; then
        cmake -S "$NIVOLA_ROOT" -B "$NIVOLA_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$NIVOLA_BUILD" --parallel "$(nproc)" "$@"
}
