# Plain entry points over CMake; each installs the Debian packages it needs.
BUILD ?= build
JOBS ?= $(shell nproc)
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
PACKAGE_DIR ?= build-deb

.PHONY: deps build run test test-sanitizers fuzz bench package clean

deps:
	scripts/install-deps

build: deps
	cmake --preset default -B $(BUILD)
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
	$(BUILD)/bench/grid_bench
	$(BUILD)/bench/formats_bench
	$(BUILD)/bench/piece_box_bench
	$(BUILD)/bench/startup_bench
	$(BUILD)/bench/slow_disk_bench
	$(BUILD)/bench/your_games_bench

# The Debian package, built by debhelper from debian/ as Debian builds its own
# games, then checked by lintian. dpkg-buildpackage writes beside the project
# folder; the results are moved into $(PACKAGE_DIR)/.
package:
	scripts/install-deps package
	dpkg-buildpackage -b -us -uc
	mkdir -p $(PACKAGE_DIR)
	mv ../quiltara_1.0_*.deb ../quiltara-dbgsym_1.0_*.deb ../quiltara_1.0_*.buildinfo ../quiltara_1.0_*.changes $(PACKAGE_DIR)/
	lintian --info $(PACKAGE_DIR)/quiltara_1.0_*.deb

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(PACKAGE_DIR)
