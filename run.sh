#!/usr/bin/env bash
# Installs what is missing, builds Quorva and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_BENCH=OFF >/dev/null
cmake --build build --target quorva -j "$(nproc)"
exec build/quorva "$@"
