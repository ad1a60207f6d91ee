# Shared by tools/run and tools/test: installs the Debian packages the build
# needs when they are missing, then configures the build directory.
# Source it; it defines ensure_packages and configure_build.

NESTPOSE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$NESTPOSE_ROOT/tools/debian-release.sh"
# The fonts are those the package recommends: DejaVu Sans for the Latin, Cyrillic and Arabic
# scripts, Noto Sans CJK for Japanese, Chinese and Korean, which the tests look at too (Wine
# draws with them as well).
NESTPOSE_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libfontconfig-dev fonts-dejavu-core
                   fonts-noto-cjk qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

ensure_packages() {
    local missing=() pkg
    for pkg in "${NESTPOSE_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Some packages the build needs are missing. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    # A message, like every message of these scripts: standard output carries a script's
    # result only (cross-build's Qt prefix, say), and a caller that captures it must get
    # nothing else, on a fresh machine too.
    echo "Installing ${missing[*]} ..." >&2
    export DEBIAN_FRONTEND=noninteractive
    # Another apt at work (a second script, the desktop's updater) is waited for.
    local wait=(-o DPkg::Lock::Timeout=600)
    apt-get "${wait[@]}" update -qq >&2 || { echo "apt-get update failed" >&2; exit 1; }
    apt-get "${wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
        || { echo "apt-get install ${missing[*]} failed" >&2; exit 1; }
}

# copy_checkout DIR: the checkout's files as they stand, without Git's folder and the build
# folders, into DIR (the source tree of a package build).
copy_checkout() {
    tar -C "$NESTPOSE_ROOT" --exclude=./.git --exclude='./build*' --exclude=./screenshots \
        --exclude='*.user' -cf - . | tar -C "$1" -xf -
}

# nestpose_source_date_epoch: the time of the checkout's last commit, in seconds since 1970: the
# date a release build gives everything it dates (SOURCE_DATE_EPOCH), so that the same commit
# builds the same bytes at any time.
nestpose_source_date_epoch() {
    git -C "$NESTPOSE_ROOT" log -1 --format=%ct 2>/dev/null && return 0
    echo "Not a Git checkout: set SOURCE_DATE_EPOCH to the release's date (seconds since 1970)" >&2
    return 1
}

# configure_build DIR [cmake arguments...]
configure_build() {
    local dir=$1
    shift
    cmake -S "$NESTPOSE_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null \
        || { echo "Configuring the build in $dir failed" >&2; exit 1; }
}
