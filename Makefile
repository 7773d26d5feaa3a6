# The two set-up commands, `make demo` and `make test`, each install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`; all of them run at once.
FUZZ_SECONDS ?= 60
GENERATOR  := -G Ninja
CTEST_ENV  := QT_QPA_PLATFORM=offscreen

DEMO_INPUT = examples/ledger/Ledger.vbp
DEMO_INI   = examples/ledger/Vellix.INI
DEMO_PDF   = out/demo.pdf

.PHONY: all deps build build-asan demo test test-normal test-asan bench fuzz package install clean

all: build

deps:
	@bash scripts/deps

build: deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DVELLIX_SANITIZE=ON
	cmake --build $(ASAN_BUILD)

demo: build
	@mkdir -p out
	$(BUILD)/cli/vellix-print --ini $(DEMO_INI) --pdf $(DEMO_PDF) $(DEMO_INPUT)
	@echo "demo: the listing of $(DEMO_INPUT) is in $(DEMO_PDF)"

test-normal: build
	$(CTEST_ENV) ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

test-asan: build-asan
	$(CTEST_ENV) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$$(nproc)

test: test-normal test-asan

bench: build
	$(BUILD)/bench/vellix-bench

# Not part of `make test`: the fuzz targets, built with clang and libFuzzer in their own
# folder, each run for FUZZ_SECONDS.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLIX_FUZZ=ON
	cmake --build $(FUZZ_BUILD)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run-fuzzers.sh $(FUZZ_BUILD)

# The Debian package of the two programs, made from the normal build into $(BUILD)/.
package: build
	cd $(BUILD) && cpack -G DEB

# Installs both programs with their desktop entry, icons, file types and manual page;
# DESTDIR=... on the command line installs into a staging folder.
install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
