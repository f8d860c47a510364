# What ./play, ./test and the scripts share. Source it from the root of the repository.

fail() {
    echo "veyra: $*" >&2
    exit 1
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" --log-level=WARNING >/dev/null ||
            fail "CMake could not configure the build: mend the error above, remove build/$preset and try again."
    fi
    # A compiler takes up to a gigabyte, so a machine with many cores and little memory runs fewer of them.
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    ninja -C "build/$preset" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}" "$@" ||
        fail "The build failed: mend the first error above and try again."
}
