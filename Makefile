# Zorvane: `make run` sets everything up and starts the game; `make test`
# sets everything up and runs every test; `make install` installs the game
# under PREFIX (staged under DESTDIR when given); `make sanitize` builds
# everything with AddressSanitizer and UndefinedBehaviorSanitizer in its own
# folder and runs every test but those that need a display and the deepest
# perft counts, the fuzz tests with their long runs of 100 000 inputs too.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
GENERATOR ?= Ninja
PREFIX ?= /usr/local
SUPPRESSIONS = $(CURDIR)/cmake/sanitizers
# The sanitizer build leaves out the tests that need a display. Its long
# runs (label slow) are the fuzz tests' runs of 100 000 inputs, which only
# the sanitizer build has; the deepest perft counts, slow in the plain
# build, are not built there.
SANITIZE_SKIP ?= xvfb

.PHONY: deps configure build run test install sanitize clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@./scripts/run-game.sh $(BUILD)/game $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j2 $(CTEST_ARGS)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A finding stops the test that made it; leaks are reported when a test
# program ends. Suppressions cover system libraries only.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZV_SANITIZE=ON > /dev/null
	@cmake --build $(SANITIZE_BUILD)
	@cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1 \
	  LSAN_OPTIONS=suppressions=$(SUPPRESSIONS)/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=suppressions=$(SUPPRESSIONS)/ubsan.supp:print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j2 -LE '$(SANITIZE_SKIP)' $(CTEST_ARGS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
