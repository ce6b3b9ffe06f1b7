#!/usr/bin/env bash
# Installs the Debian packages `make fuzz` needs beyond those of
# install-deps.sh: clang with the libFuzzer and sanitizer runtimes, and the
# symbolizer for readable reports. `make test` does not need them.
set -euo pipefail

exec "$(dirname "$0")/install-deps.sh" clang libclang-rt-dev llvm
