#!/bin/sh
# A tiny UCI engine for the bridge's tests. It writes every line it gets to
# fake_uci_input.txt in its folder and answers "go" with the first of the
# moves after "searchmoves". $1 picks how it misbehaves:
#   plain      as described
#   illegal    answers a move it was not offered
#   crash      ends with exit status 3 on "go"
#   slowready  takes a second for every "readyok"
#   nouciok    never says "uciok"
mode=$1
while read -r line; do
  echo "$line" >> fake_uci_input.txt
  case "$line" in
    uci)
      echo "id name Fake"
      echo "option name Skill Level type spin default 20 min 0 max 20"
      [ "$mode" = nouciok ] || echo uciok ;;
    isready)
      [ "$mode" = slowready ] && sleep 1
      echo readyok ;;
    go*)
      [ "$mode" = crash ] && exit 3
      set -- $line
      while [ $# -gt 0 ] && [ "$1" != searchmoves ]; do shift; done
      shift
      if [ "$mode" = illegal ]; then echo "bestmove h8h1"; else echo "info depth 1 pv $1"; echo "bestmove $1"; fi ;;
    quit)
      exit 0 ;;
  esac
done
