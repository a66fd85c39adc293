# Two entry points: `make play` runs the game, `make test` builds and runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# `make fuzz`: a short fuzzing run of the content loader in a clang build of its own.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: setup configure build test play bench screens fuzz format clean sanitize tsan

setup:
	bash scripts/setup

configure: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Sanitized builds live in their own folders, unoptimised with assertions on: the sanitizers then
# see every access, and the build costs about half an optimised sanitized one. A finding aborts
# the test program, which fails its test even where the test only matches the program's output.
# SANITIZE_TESTS narrows a run to some test programs (e.g. "engine_kits_tests core_tests"): only
# those are built and run.
SANITIZE_DIR ?= build-sanitize
TSAN_DIR ?= build-tsan
SANITIZE_TESTS ?=
SANITIZE_ENV = ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
	TSAN_OPTIONS=halt_on_error=1:abort_on_error=1:second_deadlock_stack=1
sanitize_build_targets = $(if $(SANITIZE_TESTS),--target $(SANITIZE_TESTS))
sanitize_test_filter = $(if $(SANITIZE_TESTS),-L '^($(subst $(eval) ,|,$(strip $(SANITIZE_TESTS))))$$')

sanitize: setup
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFROSTLINE_SANITIZE=address,undefined
	cmake --build $(SANITIZE_DIR) -j $(JOBS) $(sanitize_build_targets)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) $(sanitize_test_filter)

tsan: setup
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFROSTLINE_SANITIZE=thread
	cmake --build $(TSAN_DIR) -j $(JOBS) $(sanitize_build_targets)
	cd $(TSAN_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) $(sanitize_test_filter)

play: build
	$(BUILD_DIR)/app/frostline play

bench: build
	for b in $(BUILD_DIR)/bench/bench_*; do \
	  case $$b in *bench_render) scripts/with-xvfb $$b ;; *) $$b ;; esac; \
	done

# Plays the window tests' screen list and refreshes the pictures in docs/screens/.
screens: build
	FROSTLINE_UPDATE_SCREENS=1 scripts/with-xvfb $(BUILD_DIR)/tests/frontend/frontend_window_tests

fuzz:
	@command -v clang++ >/dev/null || \
		{ echo "make fuzz needs clang++ and libclang-rt (Debian: clang libclang-rt-14-dev)"; exit 1; }
	cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DFROSTLINE_FUZZ=ON
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_content_loader
	mkdir -p $(FUZZ_BUILD_DIR)/fuzz/corpus $(FUZZ_BUILD_DIR)/fuzz/artifacts
	$(FUZZ_BUILD_DIR)/fuzz/fuzz_content_loader -max_total_time=$(FUZZ_SECONDS) \
		-dict=fuzz/content.dict -artifact_prefix=$(FUZZ_BUILD_DIR)/fuzz/artifacts/ \
		$(FUZZ_BUILD_DIR)/fuzz/corpus assets

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR)
