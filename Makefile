# Plain entry points over CMake; each installs the Debian packages it needs.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/run && ./quiltara

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	scripts/install-deps bench
	$(MAKE) build
	$(BUILD)/bench/quiltara_bench --benchmark_color=false
	$(BUILD)/bench/cutter_bench

clean:
	rm -rf $(BUILD)
