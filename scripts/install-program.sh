#!/usr/bin/env bash
# Copies the program and the files that ship beside it from the build into a program folder:
# the executable, the user guide and the alarm sound are replaced by the new build; the password
# store is copied only when the folder has none, so an installation keeps its password. The user's
# archives, year files and exports in the folder are never touched.
# Usage: scripts/install-program.sh BUILD_BIN_FOLDER PROGRAM_FOLDER
set -euo pipefail
from=${1:?build folder with the executable}
to=${2:?program folder}

mkdir -p "$to"
install -m 755 "$from/corvinaro" "$to/corvinaro"
for shipped in Guida.pdf Avviso.mp3; do
  if [ -f "$from/$shipped" ]; then
    install -m 644 "$from/$shipped" "$to/$shipped"
  fi
done
if [ ! -e "$to/unins000.dll" ]; then
  install -m 644 "$from/unins000.dll" "$to/unins000.dll"
fi
