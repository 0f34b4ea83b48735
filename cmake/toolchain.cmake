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
    # Relative paths and a checksum in place of the precompiled header let all checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(POURWELL_PRECOMPILED_HEADERS
    algorithm array chrono cmath coroutine cstdint deque filesystem functional limits map memory numeric optional set
    span stdexcept stop_token string string_view unordered_map unordered_set utility variant vector)

# Makes a target whose precompiled header others reuse. Further arguments are headers beside the standard ones.
function(pourwell_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
    set(headers ${POURWELL_PRECOMPILED_HEADERS} ${ARG_HEADERS})
    list(TRANSFORM headers REPLACE "(.+)" "<\\1>")
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${headers})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
    # The header holds absolute paths, so it is never taken from the cache.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum"
         CONTENT "${name} ${headers}" @ONLY)
endfunction()

pourwell_precompiled_header(pch_standard)
pourwell_precompiled_header(pch_optimised OPTIONS -O2)
pourwell_precompiled_header(pch_tests HEADERS gtest/gtest.h gmock/gmock.h)
