#!/usr/bin/env bash
# What the game's window costs while it idles, beside the least a window can cost: the CPU (user
# and system time over wall time, in cores) of bench's vsync_frame, which draws one textured
# frame per vertical sync, and of the game at its main menu, in a late game's play, with its
# window unfocused and with it minimised, one after the other on the same display; for the game
# also the frames' wall-clock time (--frame-stats: mean and largest of the frames in the window).
# Runs on $DISPLAY, or on an Xvfb screen of its own with openbox to minimise and focus windows
# (needs xvfb, openbox and xdotool).
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]   (default build/test, 20 s a case)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/test}"
seconds="${2:-20}"
app="$build/App/thimbleworth"
yardstick="$build/bench/vsync_frame"
for tool in xdotool openbox Xvfb; do command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }; done
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:$((90 + RANDOM % 100))
  Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Cores used by PID over SECONDS, and the frames' wall-clock times of that stretch from STATS.
measure() {
  local label="$1" pid="$2" stats="${3:-}"
  local before after from
  from=$(wc -l <"${stats:-/dev/null}" 2>/dev/null || echo 0)
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  local wall="-"
  if [ -n "$stats" ]; then
    wall=$(tail -n +"$((from + 1))" "$stats" | awk '{ n += $3; sum += $9 * $3; if ($11 > max) max = $11 }
      END { if (n) printf "%.2f ms mean, %.2f ms max", sum / n, max; else print "-" }')
  fi
  printf '%-28s %5.2f cores   frame wall clock: %s\n' "$label" "$(echo "($after - $before) / $ticks / $seconds" | bc -l)" "$wall"
}
window_of() { xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }

echo "display $DISPLAY, $seconds s a case, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git -C "$root" rev-parse --short HEAD)"
"$yardstick" >/dev/null 2>&1 &
pids+=($!)
yard=$!
sleep 3
measure "vsync_frame (yardstick)" "$yard"
kill "$yard"

start_game() {  # DATA_DIR [options]
  local data="$1"
  shift
  "$app" --data-dir "$data" --frame-stats "$data/frames" "$@" >"$data/out" 2>&1 &
  pids+=($!)
  game=$!
  window_of Thimbleworth >/dev/null
  sleep 3
}

mkdir -p "$work/menu"
start_game "$work/menu"
measure "main menu, focused" "$game" "$work/menu/frames"
kill "$game"

mkdir -p "$work/play"
cp "$root/tests/fixtures/late-game/player" "$root/tests/fixtures/late-game/setting" "$work/play/"
start_game "$work/play" --window UI_HUD
measure "late play, focused" "$game" "$work/play/frames"
"$yardstick" >/dev/null 2>&1 &
pids+=($!)
yard=$!
xdotool windowactivate --sync "$(window_of vsync_frame)" >/dev/null 2>&1 || true
sleep 1
measure "late play, unfocused" "$game" "$work/play/frames"
kill "$yard"
xdotool windowminimize --sync "$(window_of Thimbleworth)"
sleep 1
measure "late play, minimised" "$game" "$work/play/frames"
kill "$game"
wait 2>/dev/null || true
