#!/usr/bin/env bash
# Tests the Windows zip and installer under Wine, as a user with nothing else installed would
# meet them, in a Wine prefix of its own that is removed afterwards:
#
#   bash packaging/windows/package_test.sh ZIP INSTALLER
#
# The zip, unpacked into a folder with letters beyond ASCII and with no Qt or MinGW on the
# path: it holds only DLLs that something in it imports, tacdump reports a sample, and the
# viewer opens its window. The installer, installed silently: the files, the Start menu
# entries and the registry keys it writes; a tactics file opened through its type starts the
# editor with it; the silent uninstall leaves nothing of ours, and keeps a file of the user's.
# Runs its own X server (Xvfb) for the windows.
set -euo pipefail

zip=$(realpath "$1")
installer=$(realpath "$2")
triplet=x86_64-w64-mingw32

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Says that the checks since the last call passed, when none of them failed.
checked=0
pass() {
    if ((failures == checked)); then
        echo "ok: $*"
    fi
    checked=$failures
}

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    wineserver -k 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# No menu entries or file types for the desktop of the machine that runs the test.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
wine wineboot --init >/dev/null 2>&1
wineserver --wait

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
until [ -s "$work/display" ]; do
    kill -0 "$xvfb_pid" || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

# Waits up to 60 seconds for an X window whose title matches $1; prints its id.
wait_for_window() {
    local tries
    for tries in $(seq 120); do
        if xdotool search --name "$1" 2>/dev/null | head -n 1 | grep .; then
            return 0
        fi
        sleep 0.5
    done
    return 1
}

# --- The zip ------------------------------------------------------------------------------

unpacked="$work/Prüfung-Ωmega"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
folder=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d)

