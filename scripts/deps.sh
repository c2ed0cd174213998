# Sourced by the set-up scripts: installs the Debian 12 packages that are missing, running
# apt-get as root or through sudo. Playing needs the first list; testing needs both.

NEBRIX_PLAY_PACKAGES=(
    build-essential cmake pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libopenal-dev libopenal1 libfreetype-dev libjpeg62-turbo-dev libpng-dev
)

NEBRIX_TEST_PACKAGES=(
    googletest libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev
    xvfb xauth xdotool libx11-dev
)

# Installs whichever of the packages named as arguments are missing.
nebrix_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}
