# make run   : install what is missing, build, start the organizer on its store
# make test  : install what is missing, build, run every test through CTest
# make bench : build and run the benchmarks
# make debug : a Debug build (no optimisation, assertions on) in build-debug/;
#              BUILD_TYPE=Debug with any target above does the same there (e.g. BUILD_TYPE=Debug make test)
# make fuzz  : build the fuzzers with clang and run each FUZZ_SECONDS (default 60) on its seeds
# make check-asan : build with AddressSanitizer and UndefinedBehaviorSanitizer, run every test

BUILD_TYPE ?= RelWithDebInfo
ifeq ($(BUILD_TYPE),RelWithDebInfo)
BUILD_DIR ?= build
else
BUILD_DIR ?= build-$(shell echo $(BUILD_TYPE) | tr A-Z a-z)
endif
JOBS ?= $(shell nproc)
PACKAGES = cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev \
           qt6-image-formats-plugins libgl-dev libical-dev libsqlite3-dev libgtest-dev \
           libbenchmark-dev xvfb xauth fonts-dejavu-core python3

.PHONY: all deps configure build run test bench debug clean fuzz check-asan

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" -ne 0 ] && SUDO=sudo; \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$missing; \
	fi

configure: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display here. For a picture of the organizer instead:"; \
	  echo "  QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/KorvPIM --screenshot korvpim.png"; \
	  echo "or run it in a virtual display:  xvfb-run -a $(BUILD_DIR)/bin/KorvPIM"; \
	else \
	  $(BUILD_DIR)/bin/KorvPIM $(ARGS); \
	fi

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

debug:
	$(MAKE) BUILD_TYPE=Debug build

bench: build
	@for b in $(BUILD_DIR)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR)

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
# Further libFuzzer options, e.g. -seed=1 for a run that repeats the same inputs.
FUZZ_FLAGS ?=
FUZZ_PACKAGES = clang libclang-rt-dev
ASAN_DIR ?= build-asan

# Each fuzzer runs on a copy of its seed corpus (what it finds is kept in $(FUZZ_DIR)/corpus,
# a crash or hang leaves its input in $(FUZZ_DIR)/findings) and stops at the first finding.
fuzz: deps
	@missing=""; for p in $(FUZZ_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing for the fuzzers:$$missing"; \
	  SUDO=""; [ "$$(id -u)" -ne 0 ] && SUDO=sudo; \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$missing \
	    || { echo "make fuzz needs clang with libFuzzer (packages:$$missing)"; exit 1; }; \
	fi
	@[ -f $(FUZZ_DIR)/build.ninja ] || cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKORV_FUZZ=ON -DKORV_BUILD_TESTS=OFF -DKORV_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@mkdir -p $(FUZZ_DIR)/findings; status=0; \
	for seeds in fuzz/corpus/*/; do \
	  name=$$(basename $$seeds); work=$(FUZZ_DIR)/corpus/$$name; mkdir -p $$work; cp -n $$seeds* $$work/ 2>/dev/null; \
	  echo "== fuzz_$$name for $(FUZZ_SECONDS) s"; \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp $(FUZZ_DIR)/bin/fuzz_$$name $$work -max_total_time=$(FUZZ_SECONDS) -timeout=5 -rss_limit_mb=1024 \
	    -max_len=65536 -artifact_prefix=$(FUZZ_DIR)/findings/$$name- -print_final_stats=1 $(FUZZ_FLAGS) 2>$(FUZZ_DIR)/$$name.log; \
	  rc=$$?; grep -E "^stat::number_of_executed_units|^Done|ERROR|SUMMARY" $(FUZZ_DIR)/$$name.log; \
	  [ $$rc -eq 0 ] || { echo "fuzz_$$name: finding, see $(FUZZ_DIR)/$$name.log"; status=1; }; \
	done; exit $$status

check-asan: deps
	@[ -f $(ASAN_DIR)/build.ninja ] || cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORV_SANITIZE=ON \
	  -DKORV_BUILD_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)
