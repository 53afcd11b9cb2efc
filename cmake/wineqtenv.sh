#!/bin/sh
# Runs the Windows program given with its arguments under the emulator given first, with Qt's
# variables handed on: Wine hides the variables named QT_* from Windows programs, and passes on
# a variable named WINEQT_* as QT_*.
#
# Qt's offscreen platform on Windows reads its fonts from a folder and brings none: without
# fonts, text measures nothing like it does on a desktop. It is given Debian's DejaVu.
fonts=/usr/share/fonts/truetype/dejavu
if [ -z "${QT_QPA_FONTDIR:-}" ] && [ -d "$fonts" ]; then
    export QT_QPA_FONTDIR="Z:$(printf '%s' "$fonts" | tr / '\\')"
fi
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
exec "$@"
