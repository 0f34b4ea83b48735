# Shared by the scripts beside it: moves to the project's root and offers install_packages and build, and $jobs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# How many jobs the scripts run at once, in their builds and in what they run after: every core, unless JOBS asks for
# fewer so that a shared machine can hold them back.
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number above 0." >&2
    exit 2
fi

install_packages() {
    local packages missing=() sudo=()
    mapfile -t packages < <(grep -v '^#' scripts/packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        [ -n "${POURWELL_SKIP_INSTALL:-}" ] && return
        echo "This script installs packages on Debian 12 only. Install the equivalents of scripts/packages.txt," \
            "then run it again with POURWELL_SKIP_INSTALL=1." >&2
        exit 1
    fi
    for package in "${packages[@]}"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ] || [ -n "${POURWELL_SKIP_INSTALL:-}" ]; then
        return
    fi
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target "$@"}
}
