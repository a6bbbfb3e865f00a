#!/usr/bin/env bash
# Start-up time of the built game, headless, as a player's machine starts it, from exec:
#   main       main has begun and opened the log: the shared libraries are loaded, relocated and
#              initialised by then (SDL2_mixer and SDL2_image bring some 85 in);
#   asked for  the main menu's template is read for the window's first request (the launcher has
#              read "player" and "setting" and applied the settings by then);
#   drawn      the first frame, with the menu shown and drawn, has ended: the quit after it opens
#              "player.saving";
#   exit       the process has ended, after the quit's two durable saves.
# Times come from strace timestamps; strace only watches execve and openat, yet each watched
# call stops the process, so on a loaded machine the ~95 opens of libraries make "main" later
# than it is without strace. For a figure that does not move with the load, count instructions:
#   valgrind --tool=callgrind BUILD_DIR/App/thimbleworth --headless --frames 1 --data-dir DIR
# Usage: bench/startup_time.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app="${1:-$root/build/test}/App/thimbleworth"
runs="${2:-20}"
command -v strace >/dev/null || { echo "needs strace" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"

measure() {
  local label="$1" keep="$2"
  : >"$work/times"
  for ((i = 0; i < runs; i++)); do
    [ "$keep" = yes ] || rm -f "$data"/player "$data"/setting
    strace -f --seccomp-bpf -ttt -e trace=execve,openat -o "$work/trace" \
      "$app" --headless --frames 1 --data-dir "$data" 2>/dev/null
    awk '
      /execve\(/ && !start { start = $2 }
      /thimbleworth\.log/ && !main { main = $2 }
      /UI_Mainmenu\.json/ { asked = $2 }
      /player\.saving/ && !drawn { drawn = $2 }
      /exited with/ { end = $2 }
      END { printf "%.3f %.3f %.3f %.3f\n", (main - start) * 1000, (asked - start) * 1000, (drawn - start) * 1000, (end - start) * 1000 }' \
      "$work/trace" >>"$work/times"
  done
  median() { sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] }'; }
  maximum() { sort -n | tail -1; }
  printf '%-22s %d runs, median (max) ms:  main %s  asked for %s (%s)  drawn %s (%s)  exit %s\n' "$label" "$runs" \
    "$(cut -d' ' -f1 "$work/times" | median)" \
    "$(cut -d' ' -f2 "$work/times" | median)" "$(cut -d' ' -f2 "$work/times" | maximum)" \
    "$(cut -d' ' -f3 "$work/times" | median)" "$(cut -d' ' -f3 "$work/times" | maximum)" \
    "$(cut -d' ' -f4 "$work/times" | median)"
}

measure "first run (no saves)" no
# The late game (tests/fixtures/late-game): three cats, the six items, every text owned, catcoins
# past 64 bits.
cp "$root/tests/fixtures/late-game/player" "$root/tests/fixtures/late-game/setting" "$data/"
measure "a long play's saves" yes
