# The two quick-start commands are `make run` and `make test`; both install what is missing first.
JOBS    ?= $(shell nproc)
RELEASE := build/release
DEBUG   := build/debug
ASAN    := build/asan
GEN     := -G Ninja
ARGS    ?=
# `make build PGO=1` optimises the release build with an execution profile of training runs
# (scripts/make-profile.sh), made once per build folder: about 5 % faster headless runs for soaks, the bot
# and replays, for one more compile of qel's libraries. Off by default to keep CI's build time in budget.
PGO     ?= 0
PROFILES := build/profile
TRAINING := build/profile-training
PGO_SETTING := $(if $(filter 0 OFF off NO no,$(PGO)),OFF,ON)
# qel is linked with link-time optimisation (cmake/LinkTimeOptimisation.cmake): about 2.5 % fewer instructions
# in a headless run. `make build LTO=0` skips it, for edit loops where qel's link is in the way (half a
# minute on a quiet machine, a few minutes on a busy one, after every change to any of its libraries).
LTO     ?= 1
LTO_SETTING := $(if $(filter 0 OFF off NO no,$(LTO)),OFF,ON)

.PHONY: deps build profile run test debug test-debug asan test-asan fuzz bench clean

deps:
	@scripts/install-deps.sh

# Configures the release folder when it is new or when PGO or LTO changed since it was configured.
build: deps
ifeq ($(PGO_SETTING),ON)
	@scripts/make-profile.sh $(PROFILES) $(TRAINING) $(JOBS)
endif
	@{ grep -qx 'QEL_PGO:BOOL=$(PGO_SETTING)' $(RELEASE)/CMakeCache.txt && \
	   grep -qx 'QEL_LTO:BOOL=$(LTO_SETTING)' $(RELEASE)/CMakeCache.txt; } 2>/dev/null || \
	  cmake -S . -B $(RELEASE) $(GEN) -DCMAKE_BUILD_TYPE=Release -DQEL_PGO=$(PGO_SETTING) \
	    -DQEL_LTO=$(LTO_SETTING) -DQEL_PROFILE_ROOT=$(abspath $(PROFILES))
	cmake --build $(RELEASE) -j $(JOBS)

# Trains a new profile from the sources as they are now; the next `make build PGO=1` rebuilds with it.
profile: deps
	@scripts/make-profile.sh --again $(PROFILES) $(TRAINING) $(JOBS)

run: build
	scripts/run-game.sh $(RELEASE)/app/qel $(ARGS)

test: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)

$(DEBUG)/build.ninja: | deps
	cmake -S . -B $(DEBUG) $(GEN) -DCMAKE_BUILD_TYPE=Debug

debug: deps $(DEBUG)/build.ninja
	cmake --build $(DEBUG) -j $(JOBS)

test-debug: debug
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir $(DEBUG) --output-on-failure -j $(JOBS)

# Address and undefined-behaviour sanitizers, built with clang (which also builds the fuzz targets).
$(ASAN)/build.ninja: | deps
	cmake -S . -B $(ASAN) $(GEN) -DCMAKE_BUILD_TYPE=Debug -DQEL_SANITIZE=ON -DQEL_FUZZ=ON -DQEL_BENCH=OFF \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

# The display tests open the GL driver with dlopen, so its thread-local blocks are dynamic ones; the leak
# checker's own tracking of those (intercept_tls_get_addr) can crash it at exit on this C library, after the
# tests passed. Without it the checker still scans every thread's stack and static thread-local storage.
test-asan: asan
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

fuzz: asan
	scripts/run-fuzzers.sh $(ASAN) 20

bench: build
	scripts/run-benchmarks.sh $(RELEASE)

clean:
	rm -rf build
