# make run   : install what is missing, build, start the program
# make test  : install what is missing, build, run every test
# make fuzz-sanitized : the readers' fuzz driver built with the sanitizers
#               (in $(SANITIZE_BUILD)) and run for a brief round
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
DEPS := cmake ninja-build g++ ccache pkg-config qt6-base-dev libcairo2-dev libpango1.0-dev \
        liblhasa-dev libjpeg62-turbo-dev libcurl4-openssl-dev fonts-ipafont-gothic fonts-ipafont-mincho \
        libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev zlib1g-dev libdeflate-dev xvfb xauth libsecret-1-dev qt6-translations-l10n \
        openbox x11-utils xdotool

.PHONY: all deps configure build run test fuzz-sanitized clean

all: build

deps:
	@missing=""; for p in $(DEPS); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -q && $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	fi

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The first start waits for the program alone: the tests build with `make test`.
RUN_TARGETS := tavrin tavrin-feed tavrin-drive

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)
	$(BUILD)/tavrin-feed --ensure-default
	$(BUILD)/tavrin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

fuzz-sanitized: deps
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) QT_QPA_PLATFORM=offscreen bash tests/fuzz/sanitized_round.sh . $(SANITIZE_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
