#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop expects
# of it: the program starts offscreen, finds its data from its own location
# (also after the prefix is moved), and the desktop files validate.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$prefix/games/lajota" ] || fail "the program is not installed"
[ -f "$prefix/lib/lajota/lajota_sound.so" ] || fail "the sound module is not installed"
[ -s "$prefix/share/doc/lajota/copyright" ] || fail "no copyright file"
for size in 16 24 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/lajota.png" ] || fail "no ${size}px icon"
done

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

check_data() {
    local output
    output=$("$1/games/lajota" --check-data) || fail "data files missing: $output"
    if grep -v ": $1/share/lajota/" <<<"$output" | grep -q .; then
        fail "data found outside the prefix: $output"
    fi
}
check_data "$prefix"

"$prefix/games/lajota" --settings-dir "$work/settings" --quit-after 1500 || fail "the program did not exit cleanly"

# A relocated prefix still finds its data.
mv "$prefix" "$work/moved"
check_data "$work/moved"

desktop="$work/moved/share/applications/lajota.desktop"
metainfo="$work/moved/share/metainfo/io.github.lajota.Lajota.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "AppStream metadata"

# The names and comments in each language the game speaks.
for key in Name GenericName Comment Keywords; do
    for lang in pt_BR en es; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "desktop entry without $key[$lang]"
    done
done
for lang in pt-BR es; do
    for element in name summary p; do
        grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "AppStream without <$element> in $lang"
    done
done
for lang in pt-BR en es; do
    grep -q "<lang>$lang</lang>" "$metainfo" || fail "AppStream does not list $lang"
done
# Each language's help page is installed beside the Portuguese one.
for page in ajuda.html help.en.html ayuda.es.html; do
    [ -s "$work/moved/share/lajota/$page" ] || fail "help page $page not installed"
done
echo "install checks passed"
