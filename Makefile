# Kickwright: `make run` builds and starts the window, `make test` builds and runs every test.
# Both first install the Debian packages the build needs when any is missing.

PACKAGES := cmake ninja-build g++ qt6-base-dev libqscintilla2-qt6-dev libgtest-dev libsimpleini-dev \
            libbenchmark-dev
BUILD_DIR ?= build
# Extra CMake options for the configure step, e.g. CMAKE_ARGS=-DKW_WERROR=ON.
CMAKE_ARGS ?=
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all deps configure build run test clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	./$(BUILD_DIR)/kickwright

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)

clean:
	rm -rf $(BUILD_DIR)
