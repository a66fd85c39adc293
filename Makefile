# Two entry points: `make play` runs the game, `make test` builds and runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build test play bench screens format clean

setup:
	bash scripts/setup

configure: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

play: build
	$(BUILD_DIR)/app/frostline play

bench: build
	for b in $(BUILD_DIR)/bench/bench_*; do \
	  case $$b in *bench_render) scripts/with-xvfb $$b ;; *) $$b ;; esac; \
	done

# Plays the window tests' screen list and refreshes the pictures in docs/screens/.
screens: build
	FROSTLINE_UPDATE_SCREENS=1 scripts/with-xvfb $(BUILD_DIR)/tests/frontend/frontend_window_tests

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
