set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Parameter structs are filled with designated initialisers that name only what differs from the default.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # When it optimises, GCC 12 reports both of these inside its own std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    # Clang reports this inside the std::stable_sort of GCC 12's library.
    add_compile_options(-Wno-deprecated-declarations)
endif()

# A stored fight must replay identically on every machine, so no multiply and add may be fused.
add_compile_options(-ffp-contract=off)

if(VEYRA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    add_library(veyra_leak_check OBJECT cmake/LeakCheck.cpp)
    link_libraries($<TARGET_OBJECTS:veyra_leak_check>)
endif()

if(VEYRA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are hashed relative to the checkout, so that several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
