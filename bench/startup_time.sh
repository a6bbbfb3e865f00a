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

# Three trained cats, the six items, texts owned, catcoins past 64 bits.
long_play() {
  cat >"$data/player" <<'JSON'
{"time":{"hour":21,"minute":4,"second":30.5,"normalize":0.8781308},"catCoins":36893488147419103232123,"cats":[{"catKey":"阿橘","charPerSecond":21.875,"energy":40.0,"hungry":50.0,"charCharge":0.25,"charCount":123456789012345678901,"accuracy":0.0,"state":0},{"catKey":"奶糖","charPerSecond":12.5,"energy":60.0,"hungry":20.0,"charCharge":0.5,"charCount":987654321,"accuracy":0.0,"state":0},{"catKey":"煤球","charPerSecond":80.0,"energy":0.0,"hungry":120.0,"charCharge":0.0,"charCount":1234,"accuracy":0.0,"state":1}],"items":[{"$type":"Item_AutoFeeder, Thimbleworth","feed":1.0,"itemKey":"自动喂食器"},{"$type":"Item_AutoCoffe, Thimbleworth","feed":1.0,"itemKey":"咖啡机"},{"$type":"Item_Keyboard, Thimbleworth","speedMul":0.1,"itemKey":"机械键盘"},{"$type":"Item_BlackoutCurtains, Thimbleworth","speedMul":0.1,"itemKey":"遮光窗帘"},{"$type":"Item_DeskLamp, Thimbleworth","speedMul":0.1,"itemKey":"护眼台灯"},{"$type":"Item_Corrector, Thimbleworth","probability":0.1,"itemKey":"修正笔"}],"textTemplate":{"templateKeys":["呼噜","猫爪","呼噜"],"template":"HULU","typingIndex":3},"shopTextUnlocked":true,"shopCatUnlocked":true,"shopItemUnlocked":true}
JSON
  printf '%s' '{"volumeOfMusic":-6.0,"volumeOfSfx":-12.5,"vibrate":false}' >"$data/setting"
}

measure "first run (no saves)" no
long_play
measure "a long play's saves" yes
