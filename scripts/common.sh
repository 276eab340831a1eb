# Shared by ./run, ./test and .ci/run. Expects the repository root as the current folder.

# Installs the packages of the given groups of packages.txt that are not there yet.
install_missing() {
    local wanted installed missing
    wanted=$(awk -v groups=" $* " '
        /^\[/ { on = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
        on && NF && !/^#/' packages.txt | sort)
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing" $missing >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]. Tests are configured once their packages are there.
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ] ||
        { [ $# -eq 0 ] && [ ! -f "build/$preset/tests/CTestTestfile.cmake" ]; }; then
        cmake --preset "$preset" >&2
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
