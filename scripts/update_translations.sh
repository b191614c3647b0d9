#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts the sources mark for
# translation (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP), dropping
# the texts no source uses any more. Portuguese is the source language.
#   scripts/update_translations.sh                 update every .ts file
#   scripts/update_translations.sh --check en es   change nothing; fail when a
#       language has a text without its translation, or one no source uses
# LUPDATE names the lupdate to run (Debian's qt6-l10n-tools by default).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
sources=(ui store settings)

if [ "${1:-}" != "--check" ]; then
    "$lupdate" -silent -no-obsolete -locations none -source-language pt_BR \
        "${sources[@]}" -extensions cpp,h -ts translations/lajota_*.ts
    exit 0
fi

shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for language in "$@"; do
    copy="$work/lajota_$language.ts"
    cp "translations/lajota_$language.ts" "$copy"
    # Kept obsolete: a text the sources dropped shows as vanished.
    "$lupdate" -silent -locations none -source-language pt_BR \
        "${sources[@]}" -extensions cpp,h -ts "$copy"
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    obsolete=$(grep -cE 'type="(vanished|obsolete)"' "$copy" || true)
    if ((unfinished || obsolete)); then
        echo "lajota_$language.ts: $unfinished without translation, $obsolete no longer used" \
             "(run scripts/update_translations.sh and translate):"
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' | sed 's/^ */    /'
        status=1
    fi
done
exit $status
