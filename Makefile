# The README's commands. Each first makes sure the Debian packages are there.
BUILD      ?= build
SAN_BUILD  ?= build-san
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build run test test-unit test-san bench fuzz clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd examples && ../$(BUILD)/tovra

test: build
	cmake -S . -B $(SAN_BUILD) $(CMAKE_FLAGS) -DTOVRA_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE window

bench: deps
	@scripts/install-deps --bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTOVRA_BENCH=ON -DTOVRA_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	build-bench/bench/tovra_bench

fuzz: deps
	scripts/run-fuzz

clean:
	rm -rf $(BUILD) $(SAN_BUILD) build-bench build-fuzz
