#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts the sources mark for
# translation (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP), dropping
# the texts no source uses any more. Portuguese is the source language.
#   scripts/update_translations.sh [lupdate]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
"$lupdate" -silent -no-obsolete -locations none -source-language pt_BR \
    ui store settings -extensions cpp,h \
    -ts translations/lajota_en.ts translations/lajota_es.ts
