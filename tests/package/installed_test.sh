#!/usr/bin/env bash
# The Debian packages as a new player gets them. Makes both packages, marbelio and
# marbelio-launcher, from the build, checks them with lintian, desktop-file-validate and
# appstreamcli, checks that nothing the game depends on, however deep, is a browser engine, and
# that the split lost no file; unpacks both into a temporary root and, as a fresh user (a non-root
# one when run as root) under Xvfb, plays a question with question deletion on, adds a question
# with the editor, starts the game again, and starts it once more through the launcher. The
# unpacked tree must stay byte for byte the same; every change must land in the player's folder.
#   installed_test.sh <build folder>
# Exit 77 (skipped) only when a tool it needs is not installed.
set -euo pipefail

build=$(realpath "${1:?usage: $0 <build folder>}")
arch=$(dpkg --print-architecture 2>/dev/null || true)

for tool in cpack dpkg-deb apt-cache lintian desktop-file-validate appstreamcli Xvfb xdotool setpriv; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (./scripts/setup-deps.sh installs it)"
    exit 77
  fi
done

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "--- $*"; }

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Polls (never a fixed wait) until a command succeeds, for at most $1 seconds.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

step "packages"
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
game=$(find "$work/out" -maxdepth 1 -name 'marbelio_*.deb')
launcher=$(find "$work/out" -maxdepth 1 -name 'marbelio-launcher_*.deb')
[[ $(basename "$game") =~ ^marbelio_[0-9][0-9.]*_${arch}\.deb$ ]] || fail "game package name: $game"
[[ $(basename "$launcher") =~ ^marbelio-launcher_[0-9][0-9.]*_${arch}\.deb$ ]] || fail "launcher package name: $launcher"
version=$(dpkg-deb -f "$game" Version)

