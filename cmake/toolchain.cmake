# Compiler, flags, cache and the precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Pourwell needs clang 19 or later: g++ 12 destroys the temporaries of a co_await expression "
                        "more than once. Configure with a preset, or run scripts/play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Boards replay from a seed, so float arithmetic must round the same way in every build.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# With this standard library, every use of std::stable_sort would count as deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

# Thin archives only point at their objects, which makes them instant to write.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

if(POURWELL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths, and a checksum file in place of each precompiled header, let all checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(POURWELL_PRECOMPILED_HEADERS
    algorithm array chrono cmath coroutine cstdint deque filesystem functional limits map memory numeric optional set
    span stdexcept stop_token string string_view unordered_map unordered_set utility variant vector)

# Precompiles the standard headers and any further HEADERS. CMake's own support for this puts an absolute path on
# every command line, which would keep checkouts from sharing the cache.
function(pourwell_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
    set(includes ${POURWELL_PRECOMPILED_HEADERS} ${ARG_HEADERS})
    list(TRANSFORM includes REPLACE "(.+)" "#include <\\1>\n")
    string(JOIN "" includes ${includes})
    set(header "${PROJECT_BINARY_DIR}/pch/${name}.h")
    file(CONFIGURE OUTPUT "${header}" CONTENT "${includes}")
    file(CONFIGURE OUTPUT "${header}.pch.sum" CONTENT "${includes}")

    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
    get_directory_property(options COMPILE_OPTIONS)
    add_custom_command(
        OUTPUT "${header}.pch"
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${options} ${ARG_OPTIONS} -std=c++20 -fpch-instantiate-templates
                -MD -MF "${header}.d" -x c++-header "${header}" -o "${header}.pch"
        DEPENDS "${header}"
        DEPFILE "${header}.d")
    add_custom_target(${name} DEPENDS "${header}.pch")
endfunction()

function(pourwell_use_precompiled_header target name)
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_compile_options(${target} PRIVATE -include pch/${name}.h)
        return()
    endif()
    target_compile_options(${target} PRIVATE -include-pch pch/${name}.h.pch)
    add_dependencies(${target} ${name})
endfunction()

pourwell_precompiled_header(pch_standard)
pourwell_precompiled_header(pch_optimised OPTIONS -O2)
pourwell_precompiled_header(pch_tests HEADERS gtest/gtest.h gmock/gmock.h)
