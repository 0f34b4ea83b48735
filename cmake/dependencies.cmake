# The libraries, all from the packages in scripts/packages.txt. A module names those it uses under LIBRARIES.

find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Boost 1.81 REQUIRED) # Boost::headers
find_package(PkgConfig REQUIRED)

# Defines PkgConfig::<name>.
function(pourwell_find_library name package)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    # Such flags (-pthread, -D_REENTRANT) would make a module disagree with the precompiled header.
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endfunction()

pourwell_find_library(BENCHMARK benchmark)
pourwell_find_library(CRYPTO libcrypto)
pourwell_find_library(CURL libcurl)
pourwell_find_library(FMT fmt)
pourwell_find_library(FONTCONFIG fontconfig)
pourwell_find_library(FREETYPE freetype2)
pourwell_find_library(GLES glesv2)
pourwell_find_library(GMOCK gmock_main)
pourwell_find_library(HARFBUZZ harfbuzz)
pourwell_find_library(OPENAL openal)
pourwell_find_library(SDL sdl2)
pourwell_find_library(SDL_IMAGE SDL2_image)
pourwell_find_library(SNDFILE sndfile)
pourwell_find_library(SQLITE sqlite3)
pourwell_find_library(SSL libssl)
pourwell_find_library(UTF8PROC libutf8proc)
pourwell_find_library(ZIP libzip)
pourwell_find_library(ZLIB zlib)

# These have no pkg-config file: link ${BOX2D} and ${DATE_TZ}. GLM, CLI11 and nlohmann JSON are headers only.
find_library(BOX2D box2d REQUIRED)
find_library(DATE_TZ date-tz REQUIRED)
