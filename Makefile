# Zorvane: `make run` sets everything up and starts the game; `make test`
# sets everything up and runs every test; `make install` installs the game
# under PREFIX (staged under DESTDIR when given).
BUILD ?= build
GENERATOR ?= Ninja
PREFIX ?= /usr/local

.PHONY: deps configure build run test install clean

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

clean:
	rm -rf $(BUILD)
