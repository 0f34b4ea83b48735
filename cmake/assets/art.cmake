# The bake runs on every build and finds out for itself which folders of drawings have changed.
add_custom_target(assets_art
    COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/scripts/bake/art.py" "${POURWELL_SOURCE_ASSETS}/art"
            "${POURWELL_BAKED_ASSETS}/art"
    COMMENT "Baking art"
    VERBATIM)
add_dependencies(assets assets_art)

# Whatever can look up a sprite, a test included, finds them baked.
add_dependencies(engine_render assets_art)

add_test(NAME art_bake_tests COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tests/scripts/art_bake_test.py")
