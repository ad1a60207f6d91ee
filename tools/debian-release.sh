# What the tools need to know of the Debian release they run on, in one place: where its
# packages put the programs and libraries the tools use. Sourced by setup.sh, and by
# windows/wine-run, which starts often and sources only this. Each function asks the installed
# tool or package where it can tell, so call it once the package is installed
# (ensure_packages); the candidates it tries are those of Debian 12 and 13.

# Caches kept outside the checkout: Qt for Windows, Wine prefixes, apt's downloads.
NESTPOSE_CACHE=${NESTPOSE_CACHE:-$HOME/.cache/vela-nestpose}

# Debian's CMake folder of Qt 6 (qt6-base-dev): a cross build takes moc, rcc and uic from the
# Qt it describes.
nestpose_host_qt_cmake_dir() {
    local files config
    # The whole list first: a reader that stops early would fail the pipe under pipefail.
    files=$(dpkg-query -L qt6-base-dev 2>/dev/null) || files=""
    config=$(grep '/cmake/Qt6/Qt6Config\.cmake$' <<<"$files" | sed -n 1p) && [ -n "$config" ] || {
        echo "No Qt 6 CMake package (apt-get install qt6-base-dev)" >&2
        return 1
    }
    dirname "$(dirname "$config")"
}

# The folders of the MinGW-w64 runtime DLLs a Windows program carries: the GCC runtime
# (libstdc++-6.dll, libgcc_s_seh-1.dll) and winpthreads, as the cross compiler finds them.
nestpose_mingw_runtime_dirs() {
    local dll file
    for dll in libstdc++-6.dll libwinpthread-1.dll; do
        file=$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")
        [ -f "$file" ] || { echo "The MinGW-w64 compiler finds no $dll" >&2; return 1; }
        dirname "$file"
    done
}

# The first of the candidates that is there to run; what is asked for and its package name
# the message when none is.
_nestpose_first_program() {
    local what=$1 package=$2 candidate
    shift 2
    for candidate in "$@"; do
        [ -x "$candidate" ] && { echo "$candidate"; return 0; }
    done
    echo "No $what (apt-get install $package)" >&2
    return 1
}

# Wine's 64-bit loader and its server, run directly (not through /usr/bin/wine's wrapper).
nestpose_wine() {
    _nestpose_first_program Wine wine64 /usr/lib/wine/wine64 /usr/lib/wine/wine
}
nestpose_wineserver() {
    _nestpose_first_program wineserver wine64 /usr/lib/wine/wineserver /usr/lib/wine/wineserver64
}

# ImageMagick's command: magick (ImageMagick 7), or Debian 12's convert-im6.q16.
nestpose_imagemagick() {
    local candidate
    for candidate in magick convert-im6.q16; do
        command -v "$candidate" && return 0
    done
    echo "No ImageMagick (apt-get install imagemagick)" >&2
    return 1
}
