# Two entry points: `make play` runs the game, `make test` builds and runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# `make fuzz`: a short fuzzing run of the content loader in a clang build of its own.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: setup configure build test play bench fuzz format clean

setup:
	bash scripts/setup

configure: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

play: build
	$(BUILD_DIR)/app/frostline run --scene Game --frames 60

bench: build
	for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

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
	rm -rf $(BUILD_DIR) $(FUZZ_BUILD_DIR)