# Each DLL is imported by a program or by another DLL of the folder, or is a plugin.
imports=$(find "$folder" -name '*.exe' -o -name '*.dll' | while read -r file; do
    "$triplet-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p'
done | tr 'A-Z' 'a-z' | sort -u)
while read -r dll; do
    name=$(basename "$dll")
    case "$dll" in
    */platforms/* | */styles/*) continue ;;
    esac
    if ! grep -qx "${name,,}" <<<"$imports"; then
        fail "$name is in the zip but nothing imports it"
    fi
done < <(find "$folder" -name '*.dll')
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    [ -f "$folder/$plugin" ] || fail "$plugin is missing"
done
pass "the zip holds only DLLs that are loaded"

for text in README.txt LICENSE.txt; do
    if [ ! -s "$folder/$text" ] || grep -q $'[^\r]$' "$folder/$text"; then
        fail "$text is missing or has lines not ended by CR LF"
    fi
done
pass "README.txt and LICENSE.txt, with Windows line ends"

version=$(wine "$folder/tacdump.exe" --version 2>&1 | tr -d '\r') || true
if grep -q '^tacdump [0-9]' <<<"$version"; then
    pass "tacdump --version: $version"
else
    fail "tacdump --version said: $version"
fi

json="$work/442.json"
if (cd "$folder" && wine tacdump.exe --json 'examples\442.tac') >"$json" 2>"$work/stderr"; then
    if python3 -c '
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
assert report["format"] == 2, report["format"]
assert len(report["areas"]) == 35, len(report["areas"])
' "$json"; then
        pass "tacdump --json on a sample"
    else
        fail "tacdump --json gave: $(head -c 300 "$json")"
    fi
else
    fail "tacdump --json failed: $(cat "$work/stderr")"
fi

# Wine hands the X server's DISPLAY on to Windows programs, where the viewer takes it for X11,
# and keeps QT_QPA_PLATFORM from them: the platform is named on the command line instead.
wine "$folder/tacview.exe" -platform windows >/dev/null 2>&1 &
if wait_for_window '^KLEBO Brelloc$' >/dev/null; then
    pass "the viewer's window is shown"
    if [ -n "${TACVIEW_SCREENSHOT:-}" ]; then
        import -window root "$TACVIEW_SCREENSHOT"
    fi
else
    fail "the viewer's window did not appear"
fi
wineserver -k 2>/dev/null || true
wineserver --wait

# The translations are found where the programs look for them: Wine takes the language of
# Windows from the locale, made here for this test alone.
mkdir -p "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>/dev/null || true
if [ -d "$work/locale/de_DE.UTF-8" ]; then
    LOCPATH="$work/locale" LC_ALL=de_DE.UTF-8 wine "$folder/tacedit.exe" >/dev/null 2>&1 &
    if wait_for_window '^Unbenannt — tacedit$' >/dev/null; then
        pass "the editor speaks German where Windows does"
    else
        fail "the editor did not show its German title"
    fi
    wineserver -k 2>/dev/null || true
    wineserver --wait
else
    fail "cannot make a German locale for the test"
fi

# --- The installer ------------------------------------------------------------------------

windows_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null
}
installed="$(windows_folder LOCALAPPDATA)/Programs/tacview"
start_menu="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"
classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\tacview'

# Prints the default value of a registry key, or fails when the key is not there.
registry_default() {
    wine reg query "$1" /ve 2>/dev/null | tr -d '\r' \
        | sed -n 's/^\s*(Default)\s\+REG_SZ\s\+//p; s/^\s*<NO NAME>\s\+REG_SZ\s\+//p'
}
registry_has() {
    wine reg query "$@" >/dev/null 2>&1
}

wine "$installer" /S
wineserver --wait

expected=$( (cd "$folder" && find . -type f | sed 's|^\./||'; echo uninstall.exe) | sort)
actual=$( (cd "$installed" && find . -type f | sed 's|^\./||') | sort)
if [ "$expected" = "$actual" ]; then
    pass "the installer puts the zip's files and the uninstaller in place"
else
    fail "installed files differ from the zip's: $(diff <(echo "$expected") <(echo "$actual"))"
fi
for shortcut in tacview tacedit; do
    [ -f "$start_menu/$shortcut.lnk" ] || fail "no Start menu entry $shortcut.lnk"
done
pass "Start menu entries for the viewer and the editor"

progid=$(registry_default "$classes\\.tac")
command=$(registry_default "$classes\\$progid\\shell\\open\\command")
if [ "$progid" = tacedit.tactics ] && [[ "$command" == *'tacedit.exe" "%1"' ]]; then
    pass ".tac opens in the editor: $command"
else
    fail ".tac is $progid, opened with: $command"
fi
registry_has "$classes\\.tac\\OpenWithProgids" /v tacedit.tactics \
    || fail "the editor is not under Open with"
[ "$(registry_default "$classes\\Applications\\tacedit.exe\\shell\\open\\command")" = "$command" ] \
    || fail "the editor is not registered as an application"
registry_has "$uninstall_key" /v UninstallString || fail "no Add/Remove Programs entry"
if registry_has 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tacview' \
    || registry_has 'HKLM\Software\Classes\tacedit.tactics'; then
    fail "the installer wrote to HKEY_LOCAL_MACHINE"
fi

# A tactics file of the user's, in a folder with a space, opened as Explorer opens it. Wine 8
# reads file types from the machine's classes only, where Windows merges in the user's: the
# test copies ours there for this step.
for key in .tac tacedit.tactics; do
    wine reg copy "$classes\\$key" "HKLM\\Software\\Classes\\$key" /s /f >/dev/null
done
mkdir -p "$work/Spiel 1"
cp "$folder/examples/433.tac" "$work/Spiel 1/Taktik 433.tac"
wine start /unix "$work/Spiel 1/Taktik 433.tac" >/dev/null 2>&1 &
if wait_for_window '^Taktik 433\.tac — tacedit$' >/dev/null; then
    pass "a tactics file opened through its type starts the editor with it"
else
    fail "opening a tactics file did not show it in the editor; windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | sort -u | tr '\n' '|')"
fi
wineserver -k 2>/dev/null || true
wineserver --wait
for key in .tac tacedit.tactics; do
    wine reg delete "HKLM\\Software\\Classes\\$key" /f >/dev/null
done

# Something of the user's in the installed folder stays when the rest goes.
cp "$folder/examples/442.tac" "$installed/examples/mine.tac"
wine "$installed/uninstall.exe" /S
wineserver --wait

left=$( (cd "$installed" && find . -type f | sed 's|^\./||') 2>/dev/null)
if [ "$left" = examples/mine.tac ]; then
    pass "the uninstaller removes its files and keeps the user's"
else
    fail "after uninstalling, the folder holds: $left"
fi
rm -rf "$installed"
for shortcut in tacview tacedit; do
    [ ! -e "$start_menu/$shortcut.lnk" ] || fail "$shortcut.lnk is left"
done
for key in "$classes\\.tac" "$classes\\tacedit.tactics" "$classes\\Applications\\tacedit.exe" \
    "$uninstall_key"; do
    if registry_has "$key"; then
        fail "$key is left: $(wine reg query "$key" /s 2>&1 | tr -d '\r')"
    fi
done
if remains=$(find "$WINEPREFIX/drive_c" -iname '*tacview*' -o -iname '*tacedit*' | grep .); then
    fail "left in the prefix: $remains"
fi
pass "the uninstaller leaves no file, entry or key of ours"

# Another program's claim on .tac stays, through the install and the uninstall; the editor is
# offered beside it.
wine reg add "$classes\\.tac" /ve /d Other.tactics /f >/dev/null
wine reg add "$classes\\.tac\\OpenWithProgids" /v Other.tactics /d '' /f >/dev/null
wine "$installer" /S
wineserver --wait
[ "$(registry_default "$classes\\.tac")" = Other.tactics ] \
    || fail "the installer took .tac from another program"
registry_has "$classes\\.tac\\OpenWithProgids" /v tacedit.tactics \
    || fail "the editor is not under Open with beside another program"
wine "$installed/uninstall.exe" /S
wineserver --wait
[ "$(registry_default "$classes\\.tac")" = Other.tactics ] \
    || fail "the uninstaller took .tac from another program"
registry_has "$classes\\.tac\\OpenWithProgids" /v Other.tactics \
    || fail "the uninstaller removed another program's Open with entry"
if registry_has "$classes\\.tac\\OpenWithProgids" /v tacedit.tactics; then
    fail "the editor's Open with entry is left"
fi
[ ! -e "$installed" ] || fail "the installed folder is left"
pass "another program's claim on .tac is kept"

if ((failures)); then
    echo "$failures check(s) of the Windows packages failed" >&2
    exit 1
fi
echo "The Windows zip and installer passed every check"
