# make run   : install what is missing, build, start the organizer on its store
# make test  : install what is missing, build, run every test through CTest
# make bench : build and run the benchmarks
# make debug : a Debug build (no optimisation, assertions on) in build-debug/;
#              BUILD_TYPE=Debug with any target above does the same there (e.g. BUILD_TYPE=Debug make test)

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

.PHONY: all deps configure build run test bench debug clean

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
