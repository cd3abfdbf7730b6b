# Compiler, linker and cache set-up that every target shares.

set(VORLISK_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wsuggest-override -Werror)
# GCC 12 reports these inside the standard library when it inlines correct code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
# The game is also linked into a shared library for the Java host.
add_compile_options(-fPIC -fvisibility=hidden -pthread)
add_link_options(-pthread)
# Both clients of a match must round alike, so no fused multiply-add.
add_compile_options(-ffp-contract=off)

# Assertion lines name their source relative to the project. ccache passes relative paths.
file(RELATIVE_PATH source_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=${source_from_build}=)

if(VORLISK_SANITIZERS)
    add_compile_options(-fsanitize=${VORLISK_SANITIZERS} -fno-sanitize-recover=all
        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VORLISK_SANITIZERS})
endif()
if(VORLISK_SANITIZERS MATCHES thread)
    # Asio uses a fence, which this sanitizer can't model and warns about.
    add_compile_options(-Wno-tsan)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