# A field as a list of package names, one a line, versions and alternatives' bars dropped.
names() { dpkg-deb -f "$1" "$2" | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/^ *//' -e 's/ *$//' | sed '/^$/d'; }
has() {  # <package> <field> <name>
  names "$1" "$2" | grep -qx -- "$3" || fail "$(basename "$1"): $2 lacks $3: $(dpkg-deb -f "$1" "$2")"
}
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
  has "$game" Depends "$needed"
done
for needed in gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-wine qt6-translations-l10n; do
  has "$game" Recommends "$needed"
done
has "$game" Suggests marbelio-launcher
[[ ", $(dpkg-deb -f "$launcher" Depends)," == *", marbelio (= $version),"* ]] \
  || fail "the launcher does not depend on this very game: $(dpkg-deb -f "$launcher" Depends)"
has "$launcher" Depends libqt6webenginewidgets6

step "nothing under the game is a browser engine"
# Every package the game's Depends pulls in, however deep, as this machine's apt knows them.
mapfile -t direct < <(names "$game" Depends)
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
  --no-enhances "${direct[@]}" >"$work/depends.txt" 2>"$work/depends.err" \
  || fail "apt-cache depends: $(cat "$work/depends.err")"
sed -e 's/^ *[|]*[A-Za-z]*: //' -e 's/^ *//' -e 's/[<>]//g' -e 's/:.*//' "$work/depends.txt" | LC_ALL=C sort -u >"$work/closure.txt"
for expected in libqt6core6 libc6 libgstreamer1.0-0; do
  grep -qx "$expected" "$work/closure.txt" || fail "the dependency list misses $expected: is apt's package list there?"
done
engines=$(grep -Ei 'webengine|webkit|chromium' "$work/closure.txt" || true)
[ -z "$engines" ] || fail "the game pulls in a browser engine: $engines"
echo "$(wc -l <"$work/closure.txt") packages under the game, none a browser engine"

step "the two packages hold what the one package held"
# Files, not folders: folders such as /usr/bin are everyone's.
files() { (cd "$1" && find . -mindepth 1 ! -type d | sed 's|^\.||' | LC_ALL=C sort); }
dpkg-deb -x "$game" "$work/game"
dpkg-deb -x "$launcher" "$work/launcher"
files "$work/game" >"$work/game.files"
files "$work/launcher" >"$work/launcher.files"
# The one package held everything the build installs.
DESTDIR="$work/whole" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
files "$work/whole" >"$work/whole.files"
both=$(LC_ALL=C comm -12 "$work/game.files" "$work/launcher.files")
[ -z "$both" ] || fail "in both packages: $both"
diff -u "$work/whole.files" <(LC_ALL=C sort "$work/game.files" "$work/launcher.files") \
  || fail "the two packages do not hold what the build installs"
# The launcher's package: its program, page and manual page, which the one package held (the page
# in the game's data), and its own documents.
[ "$(cat "$work/launcher.files")" = "/usr/bin/marbelio-launcher
/usr/share/doc/marbelio-launcher/changelog.gz
/usr/share/doc/marbelio-launcher/copyright
/usr/share/man/man6/marbelio-launcher.6.gz
/usr/share/marbelio-launcher/offline.html" ] || fail "the launcher's package holds: $(cat "$work/launcher.files")"
! (cd "$work/game" && find . | grep launcher) || fail "the game's package holds the launcher's files"
rm -rf "$work/game" "$work/launcher" "$work/whole"

# Debian's checks take a while: they run while the programs are played, and are looked at last.
lintian --fail-on error,warning --allow-root "$game" "$launcher" >"$work/lintian.log" 2>&1 &
lintian_pid=$!
pids+=("$lintian_pid")

step "unpack"
root="$work/root"
dpkg-deb -x "$game" "$root"
dpkg-deb -x "$launcher" "$root"
chmod 755 "$work"

step "desktop entries and metainfo"
for entry in "$root"/usr/share/applications/*.desktop; do
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
done
[ "$(grep -c '^Exec=marbelio$' "$root/usr/share/applications/pl.corvane.Marbelio.desktop")" = 1 ] || fail "game entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml \
  || fail "appstreamcli validate"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/marbelio.png" ] || fail "no ${size}px icon"
done
# The launcher's offline page, and the picture it shows from the game's data.
grep -q '"setting/bitmap/corvane.bmp"' "$root/usr/share/marbelio-launcher/offline.html" \
  && [ -f "$root/usr/share/marbelio/setting/bitmap/corvane.bmp" ] || fail "the offline page's picture is missing"

snapshot() {
  (cd "$root" && find . -printf '%y %m %s %p %l\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}
snapshot >"$work/tree.before"

step "fresh user"
home="$work/home"
mkdir -p "$home/.local/share" "$home/.config/Corvane" "$work/run"
# Question deletion on, and no tip of the day over the main window.
printf '[CORVANE SOFTWARE]\r\n"grajdalej"=dword:00000000\r\n"kasujpytania"=dword:00000001\r\n"podpowiedz"=dword:00000001\r\n' \
  >"$home/.config/Corvane/registry.txt"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$home" "$work/run"
  if setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  else
    echo "note: this machine does not let root become another user; the programs run as root"
  fi
fi
chmod 700 "$work/run"

step "X server"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 -u "$displayfd" display || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"

player_env=(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$home" XDG_DATA_HOME="$home/.local/share"
  XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb)
start_program() {
  "${as_player[@]}" "${player_env[@]}" "$@" >>"$work/programs.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}

window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
have_window() { [ -n "$(window_id "$1")" ]; }
no_window() { [ -z "$(window_id "$1")" ]; }
# Waits for a window and gives it the keyboard.
focus() {
  wait_until 60 have_window "$1" || fail "no window \"$1\"; the programs said: $(cat "$work/programs.log")"
  local id
  id=$(window_id "$1")
  xdotool windowfocus --sync "$id"
  echo "$id"
}
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# Waits for the program to end and sets $status to its exit status (in this shell: the
# program is its child).
wait_for_end() {
  wait_until 60 ended || fail "the program did not end"
  status=0
  wait "$program_pid" || status=$?
}

player="$home/.local/share/marbelio"
count_questions() { cat "$1"/setting/*pytanie.bob | tr -cd '\n' | wc -c; }
shipped_count=$(count_questions "$root/usr/share/marbelio")

# The main window shares its title with the splash; it is the one with the game's menu bar,
# the larger of the two.
main_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Marbelio$' 2>/dev/null); do
    # The splash may close between the search and the question.
    WIDTH=0
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    if [ "$WIDTH" -ge 700 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
play_a_question_and_leave() {
  start_program "$root/usr/bin/marbelio"
  wait_until 60 main_window >/dev/null || fail "no main window; the programs said: $(cat "$work/programs.log")"
  local main
  main=$(main_window)
  xdotool windowfocus --sync "$main" key r
  focus Gracz >/dev/null
  xdotool type --delay 20 Tester
  xdotool key Return
  wait_until 30 no_window Gracz || fail "the name was not taken"
  xdotool windowfocus --sync "$main" key Return
  focus "Twoja kategoria" >/dev/null
  xdotool key alt+n
  focus Stawka >/dev/null
  xdotool key v Return
  wait_until 30 no_window Stawka || fail "the stake was not taken"
  xdotool windowfocus --sync "$main" key alt+F4
  focus "Konieczne potwierdzenie" >/dev/null
  xdotool key Return
  focus "Tabela wyników" >/dev/null
  xdotool key Return
  wait_for_end
  [ "$status" = 0 ] || fail "the game ended with $status; it said: $(cat "$work/programs.log")"
}

step "a player whose folder cannot be created is told so, and nothing is written"
echo "not a folder" >"$work/blocked"
player_env+=(XDG_DATA_HOME="$work/blocked")
start_program "$root/usr/bin/marbelio"
player_env=("${player_env[@]:0:${#player_env[@]}-1}")
focus Marbelio >/dev/null
xdotool key Return
wait_for_end
[ "$status" = 1 ] || fail "the game ended with $status after its folder could not be made"
[ "$(cat "$work/blocked")" = "not a folder" ] || fail "the blocking file changed"
[ ! -e "$player" ] || fail "a player's folder was made elsewhere"
[ -z "$(find "$work" -name '.marbelio-*' -print -quit)" ] || fail "a half-made folder was left"

step "the game: play a question with deletion on, and leave"
play_a_question_and_leave
[ -d "$player/setting" ] || fail "no player's folder at $player"
[ "$(count_questions "$player")" = $((shipped_count - 1)) ] \
  || fail "the played question is not deleted in the player's folder: $(count_questions "$player") of $shipped_count"
[ -f "$player/kategorie.bob" ] || fail "no category list in the player's folder"

step "the editor: add a question to every category"
start_program "$root/usr/bin/marbelio-editor"
focus "Marbelio Edytor pytań" >/dev/null
added() { [ "$(cat "$player"/setting/*pytanie.bob | grep -c "Pytanie z testu pakietu")" = "$1" ]; }
for category in $(seq 1 15); do
  # From the category box: question, four answers, the telephone player, the right answer, "Dodaj".
  xdotool key Tab
  xdotool type --delay 5 "Pytanie z testu pakietu"
  for field in "Odpowiedz pierwsza" "Odpowiedz druga" "Odpowiedz trzecia" "Odpowiedz czwarta" "Chyba pierwsza"; do
    xdotool key Tab
    xdotool type --delay 5 "$field"
  done
  xdotool key Tab Tab space
  wait_until 30 added "$category" || fail "the editor did not add question $category; it said: $(cat "$work/programs.log")"
  # Back from "Dodaj" to the category box, and on to the next category.
  xdotool key --delay 5 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down
done
[ "$(grep -l "Pytanie z testu pakietu" "$player"/setting/*pytanie.bob | wc -l)" = 15 ] \
  || fail "the editor's questions are not one in each category"
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
wait_for_end
[ "$status" = 0 ] || fail "the editor ended with $status"
[ "$(count_questions "$player")" = $((shipped_count - 1 + 15)) ] || fail "the editor's questions are not in the player's folder"

step "the game again: the editor's question counts"
mkdir "$work/before"
cp "$player"/setting/*pytanie.bob "$work/before/"
play_a_question_and_leave
# The drawn category is written back from the game's memory: one line fewer than the editor left
# it, every other line kept. A game that had not loaded the editor's question would write two fewer.
changed=()
for file in "$work"/before/*; do
  cmp -s "$file" "$player/setting/$(basename "$file")" || changed+=("$(basename "$file")")
done
[ "${#changed[@]}" = 1 ] || fail "the second game changed ${#changed[@]} categories: ${changed[*]}"
before_file="$work/before/${changed[0]}"
after_file="$player/setting/${changed[0]}"
[ "$(LC_ALL=C comm -23 <(LC_ALL=C sort "$before_file") <(LC_ALL=C sort "$after_file") | wc -l)" = 1 ] \
  && [ -z "$(LC_ALL=C comm -13 <(LC_ALL=C sort "$before_file") <(LC_ALL=C sort "$after_file"))" ] \
  || fail "${changed[0]} is not the editor's bank less the one played question"

step "the launcher shows its own page, then starts the installed game in the player's folder"
[ ! -e "$player/launcher" ] || fail "the player's folder holds a copy of the launcher's page"
# Without a network the maker's page cannot load and the launcher's own page shows in its place;
# the files the launcher opens tell where it found the page and its picture.
no_network=()
trace=()
if command -v strace >/dev/null 2>&1 && unshare --net true 2>/dev/null; then
  no_network=(unshare --net)
  trace=("$(command -v strace)" -f --seccomp-bpf -qq -e trace=openat -o "$work/run/launcher.trace")
else
  echo "note: no network namespace or no strace here; the launcher's offline page is not looked at"
fi
"${no_network[@]}" "${as_player[@]}" "${player_env[@]}" "${trace[@]}" "$root/usr/bin/marbelio-launcher" \
  >>"$work/programs.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
# The page shows for its time (or the launcher says why its browser engine cannot run here and
# starts the game at once); then the game's main window comes.
wait_until 90 main_window >/dev/null || fail "the launcher started no game; the programs said: $(cat "$work/programs.log")"
started=$(pgrep -x -f "$(realpath "$root")/usr/bin/marbelio") || fail "no installed game runs"
pids+=("$started")
[ "$(readlink "/proc/$started/cwd")" = "$(realpath "$player")" ] \
  || fail "the game runs in $(readlink "/proc/$started/cwd"), not in the player's folder"
xdotool windowfocus --sync "$(main_window)" key alt+F4
focus "Konieczne potwierdzenie" >/dev/null
xdotool key Return
focus "Tabela wyników" >/dev/null
xdotool key Return
gone() { ! kill -0 "$started" 2>/dev/null; }
wait_until 60 gone || fail "the game started by the launcher did not end"
# The tracer, if any, ends with the last program it follows, the game.
wait_for_end
[ "$status" = 0 ] || fail "the launcher ended with $status; it said: $(cat "$work/programs.log")"
if [ ${#trace[@]} -gt 0 ]; then
  opened() { grep -qF "openat(AT_FDCWD, \"$1\", O_RDONLY" "$work/run/launcher.trace"; }
  opened "$(realpath "$root")/usr/share/marbelio-launcher/offline.html" \
    || fail "the launcher did not show its installed offline page; the programs said: $(cat "$work/programs.log")"
  opened "$(realpath "$player")/setting/bitmap/corvane.bmp" \
    || fail "the offline page's picture did not come from the player's folder"
fi

step "the unpacked tree is unchanged"
snapshot >"$work/tree.after"
diff -u "$work/tree.before" "$work/tree.after" || fail "the unpacked tree changed"

step "lintian"
lintian_status=0
wait "$lintian_pid" || lintian_status=$?
cat "$work/lintian.log"
[ "$lintian_status" = 0 ] || fail "lintian reports a problem"
echo "PASS"
