# Synthesises assets/sounds/ into sounds/<name>.wav.

set(baker "${PROJECT_SOURCE_DIR}/scripts/bake/sounds.py")
set(voices "${POURWELL_SOURCE_ASSETS}/sounds/voices.txt")
set(stamps)
foreach(book effects music)
    set(recipes "${POURWELL_SOURCE_ASSETS}/sounds/${book}.txt")
    set(stamp "${POURWELL_BAKED_ASSETS}/sounds/${book}.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND Python3::Interpreter "${baker}" "${voices}" "${recipes}" "${POURWELL_BAKED_ASSETS}/sounds"
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS "${baker}" "${voices}" "${recipes}"
        COMMENT "Synthesising ${book}")
    list(APPEND stamps "${stamp}")
endforeach()

add_custom_target(assets_sounds DEPENDS ${stamps})
add_dependencies(assets assets_sounds)

add_test(NAME sound_bake_tests COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tests/scripts/sound_bake_test.py"
                                       "${POURWELL_BAKED_ASSETS}/sounds")
