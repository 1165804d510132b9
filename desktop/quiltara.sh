#!/bin/sh
# quiltara: starts the game from anywhere. The game reads settings.dat, bg.jp_
# and its pictures from the current directory, so it runs in the player's own
# folder: settings.dat there is the player's copy, while bg.jp_ and puzzle/
# link to the shared data of this installation.
set -u

fail() {
    echo "quiltara: $*" >&2
    exit 1
}

# Everything is found from where this script lies, so the installation can
# live under any prefix: <prefix>/games/quiltara.
self=$(readlink -f "$0") || fail "cannot find where the game is installed"
prefix=$(dirname "$(dirname "$self")")
data="$prefix/share/games/quiltara"
program="$prefix/lib/games/quiltara/quiltara"
[ -x "$program" ] && [ -d "$data" ] || fail "the game is not installed completely under $prefix"

# The XDG base directories: a relative XDG_DATA_HOME is to be ignored.
case "${XDG_DATA_HOME:-}" in
/*) base=$XDG_DATA_HOME ;;
*) [ -n "${HOME:-}" ] || fail "HOME is not set, so there is no folder to keep your game in"
   base="$HOME/.local/share" ;;
esac
player="$base/quiltara"
# A relative HOME gives a relative folder, and cd would look for that one
# along CDPATH: the folder entered must be the one prepared here.
case $player in
/*) ;;
*) player="./$player" ;;
esac
unset CDPATH

mkdir -p -- "$player" 2>/dev/null && [ -d "$player" ] && [ -w "$player" ] ||
    fail "cannot create the folder for your game, $player"

# The player's own copy, written whole or not at all through a scratch file
# that no other start and nobody else can have made: two starts at once each
# write their own, and a link planted under a fixed name is never written
# through. The first copy to land stays; a later one never replaces it.
copy_default_settings() {
    scratch=$(mktemp -- "$player/.settings.dat.XXXXXX" 2>/dev/null) || return 1
    # The mode a plain copy would have had.
    if cat -- "$data/settings.dat" >"$scratch" 2>/dev/null &&
        chmod "$(printf %o $((0666 & ~$(umask))))" -- "$scratch" &&
        { ln -T -- "$scratch" "$player/settings.dat" 2>/dev/null ||
            { [ -f "$player/settings.dat" ] && [ ! -L "$player/settings.dat" ]; } ||
            mv -fT -- "$scratch" "$player/settings.dat"; }; then
        rm -f -- "$scratch"
        return 0
    fi
    rm -f -- "$scratch"
    return 1
}
if [ ! -e "$player/settings.dat" ]; then
    copy_default_settings || fail "cannot write $player/settings.dat"
fi

# Links, renewed on every start so that they follow the installation; a real
# file or folder the player put there instead is left alone.
for name in bg.jp_ puzzle; do
    if [ -L "$player/$name" ] || [ ! -e "$player/$name" ]; then
        ln -sfn -- "$data/$name" "$player/$name" 2>/dev/null || fail "cannot link $player/$name"
    fi
done

# A picture to open (from a file manager's "Open with", or typed) may be
# named relative to where the game was started: made absolute before the cd.
started=$(pwd)
count=$#
while [ "$count" -gt 0 ]; do
    arg=$1
    shift
    case $arg in
    /* | -* | *://* | '') ;;
    *) arg="$started/$arg" ;;
    esac
    set -- "$@" "$arg"
    count=$((count - 1))
done

cd -- "$player" || fail "cannot enter $player"
exec "$program" "$@"
