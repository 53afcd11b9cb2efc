#!/usr/bin/env bash
# Cross-builds the programs for Windows (x86-64) with MinGW-w64 into build-windows/, runs their
# tests under Wine, and writes a zip and an installer of them into build-windows/, each tested
# under Wine too; the zip's path is the last line. Installs the Debian packages that are missing
# first (with apt-get as root, with sudo otherwise).
#
# Debian has no Qt for Windows, so Qt is built here once from Debian's own source of the Qt
# that is installed (its moc, rcc and uic are then the host tools) and kept in a cache outside
# the repository, named after the Qt version and a hash of the flags it is built with, for
# later runs and later clones. An interrupted Qt build resumes where it stopped; the cache
# counts only once Qt is installed into it.
#
#   bash scripts/windows.sh        Qt, the programs and their tests, the zip and the installer
#   bash scripts/windows.sh qt     only Qt for Windows
#
# TACVIEW_JOBS sets the number of parallel jobs (all processors by default). The Qt build runs
# at the lowest processor and disk priority, so that it can run beside other work.
set -euo pipefail
# Read whole before it runs, so that editing this file cannot change a run under way.
{

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-windows"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tacview"
jobs=${TACVIEW_JOBS:-$(nproc)}
stage=${1:-all}
triplet=x86_64-w64-mingw32

packages=(
    cmake ninja-build dpkg-dev xz-utils zip
    qt6-base-dev qt6-base-dev-tools
    g++-mingw-w64-x86-64-posix
    wine64 wine
    nsis
    googletest
    qt6-translations-l10n unzip xvfb xdotool python3 locales
    # The tests under Wine: a desktop to drive, its screen read, and fonts for offscreen Qt.
    openbox wmctrl x11-utils imagemagick fonts-dejavu-core
)

source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_missing "${packages[@]}"

# --- Qt for Windows -------------------------------------------------------------------------

# The same Qt as the host's, whose tools build it and later the programs.
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_debian_version%%+*}
qt_version=${qt_version%%-*}
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

qt_flags=(
    -release -shared
    -xplatform win32-g++
    -qt-host-path /usr
    -nomake examples -nomake tests
    -no-pkg-config
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-zstd
    -no-opengl
    -no-feature-sql -no-feature-dbus -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml
    # Debian's source leaves out the tablet header (wintab).
    -no-feature-tabletevent
    # Debian lets this one be built when cross-compiling; it is of no use here.
    -no-feature-androiddeployqt
)
qt_cmake_flags=(
    -G Ninja
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
    -DQt6HostInfo_DIR="$host_cmake/Qt6HostInfo"
)
qt_key=$({
    echo "$qt_debian_version"
    printf '%s\n' "${qt_flags[@]}" "${qt_cmake_flags[@]}"
    # What the toolchain file does, not how its comments read.
    grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$root/cmake/mingw-w64.cmake"
} | sha256sum | cut -c1-12)
qt="$cache/qt-windows-$qt_version-$qt_key"
qt_build="$qt.build"
qt_log="$qt_build/build.log"

