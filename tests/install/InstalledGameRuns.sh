#!/usr/bin/env bash
# The installed game on its own: installs the build into a temporary prefix, moves the installed
# tree elsewhere, hides the source tree (and the build tree inside it) behind an empty mount, and
# runs 60 headless frames, which must end cleanly, log no error and save a new game.
#   InstalledGameRuns.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
for file in bin/thimbleworth share/applications/thimbleworth.desktop \
    share/icons/hicolor/scalable/apps/thimbleworth.svg share/thimbleworth/Scenes/Main.json \
    share/thimbleworth/Art/Cat/Cat.skeleton share/thimbleworth/Audio/wan_cheng.wav; do
  [ -f "$work/moved/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
if find "$work/moved/share/thimbleworth" -name '*.cpp' -o -name '*.h' | grep -q .; then
  echo "code installed as content" >&2
  exit 1
fi
mkdir "$work/data"
run=("$work/moved/bin/thimbleworth" --headless --frames 60 --data-dir "$work/data")
if unshare -rm true 2>/dev/null; then
  echo "running with $source hidden"
  unshare -rm sh -c 'mount -t tmpfs none "$1" && shift && cd / && exec "$@"' sh "$source" "${run[@]}"
else
  echo "no mount namespace here: running the moved copy with the source tree in place"
  (cd / && "${run[@]}")
fi
log="$work/data/thimbleworth.log"
if grep '^\[error\]' "$log" >&2; then
  exit 1
fi
[ -f "$work/data/player" ] || { echo "the run saved no game" >&2; cat "$log" >&2; exit 1; }
echo "installed game: 60 frames, clean"
