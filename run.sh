#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
kamzar_instaluj_pakiety
kamzar_buduj
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display available: start it from a desktop session or as 'xvfb-run ./run.sh'." >&2
  exit 1
fi
exec ./build/kamzar "$@"
