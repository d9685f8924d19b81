# A thin front to the CMake presets. Each command first installs the packages that it needs and lacks.

JOBS ?= $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)

# Where `make serve` listens; 0.0.0.0 lets a phone on the same network in.
ADDRESS ?= 127.0.0.1
PORT ?= 8000

INSTALL := tools/install_packages.sh
CONFIGURE := cmake --log-level=WARNING --preset
SOAK := tools/soak/soak.py --jobs $(JOBS)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

# Ninja does the parallel work; two commands at once would fight over a build tree and the package lock.
.NOTPARALLEL:
.PHONY: build run test bench balance soak web serve check check-format check-sanitizers check-web format clean

build:
	@$(INSTALL) build
	$(CONFIGURE) release
	cmake --build --preset game

run: build
	build/release/kavren $(ARGS)

test:
	@$(INSTALL) build test
	$(CONFIGURE) release
	cmake --build --preset release
	ctest --preset release

bench: build
	cmake --build --preset game --target kavren-bench
	build/release/kavren-bench

balance: build
	@$(INSTALL) balance
	tools/balance --jobs $(JOBS)

# The fuzzer's tree borrows the release tree's assets.
soak: build balance
	@$(INSTALL) fuzz
	$(CONFIGURE) asan
	cmake --build --preset asan --target kavren-drive assets
	$(CONFIGURE) fuzz
	cmake --build --preset fuzz
	ln -sfn ../release/Assets build/fuzz/Assets
	$(SOAK) monkey --seeds 1 90 --frames 100000
	$(SOAK) --build build/asan monkey --seeds 91 100 --frames 100000
	$(SOAK) kills --seeds 1 50 --kills 20
	$(SOAK) fuzz build/fuzz/kavren-fuzz --targets profile --seconds 600 --workers $(JOBS)
	$(SOAK) fuzz build/fuzz/kavren-fuzz --targets save table dictionary --seconds 600 --workers 2

# The assets are baked by a native program, so they come from the release tree.
web: build
	@$(INSTALL) web
	$(CONFIGURE) web
	cmake --build --preset web
	tools/make_site.sh build/web build/release

serve: web
	python3 -m http.server --bind $(ADDRESS) --directory build/web/site $(PORT)

check: check-format check-sanitizers check-web

check-format:
	@$(INSTALL) format
	@clang-format --dry-run --Werror $(SOURCES)

check-sanitizers:
	@$(INSTALL) build test
	$(CONFIGURE) asan
	cmake --build --preset asan
	ctest --preset asan

check-web: web
	@$(INSTALL) browser
	@command -v npm >/dev/null || $(INSTALL) npm
	cd tests/web && npm ci --no-audit --no-fund && npm test

format:
	@$(INSTALL) format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
