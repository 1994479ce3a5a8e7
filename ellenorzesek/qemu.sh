#!/usr/bin/env bash
# Proves: aarch64: cross-built, every test through qemu-user
# Tools: cmake aarch64-linux-gnu-g++ qemu-aarch64
# shellcheck source=ellenorzesek/kozos.sh
. "$(dirname "$0")/kozos.sh"

cmake --workflow --preset aarch64 --fresh
