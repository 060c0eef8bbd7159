# make run: install what is missing, build and start Tarnwell.
# make test: install what is missing, check the code's layout, build and run every test, then again
# under the sanitizers (with a short fuzzing run).
# make bench, make bench-startup, make bench-long-text: the speed measurements (see README).
# make fuzz: fuzz the card number core for FUZZ_SECONDS (default 600).
# make assets: build the picture generator and redraw every file in assets/.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 600

.PHONY: all deps build run test test-release test-sanitize sanitize-build bench bench-startup \
	bench-long-text fuzz \
	format-check assets clean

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

sanitize-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DTARNWELL_SANITIZE=ON -DTARNWELL_FUZZ=ON -DTARNWELL_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/benchmarks/validation_benchmark
	$(BUILD)/tests/bench_main_window

bench-startup: build
	tools/startup_benchmark.sh $(BUILD)

bench-long-text: build
	tools/long_text_benchmark.sh $(BUILD)

fuzz: sanitize-build
	cd $(SANITIZE_BUILD)/fuzz && ./validation_fuzzer corpus $(CURDIR)/fuzz/seeds -max_len=8192 \
		-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -max_total_time=$(FUZZ_SECONDS)

assets: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target regenerate_assets

format-check: deps
	tools/format-check.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
