#!/bin/sh
# Starts the assembled game from its folder.
GAME_DIR="$1"; shift
if [ ! -x "$GAME_DIR/zorvane" ]; then
  echo "The game is not assembled yet: $GAME_DIR/zorvane is missing." >&2
  exit 1
fi
cd "$GAME_DIR" && exec ./zorvane "$@"
