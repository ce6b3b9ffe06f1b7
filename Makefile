# The two commands of the README, and the benchmarks.
SHELL := /bin/bash
JOBS  ?= $(shell nproc)

export CCACHE_BASEDIR   := $(CURDIR)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE   ?= 20G
export CCACHE_NOHASHDIR := true

RELEASE := build/release
TEST    := build/test

.PHONY: deps run test bench build-release build-bench build-test

deps:
	@./scripts/install-deps.sh

$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARY_TESTS=OFF

$(TEST)/build.ninja:
	cmake -S . -B $(TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON

build-release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target tessary

build-bench: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

build-test: deps $(TEST)/build.ninja
	cmake --build $(TEST) -j $(JOBS)

run: build-release
	./$(RELEASE)/src/tessary

test: build-test
	cd $(TEST) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build-bench
	@set -e; for b in $(RELEASE)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b"; fi; \
	done
