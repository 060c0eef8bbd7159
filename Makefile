# make run: install what is missing, build and start Tarnwell.
# make test: install what is missing, check the code's layout, build and run every test, then again
# under the sanitizers (with a short fuzzing run).
# make assets: build the picture generator and redraw every file in assets/.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test test-release test-sanitize bench fuzz format-check assets clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/Quelloc

test: format-check test-release test-sanitize

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DTARNWELL_SANITIZE=ON -DTARNWELL_FUZZ=ON -DTARNWELL_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/benchmarks/validation_benchmark

assets: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target regenerate_assets

format-check: deps
	tools/format-check.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
