# The Debian and Ubuntu packages that each command needs. Sourced by the scripts that build.
# shellcheck shell=bash disable=SC2034

player_packages=(g++ cmake ninja-build pkg-config libfmt-dev libsdl2-dev libsdl2-mixer-dev
    timgm6mb-soundfont)
test_packages=(libgtest-dev libgmock-dev xvfb xdotool libx11-dev libxtst-dev lame vorbis-tools)
check_packages=(clang clang-format clang-tidy libclang-rt-dev libbenchmark-dev)
bench_packages=(libbenchmark-dev lua5.4 xauth)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the given packages that are missing. Needs no network when none is.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian or Ubuntu system. Keldrave needs your system's equivalents of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Install them as root and try again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
