# Plain entry points over CMake; each installs the Debian packages it needs.
BUILD ?= build
JOBS ?= $(shell nproc)
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz

.PHONY: deps build run test test-sanitizers fuzz bench clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/run && ./quiltara

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitizers
	$(MAKE) --no-print-directory fuzz

# The suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitizers:
	scripts/install-deps checks
	JOBS=$(JOBS) scripts/test-sanitizers $(SANITIZE_BUILD)

# Each fuzz target for FUZZ_SECONDS (60 unless set), seeded from the hostile
# pictures that the tests make.
fuzz:
	scripts/install-deps checks
	JOBS=$(JOBS) scripts/fuzz $(FUZZ_BUILD)

bench:
	scripts/install-deps bench
	$(MAKE) build
	$(BUILD)/bench/quiltara_bench --benchmark_color=false
	$(BUILD)/bench/cutter_bench
	$(BUILD)/bench/startup_bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
