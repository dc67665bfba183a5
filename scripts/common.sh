# Shared by the scripts beside it, which source it.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Installs whatever of packages.txt is missing.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET...
# Talks on standard error, so that standard output is the built program's alone.
build() {
    local folder=$root/build/$1
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
    cmake --build "$folder" --parallel "$jobs" --target "${@:2}" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/build/$1" --parallel "$jobs" --output-on-failure --no-tests=error --timeout 180 "${@:2}"
}
