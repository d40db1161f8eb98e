#!/usr/bin/env bash
# Runs one test program on a real X server of its own: a private Xvfb, a
# window manager (openbox, or the command line in MOLVEX_WM) and the Polish
# keyboard layout, as a learner's desktop has them. Stacking, owned windows,
# activation, frames and the focus after a window closes only show there.
# Everything started here goes when the test ends.
set -u

wm=(${MOLVEX_WM:-openbox --sm-disable})
for p in Xvfb "${wm[0]}" setxkbmap xprop xdotool; do
    if ! command -v "$p" >/dev/null; then
        echo "ekran_x11: $p is missing (scripts/test.sh installs it)" >&2
        exit 1
    fi
done

tmp=$(mktemp -d)
pids=()
sprzataj() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap sprzataj EXIT

# -displayfd picks a free display, so tests can run side by side.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/ekran" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do
    [ -s "$tmp/ekran" ] && break
    sleep 0.05
done
if [ ! -s "$tmp/ekran" ]; then
    echo "ekran_x11: Xvfb did not start" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$tmp/ekran")"

setxkbmap -display "$DISPLAY" pl || exit 1

"${wm[@]}" >"$tmp/wm.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "ekran_x11: ${wm[0]} did not start" >&2
    cat "$tmp/wm.log" >&2
    exit 1
fi

export QT_QPA_PLATFORM=xcb
# The sanitizer build reports leaks of the system's D-Bus library, which the
# xcb platform loads; they are not ours.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export XDG_RUNTIME_DIR="$tmp"
chmod 700 "$tmp"
"$@"
