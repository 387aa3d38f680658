# The README's commands. Each first makes sure the Debian packages are there.
BUILD      ?= build
SAN_BUILD  ?= build-san
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8640
# Debian's emscripten runs its JavaScript optimizer with node, which needs acorn from
# Debian's own node modules folder.
WEB_ENV    := NODE_PATH=/usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX     ?= /usr/local
DEB_BUILD  ?= build-deb
# Where `make run` keeps the documents saved from it: the user's, so neither in
# examples/ (which the package ships) nor among the tracked files (git ignores it).
RUN_DIR    ?= run
SAMPLES    := default.tov krivky.tov mereni.tov
# The tests carry their own time limits (cmake/TovraLibrary.cmake); a test added
# without one still gets this one, so that no hang stalls the run.
CTEST      := ctest --output-on-failure --timeout 120

.PHONY: all deps build run test test-unit test-san test-web web serve install deb bench fuzz fuzz-long crash-test clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Builds tovra alone, without the tests, and says one line before the window appears;
# the build's own output is shown only when it fails. It runs in $(RUN_DIR), kept between
# runs: the samples are put there when missing, the help file whenever it changed.
run: deps
	@echo "Building tovra (log: $(BUILD)/run-build.log) ..."
	@mkdir -p $(BUILD)
	@{ [ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) $(CMAKE_FLAGS); } >$(BUILD)/run-build.log 2>&1 && \
	  cmake --build $(BUILD) -j $(JOBS) --target tovra >>$(BUILD)/run-build.log 2>&1 || \
	  { cat $(BUILD)/run-build.log; exit 1; }
	@mkdir -p $(RUN_DIR)
	@for sample in $(SAMPLES); do [ -e $(RUN_DIR)/$$sample ] || cp examples/$$sample $(RUN_DIR)/; done
	@cmp -s examples/tovra.hlp $(RUN_DIR)/tovra.hlp || cp examples/tovra.hlp $(RUN_DIR)/
	@cd $(RUN_DIR) && $(abspath $(BUILD))/tovra

test: build web
	cmake -S . -B $(SAN_BUILD) $(CMAKE_FLAGS) -DTOVRA_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(BUILD) && $(CTEST) -j $(JOBS)
	cd $(SAN_BUILD) && $(CTEST) -j $(JOBS) -LE window
	$(MAKE) --no-print-directory test-web

# The browser build: tovra.js, tovra.wasm and index.html in $(WEB_BUILD). The font
# generator comes from the desktop build, since a cross build cannot run its own.
$(WEB_BUILD)/CMakeCache.txt: | deps $(BUILD)/CMakeCache.txt
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DTOVRA_MAKE_FONT=$(abspath $(BUILD))/src/platform/tovra_make_font

web: deps $(BUILD)/CMakeCache.txt $(WEB_BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target tovra_make_font tovra_make_desktop_icons -j $(JOBS)
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	mkdir -p $(WEB_BUILD)/icons
	$(BUILD)/src/render/tovra_make_desktop_icons $(WEB_BUILD)/icons 192 512

serve: web
	node web/serve.mjs $(WEB_BUILD) $(WEB_PORT)

# The program's tests in the browser's arithmetic (node), then the page in headless
# Chromium against the desktop build's tovra-render and keys.
test-web: build web
	$(WEB_ENV) cmake --build $(WEB_BUILD) --target web_tests -j $(JOBS)
	cd $(WEB_BUILD) && $(CTEST) -j $(JOBS)
	tests/web/run $(abspath $(BUILD)) $(abspath $(WEB_BUILD))

# The installed files name their folders (the man pages), so the prefix is configured
# into the build, not only given to the install step. DESTDIR stages the install.
install: deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

# A Debian package from its own build under /usr, checked with lintian.
deb:
	@scripts/install-deps deb
	JOBS=$(JOBS) scripts/make-deb $(DEB_BUILD) .

bench: deps
	@scripts/install-deps bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTOVRA_BENCH=ON -DTOVRA_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	build-bench/bench/tovra_bench

fuzz: deps
	scripts/run-fuzz

# All fuzz targets at once on all cores, FUZZ_SECONDS each (default 600), with a table of
# executions, coverage and findings.
fuzz-long: deps
	scripts/run-fuzz --long

# The save killed at every one of its system calls (make test takes a sample of them).
crash-test: build
	bash tests/crash/kill_every_call.sh $(BUILD)/tests/crash/save_probe 0

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WEB_BUILD) $(DEB_BUILD) build-bench build-fuzz
