#!/usr/bin/env bash
# Installs the Debian packages `make fuzz` needs beyond those of
# install-deps.sh: clang with the libFuzzer and sanitizer runtimes, and the
# symbolizer for readable reports. `make test` does not need them.
# Idempotent: asks dpkg-query first and only calls apt-get for what is missing.
set -euo pipefail

packages=(
  clang libclang-rt-dev llvm
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
