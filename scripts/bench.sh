#!/usr/bin/env bash
# Builds logger-config-bench in the default preset and runs it: the tool's times for plug-in, write,
# firmware transfer and idle, beside their floors, on the instant and the USB-timed virtual logger.
# Fails when a target is missed. Not a timed test: run it on a machine that is otherwise quiet.
# Usage: scripts/bench.sh [REPETITIONS]   (20 unless told; never fewer)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

cmake --preset default >/dev/null
cmake --build --preset default --target logger-config-bench
build/default/tests/bench/logger-config-bench "${1:-20}"
