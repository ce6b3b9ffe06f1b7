# The two commands of the README, and the benchmarks.
SHELL := /bin/bash
JOBS  ?= $(shell nproc)

export CCACHE_BASEDIR   := $(CURDIR)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE   ?= 6G
export CCACHE_NOHASHDIR := true

RELEASE := build/release
TEST    := build/test
FUZZ    := build/fuzz
# make fuzz: seconds each target runs, and how many run at once.
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= $(shell nproc)

# The benchmarks' own references (bench_web measures the site generator).
BENCH_PACKAGES := hugo

.PHONY: deps fuzz-deps bench-deps run test bench fuzz build-release build-bench build-test build-fuzz

deps:
	@./scripts/install-deps.sh

fuzz-deps: deps
	@./scripts/install-fuzz-deps.sh

bench-deps: deps
	@./scripts/install-deps.sh $(BENCH_PACKAGES)

$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARY_TESTS=OFF

$(TEST)/build.ninja:
	cmake -S . -B $(TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON -DTESSARY_SHARED_LIBS=ON

$(FUZZ)/build.ninja:
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DTESSARY_FUZZ=ON -DTESSARY_TESTS=OFF -DTESSARY_BENCH=OFF

build-release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target tessary

build-bench: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

build-test: deps $(TEST)/build.ninja
	cmake --build $(TEST) -j $(JOBS)

build-fuzz: fuzz-deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS)

run: build-release
	./$(RELEASE)/src/tessary

test: build-test
	cd $(TEST) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 1200 -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600), with its
# corpus in build/fuzz/corpus/<target>; see fuzz/README.md.
fuzz: build-fuzz
	./scripts/run-fuzz.sh $(FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench: build-bench bench-deps
	@set -e; for b in $(RELEASE)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b"; fi; \
	done
