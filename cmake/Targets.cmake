# The kinds of target that the project is made of.

find_package(fmt REQUIRED)

# vorlisk_headers(<name> <header>...): precompiles headers once, for many targets to reuse.
function(vorlisk_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

set(VORLISK_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <random> <set> <span> <sstream> <string> <thread> <unordered_map> <utility>
    <variant> <vector> <fmt/printf.h>)
vorlisk_headers(common-headers ${VORLISK_COMMON_HEADERS})

# vorlisk_unite_by_folder(<target>): in a unity build, the sources of one folder are compiled as one.
# Fixed batches would do too, but a new file would reshuffle them and so could clash with any other.
function(vorlisk_unite_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    if(CMAKE_UNITY_BUILD)
        # GCC takes the sources that a unit includes for headers, and warns of their private types.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# vorlisk_layer(<name> <folder> [PREFIX <prefix>] [EXCEPT <subfolder>]
#     [USES <target>...] [PRIVATE <target>...])
#
# A library of every source below the folder. With a PREFIX its headers are included as
# "<prefix>/...", through a link of its own: putting the parent folder on the include path instead
# would show a layer its neighbours.
function(vorlisk_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "PREFIX;EXCEPT" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${layer_EXCEPT}/")
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/generated/empty.cpp)

    set(include_root ${PROJECT_SOURCE_DIR}/${folder})
    if(layer_PREFIX)
        set(include_root ${PROJECT_BINARY_DIR}/include/${name})
        file(MAKE_DIRECTORY ${include_root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_root}/${layer_PREFIX} SYMBOLIC)
    endif()
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC settings fmt::fmt ${layer_USES} PRIVATE ${layer_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM common-headers)
    vorlisk_unite_by_folder(${name})
endfunction()

# vorlisk_program(<name> <source pattern> USES <target>...)
function(vorlisk_program name pattern)
    cmake_parse_arguments(PARSE_ARGV 2 program "" "" USES)
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${program_USES})
    target_precompile_headers(${name} REUSE_FROM common-headers)
    vorlisk_unite_by_folder(${name})
endfunction()
