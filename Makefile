# The two commands of the README: `make run` and `make test`.
BUILD_DIR      ?= build
SANITIZE_DIR   ?= build-sanitize
JOBS           ?= $(shell nproc)
# Where `make run` keeps the program and the user's data: outside the build, so that no make target
# and no fresh build folder deletes them.
PROGRAM_DIR    ?= Corvinaro
CMAKE_FLAGS    ?=

.PHONY: all deps build run install test test-sanitize bench clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVINARO_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Corvinaro needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)." >&2; \
	  exit 1; \
	fi
	@bash scripts/install-program.sh $(BUILD_DIR)/bin $(PROGRAM_DIR)
	@$(PROGRAM_DIR)/corvinaro

# A portable program folder for another computer: make install DIR=/path/to/folder
install: build
	@if [ -z "$(DIR)" ]; then echo "Name the folder: make install DIR=/path/to/folder" >&2; exit 2; fi
	@bash scripts/install-program.sh $(BUILD_DIR)/bin "$(DIR)"
	@echo "Corvinaro installed in $(DIR)"

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVINARO_WERROR=ON -DCORVINARO_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	@failed=0; for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$(basename $$b)"; $$b || failed=1; done; exit $$failed

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
