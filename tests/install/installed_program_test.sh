#!/usr/bin/env bash
# The installed layout: `cmake --install` into a scratch root, which is then moved elsewhere so
# that no path of the build or of the install step is left to lean on. From there the installed
# langyue-cli must score and chart exactly like the build's, the installed langyue must start
# off-screen without a message, and the desktop entry and AppStream data must validate.
# Usage: installed_program_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >/dev/null
mv "$work/stage" "$work/moved"
root="$work/moved/usr"
app_id=io.github.langyue.Langyue

# A home of its own, and no system data folder the program could fall back on.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_DATA_DIRS="$work/none"
export XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"

for file in bin/langyue bin/langyue-cli share/langyue/namedata.db share/langyue/classics.db "share/langyue/help/用户手册.html" \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/256x256/apps/langyue.png share/icons/hicolor/16x16/apps/langyue.png \
    share/icons/hicolor/scalable/apps/langyue.svg share/man/man1/langyue-cli.1.gz \
    share/man/man1/langyue.1.gz; do
    [[ -s "$root/$file" ]] || fail "not installed: $file"
done
ls "$root/share/langyue/help/images" | grep -q . || fail "the manual's images are not installed"

# The same answers as the build's programs.
for command in "score 李 朗月" "score 欧阳 明月" "chart 2024 2 10 8"; do
    # shellcheck disable=SC2086
    expected=$("$build/langyue-cli" $command) || fail "the build's langyue-cli $command failed"
    # shellcheck disable=SC2086
    actual=$("$root/bin/langyue-cli" $command 2>"$work/cli.err") || fail "langyue-cli $command failed"
    [[ -n "$expected" && "$actual" == "$expected" ]] ||
        fail "langyue-cli $command: '$actual' (build: '$expected') $(cat "$work/cli.err")"
done

# --help and --version on standard output with exit 0; a usage error on standard error, exit 2.
for program in langyue langyue-cli; do
    for option in --help --version; do
        out=$("$root/bin/$program" "$option" 2>"$work/err") || fail "$program $option exit $?"
        [[ -n "$out" && ! -s "$work/err" ]] || fail "$program $option: nothing on stdout or words on stderr"
    done
    "$root/bin/langyue-cli" --version | grep -q "^langyue-cli [0-9]" || fail "langyue-cli --version"
done
set +e
out=$("$root/bin/langyue-cli" no-such-command 2>"$work/err"); status=$?
set -e
[[ $status == 2 && -z "$out" && -s "$work/err" ]] || fail "langyue-cli usage error: exit $status"
set +e
out=$(QT_QPA_PLATFORM=offscreen "$root/bin/langyue" --no-such-option 2>"$work/err"); status=$?
set -e
[[ $status == 2 && -z "$out" && -s "$work/err" ]] || fail "langyue usage error: exit $status"

# The window off-screen: still running after a few seconds (killed by timeout, 124) and no
# message box shown (every box also writes "langyue: <text>" to standard error).
set +e
QT_QPA_PLATFORM=offscreen timeout 8 "$root/bin/langyue" 2>"$work/gui.err"; status=$?
set -e
[[ $status == 124 ]] || fail "langyue ended early with $status: $(cat "$work/gui.err")"
! grep -a "^langyue: " "$work/gui.err" || fail "langyue showed a message at start"
# Its pages go to a folder of its own under the runtime folder (left here, since timeout
# killed it), never beside the program.
compgen -G "$XDG_RUNTIME_DIR/langyue/pages-*" >/dev/null || fail "no page folder under XDG_RUNTIME_DIR"
[[ -z "$(find "$work/moved" -name 'temp*.html')" ]] || fail "pages written beside the program"

desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" >"$work/as.out" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/as.out")"

((failures == 0)) && echo "installed programs: all checks passed"
exit $((failures > 0))