fetch_qt_source() {
    local source="$cache/source/qt6-base-$qt_debian_version"
    if [ -f "$source.complete" ]; then
        qt_source=$(cat "$source.complete")
        return
    fi
    # A private apt state with deb-src entries for the archives and suites that the machine's
    # own apt sources use, so the system's configuration is left alone.
    local apt="$cache/source/apt"
    # What an interrupted download left would stop the unpacking.
    rm -rf "$source"
    mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$source"
    apt-get indextargets --format '$(TARGET_OF)-src $(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Identifier: Packages' | sort -u >"$apt/sources.list"
    local options=(
        -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt" -o Debug::NoLocking=1
    )
    apt-get -q "${options[@]}" update
    (cd "$source" && apt-get -q "${options[@]}" source "qt6-base=$qt_debian_version")
    qt_source=$(find "$source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    echo "$qt_source" >"$source.complete"
}

build_qt() {
    if [ -f "$qt/.complete" ]; then
        return
    fi
    # One build at a time, whichever clone runs it.
    mkdir -p "$cache"
    exec 9>"$qt.lock"
    if ! flock -n 9; then
        echo "Waiting for another run that is building Qt for Windows (log: $qt_log)"
        flock 9
    fi
    if [ -f "$qt/.complete" ]; then
        return
    fi
    fetch_qt_source
    mkdir -p "$qt_build" "$qt"
    # Qt's installed CMake files name the toolchain file: keep a copy beside them.
    # Copied only when it differs, as a newer one would make CMake configure Qt again.
    cmp -s "$root/cmake/mingw-w64.cmake" "$qt/mingw-w64.cmake" \
        || cp "$root/cmake/mingw-w64.cmake" "$qt/mingw-w64.cmake"
    echo "Building Qt $qt_version for Windows into $qt (log: $qt_log)"
    if [ ! -f "$qt_build/build.ninja" ]; then
        (cd "$qt_build" && "$qt_source/configure" -prefix "$qt" "${qt_flags[@]}" -- \
            "${qt_cmake_flags[@]}" -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64.cmake") \
            >>"$qt_log" 2>&1 || {
            tail -n 30 "$qt_log"
            echo "Configuring Qt failed: $qt_log" >&2
            exit 1
        }
    fi
    nice -n 19 ionice -c 3 ninja -C "$qt_build" -j "$jobs" >>"$qt_log" 2>&1 || {
        tail -n 30 "$qt_log"
        echo "Building Qt failed: $qt_log" >&2
        exit 1
    }
    ninja -C "$qt_build" install >>"$qt_log" 2>&1
    touch "$qt/.complete"
}

build_qt
echo "Qt for Windows: $qt"
if [ "$stage" = qt ]; then
    exit 0
fi

# --- GoogleTest for Windows, from Debian's source of it -------------------------------------

gtest_key=$({
    dpkg-query -W -f='${Version}\n' googletest
    grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$root/cmake/mingw-w64.cmake"
} | sha256sum | cut -c1-12)
gtest="$cache/googletest-windows-$gtest_key"
if [ ! -f "$gtest/.complete" ]; then
    cmake -S /usr/src/googletest -B "$gtest.build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    ninja -C "$gtest.build" -j "$jobs" install >/dev/null
    touch "$gtest/.complete"
fi

# --- Wine, in a prefix of its own outside the repository ------------------------------------

export WINEPREFIX="$cache/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wine wineboot --init >/dev/null 2>&1
    wineserver --wait
fi
# Runs a program built here under Wine, where it finds the Qt and MinGW runtime DLLs.
runtime_dirs=("$qt/bin" "$(dirname "$("$triplet-g++-posix" -print-libgcc-file-name)")"
    "/usr/$triplet/lib")
windows_path() {
    local path=$1
    printf 'Z:%s' "${path//\//\\}"
}
wine_path=$(for dir in "${runtime_dirs[@]}"; do printf '%s;' "$(windows_path "$dir")"; done)
mkdir -p "$build"
{
    echo '#!/bin/sh'
    echo "export WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='"
    echo "export WINEPATH='$wine_path'"
    echo 'exec wine "$@"'
} >"$build/wine-run"
chmod +x "$build/wine-run"

# --- The programs and their tests -----------------------------------------------------------

# The pictures are turned into source by embedimage built for this machine.
cmake -S "$root" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    >/dev/null
ninja -C "$build/host" embedimage >/dev/null

cmake -S "$root" -B "$build/windows" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$qt;$gtest" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DTACVIEW_HOST_EMBEDIMAGE="$build/host/tools/embedimage/embedimage" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$build/wine-run" >/dev/null
ninja -C "$build/windows" -j "$jobs"
ctest --test-dir "$build/windows" --output-on-failure

# --- The zip and the installer ---------------------------------------------------------------
# Both hold the one folder staged here: the programs, the DLLs and Qt plugins that they load, the
# samples and the translations where the programs look for them, the README and the licences.

# Copies into folder $1 the DLLs that the programs and DLLs given after it import, and those
# that these import in turn, from the runtime folders; the system's own DLLs are not there.
deploy_dlls() {
    local folder=$1
    shift
    local pending=("$@") seen=" " file dll dir
    while ((${#pending[@]})); do
        file=${pending[0]}
        pending=("${pending[@]:1}")
        while read -r dll; do
            case "$seen" in *" ${dll,,} "*) continue ;; esac
            seen+="${dll,,} "
            for dir in "${runtime_dirs[@]}"; do
                if [ -f "$dir/$dll" ]; then
                    cp "$dir/$dll" "$folder/"
                    pending+=("$dir/$dll")
                    break
                fi
            done
        done < <("$triplet-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
    done
}

# Copies text file $1 to $2 with Windows line ends.
text_file() {
    sed 's/\r$//; s/$/\r/' "$1" >"$2"
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/windows/CMakeCache.txt")
package=tacview-$version-windows-x86_64
staged="$build/package/$package"
languages=(de fr es it)

stage_package() {
    rm -rf "$staged"
    mkdir -p "$staged"/{platforms,styles,examples,translations,licences/qt,licences/mingw-runtime}
    local program
    for program in tacview tacedit tacdump; do
        "$triplet-strip" -o "$staged/$program.exe" "$build/windows/$program.exe"
    done
    # The platform and the style are the only plugins loaded: the pictures are compiled in, and
    # PNG, the one format read or written, is built into Qt.
    cp "$qt/plugins/platforms/qwindows.dll" "$staged/platforms/"
    cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$staged/styles/"
    deploy_dlls "$staged" "$staged"/*.exe "$staged"/platforms/*.dll "$staged"/styles/*.dll
    # Symbols are of no use to a user: the runtime DLLs carry them, and some debug sections.
    local dll
    for dll in "$staged"/*.dll "$staged"/*/*.dll; do
        "$triplet-strip" --strip-unneeded "$dll"
    done
    cp "$root"/examples/*.tac "$staged/examples/"
    local language
    for language in "${languages[@]}"; do
        cp "$build/windows/translations/tacview_$language.qm" "$staged/translations/"
        cp "/usr/share/qt6/translations/qtbase_$language.qm" "$staged/translations/"
    done
    # Qt looks for its own texts (buttons, dialogs) under its prefix: here, the folder itself.
    printf '[Paths]\r\nPrefix = .\r\nTranslations = translations\r\n' >"$staged/qt.conf"

    text_file "$root/README.md" "$staged/README.txt"
    text_file "$root/LICENSE" "$staged/LICENSE.txt"
    local licences="$staged/licences"
    text_file "$qt_source/LICENSES/LGPL-3.0-only.txt" "$licences/qt/LGPL-3.0-only.txt"
    text_file "$qt_source/LICENSES/GPL-3.0-only.txt" "$licences/qt/GPL-3.0-only.txt"
    text_file "$qt_source/debian/copyright" "$licences/qt/copyright.txt"
    text_file /usr/share/doc/qt6-translations-l10n/copyright \
        "$licences/qt/translations-copyright.txt"
    text_file /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
        "$licences/mingw-runtime/gcc-runtime-copyright.txt"
    text_file /usr/share/doc/mingw-w64-x86-64-dev/copyright \
        "$licences/mingw-runtime/mingw-w64-copyright.txt"
    text_file /usr/share/common-licenses/GPL-3 "$licences/mingw-runtime/GPL-3.txt"
    source_notes >"$build/package/SOURCE.txt"
    text_file "$build/package/SOURCE.txt" "$licences/SOURCE.txt"
}

# Which source each part of the folder that is not tacview's own was built from, and how.
source_notes() {
    local gcc mingw translations
    gcc=$(dpkg-query -W -f='${source:Package} ${source:Version}' \
        gcc-mingw-w64-x86-64-posix-runtime)
    mingw=$(dpkg-query -W -f='${source:Package} ${source:Version}' mingw-w64-x86-64-dev)
    translations=$(dpkg-query -W -f='${source:Package} ${source:Version}' qt6-translations-l10n)
    cat <<EOF
The source of what this folder holds besides tacview's own programs
===================================================================

tacview's own source is at https://github.com/tacview/tacview (MIT licence, LICENSE.txt).

Qt $qt_version (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll,
styles/qwindowsvistastyle.dll) is used under the GNU Lesser General Public License
version 3 (licences/qt/LGPL-3.0-only.txt, which adds to licences/qt/GPL-3.0-only.txt).
Its copyright notices, and those of the libraries built into it (zlib, libpng, libjpeg,
PCRE2, HarfBuzz, FreeType, double-conversion and others), are in licences/qt/copyright.txt.
It was built from Debian's source package, with Debian's patches and no change of ours:

    qt6-base $qt_debian_version

(qt6-base_$qt_debian_version.dsc with the files it names, in the Debian archive under
pool/main/q/qt6-base/ and at snapshot.debian.org), with Debian 12's MinGW-w64 cross
compiler, configured as

$(echo "configure ${qt_flags[*]} -- -G Ninja" | fold -s -w 80 | sed 's/^/    /; s/ *$//')

with a CMake toolchain file that names the x86_64-w64-mingw32-*-posix compilers
(cmake/mingw-w64.cmake in tacview's source) and Debian's Qt $qt_version as the host Qt.
You may replace these DLLs with your own build of Qt $qt_version for MinGW-w64.

Qt's translations, translations/qtbase_*.qm, come from Debian's package
qt6-translations-l10n, source package $translations
(licences/qt/translations-copyright.txt).

The MinGW-w64 runtime: libstdc++-6.dll, libgcc_s_seh-1.dll and libssp-0.dll are part of
GCC, under the GNU General Public License version 3 with the GCC Runtime Library
Exception (both in licences/mingw-runtime/gcc-runtime-copyright.txt, the GPL also in
licences/mingw-runtime/GPL-3.txt), built from Debian's source package $gcc.
libwinpthread-1.dll is winpthreads from MinGW-w64, under the licence given for
mingw-w64-libraries/winpthreads in licences/mingw-runtime/mingw-w64-copyright.txt, built
from Debian's source package $mingw.
EOF
}

# Writes the installer's lists of the staged files: what it installs, and what its
# uninstaller removes.
installer_files() {
    local file folder
    echo '!macro InstallFiles'
    while read -r folder; do
        echo "    SetOutPath \"\$INSTDIR${folder:+\\${folder//\//\\}}\""
        find "$staged/$folder" -mindepth 1 -maxdepth 1 -type f | sort | while read -r file; do
            echo "    File \"$file\""
        done
    done < <(cd "$staged" && find . -type d | sed 's|^\./\{0,1\}||' | sort)
    echo '!macroend'
    echo '!macro UninstallFiles'
    (cd "$staged" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
        echo "    Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    # Deepest first; a folder that holds something of the user's stays.
    (cd "$staged" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r folder; do
        echo "    RMDir \"\$INSTDIR\\${folder//\//\\}\""
    done
    echo '!macroend'
}

fetch_qt_source
stage_package
zip="$build/$package.zip"
rm -f "$zip"
(cd "$build/package" && zip -q -r -X -9 "$zip" "$package")

installer="$build/$package-setup.exe"
installer_files >"$build/package/files.nsh"
makensis -V2 -DVERSION="$version" -DFILES="$build/package/files.nsh" \
    -DICON="$root/assets/tacview.ico" -DOUTFILE="$installer" \
    -DSIZE_KB="$(du -sk "$staged" | cut -f1)" "$root/packaging/windows/tacview.nsi"

# The zip unpacked and the installer run as a user would, in a Wine prefix of their own.
bash "$root/packaging/windows/package_test.sh" "$zip" "$installer"

echo "Installer: $installer"
echo "$zip"

exit
}
