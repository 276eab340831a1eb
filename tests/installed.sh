#!/usr/bin/env bash
# installed.sh CMAKE BUILD_FOLDER: the installed game, moved elsewhere, finds its menus, its server's tracks and
# prize codes, and the developer build of its menus, all in its own folder.
set -euo pipefail
sources=$(dirname "$(readlink -f "$0")")/..
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" --install "$2" --prefix "$scratch/first"
mv "$scratch/first" "$scratch/moved"
cd "$scratch"

moved/bin/torvixer --help >/dev/null
# The build folder is still there, so make sure that the programs do not look for their content in it.
moved/bin/torvixer-server --help | grep -F "$scratch/moved/share/torvixer/server" >/dev/null

code=$(sed 's/#.*//' "$sources/content/codes.txt" | awk 'NF { print $1; exit }')
moved/bin/torvixer-drive <<SCRIPT
draw off
set CURRENT_LOCATION uk
open TrackDownload
until TorvixerBonusPopup
tap close_btn
until TorvixerTrackSelect
hidden download_btn
await race_btn 1
open TorvixerCodeWallet
until TorvixerCodeWallet
tap submit_btn
until TorvixerCodeWalletEnterCode
tap code_field_btn
type $code
key down enter
key up enter
step 15
tap submit_btn
until TorvixerCodeWalletConfirmCode 10
SCRIPT

moved/bin/torvixer-drive --developer <<'SCRIPT'
draw off
until TorvixerRootMenu
await dev_tools
SCRIPT
