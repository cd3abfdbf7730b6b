# What ./run and ./test share. Sourced, with $root set to the project's folder.

step() { printf '\n\033[1m==> %s\033[0m\n' "$*"; }

# Prints the packages of the named groups of packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
        wanted && /^[a-z]/' "$root/packages.txt"
}

# Installs whatever is missing of the named groups.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system: see packages.txt for what the build needs." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and this system has no sudo: run it once as root." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build <preset> <tests: ON or OFF> [target...]
build() {
    local preset=$1 tests=$2
    shift 2
    step "Building ($preset)"
    # Once the tests are configured they stay, so that ./run and ./test don't undo each other.
    if [[ $tests == ON || ! -f $root/build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING "-DVORLISK_TESTS=$tests" >/dev/null
    fi
    cmake --build "$root/build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
