#!/usr/bin/env bash
# installed.sh CMAKE BUILD_FOLDER: the installed game, moved elsewhere, finds its menus and its server's tracks.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" --install "$2" --prefix "$scratch/first"
mv "$scratch/first" "$scratch/moved"
cd "$scratch"

moved/bin/torvixer --help >/dev/null
moved/bin/torvixer-drive <<'SCRIPT'
draw off
set CURRENT_LOCATION uk
open TrackDownload
until TorvixerBonusPopup
tap close_btn
until TorvixerTrackSelect
hidden download_btn
await race_btn 1
SCRIPT
