#!/usr/bin/env bash
# Proves: aarch64: cross-built, every test through qemu-user
# Tools: cmake aarch64-linux-gnu-g++ qemu-aarch64
# Packages: cmake crossbuild-essential-arm64 qemu-user libgtest-dev strace groff-base po4a
# Job: native builds and their tests
# shellcheck source=ellenorzesek/kozos/keret.sh
. "$(dirname "$0")/kozos/keret.sh"

cmake --workflow --preset aarch64 --fresh
